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

    /// Throws `std::runtime_error` when there is no display to open it on.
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
    void FitStage(Engine& engine);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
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
/// The largest phone-shaped window that sits easily on the desktop.
std::pair<int, int> ComfortableWindowSize();

}  // namespace brisk
