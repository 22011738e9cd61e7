#include "present.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

PictureRect FitPicture(int windowW, int windowH) {
    if (windowW <= 0 || windowH <= 0) return {0, 0, 0, 0};
    // The same float steps as SDL_RenderSetLogicalSize's letterbox.
    const float want = static_cast<float>(kScreenW) / static_cast<float>(kScreenH);
    const float real = static_cast<float>(windowW) / static_cast<float>(windowH);
    if (std::abs(want - real) < 0.0001f) return {0, 0, windowW, windowH};
    if (want > real) {
        const float scale = static_cast<float>(windowW) / static_cast<float>(kScreenW);
        const int h = static_cast<int>(std::floor(static_cast<float>(kScreenH) * scale));
        return {0, (windowH - h) / 2, windowW, h};
    }
    const float scale = static_cast<float>(windowH) / static_cast<float>(kScreenH);
    const int w = static_cast<int>(std::floor(static_cast<float>(kScreenW) * scale));
    return {(windowW - w) / 2, 0, w, windowH};
}

namespace {

// SDL's nearest stretch: 16.16 steps, sampled at the middle of each step.
void NearestMap(int source, int count, std::vector<uint16_t>& out) {
    out.resize(static_cast<size_t>(count));
    if (count <= 0) return;
    const uint32_t step = (static_cast<uint32_t>(source) << 16) / static_cast<uint32_t>(count);
    uint32_t pos = step / 2;
    for (int i = 0; i < count; ++i, pos += step) out[static_cast<size_t>(i)] = static_cast<uint16_t>(pos >> 16);
}

}  // namespace

void LookupRow(const uint8_t* in, const uint32_t* lut, uint32_t* out, int n) {
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Eight indices a load: a third faster than one load a pixel.
        for (; x + 8 <= n; x += 8) {
            uint64_t v = 0;
            std::memcpy(&v, in + x, sizeof v);
            out[x] = lut[v & 0xFF];
            out[x + 1] = lut[(v >> 8) & 0xFF];
            out[x + 2] = lut[(v >> 16) & 0xFF];
            out[x + 3] = lut[(v >> 24) & 0xFF];
            out[x + 4] = lut[(v >> 32) & 0xFF];
            out[x + 5] = lut[(v >> 40) & 0xFF];
            out[x + 6] = lut[(v >> 48) & 0xFF];
            out[x + 7] = lut[v >> 56];
        }
    }
    for (; x < n; ++x) out[x] = lut[in[x]];
}

namespace {

// A picture this large outlasts the caches: see CopyRowPast.
constexpr size_t kStreamBytes = size_t{16} << 20;

// Copies a row with stores that go past the caches. The picture is written
// once and read next by the display server, so caching it gains nothing, and
// a cached store first reads its line from memory: twice the traffic.
void CopyRowPast(uint32_t* out, const uint32_t* in, int n) {
#if defined(__SSE2__)
    int x = 0;
    for (; x < n && (reinterpret_cast<uintptr_t>(out + x) & 15) != 0; ++x) out[x] = in[x];
    for (; x + 16 <= n; x += 16) {
        const auto* s = reinterpret_cast<const __m128i*>(in + x);
        auto* d = reinterpret_cast<__m128i*>(out + x);
        const __m128i a = _mm_loadu_si128(s), b = _mm_loadu_si128(s + 1);
        const __m128i c = _mm_loadu_si128(s + 2), e = _mm_loadu_si128(s + 3);
        _mm_stream_si128(d, a);
        _mm_stream_si128(d + 1, b);
        _mm_stream_si128(d + 2, c);
        _mm_stream_si128(d + 3, e);
    }
    for (; x < n; ++x) out[x] = in[x];
#else
    std::memcpy(out, in, static_cast<size_t>(n) * sizeof(uint32_t));
#endif
}

}  // namespace

void FrameStretcher::Resize(int srcW, int srcH, int dstW, int dstH) {
    if (srcW == srcW_ && srcH == srcH_ && dstW == dstW_ && dstH == dstH_) return;
    srcW_ = srcW;
    srcH_ = srcH;
    dstW_ = dstW;
    dstH_ = dstH;
    NearestMap(srcW, dstW, cols_);
    NearestMap(srcH, dstH, rows_);
}

void FrameStretcher::Draw(const Surface& frame, const uint32_t* lut, uint32_t* dst, size_t pitchPixels) const {
    const size_t rowBytes = static_cast<size_t>(dstW_) * sizeof(uint32_t);
    const bool pastCaches = rowBytes * static_cast<size_t>(dstH_) >= kStreamBytes;
    const uint16_t* cols = cols_.data();
    const uint32_t* last = nullptr;
    int lastSource = -1;
    for (int y = 0; y < dstH_; ++y) {
        uint32_t* out = dst + static_cast<size_t>(y) * pitchPixels;
        const int sy = rows_[static_cast<size_t>(y)];
        // A row scaled up shows again what the row above it shows.
        if (sy == lastSource) {
            if (pastCaches)
                CopyRowPast(out, last, dstW_);
            else
                std::memcpy(out, last, rowBytes);
            continue;
        }
        const uint8_t* in = frame.Row(sy);
        if (dstW_ == srcW_) {
            LookupRow(in, lut, out, dstW_);
        } else {
            for (int x = 0; x < dstW_; ++x) out[x] = lut[in[cols[x]]];
        }
        last = out;
        lastSource = sy;
    }
#if defined(__SSE2__)
    if (pastCaches) _mm_sfence();  // all of it in memory before the server reads it
#endif
}

bool IsSoftwareRasterizer(const char* glRenderer) {
    if (!glRenderer || !*glRenderer) return true;
    std::string name(glRenderer);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Mesa's (llvmpipe, softpipe, swrast, swr), Windows' and macOS's.
    static const char* const kSoftware[] = {"llvmpipe",
                                            "softpipe",
                                            "software rasterizer",
                                            "swrast",
                                            "swr ",
                                            "basic render driver",
                                            "gdi generic",
                                            "apple software renderer"};
    for (const char* s : kSoftware)
        if (name.find(s) != std::string::npos) return true;
    return name == "swr";
}

bool GpuPaysAt(int screenW, int screenH) {
    // The game's own stretch costs about 0.25 ns a window pixel here; a GPU's
    // upload of the 640 x 480 frame about 0.13 ms whatever the size. They meet
    // near twice the frame's area, below which the stretch is the cheaper.
    const PictureRect r = FitPicture(screenW, screenH);
    return static_cast<int64_t>(r.w) * r.h >= int64_t{2} * kScreenW * kScreenH;
}

bool PreferAcceleratedRenderer(const char* glRenderer, int screenW, int screenH) {
    return !IsSoftwareRasterizer(glRenderer) && GpuPaysAt(screenW, screenH);
}

}  // namespace platform
