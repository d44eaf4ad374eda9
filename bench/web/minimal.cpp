// The smallest SDL2 page the game's start can be measured against: SDL's video, a window at the
// page's size and density and its accelerated renderer (WebGL, as the game draws), one frame cleared and
// shown, then the browser's frames with nothing to draw. Built with the game's libraries and flags.
#include <SDL.h>
#include <emscripten.h>

namespace {
SDL_Renderer* renderer = nullptr;

void idle() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}
} // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const int width = EM_ASM_INT(return window.innerWidth), height = EM_ASM_INT(return window.innerHeight);
    SDL_Window* window = SDL_CreateWindow("Minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!window || !renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    EM_ASM(window.zorvanta.firstFrameAt = performance.now());
    emscripten_set_main_loop(&idle, 0, false);
    return 0;
}
