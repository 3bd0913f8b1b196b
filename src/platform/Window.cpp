#include "platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <csignal>
#include <span>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Pointer.h"
#include "platform/painter/Bitmap.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded to the end: once it is gone, what its own globals held would be reported as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace vantor {
namespace {

constexpr glm::ivec2 SMALLEST_SIZE{225, 400};
constexpr float SHARE_OF_DISPLAY = 0.9f;

[[noreturn]] void Fail(const std::string& what) {
    throw PlatformError(what + " (" + SDL_GetError() + ")");
}

// A software rasteriser frees megabytes at the end of each frame and takes them again in the next. Handing them back to
// the system in between costs milliseconds of page faults. With one pool for all threads, what one frees
// serves the others, which saves 8 MB.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int KEPT_BYTES = 24 << 20;
    constexpr int LARGEST_POOLED_BLOCK = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, KEPT_BYTES);
    mallopt(M_MMAP_THRESHOLD, LARGEST_POOLED_BLOCK);
#endif
}

// SDL makes SIGINT and SIGTERM a quit. A hang-up, as when the terminal closes, would end the game without writing what
// the player has done, so it is handed to SDL's handler as a SIGTERM: the same quit, which also ends a wait in the
// background.
void (*quitOnSignal)(int) = nullptr;

void OnHangUp(int) {
    quitOnSignal(SIGTERM);
}

/// False when nothing handles SIGTERM, or the process has its own way with hang-ups, such as ignoring them under nohup.
bool QuitOnHangUp() {
    struct sigaction terminate {};
    struct sigaction hangUp {};
    if (sigaction(SIGTERM, nullptr, &terminate) != 0 || sigaction(SIGHUP, nullptr, &hangUp) != 0) return false;
    const auto isPlain = [](const struct sigaction& action) { return !(action.sa_flags & SA_SIGINFO); };
    const bool terminateQuits =
        isPlain(terminate) && terminate.sa_handler != SIG_DFL && terminate.sa_handler != SIG_IGN;
    if (!terminateQuits || !isPlain(hangUp) || hangUp.sa_handler != SIG_DFL) return false;

    quitOnSignal = terminate.sa_handler;
    struct sigaction action {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGHUP, &action, nullptr) == 0;
}

glm::ivec2 PortraitSizeForDisplay() {
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const int unit = static_cast<int>(SHARE_OF_DISPLAY * std::min(display.w / 9.0f, display.h / 16.0f));
    return {9 * unit, 16 * unit};
}

SDL_Window* Open(std::optional<glm::ivec2> offscreenSize) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene has a target of its own

    const glm::ivec2 size = offscreenSize ? *offscreenSize : PortraitSizeForDisplay();
    SDL_Window* window = SDL_CreateWindow("Vantor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("cannot open a window with OpenGL ES 3");
    if (!offscreenSize) SDL_SetWindowMinimumSize(window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    return window;
}

}  // namespace

Window::VideoSubsystem::VideoSubsystem(bool offscreen) {
    KeepFreedMemory();  // before the driver starts its threads
    if (offscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself, SDL falls back to a driver that shows nothing. The user's own choice still wins over this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11,kmsdrm");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the mouse
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a display");
    if (!SDL_GetHintBoolean(SDL_HINT_NO_SIGNAL_HANDLERS, SDL_FALSE)) handlesHangUp = QuitOnHangUp();
}

Window::VideoSubsystem::~VideoSubsystem() {
    if (handlesHangUp) std::signal(SIGHUP, SIG_DFL);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(std::optional<glm::ivec2> offscreenSize)
    : _video(offscreenSize.has_value()),
      _window(Open(offscreenSize), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) Fail("cannot create an OpenGL ES 3 context");
    SDL_GL_SetSwapInterval(offscreenSize ? 0 : 1);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::SetIcon(const std::filesystem::path& picture) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(IMG_Load(picture.c_str()), SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(_window.get(), icon.get());
}

glm::vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return Vec2(x, y) * Vec2(PixelSize()) / Vec2(glm::max(size, 1));
}

bool Window::PumpEvents() {
    using Kind = PointerEvent::Kind;
    Engine& engine = Engine::Current();
    Pointer& pointer = Pointer::Current();
    if (engine.IsInBackground()) SDL_WaitEvent(nullptr);

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEMOTION: pointer.Post({Kind::Move, ToPixels(event.motion.x, event.motion.y)}); break;
            case SDL_MOUSEWHEEL:
                // Where the mouse is now: the pointer's own position is a frame old while a move is still queued.
                pointer.Post({Kind::Wheel, ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                pointer.Post({event.button.state ? Kind::Down : Kind::Up, ToPixels(event.button.x, event.button.y)});
                break;
            case SDL_APP_WILLENTERBACKGROUND: engine.SetInBackground(true); break;
            case SDL_APP_DIDENTERFOREGROUND: engine.SetInBackground(false); break;
            case SDL_WINDOWEVENT:
                engine.SetInBackground(SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED);
                break;
            default: break;
        }
    }
    Screen::SetSize(PixelSize());
    return true;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::Finish() {
    glFinish();
}

Bitmap Window::Capture() const {
    const glm::ivec2 size = PixelSize();
    Bitmap picture(size.x, size.y);
    const auto row = [&](int y) { return picture.Data() + static_cast<std::ptrdiff_t>(y) * size.x; };
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());

    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (Bitmap::Pixel& pixel : std::span(row(0), row(size.y))) pixel.a = UINT8_MAX;
    return picture;
}

void Window::SaveScreenshot(const std::filesystem::path& file) const {
    Capture().SavePng(file);
}

}  // namespace vantor
