/* The floor of this stack for start-up: a bare SDL2 program that opens a window with the
 * software renderer, draws a background and a box, reads its frame back, writes it as a PNG with
 * libpng's fast setting and quits. Built and run by figures.py beside the game.
 * With --animate, the floor of a small animation instead: the box, 49 x 63 pixels, moves 6 pixels
 * a frame at 30 frames a second (as the game's tutorial hand does), and each frame sends only
 * the rectangle it changed to the window, until the program is stopped. */
#include <SDL.h>
#include <png.h>

#include <stdlib.h>
#include <string.h>
#include <time.h>

static void animate(SDL_Window *window, SDL_Renderer *renderer) {
    const SDL_Rect background = {0, 0, 530, 942};
    SDL_SetRenderDrawColor(renderer, 245, 240, 230, 255);
    SDL_RenderFillRect(renderer, &background);
    SDL_RenderPresent(renderer);
    struct timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (int frame = 0;; ++frame) {
        next.tv_nsec += 1000000000L / 30;
        if (next.tv_nsec >= 1000000000L) next.tv_nsec -= 1000000000L, ++next.tv_sec;
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, NULL);
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) return;
        const int step = frame % 60, x = 100 + 6 * (step < 30 ? step : 60 - step);
        const SDL_Rect changed = {x - 6, 450, 49 + 12, 63}, box = {x, 450, 49, 63};
        SDL_SetRenderDrawColor(renderer, 245, 240, 230, 255);
        SDL_RenderFillRect(renderer, &changed);
        SDL_SetRenderDrawColor(renderer, 230, 100, 80, 255);
        SDL_RenderFillRect(renderer, &box);
        SDL_RenderFlush(renderer);
        SDL_UpdateWindowSurfaceRects(window, &changed, 1);
    }
}

int main(int argc, char **argv) {
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window *window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 530, 942, 0);
    SDL_Renderer *renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
    if (!renderer) return 1;
    if (argc > 1 && strcmp(argv[1], "--animate") == 0) {
        animate(window, renderer);
        SDL_Quit();
        return 0;
    }
    SDL_SetRenderDrawColor(renderer, 245, 240, 230, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect box = {115, 400, 300, 100};
    SDL_SetRenderDrawColor(renderer, 230, 100, 80, 255);
    SDL_RenderFillRect(renderer, &box);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    unsigned char *pixels = malloc((size_t)width * (size_t)height * 4);
    SDL_RenderReadPixels(renderer, NULL, SDL_PIXELFORMAT_ABGR8888, pixels, width * 4);
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = (png_uint_32)width;
    image.height = (png_uint_32)height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (argc > 1) png_image_write_to_file(&image, argv[1], 0, pixels, 0, NULL);
    free(pixels);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
