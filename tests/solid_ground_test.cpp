// What the panels draw as solid ground is solid for everything: every stage
// is played through a kept replay (a stage with none yet walks right on a
// fixed key pattern), and every picture a stage object puts on the screen is
// held against the ground its panels draw. The ground comes from the same
// description that paints the panels, not from their colours.
//
// MORVANE_SOLID_STAGE=<n> walks one stage; MORVANE_SOLID_FRAMES=<folder>
// writes the frame of each kind's worst overlap there as a PPM picture, and
// with MORVANE_SOLID_EVERY=<n> every n-th frame too.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera.h"
#include "engine/draw_probe.h"
#include "engine/game_state.h"
#include "engine/sprite_draw_kinds.h"
#include "engine/stage_panels.h"
#include "game_test.h"
#include "kind_fit.h"
#include "play/replay.h"
#include "play/stage_run.h"
#include "replay_playback.h"
#include "stages/stage.h"
#include "stages/stage_lists.h"
#include "tools/gen_bitmaps.h"

namespace {

using draw_probe::Drawn;

constexpr int32_t kW = 640, kH = 480;

// How deep a picture may reach into drawn ground: a walker's feet rest on
// the walking surface's top rows, and a flier may pass before a thin deck.
constexpr int32_t kSlack = 6;

// The ground the panels of one stage draw, by world column and screen row,
// and for each of its pixels how deep inside the ground it lies: its
// straight distance to the nearest open pixel (1 on the ground's edge).
// Past the screen's edges and the stage's ends the ground goes on.
// A per-file mask of a stage's panels (640 x 480 each) laid out along the
// world: column x shows column x % 640 of the picture its panel loads, up to
// the last column the view ever shows.
int32_t StageWidth(int32_t stage) { return StageEndX(stage) + 40; }
std::vector<uint8_t> WorldMask(int32_t stage, std::vector<uint8_t> (*ofFile)(int, int)) {
    const int32_t width = StageWidth(stage);
    std::map<int32_t, std::vector<uint8_t>> files;
    std::vector<uint8_t> out(static_cast<size_t>(width) * kH, 0);
    for (int32_t x = 0; x < width; ++x) {
        const int32_t panel = std::min(x / kW, std::max(0, StagePanelCount(stage) - 1));
        const int32_t file = StagePanelFile(stage, panel);
        if (!files.count(file)) files[file] = ofFile(stage, file);
        const std::vector<uint8_t>& g = files[file];
        for (int32_t y = 0; y < kH; ++y)
            out[static_cast<size_t>(y) * width + x] = g[static_cast<size_t>(y) * kW + x % kW];
    }
    return out;
}

class StageGround {
public:
    explicit StageGround(int32_t stage) : width_(StageWidth(stage)), solid_(WorldMask(stage, PanelGround)) {
        Measure();
    }
    // Ground given pixel by pixel, width columns of kH rows.
    StageGround(int32_t width, std::vector<uint8_t> solid) : width_(width), solid_(std::move(solid)) { Measure(); }

    // 0 off the ground.
    int32_t DepthAt(int64_t x, int32_t y) const {
        if (y < 0 || y >= kH) return 0;
        const size_t i = Index(static_cast<int32_t>(std::clamp<int64_t>(x, 0, width_ - 1)), y);
        if (axis_[i] <= 1) return axis_[i];
        if (exact_[i] == 0) exact_[i] = static_cast<uint16_t>(Exact(i) + 1);
        return exact_[i] - 1;
    }
    bool AnyGroundIn(int64_t left, int32_t top, int64_t right, int32_t bottom) const {
        left = std::clamp<int64_t>(left, 0, width_), right = std::clamp<int64_t>(right, 0, width_);
        top = std::clamp(top, 0, kH), bottom = std::clamp(bottom, 0, kH);
        if (left >= right || top >= bottom) return false;
        auto at = [this](int64_t x, int32_t y) { return sums_[static_cast<size_t>(y) * (width_ + 1) + x]; };
        return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top) > 0;
    }

private:
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * width_ + x; }

    // The fewest pixels to open space straight up, down, left or right: no
    // open pixel is nearer than that in a straight line, so the exact
    // distance is looked for only within it, and only where asked.
    void Measure() {
        constexpr uint16_t kDeep = 9999;
        auto step = [](uint16_t n) { return n >= kDeep ? n : static_cast<uint16_t>(n + 1); };
        axis_.assign(solid_.size(), 0);
        exact_.assign(solid_.size(), 0);
        for (int32_t x = 0; x < width_; ++x) {
            uint16_t n = kDeep;
            for (int32_t y = 0; y < kH; ++y) axis_[Index(x, y)] = n = solid_[Index(x, y)] ? step(n) : 0;
            n = kDeep;
            for (int32_t y = kH - 1; y >= 0; --y) {
                n = solid_[Index(x, y)] ? step(n) : 0;
                axis_[Index(x, y)] = std::min(axis_[Index(x, y)], n);
            }
        }
        for (int32_t y = 0; y < kH; ++y) {
            uint16_t n = kDeep;
            for (int32_t x = 0; x < width_; ++x) {
                n = solid_[Index(x, y)] ? step(n) : 0;
                axis_[Index(x, y)] = std::min(axis_[Index(x, y)], n);
            }
            n = kDeep;
            for (int32_t x = width_ - 1; x >= 0; --x) {
                n = solid_[Index(x, y)] ? step(n) : 0;
                axis_[Index(x, y)] = std::min(axis_[Index(x, y)], n);
            }
        }
        sums_.assign(static_cast<size_t>(width_ + 1) * (kH + 1), 0);
        for (int32_t y = 0; y < kH; ++y)
            for (int32_t x = 0; x < width_; ++x)
                sums_[static_cast<size_t>(y + 1) * (width_ + 1) + x + 1] =
                    sums_[static_cast<size_t>(y) * (width_ + 1) + x + 1] +
                    sums_[static_cast<size_t>(y + 1) * (width_ + 1) + x] -
                    sums_[static_cast<size_t>(y) * (width_ + 1) + x] + solid_[Index(x, y)];
    }
    // The distance to the nearest open pixel, rounded to whole pixels.
    int32_t Exact(size_t i) const {
        const int32_t x = static_cast<int32_t>(i % width_), y = static_cast<int32_t>(i / width_);
        const int32_t reach = std::min<int32_t>(axis_[i], 256);  // deeper is deep enough
        int64_t best = int64_t{reach} * reach;
        for (int32_t dy = -reach + 1; dy < reach; ++dy)
            for (int32_t dx = -reach + 1; dx < reach; ++dx) {
                const int32_t nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width_ || ny >= kH || solid_[Index(nx, ny)]) continue;
                best = std::min<int64_t>(best, int64_t{dx} * dx + int64_t{dy} * dy);
            }
        return static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(best))));
    }

    int32_t width_;
    std::vector<uint8_t> solid_;
    std::vector<uint16_t> axis_;
    mutable std::vector<uint16_t> exact_;  // one more than the depth, once asked; 0 before
    std::vector<int32_t> sums_;
};

// What the panels of a stage draw to hold its hanging things, kept where it
// is itself held: joined, pixel to pixel, to the top of the screen or to
// drawn ground.
class StageHolds {
public:
    explicit StageHolds(int32_t stage) : width_(StageWidth(stage)), held_(WorldMask(stage, PanelHolds)) {
        const std::vector<uint8_t> ground = WorldMask(stage, PanelGround);
        std::vector<uint8_t> reached(held_.size(), 0);
        std::vector<size_t> todo;
        for (size_t i = 0; i < held_.size(); ++i) {
            const int32_t x = static_cast<int32_t>(i % width_), y = static_cast<int32_t>(i / width_);
            const bool anchored = y == 0 || (y > 0 && ground[i - width_]);
            if (held_[i] && anchored) reached[i] = 1, todo.push_back(i);
            (void)x;
        }
        while (!todo.empty()) {
            const size_t i = todo.back();
            todo.pop_back();
            const int32_t x = static_cast<int32_t>(i % width_), y = static_cast<int32_t>(i / width_);
            const std::pair<int32_t, int32_t> next[4] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nx, ny] : next) {
                if (nx < 0 || ny < 0 || nx >= width_ || ny >= kH) continue;
                const size_t j = static_cast<size_t>(ny) * width_ + nx;
                if (held_[j] && !reached[j]) reached[j] = 1, todo.push_back(j);
            }
        }
        held_ = std::move(reached);
    }
    bool HeldAt(int64_t x, int32_t y) const {
        return x >= 0 && x < width_ && y >= 0 && y < kH && held_[static_cast<size_t>(y) * width_ + x] != 0;
    }

private:
    int32_t width_;
    std::vector<uint8_t> held_;
};

// Whether some opaque pixel of a draw in the screen's rows touches what holds
// it (off the sides of the view too: a chain just past the edge still holds
// what shows); true for a draw with nothing in those rows.
bool Held(const StageHolds& holds, const Drawn& d, int64_t toWorld) {
    const int64_t left = int64_t{d.left} + toWorld, right = left + d.width;
    const int32_t top = std::max(d.top, 0), bottom = std::min(d.top + d.height, kH);
    bool shown = false;
    for (int32_t y = top; y < bottom; ++y)
        for (int64_t x = left; x < right; ++x) {
            if (!kind_fit::Opaque(d, static_cast<int32_t>(x - toWorld), y)) continue;
            shown = true;
            if (holds.HeldAt(x, y) || holds.HeldAt(x - 1, y) || holds.HeldAt(x + 1, y) || holds.HeldAt(x, y - 1))
                return true;
        }
    return !shown;
}

// How deep the opaque pixels of a draw that lie on the screen reach into the
// ground, and where (world x, row).
struct Overlap {
    int32_t depth = 0;
    int64_t x = 0;
    int32_t y = 0;
};

Overlap Measure(const StageGround& ground, const Drawn& d, int64_t toWorld) {
    Overlap worst;
    const int64_t view = -WorldToScreenX(0);  // world x of the screen's left edge
    const int64_t left = std::max<int64_t>(int64_t{d.left} + toWorld, view);
    const int64_t right = std::min<int64_t>(int64_t{d.left} + toWorld + d.width, view + kW);
    const int32_t top = std::max(d.top, 0), bottom = std::min(d.top + d.height, kH);
    if (!d.image || !ground.AnyGroundIn(left, top, right, bottom)) return worst;
    for (int32_t y = top; y < bottom; ++y) {
        if (!ground.AnyGroundIn(left, y, right, y + 1)) continue;
        for (int64_t x = left; x < right; ++x) {
            const int32_t depth = ground.DepthAt(x, y);
            if (depth > worst.depth && kind_fit::Opaque(d, static_cast<int32_t>(x - toWorld), y))
                worst = Overlap{depth, x, y};
        }
    }
    return worst;
}

// The measure catches what it is for: a picture sunk in thick ground is deep
// in it, one passing before a thin deck is not, and keyed pixels do not count.
TEST(SolidGroundMeasure, TellsSinkingIntoGroundFromPassingBeforeADeck) {
    g_heroX = nullptr;  // the measure reads the camera: no hero, the stage's first screen
    std::vector<uint8_t> solid(static_cast<size_t>(kW) * kH, 0);
    for (int32_t y = 300; y < kH; ++y)  // thick ground on the left half
        for (int32_t x = 0; x < 320; ++x) solid[static_cast<size_t>(y) * kW + x] = 1;
    for (int32_t y = 300; y < 312; ++y)  // a deck 12 rows thick on the right
        for (int32_t x = 320; x < kW; ++x) solid[static_cast<size_t>(y) * kW + x] = 1;
    const StageGround ground(kW, solid);
    platform::Surface img(30, 60);
    img.SetColorKey(0);
    platform::Fill(img, nullptr, 7);
    auto at = [&img](int32_t left, int32_t top) {
        return Drawn{0, 0, &img, platform::Rect{0, 0, 30, 60}, left, top, 30, 60, true};
    };
    EXPECT_EQ(Measure(ground, at(100, 200), 0).depth, 0) << "above the ground";
    EXPECT_EQ(Measure(ground, at(100, 244), 0).depth, 4) << "feet four rows into the surface";
    EXPECT_EQ(Measure(ground, at(100, 290), 0).depth, 50) << "sunk to the waist";
    EXPECT_EQ(Measure(ground, at(400, 280), 0).depth, 6) << "before the middle of a thin deck";
    EXPECT_EQ(Measure(ground, at(400, 312), 0).depth, 0) << "under the deck";
    const platform::Rect top{0, 0, 30, 50};
    platform::Fill(img, &top, 0);  // only the lowest ten rows opaque
    EXPECT_EQ(Measure(ground, at(100, 244), 0).depth, 4);
    EXPECT_EQ(Measure(ground, at(100, 200), 0).depth, 0);
    EXPECT_EQ(Measure(ground, at(100, 250), 0).depth, 10);
}

// The worst overlap of one kind over a stage's walk.
struct Worst {
    Overlap at;
    int32_t frame = 0, picture = 0;
    int64_t draws = 0;
};

// A hanging thing's draws over a walk, and the first one seen unheld.
struct Hanging {
    int64_t draws = 0, loose = 0;
    int32_t frame = 0, x = 0, y = 0;
};

struct Walk {
    const StageGround* ground = nullptr;
    int32_t frame = 0;
    std::map<int32_t, Worst> byKind;
    bool newWorst = false;
    // Only while hanging: lifts always, chandeliers and pendulums where their
    // placements hang them (a fallen one lies elsewhere).
    const StageHolds* holds = nullptr;
    std::vector<std::pair<int32_t, int32_t>> hungAt;
    std::map<int32_t, Hanging> hanging;
};
Walk* s_walk = nullptr;

void OnDrawn(const Drawn& d) {
    if (!s_walk || d.kind < 0) return;  // the heroes stand on their own test
    const int64_t toWorld = sprite_draw::SpriteDrawInWorld(d.kind) ? 0 : -int64_t{WorldToScreenX(0)};
    if (s_walk->holds) {
        const bool hangs =
            d.kind == sprite_draw::kHariLift ||
            ((d.kind == sprite_draw::kSyanderia || d.kind == sprite_draw::kFuriko) && d.frame == 0 &&
             std::count(s_walk->hungAt.begin(), s_walk->hungAt.end(), std::make_pair(d.left, d.top)) > 0);
        if (!hangs) return;
        Hanging& h = s_walk->hanging[d.kind];
        h.draws += 1;
        if (!Held(*s_walk->holds, d, toWorld) && h.loose++ == 0) h.frame = s_walk->frame, h.x = d.left, h.y = d.top;
        return;
    }
    if (!s_walk->ground) return;
    const Overlap o = Measure(*s_walk->ground, d, toWorld);
    Worst& w = s_walk->byKind[d.kind];
    w.draws += 1;
    if (o.depth > w.at.depth) {
        w = Worst{o, s_walk->frame, d.frame, w.draws};
        s_walk->newWorst = true;
    }
}

void WritePicture(const platform::HeadlessBackend& backend, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6 %d %d 255\n", kW, kH);
    for (const uint8_t i : backend.lastFrame) {
        const platform::Color& c = backend.lastPalette[i];
        const uint8_t rgb[3] = {c.r, c.g, c.b};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

// A stage with no kept replay yet: right, a jump now and then, the weapon
// often.
uint8_t WalkRightKeys(int32_t frame) {
    uint8_t k = 8;
    if (frame % 23 < 7) k |= 16;
    if (frame % 9 == 0) k |= 32;
    return k;
}
constexpr int32_t kScriptFrames = 1200;

// The stage's kept replay (the whip hero's first, else the first kept).
bool StageReplay(int32_t stage, Replay* out) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "stage%02d-", stage);
    std::string chosen;
    for (const std::string& n : KeptReplays('a'))
        if (n.rfind(prefix, 0) == 0 && (chosen.empty() || n.rfind(std::string(prefix) + "doran-", 0) == 0)) chosen = n;
    std::string error;
    return !chosen.empty() && ReadReplayFile(std::string(MORVANE_SOURCE_DIR) + "/tests/replays/" + chosen, out, &error);
}

class SolidGround : public DataDirTest {
protected:
    void TearDown() override {
        draw_probe::g_watch = {};
        s_walk = nullptr;
        DataDirTest::TearDown();
    }

    // Plays the stage, noting each kind's worst overlap.
    void WalkStage(int32_t stage, Walk& walk, std::string* how) {
        Replay r;
        const bool kept = StageReplay(stage, &r);
        int32_t hero = kept ? HeroItemNamed(r.hero) : 2;
        if (hero < 0) hero = 2;
        *how = kept ? "replay " + r.hero : "walk right";
        const size_t frames = kept ? r.keys.size() : kScriptFrames;
        const char* dir = std::getenv("MORVANE_SOLID_FRAMES");
        const char* everyText = std::getenv("MORVANE_SOLID_EVERY");
        const int32_t every = everyText ? std::atoi(everyText) : 0;
        StartStageRun(backend, stage, hero, kept ? r.seed : 1);
        s_walk = &walk;
        draw_probe::g_watch = {OnDrawn, nullptr};
        for (size_t i = 0; i < frames && g_stageClear == 0; ++i) {
            walk.frame = static_cast<int32_t>(i);
            walk.newWorst = false;
            StepFrame(backend, kept ? r.keys[i] : WalkRightKeys(static_cast<int32_t>(i)));
            if (!dir) continue;
            char name[64];
            if (walk.newWorst)
                for (const auto& [kind, w] : walk.byKind)
                    if (w.frame == walk.frame) {
                        std::snprintf(name, sizeof name, "/stage%02d-%s.ppm", stage,
                                      sprite_draw::SpriteDrawSetName(kind));
                        WritePicture(backend, dir + std::string(name));
                    }
            if (every > 0 && static_cast<int32_t>(i) % every == 0) {
                std::snprintf(name, sizeof name, "/stage%02d-frame%05d.ppm", stage, static_cast<int32_t>(i));
                WritePicture(backend, dir + std::string(name));
            }
        }
        draw_probe::g_watch = {};
        s_walk = nullptr;
    }
};

TEST_F(SolidGround, NoPictureSinksIntoDrawnGround) {
    int32_t first = 1, last = 50;
    if (const char* only = std::getenv("MORVANE_SOLID_STAGE")) first = last = std::atoi(only);
    std::ostringstream table;
    std::vector<std::string> failing;
    for (int32_t stage = first; stage <= last; ++stage) {
        std::string how;
        const StageGround ground(stage);
        Walk walk;
        walk.ground = &ground;
        WalkStage(stage, walk, &how);
        const std::map<int32_t, Worst>& worst = walk.byKind;
        table << "stage " << stage << " (" << how << "):";
        for (const auto& [kind, w] : worst) {
            if (w.at.depth == 0) continue;
            table << " " << sprite_draw::SpriteDrawSetName(kind) << " " << w.at.depth;
            std::ostringstream where;
            where << "stage " << stage << ": " << sprite_draw::SpriteDrawSetName(kind) << " frame " << w.picture
                  << " lies " << w.at.depth << " pixels deep in drawn ground at (" << w.at.x << ", " << w.at.y
                  << ") on frame " << w.frame << " of the walk";
            if (w.at.depth > kSlack) failing.push_back(where.str());
        }
        table << "\n";
    }
    std::cout << "worst depth in drawn ground per kind (slack " << kSlack << "):\n" << table.str();
    for (const std::string& f : failing) ADD_FAILURE() << f;
}

// Lifts, chandeliers and pendulums hang from what the panels draw at their
// x: rails, chains or the ground above, joined to the top of the screen or
// to that ground, and touching the picture on every frame it hangs.
TEST_F(SolidGround, EverythingThatHangsIsHeld) {
    int64_t checked = 0;
    for (int32_t stage = 1; stage <= 50; ++stage) {
        Walk walk;
        const StageObjectList list = StageObjectsFor(stage);
        bool any = false;
        for (int32_t i = 0; i < list.count; ++i) {
            const StageObject& o = list.objects[i];
            any = any || o.cls == ObjectClass::EnemyHariLift || o.cls == ObjectClass::EnemySyanderia ||
                  o.cls == ObjectClass::EnemyFuriko;
            if (o.cls == ObjectClass::EnemySyanderia || o.cls == ObjectClass::EnemyFuriko)
                walk.hungAt.push_back({o.args[0], o.args[1]});
        }
        if (!any) continue;
        const StageHolds holds(stage);
        walk.holds = &holds;
        std::string how;
        WalkStage(stage, walk, &how);
        for (const auto& [kind, h] : walk.hanging) {
            checked += h.draws;
            EXPECT_EQ(h.loose, 0) << "stage " << stage << " (" << how << "): " << sprite_draw::SpriteDrawSetName(kind)
                                  << " hangs from nothing in " << h.loose << " of " << h.draws << " draws, first at ("
                                  << h.x << ", " << h.y << ") on frame " << h.frame << " of the walk";
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
