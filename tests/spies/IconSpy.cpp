// Loaded ahead of SDL into a program under test, this tells on the program's errors which icon its window is given.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

extern "C" void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) {
    static const auto system = reinterpret_cast<void (*)(SDL_Window*, SDL_Surface*)>(dlsym(RTLD_NEXT, __func__));
    if (icon) std::fprintf(stderr, "[IconSpy] The window's icon is %dx%d.\n", icon->w, icon->h);
    system(window, icon);
}
