#include "platform/desktop/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <glm/common.hpp>
#include <memory>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/draw/PageFile.h"
#include "platform/services/Assets.h"
#include "platform/services/Services.h"

namespace brisk {
namespace {

constexpr int kMouseFinger = 0;
constexpr float kPinchPerNotch = 60;
// The layouts hold from 3:4 to 9:21.
constexpr double kSquattest = 4.0 / 3, kTallest = 21.0 / 9;
constexpr Color kMarginColor = Color::Hex(0x1b0b2e);
constexpr int kQuadsPerFlush = 500;

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

OwnedSurface ViewOf(const Bitmap& bitmap) {
    auto* pixels = const_cast<std::uint32_t*>(bitmap.pixels.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                               SDL_PIXELFORMAT_ABGR8888),
            SDL_FreeSurface};
}

Vec2 ToScreen(Vec2 pixel, const Engine& engine) {
    return Vec2(pixel.x, engine.PixelSize().y - pixel.y) / engine.PixelSize() * engine.ScreenSize();
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255); };
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), 255);
}

/// `text` with its lines broken between words to `width` characters, where the words allow.
std::string Wrapped(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string_view word = text.substr(at, end - at);
        if (wrapped.size() - lineStart + word.size() > width && wrapped.ends_with(' ')) {
            wrapped.back() = '\n';
            lineStart = wrapped.size();
        }
        wrapped += word;
        if (end < text.size()) wrapped += text[end];
        if (wrapped.ends_with('\n')) lineStart = wrapped.size();
        at = end + 1;
    }
    return wrapped;
}

/// The pixels that a window of `whole` shows the game in: its own where it has more than the screen that was asked for;
/// where it has fewer, as many as the screen, drawn scaled down, so that the picture is as sharp as it would be there.
glm::ivec2 ScreenPixels(glm::ivec2 whole, glm::ivec2 asked) {
    const double scale =
        std::min({1.0, static_cast<double>(whole.x) / asked.x, static_cast<double>(whole.y) / asked.y});
    return glm::ivec2(glm::round(glm::dvec2(whole) / scale));
}

/// The largest part in the middle whose shape the layouts hold for.
glm::ivec2 UprightPart(glm::ivec2 pixels) {
    const glm::ivec2 most(std::ceil(pixels.y / kSquattest), std::ceil(pixels.x * kTallest));
    return glm::min(pixels, most);
}

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

Window::Window(const std::string& title, int width, int height, Kind kind) {
    // Each atlas page passes through buffers of megabytes. Taking those from the heap, where the next page finds
    // them again, is much quicker than having the system clear fresh memory every time.
    constexpr int kLargestBuffer = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestBuffer);
    mallopt(M_TRIM_THRESHOLD, kLargestBuffer);

    if (kind == Kind::offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach a display");
    if (kind == Kind::onScreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("Cannot reach a display. To play without one, use brisklowe-drive.");
    }
    // The video driver stays loaded for the rest of the process: it does not free what it has when it is unloaded.
    SDL_GL_LoadLibrary(nullptr);
    const Uint32 flags = kind == Kind::onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    asked = {width, height};
    glm::ivec2 size = asked;
    // The window opens on the first display, and should never show there at a size that runs off it.
    SDL_Rect usable;
    if (kind == Kind::onScreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        size = FittedWindowSize(asked, {usable.w, usable.h});
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    if (!window)
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) Fail("Cannot open a window");
    if (kind == Kind::onScreen) FitOnDisplay();
    // The smallest that a hand can still play, unless the display itself is smaller.
    SDL_GetWindowSize(window, &size.x, &size.y);
    SDL_SetWindowMinimumSize(window, std::min(180, size.x), std::min(320, size.y));
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) Fail("Cannot draw in the window");
    flushDrawing = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

Window::~Window() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

bool Window::Pump(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, engine);
    FitStage(engine);
    return !isClosed;
}

// Now that the window is on a display, and its frame may be known, it is made to fit within the part of that display
// that panels leave free, title bar and all.
void Window::FitOnDisplay() {
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    const glm::ivec2 room(usable.w - left - right, usable.h - top - bottom);
    const glm::ivec2 size = FittedWindowSize(asked, room);
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, usable.x + left + (room.x - size.x) / 2, usable.y + top + (room.y - size.y) / 2);
}

// A window manager has the last word on the window's shape (maximised, tiled, full screen), so the game takes the
// largest upright part in the middle. SDL draws that part scaled to the window and reports the mouse and fingers within
// it, in its own pixels, too.
void Window::FitStage(Engine& engine) {
    glm::ivec2 whole, present;
    SDL_GetRendererOutputSize(renderer, &whole.x, &whole.y);
    SDL_RenderGetLogicalSize(renderer, &present.x, &present.y);
    const glm::ivec2 full = ScreenPixels(whole, asked), stage = UprightPart(full);
    hasMargins = stage != full;
    if (stage == present) return;
    SDL_RenderSetLogicalSize(renderer, stage.x, stage.y);
    engine.Resize(stage.x, stage.y);
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    Input& input = engine.input();
    const auto finger = [&] { return 1 + static_cast<int>(event.tfinger.fingerId & 0xff); };
    const auto fingerPoint = [&] { return Vec2(event.tfinger.x, 1 - event.tfinger.y) * engine.ScreenSize(); };
    const auto buttonPoint = [&] { return ToScreen({event.button.x, event.button.y}, engine); };
    const auto isOnStage = [&](Vec2 point) { return Rect{{}, engine.ScreenSize()}.Contains(point); };
    switch (event.type) {
        case SDL_QUIT: isClosed = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event, engine); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && isOnStage(buttonPoint())) {
                input.Press(kMouseFinger, buttonPoint());
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release(kMouseFinger, buttonPoint());
            break;
        case SDL_MOUSEMOTION: input.Move(kMouseFinger, ToScreen({event.motion.x, event.motion.y}, engine)); break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            Vec2 pixel{};
            SDL_RenderWindowToLogical(renderer, x, y, &pixel.x, &pixel.y);
            const Vec2 point = ToScreen(pixel, engine);
            if (isOnStage(point)) input.TurnWheel(point, event.wheel.preciseY * kPinchPerNotch);
            break;
        }
        case SDL_FINGERDOWN: input.Press(finger(), fingerPoint()); break;
        case SDL_FINGERMOTION: input.Move(finger(), fingerPoint()); break;
        case SDL_FINGERUP: input.Release(finger(), fingerPoint()); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input.PressBack();
            if (event.key.keysym.sym == SDLK_BACKSPACE) input.Type("\b");
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) input.Type("\n");
            break;
        default: break;
    }
}

void Window::HandleWindow(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!std::exchange(isMinimized, true)) engine.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (std::exchange(isMinimized, false)) engine.SetPaused(false);
            break;
        default: break;
    }
}

void Window::Minimize() { SDL_MinimizeWindow(window); }
void Window::Present() { SDL_RenderPresent(renderer); }

void Window::SetIcon(Engine& engine, std::string_view pictureName) {
    const Picture* picture = engine.pictures().Find(pictureName);
    if (!picture) return;
    const std::string path = engine.pictures().Pages()[picture->page].File();
    const std::optional<Bitmap> page = DecodePage(engine.services().assets.Read(path).value_or(""));
    if (!page) return;
    const glm::ivec2 corner(picture->texels.min), size(picture->texels.Size());
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    const Bitmap icon{size.x, size.y, std::vector<std::uint32_t>(static_cast<std::size_t>(size.x) * size.y)};
    SDL_BlitSurface(ViewOf(*page).get(), &area, ViewOf(icon).get(), nullptr);
    SDL_SetWindowIcon(window, ViewOf(icon).get());
}

void Window::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ABGR8888, &pixel, sizeof pixel);
}

Bitmap Window::Capture() {
    Bitmap bitmap;
    SDL_GetRendererOutputSize(renderer, &bitmap.width, &bitmap.height);
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, bitmap.pixels.data(), bitmap.width * 4);
    for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
    return bitmap;
}

void Window::SavePng(const std::string& path) { brisk::SavePng(Capture(), path); }

void SavePng(const Bitmap& bitmap, const std::string& path) {
    if (IMG_SavePNG(ViewOf(bitmap).get(), path.c_str()) != 0) Fail("Cannot write " + path);
}

Surface::TextureId Window::CreateTexture(const Bitmap& bitmap) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture) return kNoTexture;
    auto slot = std::find(textures.begin() + 1, textures.end(), nullptr);
    if (slot == textures.end()) slot = textures.insert(slot, nullptr);
    *slot = texture;
    const auto id = static_cast<TextureId>(slot - textures.begin());
    if (!bitmap.pixels.empty()) UpdateTexture(id, 0, 0, bitmap);
    return id;
}

void Window::UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) {
    const SDL_Rect area{x, y, patch.width, patch.height};
    SDL_UpdateTexture(textures[texture], &area, patch.pixels.data(), patch.width * 4);
}

void Window::ReleaseTexture(TextureId texture) {
    if (texture == kNoTexture) return;
    SDL_DestroyTexture(std::exchange(textures[texture], nullptr));
    hasReleased = true;
}

void Window::Clear(Color color) {
    // Without a graphics card textures live on the heap, which would keep the holes that they leave.
    if (std::exchange(hasReleased, false)) malloc_trim(0);
    SetDrawColor(renderer, hasMargins ? kMarginColor : color);
    SDL_RenderClear(renderer);
    if (!hasMargins) return;
    SetDrawColor(renderer, color);
    SDL_RenderFillRect(renderer, nullptr);
}

void Window::SetClip(const Rect& pixels) {
    const glm::ivec2 from(pixels.min + 0.5f), to(pixels.max + 0.5f);
    const SDL_Rect area{from.x, from.y, std::max(to.x - from.x, 1), std::max(to.y - from.y, 1)};
    SDL_RenderSetClipRect(renderer, &area);
}

void Window::DrawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
    const int quads = static_cast<int>(vertices.size() / 4);
    for (int quad = static_cast<int>(quadIndices.size() / 6); quad < quads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices.push_back(quad * 4 + corner);
    }
    const SDL_BlendMode mode = blend == Blend::over  ? SDL_BLENDMODE_BLEND
                               : blend == Blend::add ? SDL_BLENDMODE_ADD
                                                     : SDL_BLENDMODE_NONE;
    if (texture == kNoTexture) {
        SDL_SetRenderDrawBlendMode(renderer, mode);
    } else {
        SDL_SetTextureBlendMode(textures[texture], mode);
    }
    // The rasteriser is handed its work in pieces, so that it draws one while the next is still being sent.
    const auto* corners = reinterpret_cast<const SDL_Vertex*>(vertices.data());
    for (int first = 0; first < quads;) {
        const int count = std::min(quads - first, kQuadsPerFlush - quadsUnflushed);
        SDL_RenderGeometry(renderer, textures[texture], corners + first * 4, count * 4, quadIndices.data(), count * 6);
        first += count;
        quadsUnflushed += count;
        if (quadsUnflushed < kQuadsPerFlush) continue;
        quadsUnflushed = 0;
        SDL_RenderFlush(renderer);
        if (flushDrawing) flushDrawing();
    }
}

std::string SystemLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language && std::string_view(locales->language) == "fa" ? "Persian" : "English";
}

bool ShowRefusal(const std::string& title, const std::string& message) {
    // The box is as wide as its longest line, which could be wider than the screen, where a terminal would wrap it.
    constexpr std::size_t kWidest = 100;
    const std::string lines = Wrapped(message, kWidest);
    // Any window of the game has closed by now, and the box needs none: it opens its own way to the display.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0;
}

glm::ivec2 FittedWindowSize(glm::ivec2 asked, glm::ivec2 room) {
    const double fit = std::min({1.0, static_cast<double>(room.x) / asked.x, static_cast<double>(room.y) / asked.y});
    return glm::max(glm::ivec2(glm::dvec2(asked) * fit), glm::ivec2(1));
}

glm::ivec2 StageFor(glm::ivec2 whole, glm::ivec2 asked) { return UprightPart(ScreenPixels(whole, asked)); }

std::pair<int, int> ComfortableWindowSize() {
    int height = 960;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Rect desktop;
        if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) height = std::clamp(desktop.h * 9 / 10, 480, 1280);
    }
    return {height / 16 * 9, height / 16 * 16};
}

}  // namespace brisk
