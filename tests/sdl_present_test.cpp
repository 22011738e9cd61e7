// The present on SDL's dummy video driver: the picture the window's own
// framebuffer gets, against what SDL's renderer showed of the same frame, and
// which renderer a screen gets.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/present.h"
#include "platform/sdl_backend.h"

namespace {

using platform::Color;
using platform::kScreenH;
using platform::kScreenW;
using platform::Surface;

// Every index in use, in runs of one to five pixels, so that each column and
// row the stretch picks shows.
Surface Pattern() {
    // Each pixel's index mixes x, y and their coarse blocks, wrapped to a byte: at x 10, y 6 it is
    // 70 + 78 + 2 * 2 = 152.
    Surface frame(kScreenW, kScreenH);
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) frame.Row(y)[x] = static_cast<uint8_t>(x * 7 + y * 13 + (x / 5) * (y / 3));
    return frame;
}

// The blue channel wraps in uint8_t: entry 10 is (10, 245, 114), since 370 - 256 = 114.
Color PaletteEntry(int i) {
    return {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 37), 0};
}

// The window as SDL's software renderer drew it before: an ARGB8888 texture
// at logical size 640 x 480 into an RGB888 framebuffer, cleared black.
std::vector<uint32_t> RendererPicture(const Surface& frame, int w, int h) {
    // The test's own target surface, sized to the window, so the renderer's stretch and bars can
    // be read back pixel by pixel.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_RenderSetLogicalSize(renderer, kScreenW, kScreenH);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH);
    uint32_t lut[256];
    for (int i = 0; i < 256; ++i) {
        const Color c = PaletteEntry(i);
        // Opaque ARGB from the same palette the backend gets in SetUp: entry 10 packs to
        // 0xFF0AF572.
        lut[i] = 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    }
    void* pixels = nullptr;
    int pitch = 0;
    SDL_LockTexture(texture, nullptr, &pixels, &pitch);
    // The texture pitch is in bytes and ConvertFrame takes it in 32-bit pixels, hence pitch / 4.
    platform::SdlBackend::ConvertFrame(frame, lut, static_cast<uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clearing first makes the letterbox bars black in the reference.
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[static_cast<size_t>(y) * w + x] =
                static_cast<const uint32_t*>(target->pixels)[y * (target->pitch / 4) + x] & 0xFFFFFF;
    // Freed in reverse order of creation: the texture, then its renderer, then the surface it drew
    // into.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return out;
}

std::vector<uint32_t> WindowPicture(SDL_Window* window) {
    // The window surface takes the window's current size, so the picture follows the last Resize.
    SDL_Surface* s = SDL_GetWindowSurface(window);
    std::vector<uint32_t> out(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            out[static_cast<size_t>(y) * s->w + x] =
                static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
    return out;
}

// Where the two pictures first differ, for the failure message.
std::string FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int w) {
    // An empty string means the pictures match; otherwise index i gives x = i % w and y = i / w,
    // e.g. w 640, i 1300 gives x 20, y 2.
    if (a.size() != b.size()) return "sizes differ";
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return "first at x " + std::to_string(i % w) + ", y " + std::to_string(i / w);
    return "";
}

// false: the default present into the window's framebuffer; true: SDL's
// software renderer, named by the player as SDL_RENDER_DRIVER.
class SdlPresent : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Set before the window opens, so the backend sees it when it chooses how to present.
        if (GetParam()) ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ASSERT_TRUE(backend_.CreateMainWindow("CMorvane", "Morvane"));
        ASSERT_TRUE(backend_.OpenDisplay());
        Color palette[256];
        for (int i = 0; i < 256; ++i) palette[i] = PaletteEntry(i);
        backend_.SetPalette(palette);
        // A renderer exists only in the renderer case; in the other the present writes the
        // framebuffer directly.
        ASSERT_EQ(SDL_GetRenderer(backend_.Window()) != nullptr, GetParam());
    }
    // Unset so that a later instance with the default present does not inherit the driver.
    void TearDown() override { ::unsetenv("SDL_RENDER_DRIVER"); }
    // The new size, and its events taken by the message loop as in play.
    void Resize(int w, int h) {
        SDL_SetWindowFullscreen(backend_.Window(), 0);
        SDL_SetWindowSize(backend_.Window(), w, h);
        // The user message goes in after the resize events, so waiting for it lets the loop handle
        // them all, assuming messages come back in the order they were posted.
        backend_.PostUser(1);
        platform::Message m{};
        // The loop also stops if WaitMessage fails, so it cannot wait forever.
        while (backend_.WaitMessage(m) && m.type != platform::MessageType::User) {
        }
    }
    platform::SdlBackend backend_;
};

TEST_P(SdlPresent, WindowShowsWhatTheRendererShowedAtEverySize) {
    const Surface frame = Pattern();
    // Sizes both wider and taller than 4:3, below 640 x 480, and one pixel off it (641 x 479), so
    // each stretch rounding shows.
    const int sizes[][2] = {{640, 480}, {1920, 1080}, {3840, 2160}, {1366, 768},  {1280, 1024}, {1024, 768},
                            {800, 600}, {2560, 1440}, {1600, 900},  {1920, 1200}, {720, 400},   {320, 240},
                            {500, 500}, {641, 479},   {3440, 1440}, {1280, 800}};
    for (const auto& size : sizes) {
        Resize(size[0], size[1]);
        ASSERT_TRUE(backend_.Present(frame));
        // The reference is drawn at the same size as the resized window.
        const auto want = RendererPicture(frame, size[0], size[1]);
        const auto got = WindowPicture(backend_.Window());
        EXPECT_TRUE(got == want) << size[0] << " x " << size[1] << ": " << FirstDifference(got, want, size[0]);
    }
}

TEST_P(SdlPresent, BarsAreBlackInANewFramebuffer) {
    const Surface frame = Pattern();
    Resize(1920, 1080);
    // Several frames at one size before the framebuffer shrinks to another.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(backend_.Present(frame));
    Resize(1280, 1024);
    SDL_Surface* s = SDL_GetWindowSurface(backend_.Window());
    // White left in the new framebuffer must not survive in the bars: the reference has them
    // black.
    SDL_FillRect(s, nullptr, 0xFFFFFF);
    ASSERT_TRUE(backend_.Present(frame));
    const auto got = WindowPicture(backend_.Window());
    EXPECT_TRUE(got == RendererPicture(frame, 1280, 1024));
}

INSTANTIATE_TEST_SUITE_P(WindowAndRenderer, SdlPresent, ::testing::Bool());

TEST(PresentRules, PictureIsCentred4By3) {
    EXPECT_EQ(platform::FitPicture(640, 480).w, 640);
    const platform::PictureRect hd = platform::FitPicture(1920, 1080);
    // 1080 high gives 1080 * 4 / 3 = 1440 wide, centred at (1920 - 1440) / 2 = 240.
    EXPECT_EQ(hd.x, 240);
    EXPECT_EQ(hd.w, 1440);
    EXPECT_EQ(hd.h, 1080);
    const platform::PictureRect tall = platform::FitPicture(1280, 1024);
    // 1280 wide gives 960 high, centred at (1024 - 960) / 2 = 32.
    EXPECT_EQ(tall.y, 32);
    EXPECT_EQ(tall.h, 960);
}

TEST(PresentRules, OnlyARealGpuTakesOverAndOnlyOnLargeScreens) {
    using platform::PreferAcceleratedRenderer;
    for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                                 "Mesa X11 swrast", "SWR (LLVM 6.0.0, 256 bits)", "Microsoft Basic Render Driver",
                                 "GDI Generic", "Apple Software Renderer", "", static_cast<const char*>(nullptr)}) {
        // Software rasterizer names, an empty name and no name at all are refused even at 3840 x
        // 2160.
        EXPECT_FALSE(PreferAcceleratedRenderer(software, 3840, 2160)) << (software ? software : "no GL");
    }
    for (const char* gpu :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
          "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", "virgl (Mesa Intel(R) Xe Graphics)"}) {
        // A hardware name at 1024 x 768 or larger picks the accelerated renderer.
        EXPECT_TRUE(PreferAcceleratedRenderer(gpu, 1920, 1080)) << gpu;
        EXPECT_TRUE(PreferAcceleratedRenderer(gpu, 3840, 2160)) << gpu;
        EXPECT_TRUE(PreferAcceleratedRenderer(gpu, 1024, 768)) << gpu;
        // Unscaled or barely scaled, the CPU's one pass costs less than an upload.
        EXPECT_FALSE(PreferAcceleratedRenderer(gpu, 640, 480)) << gpu;
        EXPECT_FALSE(PreferAcceleratedRenderer(gpu, 800, 600)) << gpu;
    }
}

}  // namespace
