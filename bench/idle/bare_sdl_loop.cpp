// The least a window can do at 60 frames a second: clear and present, paced as the game paces its
// frames (vsync where the display has it, a sleep to the frame's end everywhere else). The
// yardstick of bench/idle_cpu.sh; it runs until its window is closed or it is sent SIGTERM.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540,
                                          960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl_loop: %s\n", SDL_GetError());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::duration<double> kFrame(1.0 / 60);
    for (bool running = true; running;) {
        const Clock::time_point frameStart = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) running = running && event.type != SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 20, 40, 90, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        std::this_thread::sleep_until(frameStart + kFrame);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
