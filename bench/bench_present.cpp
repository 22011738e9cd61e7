// The SDL present of one 640 x 480 frame into a window of each common screen
// size, on SDL's dummy video driver: the palette lookup, the stretch and
// whatever the backend does around them, without a display server's copy.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/platform.h"
#include "platform/sdl_backend.h"

namespace {

void BM_SdlPresent(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    platform::SdlBackend backend;
    if (!backend.CreateMainWindow("CMorvane", "Morvane") || !backend.OpenDisplay()) {
        state.SkipWithError("no dummy display");
        return;
    }
    // The dummy desktop is 1024 x 768: the window leaves it for the size measured.
    SDL_SetWindowFullscreen(backend.Window(), 0);
    SDL_SetWindowSize(backend.Window(), w, h);
    SDL_PumpEvents();
    platform::Color palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7), 0};
    backend.SetPalette(palette);
    platform::Surface frame(platform::kScreenW, platform::kScreenH);
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) frame.Row(y)[x] = static_cast<uint8_t>((x / 3) ^ y);
    if (!backend.Present(frame)) {
        state.SkipWithError("present failed");
        return;
    }
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(backend.Window(), &ww, &wh);
    if (ww != w || wh != h) {
        state.SkipWithError("the window kept another size");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(backend.Present(frame));
}
BENCHMARK(BM_SdlPresent)->Args({640, 480})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
