#include "stages/stage_lists.h"

namespace {

using C = ObjectClass;

// A gallery of fire pits walked from the right end to the exit at the left: floor pillars erupt,
// spear blocks slide across the floor, spiked lifts fall, every foe facing the hero who comes from
// the right. The hall by the entrance is left to the three curse blobs and the two golems, which
// walk out side by side to meet the hero there, with room behind to back away while wearing them
// down. From there on each block, pillar, lift, knight and guard has its own stretch of floor: no
// foe stands where a block slides, and a knight or a guard has open floor on the hero's side.
constexpr StageObject kList[] = {
    // EnemyUpFire: x
    Obj(C::EnemyUpFire, 0, {4380}),
    Obj(C::EnemyUpFire, 1, {3230}),
    Obj(C::EnemyUpFire, 2, {1610}),
    // EnemyFSukaru: x, y
    Obj(C::EnemyFSukaru, 0, {3690, 200}),
    Obj(C::EnemyFSukaru, 1, {2600, 180}),
    Obj(C::EnemyFSukaru, 2, {980, 200}),
    // EnemyIdouYari: x, y, left, right
    Obj(C::EnemyIdouYari, 0, {4060, 349, 3950, 4160}),
    Obj(C::EnemyIdouYari, 1, {3420, 349, 3320, 3530}),
    Obj(C::EnemyIdouYari, 2, {2760, 349, 2660, 2870}),
    Obj(C::EnemyIdouYari, 3, {2060, 349, 1950, 2160}),
    Obj(C::EnemyIdouYari, 4, {1380, 349, 1270, 1480}),
    Obj(C::EnemyIdouYari, 5, {440, 349, 340, 550}),
    // EnemyKumo: x
    Obj(C::EnemyKumo, 0, {4540}),
    Obj(C::EnemyKumo, 1, {1900}),
    Obj(C::EnemyKumo, 2, {310}),
    // EnemyNoroi: x, y
    Obj(C::EnemyNoroi, 0, {5330, 383}),
    Obj(C::EnemyNoroi, 1, {5210, 383}),
    Obj(C::EnemyNoroi, 2, {5090, 383}),
    // EnemyArcher: x, y, facing, slotBase
    Obj(C::EnemyArcher, 0, {2960, 255, 1, 0}),
    // EnemyYa: x, y, vx, facing, dead
    Obj(C::EnemyYa, 0, {0, 0, 0, 0, 1}),
    Obj(C::EnemyYa, 1, {0, 0, 0, 0, 1}),
    Obj(C::EnemyYa, 2, {0, 0, 0, 0, 1}),
    Obj(C::EnemyYa, 3, {0, 0, 0, 0, 1}),
    Obj(C::EnemyYa, 4, {0, 0, 0, 0, 1}),
    Obj(C::EnemyYa, 5, {0, 0, 0, 0, 1}),
    Obj(C::EnemyYa, 6, {0, 0, 0, 0, 1}),
    Obj(C::EnemyYa, 7, {0, 0, 0, 0, 1}),
    Obj(C::EnemyYa, 8, {0, 0, 0, 0, 1}),
    Obj(C::EnemyYa, 9, {0, 0, 0, 0, 1}),
    // EnemyRedAxArmor: x, y, facing
    Obj(C::EnemyRedAxArmor, 0, {3770, 285, 1}),
    Obj(C::EnemyRedAxArmor, 1, {1090, 285, 1}),
    // EnemySunegusu: x, y
    Obj(C::EnemySunegusu, 0, {3120, 30}),
    Obj(C::EnemySunegusu, 1, {1010, 30}),
    // EnemyGureibu: x, y, state
    Obj(C::EnemyGureibu, 0, {3630, 327, 2}),
    Obj(C::EnemyGureibu, 1, {2570, 327, 2}),
    Obj(C::EnemyGureibu, 2, {950, 327, 2}),
    // EnemyAxArmor: x, y, facing, left, right, slotBase
    Obj(C::EnemyAxArmor, 0, {2310, 321, 1, 2250, 2370, 0}),
    Obj(C::EnemyAxArmor, 1, {690, 321, 1, 630, 750, 3}),
    // EnemyAx: x, y, facing, rightTurn, leftTurn, dead
    Obj(C::EnemyAx, 0, {0, 0, 0, 0, 0, 1}),
    Obj(C::EnemyAx, 1, {0, 0, 0, 0, 0, 1}),
    Obj(C::EnemyAx, 2, {0, 0, 0, 0, 0, 1}),
    Obj(C::EnemyAx, 3, {0, 0, 0, 0, 0, 1}),
    Obj(C::EnemyAx, 4, {0, 0, 0, 0, 0, 1}),
    Obj(C::EnemyAx, 5, {0, 0, 0, 0, 0, 1}),
    // EnemySukaru: x, y, frame
    Obj(C::EnemySukaru, 0, {3150, 250, 0}),
    Obj(C::EnemySukaru, 1, {1620, 250, 0}),
    // EnemySukaru2: x, y, dead
    Obj(C::EnemySukaru2, 0, {0, 0, 1}),
    Obj(C::EnemySukaru2, 1, {0, 0, 1}),
    // EnemySpider: x, slotBase
    Obj(C::EnemySpider, 0, {2470, 0}),
    Obj(C::EnemySpider, 1, {1650, 1}),
    Obj(C::EnemySpider, 2, {280, 2}),
    // EnemyMSpider: x, y, vx, vy, dead
    Obj(C::EnemyMSpider, 0, {0, 0, 0, 0, 1}),
    Obj(C::EnemyMSpider, 1, {0, 0, 0, 0, 1}),
    Obj(C::EnemyMSpider, 2, {0, 0, 0, 0, 1}),
    // EnemyHariLift: x, y, lowY
    Obj(C::EnemyHariLift, 0, {4240, 40, 355}),
    Obj(C::EnemyHariLift, 1, {3090, 40, 355}),
    Obj(C::EnemyHariLift, 2, {1870, 40, 355}),
    Obj(C::EnemyHariLift, 3, {250, 40, 355}),
    // EnemyGouremu: x, y, facing
    Obj(C::EnemyGouremu, 0, {4700, 319, 1}),
    Obj(C::EnemyGouremu, 1, {4680, 319, 1}),
    // EnemyCrow: x, y, facing
    Obj(C::EnemyCrow, 0, {3660, 180, 1}),
    Obj(C::EnemyCrow, 1, {2630, 180, 1}),
    // EnemyIhuriito: x, y, facing, left, right, slotBase
    Obj(C::EnemyIhuriito, 0, {1760, 351, 1, 1710, 1810, 0}),
    // EnemyMoeruhonoo: x, y, dead
    Obj(C::EnemyMoeruhonoo, 0, {0, 0, 1}),
    Obj(C::EnemyMoeruhonoo, 1, {0, 0, 1}),
    Obj(C::EnemyMoeruhonoo, 2, {0, 0, 1}),
    Obj(C::EnemyMoeruhonoo, 3, {0, 0, 1}),
    Obj(C::EnemyMoeruhonoo, 4, {0, 0, 1}),
    // EnemyGhost: x, y, spare
    Obj(C::EnemyGhost, 0, {3660, 360, 0}),
    Obj(C::EnemyGhost, 1, {1930, 360, 0}),
};

}  // namespace

StageObjectList StageList47() { return ListOf(kList); }
