// Hazards read as hazards and scenery as scenery: a falling block is a
// broken chunk, not a ledge, and the hazard wheel is a saw, not a cog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sprite_sets.h"
#include "tools/gen_bitmaps.h"

namespace {

struct Frame {
    int w, h, key;
    std::vector<uint8_t> px;
    bool Opaque(int x, int y) const { return px[static_cast<size_t>(y) * w + x] != key; }
};

Frame FrameOf(const char* set, int frame) {
    const SpriteSet& s = *FindSpriteSet(set);
    return Frame{s.Width(frame), s.Height(frame), s.KeyOf(frame), FramePicture(s, frame)};
}

// A ledge has a flat top and one straight piece; a block shaken loose has a
// broken top and bits coming off it.
TEST(HazardLooks, AFallingBlockIsABrokenChunkNotALedge) {
    const Frame f = FrameOf("Otiru_Block", 0);
    int flat = 0, run = 0, last = -1;
    for (int x = 0; x < f.w; ++x) {
        int top = -1;
        for (int y = 0; y < f.h && top < 0; ++y)
            if (f.Opaque(x, y)) top = y;
        run = top >= 0 && top == last ? run + 1 : 1;
        flat = std::max(flat, run);
        last = top;
    }
    EXPECT_LT(flat * 3, f.w) << "its top runs flat for " << flat << " of " << f.w << " columns";
    // Pieces: opaque pixels joined side by side.
    std::vector<int> seen(f.px.size(), 0);
    int pieces = 0;
    for (int i = 0; i < f.w * f.h; ++i) {
        if (seen[i] || !f.Opaque(i % f.w, i / f.w)) continue;
        pieces += 1;
        std::vector<int> todo{i};
        seen[i] = 1;
        while (!todo.empty()) {
            const int j = todo.back();
            todo.pop_back();
            const int x = j % f.w, y = j / f.w;
            for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
                if (nx >= 0 && ny >= 0 && nx < f.w && ny < f.h && !seen[ny * f.w + nx] && f.Opaque(nx, ny))
                    seen[ny * f.w + nx] = 1, todo.push_back(ny * f.w + nx);
        }
    }
    EXPECT_GE(pieces, 3) << "no grit or dust comes off it";
}

// A cog turning in a clock's walls has blunt, broad teeth; the hazard wheel
// is a saw whose teeth come to points: near its rim they cover little of the
// circle.
TEST(HazardLooks, TheHazardWheelHasASawsPointedTeeth) {
    for (int frame = 0; frame < 2; ++frame) {
        const Frame f = FrameOf("Gia", frame);
        const double cx = f.w / 2.0, cy = f.h / 2.0, r = f.w / 2.0 - 2;
        int hits = 0;
        constexpr int kSteps = 720;
        for (int i = 0; i < kSteps; ++i) {
            const double a = i * 2 * 3.14159265358979 / kSteps;
            hits += f.Opaque(static_cast<int>(cx + std::cos(a) * r), static_cast<int>(cy + std::sin(a) * r));
        }
        EXPECT_LT(hits * 4, kSteps) << "frame " << frame << ": teeth cover " << 100 * hits / kSteps
                                    << "% of the circle near the rim";
    }
}

}  // namespace
