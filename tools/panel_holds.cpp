// What holds the things that hang in a stage: rails for the spiked lifts to
// ride in, chains for the chandeliers and the pendulums. Each is drawn where
// the stage's object list places its thing, from the top of the screen (or
// the underside of the ground above it) down to it, so that nothing hangs
// from nothing wherever a placement puts it.
#include <algorithm>
#include <cstdint>

#include "engine/stage_panels.h"
#include "gen_bitmaps.h"
#include "gen_panels.h"
#include "stages/stage_lists.h"

namespace {

// The drawn sizes of the hanging pictures, and where in them their own chains
// come out of their tops.
constexpr int kLiftW = 64, kLiftH = 58;
constexpr int kChandelierChain = 58;  // columns 58 to 61 of the 120-wide chandelier
constexpr int kPendulumChain = 27;    // columns 27 to 32 of the 60-wide pendulum

// The lowest top row a spiked lift reaches: it falls from topY, one pixel a
// frame faster each frame, until it passes lowY.
int LowestLiftTop(int topY, int lowY) {
    int y = topY, vy = 0;
    for (int frame = 0; frame < 2000 && y <= lowY; ++frame) {
        y += vy;
        vy += 1;
    }
    return y;
}

// The row below the lowest ground above row `below` in column x, or 0.
int HoldFrom(const std::vector<uint8_t>& ground, int x, int below) {
    if (x < 0 || x >= kPanelW) return 0;
    for (int y = std::min(below, kPanelH) - 1; y >= 0; --y)
        if (ground[static_cast<size_t>(y) * kPanelW + x]) return y + 1;
    return 0;
}

struct Holds {
    Canvas c{kPanelW, kPanelH, 0};  // colour 0 where nothing holds

    void Chain(int x, int from, int to, uint8_t dark, uint8_t light) {
        for (int y = from; y < to; y += 8) {
            c.Box(x, y, x + 5, std::min(y + 5, to), dark);
            c.Box(x + 1, y + 1, x + 4, std::min(y + 4, to), light);
            c.Box(x + 2, y + 4, x + 3, std::min(y + 9, to), dark);
        }
        c.Box(x - 4, std::max(0, from - 1), x + 9, from + 3, dark);  // the bracket it hangs from
    }

    // Two rails the lift runs between, on a beam across the top, stopped
    // where it turns back.
    void Rails(int x, int from, int bottom, uint8_t dark, uint8_t light) {
        for (const int rx : {x - 4, x + kLiftW}) {
            c.Box(rx, from, rx + 4, bottom, dark);
            c.Box(rx + 1, from, rx + 2, bottom, light);
            c.Box(rx - 2, bottom - 3, rx + 6, bottom + 1, dark);
        }
        c.Box(x - 10, from, x + kLiftW + 10, from + 7, dark);
        c.Box(x - 10, from + 2, x + kLiftW + 10, from + 3, light);
    }
};

Holds PaintHolds(const Scene& s, const std::vector<uint8_t>& ground) {
    Holds h;
    const uint8_t dark = Grey(4), light = Grey(13);
    const StageObjectList list = StageObjectsFor(s.stage);
    for (int panel = 0; panel < StagePanelCount(s.stage); ++panel) {
        if (StagePanelFile(s.stage, panel) != s.file) continue;
        const int left = panel * kPanelW;
        for (int32_t i = 0; i < list.count; ++i) {
            const StageObject& o = list.objects[i];
            const int x = o.args[0] - left, y = o.args[1];
            if (x < -200 || x > kPanelW + 200) continue;
            switch (o.cls) {
                case ObjectClass::EnemyHariLift:
                    h.Rails(x, 0, LowestLiftTop(y, o.args[2]) + kLiftH + 2, dark, light);
                    break;
                case ObjectClass::EnemySyanderia:
                    h.Chain(x + kChandelierChain - 1, HoldFrom(ground, x + kChandelierChain, y), y, dark, light);
                    break;
                case ObjectClass::EnemyFuriko:
                    h.Chain(x + kPendulumChain + 1, HoldFrom(ground, x + kPendulumChain, y), y, dark, light);
                    break;
                default: break;
            }
        }
    }
    return h;
}

}  // namespace

std::vector<uint8_t> DrawHolds(Scene& s, const std::vector<uint8_t>& ground) {
    const Holds h = PaintHolds(s, ground);
    std::vector<uint8_t> mask(h.c.px.size(), 0);
    for (size_t i = 0; i < mask.size(); ++i)
        if (h.c.px[i] != 0) {
            s.c.px[i] = h.c.px[i];
            mask[i] = 1;
        }
    return mask;
}
