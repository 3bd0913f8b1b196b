// Loaded ahead of SDL into a program under test, this tells on the program's errors what its window asks of the
// desktop: the OpenGL that it asks for, the icon that it wears, whether it waits for the screen's refresh and whether
// its frames reach the screen.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <utility>

extern "C" void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) {
    static const auto system = reinterpret_cast<void (*)(SDL_Window*, SDL_Surface*)>(dlsym(RTLD_NEXT, __func__));
    if (icon) std::fprintf(stderr, "[DesktopSpy] The window's icon is %dx%d.\n", icon->w, icon->h);
    system(window, icon);
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto system = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, __func__));
    static bool told = false;
    if (!std::exchange(told, true)) std::fprintf(stderr, "[DesktopSpy] A frame reaches the screen.\n");
    system(window);
}

extern "C" int SDL_GL_SetSwapInterval(int interval) {
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, __func__));
    std::fprintf(stderr, "[DesktopSpy] The window shows a frame every %d refreshes of the screen.\n", interval);
    return system(interval);
}

// A driver may answer with exactly the version asked for, so the request must name the one that the shaders are
// written in.
extern "C" SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
    static const auto system = reinterpret_cast<SDL_GLContext (*)(SDL_Window*)>(dlsym(RTLD_NEXT, __func__));
    int profile = 0;
    int major = 0;
    int minor = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
    std::fprintf(stderr, "[DesktopSpy] The window asks for OpenGL%s %d.%d.\n",
                 profile == SDL_GL_CONTEXT_PROFILE_ES ? " ES" : "", major, minor);
    return system(window);
}
