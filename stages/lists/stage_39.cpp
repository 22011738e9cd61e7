#include "stages/stage_lists.h"

namespace {

using C = ObjectClass;

// A spear corridor of thirty-seven short stretches over pits: every stretch past the first two
// holds a trap, the traps thickening towards the exit.
constexpr StageObject kList[] = {
    // EnemyYukaYari: x
    Obj(C::EnemyYukaYari, 0, {336}),
    Obj(C::EnemyYukaYari, 1, {976}),
    Obj(C::EnemyYukaYari, 2, {1617}),
    Obj(C::EnemyYukaYari, 3, {2257}),
    Obj(C::EnemyYukaYari, 4, {2897}),
    Obj(C::EnemyYukaYari, 5, {3537}),
    Obj(C::EnemyYukaYari, 6, {4176}),
    Obj(C::EnemyYukaYari, 7, {4816}),
    Obj(C::EnemyYukaYari, 8, {5456}),
    Obj(C::EnemyYukaYari, 9, {5490}),
    // EnemyIdouYari: x, y, left, right (each sweeps a spear ledge and the
    // ledge after it, so that one timed jump clears it with room to land and go;
    // the last guards the two ledges of the start)
    Obj(C::EnemyIdouYari, 0, {466, 201, 300, 466}),
    Obj(C::EnemyIdouYari, 1, {1106, 201, 940, 1106}),
    Obj(C::EnemyIdouYari, 2, {1746, 201, 1580, 1746}),
    Obj(C::EnemyIdouYari, 3, {2386, 201, 2220, 2386}),
    Obj(C::EnemyIdouYari, 4, {3026, 201, 2860, 3026}),
    Obj(C::EnemyIdouYari, 5, {3666, 201, 3500, 3666}),
    Obj(C::EnemyIdouYari, 6, {4306, 201, 4140, 4306}),
    Obj(C::EnemyIdouYari, 7, {4946, 201, 4780, 4946}),
    Obj(C::EnemyIdouYari, 8, {5586, 201, 5420, 5586}),
    Obj(C::EnemyIdouYari, 9, {5700, 201, 5700, 5880}),
    // EnemyIdouYariV: x, left, right
    Obj(C::EnemyIdouYariV, 0, {796, 730, 865}),
    Obj(C::EnemyIdouYariV, 1, {1438, 1375, 1506}),
    Obj(C::EnemyIdouYariV, 2, {2076, 2020, 2146}),
    Obj(C::EnemyIdouYariV, 3, {2720, 2628, 2788}),
    Obj(C::EnemyIdouYariV, 4, {3359, 3273, 3427}),
    Obj(C::EnemyIdouYariV, 5, {4000, 3920, 4068}),
    Obj(C::EnemyIdouYariV, 6, {4639, 4565, 4708}),
    Obj(C::EnemyIdouYariV, 7, {5276, 5210, 5345}),
    // EnemyHariLift: x, y, lowY (they start and turn back above the screen,
    // which leaves a hero a fair gap under each)
    Obj(C::EnemyHariLift, 0, {619, -60, 207}),
    Obj(C::EnemyHariLift, 1, {1255, -30, 207}),
    Obj(C::EnemyHariLift, 2, {1894, -50, 207}),
    Obj(C::EnemyHariLift, 3, {2536, -20, 207}),
    Obj(C::EnemyHariLift, 4, {3174, -40, 207}),
    Obj(C::EnemyHariLift, 5, {3819, -15, 207}),
    Obj(C::EnemyHariLift, 6, {4458, -55, 207}),
    Obj(C::EnemyHariLift, 7, {5099, -25, 207}),
};

}  // namespace

StageObjectList StageList39() { return ListOf(kList); }
