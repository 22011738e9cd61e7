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
#include "tools/gen_bitmaps.h"

namespace {

using draw_probe::Drawn;

constexpr int32_t kW = 640, kH = 480;

// How deep a picture may reach into drawn ground: a walker's feet rest on
// the walking surface's top rows, and a flier may pass before a thin deck.
constexpr int32_t kSlack = 6;

// The ground the panels of one stage draw, by world column and screen row,
// and for each of its pixels how deep inside the ground it lies: the fewest
// pixels to open space straight up, down, left or right (1 on the ground's
// edge). Past the screen's edges and the stage's ends the ground goes on.
class StageGround {
public:
    explicit StageGround(int32_t stage) : width_(StageEndX(stage) + 40) {
        std::map<int32_t, std::vector<uint8_t>> files;
        solid_.assign(static_cast<size_t>(width_) * kH, 0);
        for (int32_t x = 0; x < width_; ++x) {
            const int32_t panel = std::min(x / kW, std::max(0, StagePanelCount(stage) - 1));
            const int32_t file = StagePanelFile(stage, panel);
            if (!files.count(file)) files[file] = PanelGround(stage, file);
            const std::vector<uint8_t>& g = files[file];
            for (int32_t y = 0; y < kH; ++y) solid_[Index(x, y)] = g[static_cast<size_t>(y) * kW + x % kW];
        }
        Measure();
    }
    // Ground given pixel by pixel, width columns of kH rows.
    StageGround(int32_t width, std::vector<uint8_t> solid) : width_(width), solid_(std::move(solid)) { Measure(); }

    // 0 off the ground.
    int32_t DepthAt(int64_t x, int32_t y) const {
        if (y < 0 || y >= kH) return 0;
        x = std::clamp<int64_t>(x, 0, width_ - 1);
        return depth_[Index(static_cast<int32_t>(x), y)];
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

    void Measure() {
        constexpr uint16_t kDeep = 9999;
        depth_.assign(solid_.size(), 0);
        std::vector<uint16_t> run(solid_.size(), 0);
        // Down, then up, each column; then left and right along each row.
        for (int32_t x = 0; x < width_; ++x) {
            uint16_t n = kDeep;
            for (int32_t y = 0; y < kH; ++y) run[Index(x, y)] = n = solid_[Index(x, y)] ? Inc(n) : 0;
            n = kDeep;
            for (int32_t y = kH - 1; y >= 0; --y) {
                n = solid_[Index(x, y)] ? Inc(n) : 0;
                run[Index(x, y)] = std::min(run[Index(x, y)], n);
            }
        }
        for (int32_t y = 0; y < kH; ++y) {
            uint16_t n = kDeep;
            for (int32_t x = 0; x < width_; ++x) {
                n = solid_[Index(x, y)] ? Inc(n) : 0;
                depth_[Index(x, y)] = std::min(run[Index(x, y)], n);
            }
            n = kDeep;
            for (int32_t x = width_ - 1; x >= 0; --x) {
                n = solid_[Index(x, y)] ? Inc(n) : 0;
                depth_[Index(x, y)] = std::min(depth_[Index(x, y)], n);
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
    static uint16_t Inc(uint16_t n) { return n >= 9999 ? n : static_cast<uint16_t>(n + 1); }

    int32_t width_;
    std::vector<uint8_t> solid_;
    std::vector<uint16_t> depth_;
    std::vector<int32_t> sums_;
};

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
    for (int32_t y = top; y < bottom; ++y)
        for (int64_t x = left; x < right; ++x) {
            const int32_t depth = ground.DepthAt(x, y);
            if (depth > worst.depth && kind_fit::Opaque(d, static_cast<int32_t>(x - toWorld), y))
                worst = Overlap{depth, x, y};
        }
    return worst;
}

// The measure catches what it is for: a picture sunk in thick ground is deep
// in it, one passing before a thin deck is not, and keyed pixels do not count.
TEST(SolidGroundMeasure, TellsSinkingIntoGroundFromPassingBeforeADeck) {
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

struct Walk {
    const StageGround* ground = nullptr;
    int32_t frame = 0;
    std::map<int32_t, Worst> byKind;
    bool newWorst = false;
};
Walk* s_walk = nullptr;

void OnDrawn(const Drawn& d) {
    if (!s_walk || d.kind < 0) return;  // the heroes stand on their own test
    const int64_t toWorld = sprite_draw::SpriteDrawInWorld(d.kind) ? 0 : -int64_t{WorldToScreenX(0)};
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
    std::map<int32_t, Worst> WalkStage(int32_t stage, std::string* how) {
        const StageGround ground(stage);
        Walk walk;
        walk.ground = &ground;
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
        return walk.byKind;
    }
};

TEST_F(SolidGround, NoPictureSinksIntoDrawnGround) {
    int32_t first = 1, last = 50;
    if (const char* only = std::getenv("MORVANE_SOLID_STAGE")) first = last = std::atoi(only);
    std::ostringstream table;
    std::vector<std::string> failing;
    for (int32_t stage = first; stage <= last; ++stage) {
        std::string how;
        const std::map<int32_t, Worst> worst = WalkStage(stage, &how);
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

}  // namespace
