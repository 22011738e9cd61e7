#include "present.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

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
    const uint16_t* cols = cols_.data();
    const uint32_t* last = nullptr;
    int lastSource = -1;
    for (int y = 0; y < dstH_; ++y) {
        uint32_t* out = dst + static_cast<size_t>(y) * pitchPixels;
        const int sy = rows_[static_cast<size_t>(y)];
        // A row scaled up shows again what the row above it shows.
        if (sy == lastSource) {
            std::memcpy(out, last, rowBytes);
            continue;
        }
        const uint8_t* in = frame.Row(sy);
        if (dstW_ == srcW_) {
            for (int x = 0; x < dstW_; ++x) out[x] = lut[in[x]];
        } else {
            for (int x = 0; x < dstW_; ++x) out[x] = lut[in[cols[x]]];
        }
        last = out;
        lastSource = sy;
    }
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
