#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/draw/Surface.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace brisk {

class Engine;

/// The game's window: the surface that it is drawn on, and where its touches and keys come from.
class Window final : public Surface {
public:
    enum class Kind { onScreen, offScreen };

    /// A screen of `width` by `height` pixels. On screen, a window that would not fit the desktop opens smaller, in the
    /// same shape, and the screen is drawn scaled into it. Throws `std::runtime_error` when there is no display.
    Window(const std::string& title, int width, int height, Kind kind);
    ~Window() override;

    /// Tells the engine what has happened. False once the window is closed.
    bool Pump(Engine& engine);
    bool IsMinimized() const { return isMinimized; }
    void Minimize();
    void SetIcon(Engine& engine, std::string_view pictureName);
    void Present();
    /// Returns when all that was asked for has really been drawn, for measuring.
    void Finish();
    /// What has been drawn since the last `Present`.
    Bitmap Capture();
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::string& path);

    TextureId CreateTexture(const Bitmap& bitmap) override;
    void UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) override;
    void ReleaseTexture(TextureId texture) override;
    void Clear(Color color) override;
    void SetClip(const Rect& pixels) override;
    void DrawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) override;

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindow(const SDL_Event& event, Engine& engine);
    void FitOnDisplay();
    void FitStage(Engine& engine);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    glm::ivec2 asked;                             ///< the screen's size in pixels, as it was asked for
    std::vector<SDL_Texture*> textures{nullptr};  ///< by id
    std::vector<int> quadIndices;
    bool isMinimized = false, isClosed = false, hasReleased = false, hasMargins = false;
    void (*flushDrawing)() = nullptr;  ///< sends on what the graphics driver holds, where there is one
    int quadsUnflushed = 0;
};

/// Throws `std::runtime_error` when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);

/// Says why the game cannot go on in a box over the desktop, for a player who started it from a launcher and has no
/// terminal to read, and returns once the box is closed. False where no display can be had to show it on.
bool ShowRefusal(const std::string& title, const std::string& message);

/// "English" or "Persian", whichever the system prefers.
std::string SystemLanguage();
/// The size of a window for a screen of `asked` pixels that fits in `room`: the same shape, and never larger.
glm::ivec2 FittedWindowSize(glm::ivec2 asked, glm::ivec2 room);
/// The pixels that the game is drawn in, in a window of `whole` pixels for a screen of `asked`: the largest upright
/// part of the window, in as many pixels as the screen has where the window has fewer.
glm::ivec2 StageFor(glm::ivec2 whole, glm::ivec2 asked);

/// The largest phone-shaped window that sits easily on the desktop.
std::pair<int, int> ComfortableWindowSize();

}  // namespace brisk
