// How a 640 x 480 frame reaches a window of any size, and which renderer
// shows it. Kept free of SDL so the rules can be checked without a display.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform.h"

namespace platform {

// Where the picture sits in the window, in window pixels.
struct PictureRect {
    int x, y, w, h;
};

// The frame scaled to the window's height or width, whichever is tighter,
// and centred: 4:3 with black bars. Rounded as SDL's logical size rounds, so
// the picture keeps the pixels it had when SDL's renderer placed it.
PictureRect FitPicture(int windowW, int windowH);

// out[i] = lut[in[i]] for n pixels.
void LookupRow(const uint8_t* in, const uint32_t* lut, uint32_t* out, int n);

// Palette lookup and nearest-neighbour stretch in one pass, from 8-bit frame
// pixels straight into 32-bit window pixels.
class FrameStretcher {
public:
    // Tables for a srcW x srcH frame drawn dstW x dstH; rebuilt only when the
    // sizes change.
    void Resize(int srcW, int srcH, int dstW, int dstH);
    // Writes the whole dstW x dstH picture at dst, rows pitchPixels apart.
    // The frame must have the size given to Resize.
    void Draw(const Surface& frame, const uint32_t* lut, uint32_t* dst, size_t pitchPixels) const;

private:
    int srcW_ = 0, srcH_ = 0, dstW_ = 0, dstH_ = 0;
    // The source pixel each destination column and row shows.
    std::vector<uint16_t> cols_;
    std::vector<uint16_t> rows_;
};

// Whether a GL renderer name (GL_RENDERER) is a software rasteriser: such a
// "GPU" costs more than the game's own stretch.
bool IsSoftwareRasterizer(const char* glRenderer);

// Whether a GPU's upload of the frame costs less than stretching it on the
// CPU into a screen of this size.
bool GpuPaysAt(int screenW, int screenH);

// Whether the accelerated renderer should show the frame on a screen of this
// size, given its GL renderer name (null when it is no GL renderer).
bool PreferAcceleratedRenderer(const char* glRenderer, int screenW, int screenH);

}  // namespace platform
