// The floor and wall rectangles drawn into the stage panels. The panels show
// them where they lie, so the pictures match what the hero stands on.
#include <algorithm>
#include <utility>

#include "engine/stage_panels.h"
#include "gen_bitmaps.h"
#include "gen_panels.h"
#include "ground/stage_floor.h"

std::vector<platform::Rect> PanelFloorRects(int stage) {
    const FloorTable table = StageFloorTable(stage);
    return std::vector<platform::Rect>(table.rects, table.rects + table.count);
}

namespace {

// The floor queries' rule: strictly between a rectangle's left and right.
bool InAnyRect(const std::vector<platform::Rect>& rects, int64_t x, int y) {
    for (const platform::Rect& r : rects)
        if (r.left < x && x < r.right && r.top <= y && y < r.bottom) return true;
    return false;
}

}  // namespace

// A column is inside a rectangle strictly between its left and right edges
// (the floor queries' rule); its rows run from the walking surface, the top,
// down to the bottom. Where several panels load one picture, the picture can
// show only the ground they all have: a pit in any of them stays a pit, and
// an edge is drawn only where every one of them has a surface on that row.
void FindPanelFloors(Scene& s) {
    // As wide as a deck is thick: what passes before an end is never deeper
    // in it than in a deck.
    constexpr int64_t kEndWidth = 8;
    const std::vector<platform::Rect> rects = PanelFloorRects(s.stage);
    s.ground = 0;
    for (const platform::Rect& r : rects) s.ground = std::max(s.ground, r.top);
    if (rects.empty()) s.ground = kPanelH;
    bool first = true;
    std::vector<uint8_t> mine(s.solid.size()), ends(s.solid.size());
    for (int panel = 0; panel < StagePanelCount(s.stage); ++panel) {
        if (StagePanelFile(s.stage, panel) != s.file) continue;
        std::fill(mine.begin(), mine.end(), 0);
        std::fill(ends.begin(), ends.end(), 0);
        const int64_t worldX0 = int64_t{panel} * kPanelW;
        for (const platform::Rect& r : rects) {
            const int64_t l = std::max<int64_t>(int64_t{r.left} + 1 - worldX0, 0);
            const int64_t rr = std::min<int64_t>(int64_t{r.right} - worldX0, kPanelW);
            const int y0 = std::clamp(r.top, 0, kPanelH), y1 = std::clamp(r.bottom, 0, kPanelH);
            for (int y = y0; y < y1; ++y)
                for (int64_t x = l; x < rr; ++x) mine[static_cast<size_t>(y) * kPanelW + x] = 1;
            // Its ends: a hero walking or jumping into a floor's side is
            // stopped over its whole height, so the side is drawn that tall
            // wherever it faces open space.
            const std::pair<bool, int64_t> sides[2] = {{r.left == kOpenLeft, int64_t{r.left} + 1},
                                                       {r.right == kOpenRight, int64_t{r.right} - kEndWidth}};
            for (const auto& [open, side] : sides) {
                if (open) continue;
                const int64_t outside = side == int64_t{r.left} + 1 ? side - 1 : side + kEndWidth;
                const int64_t e0 = std::max<int64_t>(side - worldX0, 0);
                const int64_t e1 = std::min<int64_t>(side + kEndWidth - worldX0, kPanelW);
                for (int y = y0; y < y1; ++y) {
                    if (InAnyRect(rects, outside, y)) continue;
                    for (int64_t x = e0; x < e1; ++x) ends[static_cast<size_t>(y) * kPanelW + x] = 1;
                }
            }
        }
        for (int y = kPanelH - 1; y >= 0; --y)  // walking surfaces: solid rows with none above
            for (int x = 0; x < kPanelW; ++x) {
                uint8_t& p = mine[static_cast<size_t>(y) * kPanelW + x];
                if (p && (y == 0 || !mine[static_cast<size_t>(y - 1) * kPanelW + x])) p = 2;
            }
        if (first) {
            s.solid = mine;
            s.ends = ends;
            s.x0 = panel * kPanelW;
            first = false;
        } else {
            for (size_t i = 0; i < mine.size(); ++i) s.solid[i] = std::min(s.solid[i], mine[i]);
            for (size_t i = 0; i < ends.size(); ++i) s.ends[i] = std::min(s.ends[i], ends[i]);
        }
    }
    for (int x = 0; x < kPanelW; ++x) {
        s.surface[x] = kPanelH;
        for (int y = 0; y < kPanelH; ++y)
            if (s.Solid(x, y)) {
                s.surface[x] = static_cast<int16_t>(y);
                break;
            }
    }
}
