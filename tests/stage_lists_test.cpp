// The class registry and every stage object list, checked against the stage
// composition and the rules of the lists: class order and counts, slots and
// arity, idle slots, owners' pools, where the ground classes stand, that all
// lies inside the stage and that the hero's start is clear. Each rule also
// catches a list broken on purpose.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "enemies/model/registry.h"
#include "engine/game_state.h"
#include "game_test.h"
#include "stage_list_checks.h"
#include "stages/stage.h"
#include "stages/stage_lists.h"

namespace {

using C = ObjectClass;

// Every class's array size, constructor arity and dead-flag argument, as the
// class's constructor takes them.
struct RegistryRow {
    // The class's name, the key that matches this row to the registry entry of the same name.
    const char* name;
    // How many instances the class's array holds; the registry test keeps it between 1 and 20.
    int32_t size;
    // How many constructor arguments each list entry of the class must carry.
    int32_t arity;
    // The index of the argument that places an instance dead, or -1 for a class without one. The
    // placement check skips -1 classes, and a 1 at this index marks an idle entry.
    int32_t deadArg;
};
// clang-format off
const RegistryRow kRegistryRows[] = {
    {"BossBMedyusa", 1, 0, -1},
    {"BossBeri1", 1, 0, -1},
    {"BossBeri2", 1, 0, -1},
    {"BossDeath1", 1, 0, -1},
    {"BossDeath2", 1, 0, -1},
    {"BossGBat", 1, 0, -1},
    {"BossGyai1", 1, 0, -1},
    {"BossGyai2", 1, 0, -1},
    {"BossHuranken", 1, 0, -1},
    {"BossMiira", 1, 0, -1},
    {"BossMino", 1, 0, -1},
    {"BossMorvane1", 1, 0, -1},
    {"BossMorvane2", 1, 0, -1},
    {"BossMorvane3", 1, 0, -1},
    {"BossQuorth", 1, 0, -1},
    {"BossWWolf", 1, 0, -1},
    {"EnemyAra", 3, 3, 2},
    {"EnemyArcher", 2, 4, -1},
    {"EnemyArmor", 2, 5, -1},
    {"EnemyArumajiro", 3, 3, -1},
    {"EnemyAx", 9, 6, 5},
    {"EnemyAxArmor", 3, 6, -1},
    {"EnemyBArmor", 1, 4, -1},
    {"EnemyBGaikotu", 1, 4, -1},
    {"EnemyBalloon", 1, 5, 3},
    {"EnemyBara", 4, 3, -1},
    {"EnemyBarukan", 5, 4, 3},
    {"EnemyBat", 5, 4, 3},
    {"EnemyBeriFire", 3, 4, 3},
    {"EnemyBokujin", 3, 2, -1},
    {"EnemyBokusi", 3, 5, -1},
    {"EnemyCrow", 6, 3, -1},
    {"EnemyDZombie", 1, 3, 2},
    {"EnemyDaibourei", 3, 2, -1},
    {"EnemyDancer", 6, 3, -1},
    {"EnemyDisk", 1, 0, -1},
    {"EnemyDouzou", 3, 2, -1},
    {"EnemyDugalF", 1, 3, -1},
    {"EnemyDyurahan", 2, 3, -1},
    {"EnemyEipu", 3, 5, -1},
    {"EnemyEkuto", 3, 1, -1},
    {"EnemyFDog", 3, 3, -1},
    {"EnemyFSukaru", 6, 2, -1},
    {"EnemyFireB", 1, 4, 3},
    {"EnemyFireSkeleton", 3, 4, -1},
    {"EnemyFish", 1, 4, 3},
    {"EnemyFlyingS", 1, 3, 2},
    {"EnemyFrog", 12, 3, -1},
    {"EnemyFukurou", 4, 2, -1},
    {"EnemyFuriko", 3, 3, -1},
    {"EnemyFyenriru", 1, 4, -1},
    {"EnemyGHand", 4, 2, -1},
    {"EnemyGanseki", 2, 4, 3},
    {"EnemyGargoile", 3, 4, -1},
    {"EnemyGejigeji", 4, 4, -1},
    {"EnemyGhost", 5, 3, -1},
    {"EnemyGia", 3, 1, -1},
    {"EnemyGool", 3, 3, -1},
    {"EnemyGouremu", 3, 3, -1},
    {"EnemyGureibu", 4, 3, -1},
    {"EnemyGyaiFire1", 4, 1, 0},
    {"EnemyGyaiFire2", 8, 5, 4},
    {"EnemyGyaiGanseki", 10, 3, 2},
    {"EnemyHana", 3, 4, -1},
    {"EnemyHariLift", 8, 3, -1},
    {"EnemyHaru", 3, 2, -1},
    {"EnemyHebi", 5, 3, -1},
    {"EnemyHellFire", 3, 4, 3},
    {"EnemyHiru", 3, 1, -1},
    {"EnemyHone", 20, 5, 4},
    {"EnemyHonebasira", 4, 3, -1},
    {"EnemyHousi", 4, 5, 4},
    {"EnemyHoutai", 5, 1, 0},
    {"EnemyHunmer", 1, 3, -1},
    {"EnemyHuran", 7, 1, -1},
    {"EnemyHyou", 3, 5, -1},
    {"EnemyIdouYari", 10, 4, -1},
    {"EnemyIdouYariV", 10, 3, -1},
    {"EnemyIhuriito", 3, 6, -1},
    {"EnemyJyouhansin", 3, 2, -1},
    {"EnemyJyuhouten", 7, 1, -1},
    {"EnemyJyuutan", 2, 5, -1},
    {"EnemyKahun", 20, 3, 2},
    {"EnemyKama", 10, 3, 2},
    {"EnemyKaminari", 10, 4, 3},
    {"EnemyKaminarisama", 2, 2, -1},
    {"EnemyKanoke", 4, 3, -1},
    {"EnemyKokuen", 2, 4, 3},
    {"EnemyKonbou", 3, 2, -1},
    {"EnemyKoumori", 5, 1, -1},
    {"EnemyKumo", 3, 1, -1},
    {"EnemyKyonsi", 6, 1, -1},
    {"EnemyLeaf", 5, 3, -1},
    {"EnemyLightning", 3, 4, 3},
    {"EnemyMBat", 2, 6, 4},
    {"EnemyMSpider", 3, 5, 4},
    {"EnemyMadhand", 3, 2, -1},
    {"EnemyMadman", 2, 6, 3},
    {"EnemyMedama", 2, 4, -1},
    {"EnemyMedyusaHead", 3, 4, 3},
    {"EnemyMerman", 1, 2, 1},
    {"EnemyMoeruhonoo", 15, 3, 2},
    {"EnemyNerysF", 1, 3, -1},
    {"EnemyNomi", 6, 4, 3},
    {"EnemyNoroi", 3, 2, -1},
    {"EnemyOgideran", 2, 4, -1},
    {"EnemyOskerinF", 1, 3, -1},
    {"EnemyOtiruBlock", 6, 3, 2},
    {"EnemyOtiruHonoo", 2, 5, 4},
    {"EnemyPorutaa", 3, 3, -1},
    {"EnemyPping", 2, 3, -1},
    {"EnemyRed", 2, 5, -1},
    {"EnemyRedAxArmor", 2, 3, -1},
    {"EnemyRedWhip", 1, 5, -1},
    {"EnemyRingo", 10, 2, 1},
    {"EnemyRouba", 4, 2, -1},
    {"EnemySBeamer", 2, 3, -1},
    {"EnemySLarge", 3, 5, -1},
    {"EnemySNight", 2, 3, -1},
    {"EnemySan", 2, 3, -1},
    {"EnemySaramanda", 2, 4, -1},
    {"EnemySauji", 10, 2, -1},
    {"EnemySemusi", 9, 4, 3},
    {"EnemyShellok", 5, 1, -1},
    {"EnemySkeleton", 3, 6, -1},
    {"EnemySkeletonSoldier", 4, 5, -1},
    {"EnemySpecter", 10, 1, -1},
    {"EnemySpider", 3, 2, -1},
    {"EnemyStnFire", 2, 4, 3},
    {"EnemySukaru", 4, 3, -1},
    {"EnemySukaru2", 2, 3, 2},
    {"EnemySukea", 4, 3, -1},
    {"EnemySunegusu", 4, 2, -1},
    {"EnemySuraimu", 4, 2, -1},
    {"EnemySyanderia", 5, 3, -1},
    {"EnemyTama", 5, 2, 1},
    {"EnemyTanken", 3, 4, 3},
    {"EnemyTaru", 3, 4, 3},
    {"EnemyTi", 7, 3, -1},
    {"EnemyToad", 1, 4, 3},
    {"EnemyTobuHonoo", 12, 5, 4},
    {"EnemyTori", 1, 3, 2},
    {"EnemyTurn", 3, 4, -1},
    {"EnemyTuti", 10, 4, 3},
    {"EnemyTyinman", 2, 5, -1},
    {"EnemyUma", 3, 3, -1},
    {"EnemyUne", 5, 2, -1},
    {"EnemyUpFire", 3, 1, -1},
    {"EnemyUpFireM", 1, 2, 1},
    {"EnemyVicto", 3, 4, -1},
    {"EnemyWGhost", 1, 3, 2},
    {"EnemyWar", 5, 3, -1},
    {"EnemyWarSkeleton", 2, 4, -1},
    {"EnemyWarSukaru", 2, 5, -1},
    {"EnemyWasi", 4, 4, -1},
    {"EnemyWhiteDHonoo", 3, 5, 4},
    {"EnemyWhiteDHontai", 3, 3, -1},
    {"EnemyWil", 4, 3, -1},
    {"EnemyYa", 10, 5, 4},
    {"EnemyYukaYari", 10, 1, -1},
    {"EnemyYuurei", 3, 1, -1},
    {"EnemyZombie", 2, 6, 3},
    {"EnemyZonbi", 2, 2, 1},
    {"MaryokuOrb", 1, 1, -1},
};
// clang-format on

std::string NameOf(C c) { return InfoOf(c).name; }

// Puts each finding on its own indented line after a newline, so a failure prints one problem per
// line. With no findings it gives an empty string.
std::string Joined(const Findings& f) {
    std::string s;
    for (const std::string& line : f) s += "\n  " + line;
    return s;
}

// Only stages 1 to 50 with a non-empty list are checked by the rule tests.
// EveryStageHasItsWholeList separately catches a stage whose list is missing.
std::vector<int32_t> ListedStages() {
    std::vector<int32_t> stages;
    for (int32_t s = 1; s <= 50; ++s)
        if (StageObjectsFor(s).count > 0) stages.push_back(s);
    return stages;
}

// The index of the first entry of a class in a list.
size_t FirstOf(const StageList& list, C cls) {
    // The first match wins, so callers that want a later instance add an offset to the index it
    // returns.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].cls == cls) return i;
    // A missing class is a non-fatal failure. Returning 0 lets the test go on, but it then breaks
    // entry 0 instead.
    ADD_FAILURE() << NameOf(cls) << " is not in the list";
    return 0;
}

// The registry must hold exactly 164 classes, with names that are unique because set::insert
// reports a repeat as false.
TEST(Registry, HoldsEveryClassOnceWithItsArray) {
    ASSERT_EQ(kObjectClassCount, 164);
    std::set<std::string> names;
    for (const ObjectClassInfo& info : kObjectClasses) {
        EXPECT_TRUE(names.insert(info.name).second) << info.name;
        EXPECT_GE(info.size, 1) << info.name;
        EXPECT_LE(info.size, 20) << info.name;
        EXPECT_LE(info.arity, kMaxObjectArgs) << info.name;
        // Bounding by max(arity, 1) lets a class with no arguments keep deadArg -1. For a class
        // with one argument, 0 is the highest index allowed, as with EnemyGyaiFire1 (arity 1,
        // deadArg 0).
        EXPECT_LT(info.deadArg, std::max(info.arity, 1)) << info.name;
    }
}

// The counts are compared first. With that, and a row found for each unique registry name, every
// row must belong to exactly one class.
TEST(Registry, RowsMatchTheClassConstructors) {
    ASSERT_EQ(std::size(kRegistryRows), static_cast<size_t>(kObjectClassCount));
    std::map<std::string, const RegistryRow*> rows;
    for (const RegistryRow& r : kRegistryRows) rows[r.name] = &r;
    for (const ObjectClassInfo& info : kObjectClasses) {
        const auto r = rows.find(info.name);
        ASSERT_NE(r, rows.end()) << info.name;
        EXPECT_EQ(info.size, r->second->size) << info.name;
        EXPECT_EQ(info.arity, r->second->arity) << info.name;
        EXPECT_EQ(info.deadArg, r->second->deadArg) << info.name;
    }
}

// A class can appear in several runs of a composition, so its counts are summed before they are
// compared to its array. For example, two runs of 7 and 6 frogs give 13, which is more than the 12
// in EnemyFrog's array.
TEST(Registry, EveryStageCompositionFitsTheArrays) {
    for (int32_t stage = 1; stage <= 50; ++stage) {
        EXPECT_GT(CompositionCount(stage), 0) << "stage " << stage;
        std::map<C, int32_t> total;
        for (const auto& [cls, n] : CompositionRuns(stage)) total[cls] += n;
        for (const auto& [cls, n] : total) EXPECT_LE(n, InfoOf(cls).size) << NameOf(cls) << " on stage " << stage;
    }
}

// A fixture for the tests that place stages through the game state, not just read the lists.
class StageLists : public GameTest {};

// Spot counts for three stages, plus the rule that numbers outside 1 to 50 give an empty list.
TEST_F(StageLists, StagesOneFortyTwoAndFortyNineAreLaidOut) {
    EXPECT_EQ(StageObjectsFor(1).count, 22);
    EXPECT_EQ(StageObjectsFor(42).count, 14);
    EXPECT_EQ(StageObjectsFor(49).count, 12);
    EXPECT_EQ(StageObjectsFor(0).count, 0);
    EXPECT_EQ(StageObjectsFor(51).count, 0);
}

// Every stage from 1 to 50 must have as many entries as its composition counts.
TEST_F(StageLists, EveryStageHasItsWholeList) {
    for (int32_t stage = 1; stage <= 50; ++stage)
        EXPECT_EQ(StageObjectsFor(stage).count, CompositionCount(stage)) << "stage " << stage;
}

// Each test below checks a fresh copy of each listed stage's list and prints every finding at
// once.
TEST_F(StageLists, ClassesAndCountsFollowTheComposition) {
    for (const int32_t stage : ListedStages()) {
        const Findings f = CheckComposition(stage, ListCopy(stage));
        EXPECT_TRUE(f.empty()) << Joined(f);
    }
}

TEST_F(StageLists, SlotsRunFromZeroWithoutGapsAndArgumentsMatch) {
    for (const int32_t stage : ListedStages()) {
        const Findings f = CheckSlots(stage, ListCopy(stage));
        EXPECT_TRUE(f.empty()) << Joined(f);
    }
}

// The idle rule and the pool rule are joined into one message, because pools must lie in slots the
// idle rule has already checked.
TEST_F(StageLists, IdleEntriesArePlacedDeadAndOwnersPoolsLieInIdleSlots) {
    for (const int32_t stage : ListedStages()) {
        const StageList list = ListCopy(stage);
        Findings f = CheckIdle(stage, list);
        const Findings pools = CheckPools(stage, list);
        f.insert(f.end(), pools.begin(), pools.end());
        EXPECT_TRUE(f.empty()) << Joined(f);
        // Placing the stage really leaves the idle slots dead.
        g_stageNumber = stage;
        g_stage.PlaceObjects();
        for (const StageObject& o : list) {
            const int32_t d = InfoOf(o.cls).deadArg;
            // Only entries that are placed dead through their dead argument are read back. Classes
            // without one (deadArg -1) and live entries are skipped.
            if (d < 0 || o.args[d] != 1) continue;
            int32_t dead = 0, x = 0, y = 0;
            // A slot that cannot be read stops this test, because its dead flag would mean
            // nothing.
            ASSERT_TRUE(ReadObject(o.cls, o.slot, &dead, &x, &y));
            EXPECT_EQ(dead, 1) << NameOf(o.cls) << " " << o.slot << " on stage " << stage;
        }
    }
}

// Ground classes must stand on a floor top of their stage, as CheckFooting defines it.
TEST_F(StageLists, WalkersStandOnTheirStagesFloor) {
    for (const int32_t stage : ListedStages()) {
        const Findings f = CheckFooting(stage, ListCopy(stage));
        EXPECT_TRUE(f.empty()) << Joined(f);
    }
}

TEST_F(StageLists, EverythingLiesInsideTheStageAndTheScreenAndClearOfTheStart) {
    for (const int32_t stage : ListedStages()) {
        const StageList list = ListCopy(stage);
        Findings f = CheckInsideStage(stage, list);
        // The start and screen rules are appended to the inside-stage findings so that one message
        // reports all three.
        for (const Findings& more : {CheckClearStart(stage, list), CheckInTheAir(stage, list)})
            f.insert(f.end(), more.begin(), more.end());
        EXPECT_TRUE(f.empty()) << Joined(f);
    }
}

// Ground foes must stay clear of every spear block's sweep on the same floor.
TEST_F(StageLists, NoFoeStandsWhereASpearBlockSlides) {
    for (const int32_t stage : ListedStages()) {
        const Findings f = CheckSweepsClear(stage, ListCopy(stage));
        EXPECT_TRUE(f.empty()) << Joined(f);
    }
}

// Lists broken on purpose: each fails its own rule, and only that one.
class BrokenLists : public ::testing::Test {
protected:
    // The unbroken stage must first pass every rule, so anything found comes from the break. The
    // rule must then catch the break, and CheckAll must find no more than the rule does. For
    // example, if lifting a walker also tripped the start rule, CheckAll would report one more
    // finding than the rule and the test would fail.
    void ExpectOnly(Findings (*rule)(int32_t, const StageList&), int32_t stage, const StageList& broken) {
        ASSERT_TRUE(CheckAll(stage, ListCopy(stage)).empty()) << "stage " << stage << " is broken already";
        const Findings caught = rule(stage, broken);
        EXPECT_FALSE(caught.empty()) << "the rule misses the break";
        EXPECT_EQ(CheckAll(stage, broken).size(), caught.size()) << Joined(CheckAll(stage, broken));
    }
};

// Swapping the first merman with the entry after it keeps the counts but changes the class order.
TEST_F(BrokenLists, TwoClassesSwappedBreakTheComposition) {
    StageList list = ListCopy(3);
    const size_t merman = FirstOf(list, C::EnemyMerman);
    std::swap(list[merman], list[merman + 1]);  // the ghost before the merman
    ExpectOnly(CheckComposition, 3, list);
}

TEST_F(BrokenLists, ADroppedEntryBreaksTheComposition) {
    StageList list = ListCopy(4);
    // Removing one entry leaves the stage one object short of its composition.
    list.erase(list.begin() + static_cast<long>(FirstOf(list, C::EnemyGool)) + 2);  // the last frog
    ExpectOnly(CheckComposition, 4, list);
}

TEST_F(BrokenLists, AnOwnerReachingPastItsPoolBreaksThePools) {
    StageList list = ListCopy(2);
    // Moves the third owner's first pool slot to 7, so its pool runs past the slots the owner
    // allows.
    list[FirstOf(list, C::EnemyHonebasira) + 2].args[2] = 7;  // flames 7 to 9 of 9
    ExpectOnly(CheckPools, 2, list);
}

TEST_F(BrokenLists, TwoOwnersSharingSlotsBreakThePools) {
    StageList list = ListCopy(14);
    // Moves the second skeleton's first pool slot to 3, so its slots overlap those of the first
    // skeleton.
    list[FirstOf(list, C::EnemySkeleton) + 1].args[5] = 3;  // bones 3 to 7, over the first's
    ExpectOnly(CheckPools, 14, list);
}

TEST_F(BrokenLists, AGiantBatDroppingFromAnUnplacedSlotBreaksThePools) {
    StageList list = ListCopy(26);
    // Points the second giant bat at slot 1, which this stage never places.
    list[FirstOf(list, C::EnemyMBat) + 1].args[5] = 1;  // the stage places one flea slot only
    ExpectOnly(CheckPools, 26, list);
}

// The checks below break each rule with one edit to a fresh copy of a stage's list.
TEST_F(BrokenLists, AWalkerLiftedOffTheFloorBreaksTheFooting) {
    StageList list = ListCopy(3);
    // Moving the soldier's y by 10 means its standing height no longer ends on a floor top.
    list[FirstOf(list, C::EnemySkeletonSoldier)].args[1] -= 10;
    ExpectOnly(CheckFooting, 3, list);
}

TEST_F(BrokenLists, APatrolPastItsGroundBreaksTheFooting) {
    StageList list = ListCopy(2);
    // A patrol bound at 1300 reaches past the ground's edge at 1280.
    list[FirstOf(list, C::EnemySkeletonSoldier)].args[4] = 1300;  // over the pit at 1280
    ExpectOnly(CheckFooting, 2, list);
}

TEST_F(BrokenLists, AnApeWalkingOffItsSummitBreaksTheFooting) {
    StageList list = ListCopy(16);
    // The ape's bound at 700 leaves the rectangle it stands on.
    list[FirstOf(list, C::EnemyEipu)].args[3] = 700;  // down the steps
    ExpectOnly(CheckFooting, 16, list);
}

// A crow flies, so moving its x tests the start and stage-length rules without the footing rule.
// Each case starts from a fresh copy, so the first break does not reach the second.
TEST_F(BrokenLists, AFoeAtTheStartOrPastTheEndIsCaught) {
    StageList list = ListCopy(6);
    list[FirstOf(list, C::EnemyCrow)].args[0] = 200;
    ExpectOnly(CheckClearStart, 6, list);
    list = ListCopy(6);
    list[FirstOf(list, C::EnemyCrow)].args[0] = 3900;
    ExpectOnly(CheckInsideStage, 6, list);
}

// The third spear block's sweep bounds (args 2 and 3) set where the two foes are moved.
TEST_F(BrokenLists, AFoeWhereASpearBlockSlidesIsCaught) {
    StageList list = ListCopy(47);
    const size_t block = FirstOf(list, C::EnemyIdouYari) + 2;
    const int32_t sweepLeft = list[block].args[2], sweepRight = list[block].args[3];
    // The red ax armor starts 60 pixels past the right end of the sweep.
    list[FirstOf(list, C::EnemyRedAxArmor)].args[0] = sweepRight + 60;  // by the block's far turn
    ExpectOnly(CheckSweepsClear, 47, list);
    list = ListCopy(47);
    StageObject& guard = list[FirstOf(list, C::EnemyAxArmor)];
    // With the sweep's left end at 1000 and a bound at 800, the shift is 210, so the bound lands
    // at 1010, inside the sweep.
    const int32_t shift = sweepLeft - guard.args[4] + 10;  // its patrol reaching into the sweep
    // x and both patrol bounds move together, so the patrol still lies on either side of x and
    // only the sweep rule should fire.
    for (const int i : {0, 3, 4}) guard.args[i] += shift;
    ExpectOnly(CheckSweepsClear, 47, list);
}

TEST_F(BrokenLists, AFlierBelowTheScreenIsCaught) {
    StageList list = ListCopy(13);
    // A y of 500 puts the third bat below the screen's rows.
    list[FirstOf(list, C::EnemyBat) + 2].args[1] = 500;
    ExpectOnly(CheckInTheAir, 13, list);
}

TEST_F(BrokenLists, ALivePoolSlotAndAWrongArityAreCaught) {
    StageList list = ListCopy(7);
    // Argument 3 is the toad's dead argument, so setting it to 0 makes a live entry from an idle
    // one.
    list[FirstOf(list, C::EnemyToad)].args[0] = 2000;
    list[FirstOf(list, C::EnemyToad)].args[3] = 0;
    ExpectOnly(CheckIdle, 7, list);
    list = ListCopy(7);
    // EnemyHiru takes one argument, so an entry with two breaks the arity rule.
    list[FirstOf(list, C::EnemyHiru)].argc = 2;
    ExpectOnly(CheckSlots, 7, list);
}

}  // namespace
