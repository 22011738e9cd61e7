// The four heroes beside the default one, their projectiles and draws, and
// the player front's dispatch (damage rule A).
#include "heroes_test.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/camera.h"
#include "engine/graphics.h"
#include "engine/sprite_sets.h"
#include "players/hero_shots.h"
#include "players/player_doran.h"
#include "players/player_nerys.h"
#include "players/player_seliya.h"
#include "players/player_seliya_varm.h"
#include "players/player_tavish.h"

using namespace heroes;
using platform::Rect;
using Box = std::array<int32_t, 4>;  // left, top, right, bottom

namespace heroes {

// Gives the hit points each hero loses for each of the eight damage levels, in the order of
// kLevels. DamageByLevelHalvedUnderRuleA reads entry i for kLevels[i], and the class test reads
// entry 3 for a TakeDamage(4) call. Any index other than the five heroes returns null.
const int32_t* LossTable(int32_t hero) {
    static constexpr int32_t kSeliyaLoss[8] = {2, 4, 6, 8, 10, 12, 32, 64};
    static constexpr int32_t kVarmielLoss[8] = {1, 3, 4, 6, 7, 9, 24, 48};
    static constexpr int32_t kDoranLoss[8] = {0, 1, 1, 2, 2, 3, 8, 16};
    static constexpr int32_t kTavishLoss[8] = {0, 1, 2, 3, 3, 4, 12, 24};
    static constexpr int32_t kNerysLoss[8] = {1, 3, 5, 7, 8, 10, 28, 56};
    switch (hero) {
        case kSeliya: return kSeliyaLoss;
        case kVarmiel: return kVarmielLoss;
        case kDoran: return kDoranLoss;
        case kTavish: return kTavishLoss;
        case kNerys: return kNerysLoss;
        default: return nullptr;
    }
}

}  // namespace heroes

namespace {

// Reads the hero's own screenX field instead of going through the front. Every index that is not
// one of the four named heroes falls to Tavish, just as the front does for index 3 in
// IndexesWithoutAHeroFallToTavishButHitNothing.
int32_t ScreenXOf(int32_t hero) {
    switch (hero) {
        case kSeliya: return g_playerSeliya.screenX;
        case kVarmiel: return g_playerSeliyaVarm.screenX;
        case kDoran: return g_playerDoran.screenX;
        case kNerys: return g_playerNerys.screenX;
        default: return g_playerTavish.screenX;
    }
}

// Calls f with each hero's front index and global object.
template <class F>
void ForEachHeroClass(F&& f) {
    // The fixed order of calls here matches the order of the constant rows in
    // EveryHeroClassHasTheSharedOperationsAsItsOwn.
    f(kSeliya, g_playerSeliya);
    f(kVarmiel, g_playerSeliyaVarm);
    f(kDoran, g_playerDoran);
    f(kTavish, g_playerTavish);
    f(kNerys, g_playerNerys);
}

}  // namespace

// --- Player front --------------------------------------------------------------------

TEST_F(HeroTest, EveryIndexStartsItsOwnHeroWhereTheStageSays) {
    // Every hero starts at world x 150, and only the start y differs by hero. The three extra
    // ticks show that y does not change, so each hero starts standing on the ground and not
    // falling.
    const int32_t startY[][2] = {{kSeliya, 305}, {kVarmiel, 289}, {kDoran, 315}, {kTavish, 315}, {kNerys, 315}};
    for (auto [hero, y] : startY) {
        Play(hero);
        EXPECT_EQ(g_playerFront.GetX(), 150) << hero;
        EXPECT_EQ(g_playerFront.GetY(), y) << hero;
        EXPECT_EQ(g_playerFront.GetHP(), 16) << hero;
        Tick(3);
        EXPECT_EQ(g_playerFront.GetY(), y) << hero << " stands on stage 1's ground";
    }
}

// Index 3 has no hero of its own, but the front reads Tavish's fields for it, so setting Tavish's
// hp to 9 shows through GetHP.
TEST_F(HeroTest, IndexesWithoutAHeroFallToTavishButHitNothing) {
    Play(3);
    g_playerTavish.hp = 9;
    EXPECT_EQ(g_playerFront.GetHP(), 9);
    HoldKey(kCtrl);
    Tick();
    LetGo(kCtrl);
    Tick(6);
    // Six ticks after the tap, Tavish is in the whip pose, so the box 60 to 70 pixels ahead lies
    // where the whip reaches.
    ASSERT_EQ(g_playerTavish.pose, 5) << "the whip is out";
    const int32_t x = g_playerTavish.x, y = g_playerTavish.y;
    const Rect box{x + 60, y + 20, x + 70, y + 34};
    // Under index 3 the front reports no weapon hit even though Tavish's whip is out. Selecting
    // Tavish's real index makes the same box count as a hit.
    EXPECT_EQ(g_playerFront.WeaponHits(&box, 0), 0);
    g_playerFront.Select(kTavish);
    EXPECT_EQ(g_playerFront.WeaponHits(&box, 0), 1);
}

TEST_F(HeroTest, StartScreenXFollowsTheNewStagesLengthForEveryHero) {
    for (int32_t hero : kAllHeroes) {
        // Each tuple is from-stage, to-stage and the expected start screen x. Entering stage 49
        // from 48, or stage 20 from 1, puts the hero at screen x 570. Entering stage 48 from 1
        // gives 430, so the value comes from the stage being entered, not the one being left.
        for (auto [from, to, screenX] : {std::tuple{48, 49, 570}, {1, 20, 570}, {1, 48, 430}}) {
            Play(hero, from);
            Play(hero, to);
            EXPECT_EQ(ScreenXOf(hero), screenX) << hero << ": " << from << "->" << to;
            // The hero's stored screenX must agree with the camera's own conversion of the front's
            // world x.
            EXPECT_EQ(WorldToScreenX(g_playerFront.GetX()), screenX) << hero << ": " << from << "->" << to;
        }
    }
}

// The hurt sound slot belongs to each hero: Seliya and Varmiel share 18, Doran and Tavish share 4,
// and Nerys has 20.
TEST_F(HeroTest, DamageByLevelHalvedUnderRuleA) {
    const int32_t hurtSound[][2] = {{kSeliya, 18}, {kVarmiel, 18}, {kDoran, 4}, {kTavish, 4}, {kNerys, 20}};
    for (auto [hero, sound] : hurtSound) {
        Play(hero);
        for (int i = 0; i < 8; ++i) {
            // Each level starts from a fresh state with 200 hit points, so losses from earlier
            // levels and knock-back do not carry over. For example, Seliya at level index 3 must
            // land at 200 - 8 = 192.
            g_playerFront.Reset();
            PlaceHero(g_playerFront.GetX(), g_playerFront.GetY(), 200);
            backend.ClearSoundPlays();
            g_playerFront.TakeDamage(kLevels[i]);
            EXPECT_EQ(g_playerFront.GetHP(), 200 - LossTable(hero)[i]) << hero << " level " << kLevels[i];
            // The sound plays even where the loss is 0, as in Doran's first two levels.
            EXPECT_EQ(PlayedSlots(backend), std::vector<int>{sound}) << hero;
            Rect box{};
            EXPECT_EQ(g_playerFront.GetHurtBox(&box), 0) << "knocked back and shielded";
        }
        // After Reset the hit points are back at their starting value, which is 16 in the start
        // test. A level-32 hit must take them to exactly 0 and not below, whatever the table says.
        g_playerFront.Reset();
        g_playerFront.TakeDamage(32);
        EXPECT_EQ(g_playerFront.GetHP(), 0) << hero << ": capped at the hit points left";
    }
}

// This walks each hero through the real frame loop: 40 ticks holding Right move it from 150 to
// 350, which is 5 pixels a tick. It then taps each action key, followed by a crouching attack. It
// must end on its start ground line with its 16 hit points untouched.
TEST_F(HeroTest, EveryHeroPlaysThroughTheFrameLoop) {
    for (int32_t hero : kAllHeroes) {
        Play(hero);
        const int32_t groundY = g_playerFront.GetY();
        HoldKey(kRight);
        Tick(40);
        LetGo(kRight);
        EXPECT_EQ(g_playerFront.GetX(), 350) << hero;
        for (uint8_t key : {kCtrl, kShift, kUp, kAlt}) {
            Tap(key);
            Tick(40);
        }
        HoldKey(kDown);
        Tick(2);
        Tap(kCtrl);
        Tick(20);
        LetGo(kDown);
        Tick(5);
        EXPECT_EQ(g_playerFront.GetY(), groundY) << hero << " back on the ground";
        EXPECT_EQ(g_playerFront.GetHP(), 16);
    }
}

TEST_F(HeroTest, FallDeathWithHitPointsLeftOffersNoHurtBox) {
    for (int32_t hero : kAllHeroes) {
        Play(hero);
        // A y of 481 puts the hero below the 480-row screen, so CheckDeath treats it as a fall
        // even though 16 hit points remain.
        PlaceHero(g_playerFront.GetX(), 481, 16);
        g_playerFront.CheckDeath();
        Rect box{};
        EXPECT_EQ(g_playerFront.GetHurtBox(&box), 0) << hero;
        // While dead, the front reports y 1000 and offers no hurt box. Forty-one ticks later the
        // hero is rebuilt at its stage start y.
        EXPECT_EQ(g_playerFront.GetY(), 1000);
        Tick(41);
        EXPECT_EQ(g_playerFront.GetY(), hero == kSeliya ? 305 : hero == kVarmiel ? 289 : 315) << "rebuilt";
    }
}

TEST_F(HeroTest, EveryHeroClassHasTheSharedOperationsAsItsOwn) {
    // Called on each class itself, not through the front, with its own
    // constants: hurt sound, knock-back speed and loss per damage level.
    const int32_t knockBack[] = {-90, -85, -100, 0, 0, -100, -100};
    // Both this row and the knockBack row are indexed by front index. Slots 3 and 4 hold zeros and
    // are never read, because no hero in ForEachHeroClass uses those indexes.
    const int32_t hurtSound[] = {18, 18, 4, 0, 0, 4, 20};
    ForEachHeroClass([&](int32_t index, auto& hero) {
        Play(index);
        // endX is the stage's end in world x. The probes at 320/321 and near endX - 280 straddle
        // the places where the screen x stops following the hero.
        const int32_t startX = hero.x, startY = hero.y, endX = g_stageEndX;
        for (int32_t x : {0, 150, 320, 321, endX - 281, endX - 280, endX - 275, endX}) {
            hero.x = x;
            EXPECT_EQ(hero.ScreenXFor(x), WorldToScreenX(x)) << index << " at " << x;
        }
        // At endX - 275 the camera is pinned, so the hero's screen x is 325 rather than its follow
        // position.
        EXPECT_EQ(hero.ScreenXFor(endX - 275), 325) << index;
        hero.x = startX;

        // With x back at 150, the world and screen x match, so one Move step of 5 pixels must show
        // in both fields.
        hero.Move();
        EXPECT_EQ(hero.x, startX + 5) << index;
        EXPECT_EQ(hero.screenX, startX + 5) << index;
        // With knockedBack set, Move steps 5 pixels backwards. This undoes the step above and
        // lands exactly on startX.
        hero.knockedBack = 1;
        hero.Move();
        EXPECT_EQ(hero.x, startX) << index << ": knocked back, it steps backwards";
        hero.knockedBack = 0;

        PlaceHero(startX, startY, 200);
        backend.ClearSoundPlays();
        // A level-4 hit uses table entry 3. It sets knock-back, the hero's own upward speed and 40
        // ticks of invulnerability.
        hero.TakeDamage(4);
        EXPECT_EQ(hero.hp, 200 - LossTable(index)[3]) << index;
        EXPECT_EQ(hero.knockedBack, 1) << index;
        EXPECT_EQ(hero.vy, knockBack[index]) << index;
        EXPECT_EQ(hero.invulnerable, 40) << index;
        EXPECT_EQ(PlayedSlots(backend), std::vector<int>{hurtSound[index]}) << index;

        // At y 480, the first CheckDeath marks the hero dead in place and plays slot 1.
        PlaceHero(startX, 480, 16);
        backend.ClearSoundPlays();
        g_stageRestartRequest = 0;
        hero.CheckDeath();
        EXPECT_EQ(hero.dead, 1) << index;
        EXPECT_EQ(hero.y, 480) << index;
        EXPECT_EQ(PlayedSlots(backend), std::vector<int>{1}) << index;
        // Together with the call above this makes 41 calls. The 41st rebuilds the hero at its
        // start y and raises the stage restart request that was cleared just before.
        for (int tick = 1; tick < 41; ++tick) hero.CheckDeath();
        EXPECT_EQ(hero.dead, 0) << index << ": rebuilt on the 41st tick";
        EXPECT_EQ(hero.y, startY) << index;
        EXPECT_EQ(g_stageRestartRequest, 1) << index;
    });
}

// --- Seliya --------------------------------------------------------------------------

class Seliya : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Play(kSeliya);
    }
    // This names the global hero object that the front drives, so the test reads the same fields
    // the game loop changes.
    PlayerSeliya& s = g_playerSeliya;
};

// Each jump raises Seliya 50 pixels over four ticks. The second tap starts from mid-air at 255 and
// reaches 205, and a third tap only lets the fall continue.
TEST_F(Seliya, JumpsTwiceFiftyPixelsEachAndSteersInTheAir) {
    Tap(kAlt);
    Tick(4);
    EXPECT_EQ(s.y, 305 - 50);
    Tap(kAlt);
    Tick(4);
    EXPECT_EQ(s.y, 305 - 100) << "the second jump starts from mid-air";
    const int32_t apex = s.y;
    Tap(kAlt);
    EXPECT_GT(s.y, apex) << "no third jump";
    HoldKey(kRight);
    Tick(3);
    // Three ticks holding Right in the air move her 150 -> 165, the same 5 pixels a tick as
    // walking.
    EXPECT_EQ(s.x, 165) << "steers while falling";
    LetGo(kRight);
    // This ticks until she lands, with a cap of 40 so a hero that never lands fails the check
    // instead of hanging. Landing must also clear jumpCount.
    for (int i = 0; i < 40 && s.airborne; ++i) Tick();
    EXPECT_EQ(s.y, 305);
    EXPECT_EQ(s.jumpCount, 0);
}

// Three summons, eight ticks apart, fill the Suzaku slots in pairs with alternating facing by slot
// parity. The pair in slots 4 and 5 then move apart from the same start x.
TEST_F(Seliya, RedBirdsPartAndTheFourthSummonReusesTheFirstPair) {
    for (int n = 0; n < 3; ++n) {
        Tap(kUp);
        Tick(8);
    }
    for (int i = 0; i < kSuzakuSlots; ++i) EXPECT_EQ(g_shotSuzaku[i].facing, i % 2) << i;
    const int32_t x = g_shotSuzaku[4].x;
    Tick();
    EXPECT_LT(g_shotSuzaku[4].x, x);
    EXPECT_GT(g_shotSuzaku[5].x, x);
    // The fourth summon's launch is checked in slot 2. It must be live with counter 1 at y 301,
    // four pixels above her feet.
    Tap(kUp);
    Tick(2);
    EXPECT_EQ(g_shotSuzaku[2].finished, 0);
    EXPECT_EQ(g_shotSuzaku[2].counter, 1) << "launched on the summon's third tick";
    EXPECT_EQ(g_shotSuzaku[2].y, 305 - 4);
}

TEST_F(Seliya, SpecialIgnoresKeysAndCannotStartInTheAir) {
    // The special starts at once: sound 19 plays and the Himitu shot goes live.
    Tap(kShift);
    EXPECT_EQ(s.special, 1);
    EXPECT_EQ(PlayedSlots(backend), std::vector<int>{19});
    EXPECT_EQ(g_shotHimitu.finished, 0);
    // While the special runs, Right and Alt are ignored, so she neither walks nor jumps. The
    // special lasts exactly long enough that it is still on after 27 ticks and off one tick later.
    HoldKey(kRight);
    Tap(kAlt);
    Tick(27);
    EXPECT_EQ(s.x, 150) << "stands still";
    EXPECT_EQ(s.airborne, 0);
    EXPECT_EQ(s.special, 1);
    Tick();
    EXPECT_EQ(s.special, 0) << "30 ticks";
    LetGo(kRight);
    // In the air, Shift starts nothing.
    Tap(kAlt);
    Tap(kShift);
    EXPECT_EQ(s.special, 0);
}

// After 309 still ticks she is still in pose 0. The 310th starts the idle poses at 8, and 17 ticks
// later the counter has looped back to 315 in pose 9. Any key, here Down, sets the counter back to
// 0.
TEST_F(Seliya, IdleAnimationStartsAfter310StillTicks) {
    Tick(309);
    EXPECT_EQ(s.pose, 0);
    Tick();
    EXPECT_EQ(s.pose, 8);
    Tick(17);
    EXPECT_EQ(s.actionCounter, 315) << "loops back";
    EXPECT_EQ(s.pose, 9);
    Tap(kDown);
    EXPECT_EQ(s.actionCounter, 0);
}

TEST_F(Seliya, WalkingOffAnEdgeLeavesNoJump) {
    // screenX is set to 320 so that the placement agrees with where the camera holds a hero
    // mid-stage.
    PlaceHero(2790, 305, 16);  // stage 1's first pit starts at 2813
    s.screenX = 320;
    HoldKey(kRight);
    // Walking right in 5-pixel steps, she goes airborne at x 2800, two steps from 2790.
    for (int i = 0; i < 10 && !s.airborne; ++i) Tick();
    LetGo(kRight);
    ASSERT_EQ(s.airborne, 1);
    EXPECT_EQ(s.x, 2800);
    const int32_t y = s.y;
    // A hero who walked off an edge has no jump left, so Alt cannot lift her.
    Tap(kAlt);
    EXPECT_GE(s.y, y) << "falls on";
}

// The white bird in slot 1 turns back when its counter reaches 12. It has no hit rectangle on that
// tick and gets one again on the next.
TEST_F(Seliya, WhiteBirdHasNoHitBoxOnTheTickItTurns) {
    Tap(kCtrl);
    Tick(2);
    ASSERT_EQ(g_shotHato[1].finished, 0);
    Tick(11);
    ASSERT_EQ(g_shotHato[1].counter, 12);
    Rect r{};
    EXPECT_EQ(g_shotHato[1].GetHitRect(&r), 0);
    EXPECT_EQ(g_shotHato[1].facing, 0) << "turned back";
    Tick();
    EXPECT_EQ(g_shotHato[1].GetHitRect(&r), 1);
}

// --- Seliya, Varmiel form ------------------------------------------------------------

class Varmiel : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Play(kVarmiel);
    }
    PlayerSeliyaVarm& v = g_playerSeliyaVarm;
};

// The dash plays sound 23. Her hurt box is off only while she is in pose 32.
TEST_F(Varmiel, BrakfistDashCannotBeHurtAndHitsEveryThirdTick) {
    Tap(kUp);
    EXPECT_EQ(PlayedSlots(backend), std::vector<int>{23});
    const Rect enemy{v.x + 40, v.y + 10, v.x + 200, v.y + 50};
    std::vector<int> hitTicks;
    Rect box{};
    for (int tick = 2; tick <= 30; ++tick) {
        // The front's WeaponHits is sampled once per tick. A hit is expected on ticks 12, 15, ...
        // 30, which is every third tick once the dash connects.
        EXPECT_EQ(g_playerFront.GetHurtBox(&box), v.pose == 32 ? 0 : 1) << tick;
        if (g_playerFront.WeaponHits(&enemy, 0)) hitTicks.push_back(tick);
        Tick();
    }
    EXPECT_EQ(v.brakfist, 0);
    // The dash ends with its flag cleared after 22 steps of 5 pixels, 150 -> 260.
    EXPECT_EQ(v.x, 150 + 5 * 22);
    EXPECT_EQ(hitTicks, (std::vector<int>{12, 15, 18, 21, 24, 27, 30}));
}

// Up pressed in the air starts no dash. The loop then waits, for at most 40 ticks, until she is
// back on the ground.
TEST_F(Varmiel, BrakfistCannotStartInTheAirAndDropsOffAnEdgeWithNoJumpLeft) {
    Tap(kAlt);
    Tap(kUp);
    EXPECT_EQ(v.brakfist, 0);
    for (int i = 0; i < 40 && v.airborne; ++i) Tick();
    // Placed 55 pixels short of the first pit, the dash carries her to 2815, where she falls with
    // the dash over and no jump to use.
    PlaceHero(2760, 289, 16);
    v.screenX = 320;
    Tap(kUp);
    for (int i = 0; i < 30 && !v.airborne; ++i) Tick();
    EXPECT_EQ(v.airborne, 1);
    EXPECT_EQ(v.brakfist, 0);
    EXPECT_EQ(v.x, 2815) << "the dash's step past the edge";
    const int32_t y = v.y;
    Tap(kAlt);
    EXPECT_GE(v.y, y) << "no jump left";
}

TEST_F(Varmiel, MagicAimedDownEndsAfter14TicksLevelAfter20) {
    Tap(kAlt);
    HoldKey(kDown);
    Tap(kCtrl);
    LetGo(kDown);
    // A cast aimed down goes into slot 1 with dy 16 and ends after 14 ticks, counting the tick it
    // was cast on.
    ShotKidan& down = g_shotKidan[1];
    ASSERT_EQ(down.finished, 0);
    EXPECT_EQ(down.dy, 16);
    int ticks = 1;
    while (!down.finished && ticks < 40) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 14);
    for (int i = 0; i < 40 && v.airborne; ++i) Tick();
    Tap(kCtrl);
    // After landing, a level cast takes slot 2, stays at its launch y the whole time, and lasts 20
    // ticks.
    ShotKidan& level = g_shotKidan[2];
    EXPECT_EQ(level.dy, 0);
    const int32_t y = level.y;
    ticks = 1;
    while (!level.finished && ticks < 40) {
        Tick();
        ++ticks;
        if (!level.finished) {
            EXPECT_EQ(level.y, y);
        }
    }
    EXPECT_EQ(ticks, 20);
}

// A hit during the crouch kick (pose 26) interrupts it. Once knock-back ends and Down is released,
// Shift must give a standing kick (pose 18), not a leftover crouch kick.
TEST_F(Varmiel, CrouchKickCutShortLeavesNoCrouchKickBehind) {
    HoldKey(kDown);
    Tick();
    Tap(kShift);
    Tick(2);
    EXPECT_EQ(v.pose, 26);
    g_playerFront.TakeDamage(2);
    for (int i = 0; i < 40 && v.knockedBack; ++i) Tick();
    LetGo(kDown);
    Tick();
    Tap(kShift);
    EXPECT_EQ(v.pose, 18) << "a standing kick";
}

TEST_F(Varmiel, KicksHitOnlyOnTheirOwnTicks) {
    // The box sits in the kick's reach. Hits are logged against the kick counter and must fall
    // only on counters 6, 8 and 10, after which the kick flag is clear.
    const Rect enemy{v.x + 60, v.y + 32, v.x + 70, v.y + 40};
    std::vector<int> hitCounters;
    Tap(kShift);
    for (int i = 0; i < 16; ++i) {
        if (g_playerFront.WeaponHits(&enemy, 0)) hitCounters.push_back(v.counter);
        Tick();
    }
    EXPECT_EQ(hitCounters, (std::vector<int>{6, 8, 10}));
    EXPECT_EQ(v.kick, 0);
}

// --- Nerys ---------------------------------------------------------------------------

class Nerys : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Play(kNerys);
    }
    PlayerNerys& n = g_playerNerys;
};

// After two ticks every lightning slot is still idle. On the third tick the cast launches slots 3
// to 5 with dy 4, 0 and -4, leaving slots 0 to 2 idle.
TEST_F(Nerys, LightningCastsAlternateTriplesAndLaunchOnTheFourthTick) {
    Tap(kCtrl);
    Tick(2);
    for (const ShotLightning& s : g_shotLightning) EXPECT_EQ(s.finished, 1);
    Tick();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_shotLightning[i].finished, 1);
        EXPECT_EQ(g_shotLightning[3 + i].finished, 0);
        EXPECT_EQ(g_shotLightning[3 + i].dy, 4 - 4 * i);
    }
    Tick(8);
    EXPECT_EQ(n.casting, 0) << "a cast lasts 12 ticks";
    // The next cast fills slots 0 to 2. The one after goes back to slots 3 to 5 and restarts them
    // at counter 1, overwriting the older triple.
    Tap(kCtrl);
    Tick(3);
    EXPECT_EQ(g_shotLightning[0].finished, 0);
    Tick(8);
    Tap(kCtrl);
    Tick(3);
    EXPECT_EQ(g_shotLightning[3].counter, 1) << "the older triple is overwritten";
    EXPECT_EQ(PlayedSlots(backend), std::vector<int>{}) << "spells are silent";
}

TEST_F(Nerys, CrouchingCastEndsCrouchingThenDownCrouchesAgain) {
    HoldKey(kDown);
    Tick();
    // A cast while crouching launches the flame and shows pose 5. When the cast ends, crouching is
    // cleared. Down is still held, so one tick later she crouches again in pose 3.
    Tap(kShift);
    Tick(3);
    EXPECT_EQ(g_shotFlame.finished, 0);
    EXPECT_EQ(n.pose, 5);
    Tick(8);
    EXPECT_EQ(n.casting, 0);
    EXPECT_EQ(n.crouching, 0);
    Tick();
    EXPECT_EQ(n.crouching, 1);
    EXPECT_EQ(n.pose, 3);
}

TEST_F(Nerys, CastInTheAirKeepsTheDriftThenShowsTheStandingPose) {
    HoldKey(kRight);
    Tick(2);
    Tap(kAlt);
    Tap(kCtrl);
    int32_t x = n.x;
    // While an air cast runs she keeps drifting 5 pixels a tick with Right held. Afterwards she
    // shows pose 0 and clears castInAir on landing at 315.
    while (n.casting) {
        Tick();
        EXPECT_EQ(n.x, x + 5) << "drifts while casting";
        x = n.x;
    }
    ASSERT_EQ(n.airborne, 1);
    EXPECT_EQ(n.castInAir, 1);
    Tick();
    EXPECT_EQ(n.pose, 0);
    for (int i = 0; i < 20 && n.airborne; ++i) Tick();
    EXPECT_EQ(n.y, 315);
    EXPECT_EQ(n.castInAir, 0);
}

// The box covers 200 pixels ahead of the flame. Over 11 ticks the front reports a hit only on
// every second sample, never raises the hit sound, and the flame has finished by the end.
TEST_F(Nerys, FlameHitsOnlyOnEvenTicks) {
    Tap(kShift);
    Tick(3);
    ShotFlame& f = g_shotFlame;
    ASSERT_EQ(f.finished, 0);
    const Rect enemy{f.x, 0, f.x + 200, 480};
    std::vector<int> hits;
    for (int i = 0; i < 11; ++i) {
        hits.push_back(g_playerFront.WeaponHits(&enemy, 0));
        EXPECT_EQ(g_hitSoundRequest, 0);
        Tick();
    }
    EXPECT_EQ(hits, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(f.finished, 1);
}

// --- Tavish --------------------------------------------------------------------------

class Tavish : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Play(kTavish);
        // Setting screenX to 300 along with x 300 keeps world x and screen x equal, so the cross's
        // screen positions below are easy to reason about.
        PlaceHero(300, 315, 16);
        t.screenX = 300;
    }
    // Throws and runs until the cross is out.
    void Throw() {
        // The cross is out three ticks after Shift.
        Tap(kShift);
        Tick(3);
    }
    PlayerTavish& t = g_playerTavish;
    ShotCross& c = g_shotCross;
};

TEST_F(Tavish, CrossTurnsAtTheScreenEdgeAndIsCaughtByTheHero) {
    Throw();
    ASSERT_EQ(c.finished, 0);
    int ticks = 0;
    // The cross flies right without reaching screen x 612. It turns back once it does, with a cap
    // of 100 ticks so the test cannot hang.
    while (!c.returning && ticks < 100) {
        EXPECT_LT(WorldToScreenX(c.x), 612);
        Tick();
        ++ticks;
    }
    EXPECT_GE(WorldToScreenX(c.x), 612);
    int32_t lastX = c.x;
    while (!c.finished && ticks < 200) {
        lastX = c.x;
        Tick();
        ++ticks;
    }
    EXPECT_EQ(c.finished, 1);
    // It is caught on the way back while its left side (x - 12) still overlaps the hero's 32
    // pixels from t.x.
    EXPECT_GT(lastX, t.x) << "caught on the way back, at the hero";
    EXPECT_LT(lastX - 12, t.x + 32);
}

TEST_F(Tavish, CrossFliesOnWhenTheHeroCannotBeHurt) {
    Throw();
    while (!c.returning) Tick();
    // With a long invulnerability the hero does not catch the cross. It flies on until its left
    // side is past screen x -29.
    t.invulnerable = 1000;
    int32_t lastScreenX = 0;
    for (int i = 0; i < 100 && !c.finished; ++i) {
        lastScreenX = WorldToScreenX(c.x);
        Tick();
    }
    EXPECT_EQ(c.finished, 1);
    EXPECT_LT(lastScreenX - 12, -29) << "ends once past the left edge";
}

TEST_F(Tavish, ThrowWhileTheCrossFliesLaunchesNothing) {
    Throw();
    Tick(2);
    ASSERT_EQ(t.crossThrow, 0);
    // A second throw while the cross flies shows the throw pose 7 but launches nothing, so the
    // first cross stays well ahead: more than 48 pixels past the hero.
    Tap(kShift);
    Tick(3);
    EXPECT_EQ(t.pose, 7) << "shows the throw";
    EXPECT_GT(c.x, t.x + 12 + 12 * 3) << "the first cross flies on";
}

TEST_F(Tavish, WhipRaisesOneHitSoundPerLatchAndTheCrossNone) {
    Throw();
    Rect cross{};
    // A hit through the cross counts for the front but raises no hit sound.
    ASSERT_EQ(c.GetHitRect(&cross), 1);
    g_hitSoundRequest = 0;
    EXPECT_EQ(g_playerFront.WeaponHits(&cross, 0), 1);
    EXPECT_EQ(g_hitSoundRequest, 0);
    Tick(2);
    Tap(kCtrl);
    Tick(6);
    ASSERT_EQ(t.pose, 5);
    const Rect enemy{t.x + 100, t.y + 20, t.x + 120, t.y + 40};
    ASSERT_FALSE(c.GetHitRect(&cross) && RectsOverlap(cross, enemy));
    // Passing 1 as the second argument latches the whip's hit without a sound request. Passing 0
    // raises the request once, with its x at the hero's x of 300.
    EXPECT_EQ(g_playerFront.WeaponHits(&enemy, 1), 1);
    EXPECT_EQ(g_hitSoundRequest, 0) << "latched";
    EXPECT_EQ(g_playerFront.WeaponHits(&enemy, 0), 1);
    EXPECT_EQ(g_hitSoundRequest, 1);
    EXPECT_EQ(g_hitSoundX, 300);
    // The whip lasts 9 ticks. Its attacking flag is already clear on its last tick, which still
    // hits, and one tick later it no longer hits.
    Tick(2);
    EXPECT_EQ(t.attacking, 0) << "a whip lasts 9 ticks";
    EXPECT_EQ(g_playerFront.WeaponHits(&enemy, 0), 1) << "and still hits on its last";
    Tick();
    EXPECT_EQ(g_playerFront.WeaponHits(&enemy, 0), 0);
}

// Standing, the hurt box top is 2 pixels below y. In the air it uses the crouching top, 14 pixels
// below y.
TEST_F(Tavish, BodyBoxIsTheCrouchingOneInTheAir) {
    Rect box{};
    ASSERT_EQ(g_playerFront.GetHurtBox(&box), 1);
    EXPECT_EQ(box.top, t.y + 2);
    Tap(kAlt);
    ASSERT_EQ(g_playerFront.GetHurtBox(&box), 1);
    EXPECT_EQ(box.top, t.y + 14);
}

// --- Draws ---------------------------------------------------------------------------

class HeroDraws : public HeroTest {
protected:
    // kScene fills the scene slot and back buffer, and kInk paints sprite frames, so any kInk
    // pixel on the back buffer was drawn by the sprite under test.
    static constexpr uint8_t kScene = 3, kInk = 200;
    void SetUp() override {
        HeroTest::SetUp();
        // Doran at x 150 keeps the camera unscrolled for every draw.
        Play(kDoran);  // hero at x 150: world x equals screen x
        platform::Surface* scene = g_graphics.Slot(kSceneSlot);
        ASSERT_NE(scene, nullptr);
        platform::Fill(*scene, nullptr, kScene);
        platform::Fill(*g_graphics.BackBuffer(), nullptr, kScene);
    }
    // Paints every frame of a set in one opaque colour.
    void Ink(const char* name) {
        const SpriteSet* set = FindSpriteSet(name);
        ASSERT_NE(set, nullptr);
        for (int f = 0; f < set->count; ++f) platform::Fill(*g_graphics.Slot(set->first + f), nullptr, kInk);
    }
    // Bounding box of the inked pixels on the back buffer; empty when none.
    Box Inked() {
        const platform::Surface& b = *g_graphics.BackBuffer();
        Rect r{640, 480, 0, 0};
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (b.Row(y)[x] == kInk)
                    r = Rect{std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1),
                             std::max(r.bottom, y + 1)};
        return r.left < r.right ? Box{r.left, r.top, r.right, r.bottom} : Box{0, 0, 0, 0};
    }
    void Clear() { platform::Fill(*g_graphics.BackBuffer(), nullptr, kScene); }
};

// Seliya's pose 0 at (100, 200) draws 32x72 at offset (16, 2). Pose 22 is the same frame facing
// left, at offset 14. At x 630 only 10 columns remain, and Tavish at (20, -10) is clipped to start
// at 0, 0.
TEST_F(HeroDraws, HeroFramesSitAtTheirOffsetsAndClipAtTheEdges) {
    Ink("Seliya");
    g_graphics.DrawSeliya(100, 200, 0);
    EXPECT_EQ(Inked(), (Box{116, 202, 148, 274}));
    g_graphics.DrawSeliya(100, 200, 22);
    EXPECT_EQ(Inked(), (Box{114, 202, 146, 274})) << "the same pose facing left";
    g_graphics.DrawSeliya(630, 200, 3);
    EXPECT_EQ(Inked(), (Box{630, 204, 640, 274}));
    Ink("Tavish");
    g_graphics.DrawTavish(20, -10, 19);
    EXPECT_EQ(Inked(), (Box{0, 0, 56, 54})) << "clipped left and top";
}

// The back buffer is first dirtied with colour 9. Drawing a hero 600 rows down must still lay the
// whole scene over it, corner to corner, and ink nothing. A frame number past Varmiel's set does
// the same.
TEST_F(HeroDraws, HeroBelowTheScreenStillLaysTheScene) {
    Ink("Nerys");
    platform::Fill(*g_graphics.BackBuffer(), nullptr, 9);
    g_graphics.DrawNerys(100, 600, 0);
    const platform::Surface& b = *g_graphics.BackBuffer();
    EXPECT_EQ(b.Row(0)[0], kScene);
    EXPECT_EQ(b.Row(479)[639], kScene);
    EXPECT_EQ(Inked(), (Box{0, 0, 0, 0}));
    g_graphics.DrawSeliyaVarm(100, 100, 70);
    EXPECT_EQ(b.Row(0)[0], kScene) << "a frame past the set lays the scene and draws nothing";
}

TEST_F(HeroDraws, ProjectilesClipAtTheScreenEdges) {
    for (const char* set : {"Himitu", "Suzaku", "Hato", "Kidan", "Flame", "Cross", "Lightning"}) Ink(set);
    // The lambdas capture nothing, so each converts to the plain function pointer this table
    // stores.
    const struct {
        void (*draw)();
        Box expected;
        const char* what;
    } cases[] = {
        {[] { g_graphics.DrawKidan(100, -10); }, Box{100, 0, 142, 30}, "kidan clipped at the top"},
        {[] { g_graphics.DrawHimitu(636, 100, 3); }, Box{0, 0, 0, 0}, "himitu shifted off after its test"},
        {[] { g_graphics.DrawHimitu(600, 100, 0); }, Box{600, 102, 640, 162}, "himitu clipped right"},
        {[] { g_graphics.DrawHimitu(100, -10, 0); }, Box{0, 0, 0, 0}, "himitu crossing the top vanishes"},
        {[] { g_graphics.DrawFlame(100, 100, 4); }, Box{132, 108, 180, 128}, "flame offsets"},
        {[] { g_graphics.DrawCross(-10, 50, 0); }, Box{0, 50, 18, 76}, "cross clipped left"},
        {[] { g_graphics.DrawSuzaku(300, 470, 0); }, Box{300, 470, 324, 480}, "suzaku clipped at the bottom"},
        {[] { g_graphics.DrawHato(641, 100, 0); }, Box{0, 0, 0, 0}, "hato past the right edge"},
        {[] { g_graphics.DrawHato(-24, 100, 0); }, Box{0, 0, 0, 0}, "hato ending at column 0"},
        {[] { g_graphics.DrawLightning(620, 100, 1); }, Box{620, 100, 640, 132}, "lightning clipped right"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh scene so that ink from the previous case cannot widen its
        // box.
        Clear();
        c.draw();
        EXPECT_EQ(Inked(), c.expected) << c.what;
    }
}
