#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <stdexcept>

struct SDL_Window;

namespace vantor {

class Bitmap;

/// The machine has no display or no OpenGL ES 3.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A window with a current OpenGL ES 3 context. Its constructor throws `PlatformError`.
class Window {
public:
    /// A resizable 9:16 window fitted to the display, or, given a size in pixels, a surface that needs no display.
    explicit Window(std::optional<glm::ivec2> offscreenSize = std::nullopt);

    glm::ivec2 PixelSize() const;

    /// A picture that cannot be read leaves the system's own icon.
    void SetIcon(const std::filesystem::path& picture);

    /// Hands the input and the window's changes to the running engine. False once the user has closed the window, or
    /// the system has asked the game to stop (SIGINT, SIGTERM, SIGHUP), unless the window needs no display.
    /// In the background it sleeps until something happens.
    bool PumpEvents();

    /// Shows what has been drawn.
    void Present();

    /// Waits until the drawing has really been done.
    void Finish();

    /// What has been drawn, opaque.
    Bitmap Capture() const;

    /// Writes what has been drawn as a PNG file. Throws `PlatformError`.
    void SaveScreenshot(const std::filesystem::path& file) const;

private:
    struct VideoSubsystem {
        explicit VideoSubsystem(bool offscreen);
        ~VideoSubsystem();

        bool handlesHangUp = false;
    };

    /// A position in the window's own units, which on a dense screen are larger than pixels.
    glm::vec2 ToPixels(int x, int y) const;

    VideoSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace vantor
