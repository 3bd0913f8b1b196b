// Loaded ahead of SDL into a program under test, this tells on the program's errors what its window asks of the
// desktop: the icon that it wears and whether it waits for the screen's refresh.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

extern "C" void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) {
    static const auto system = reinterpret_cast<void (*)(SDL_Window*, SDL_Surface*)>(dlsym(RTLD_NEXT, __func__));
    if (icon) std::fprintf(stderr, "[DesktopSpy] The window's icon is %dx%d.\n", icon->w, icon->h);
    system(window, icon);
}

extern "C" int SDL_GL_SetSwapInterval(int interval) {
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, __func__));
    std::fprintf(stderr, "[DesktopSpy] The window shows a frame every %d refreshes of the screen.\n", interval);
    return system(interval);
}
