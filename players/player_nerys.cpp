/*
 * Nerys casts spells: Ctrl starts lightning (spell 0) and Shift a flame (spell 1). HandleInput
 * sets casting and spell; Update runs the invulnerability countdown, StateStep for shared
 * movement, CastStep for the cast pose and launch, the scroll, the end of a cast, the draw, and
 * then advances every shot. Her hits come only from the shots, checked in WeaponHits, not from her
 * body.
 */
#include "players/player_nerys.h"

#include "engine/camera.h"
#include "engine/keyboard.h"
#include "players/hero_common.h"
#include "players/hero_shots.h"

PlayerNerys g_playerNerys;

namespace {

const HeroBody& Body() { return *HeroBodyFor(6); }

// Left-facing poses sit 8 above their right twins, so the last cast pose 5 is 13 facing left.
int32_t Facing(int32_t facing, int32_t right) { return facing ? right : right + 8; }

// A cast lasts 12 updates and launches on its fourth.
constexpr int32_t kCastTicks = 12;
constexpr int32_t kLaunchTick = 4;

}  // namespace

// A fresh Nerys, from a reset or the death restart, also clears her flame and lightning shots.
PlayerNerys::PlayerNerys() {
    HeroConstruct(*this, Body(), Facing(0, 0));
    for (ShotLightning& s : g_shotLightning) s = ShotLightning();
    g_shotFlame = ShotFlame();
}

void PlayerNerys::CheckDeath() { HeroCheckDeath(*this); }

int32_t PlayerNerys::ScreenXFor(int32_t worldX) const { return HeroScreenXFor(worldX); }

void PlayerNerys::Move() { HeroMove(*this, Body()); }

void PlayerNerys::TakeDamage(int32_t level) { HeroTakeDamage(*this, HeroTraitsFor(6), level); }

void PlayerNerys::HandleInput() {
    uint32_t held = 0, pressed = 0, released = 0;
    if (!HeroReadKeys(*this, held, pressed, released)) return;
    // Claimed before HeroSteer so a crouched or airborne cast keeps its crouch and drift.
    if ((crouching || airborne) && !casting && (pressed & (kKeyCtrl | kKeyShift))) {
        spell = (pressed & kKeyCtrl) ? 0 : 1;
        casting = 1;
    }
    HeroSteer(*this, held, !casting, false);
    if (!casting && (pressed & (kKeyCtrl | kKeyShift))) {
        casting = 1;
        walking = 0;
        spell = (pressed & kKeyCtrl) ? 0 : 1;
    }
    if ((pressed & kKeyAlt) && !casting && !airborne && !crouching) HeroJump(*this, Body());
    // Down released mid-cast is ignored here; Update stands her up when the cast ends.
    HeroLetGo(*this, released, true, !casting);
}

void PlayerNerys::StateStep() {
    // Dead pose 7, pose 4 on walking off an edge, and the shared 17-tick walk.
    const HeroPoses poses{Facing(facing, 7), Facing(facing, 4), 17};
    // The air pose is the standing pose 0 after a cast ended in the air, else pose 3, the crouch
    // art.
    HeroStateStep(
        *this, Body(), poses, casting != 0, &castInAir, [this] { castCounter = castInAir = casting = 0; },
        HeroNoOwnStep, [this](int32_t counter) { return Facing(facing, HeroWalkPose17(counter)); },
        [this] { return Facing(facing, castInAir ? 0 : 3); });
}

void PlayerNerys::CastStep() {
    if (casting && !knockedBack && !dead) {
        walkCounter = 0;
        // castCounter runs 1 to 12: pose 4 for ticks 1–3, pose 5 from tick 4, when Launch fires.
        castCounter += 1;
        pose = Facing(facing, castCounter > 3 ? 5 : 4);
        if (castCounter == kLaunchTick) Launch();
    } else if (!dead && !knockedBack && (!(walking || casting || airborne) || (crouching && !casting))) {
        walkCounter = 0;
        pose = Facing(facing, crouching ? 3 : 0);
    } else if (knockedBack) {
        pose = Facing(facing, 6);
    }
}

// Three bolts from her top-left corner (one drifting down, one level, one
// up) into the older triple, or one flame.
void PlayerNerys::Launch() {
    if (spell == 1) {
        // The flame starts 38 pixels left of x when she faces left.
        g_shotFlame = ShotFlame(facing ? x : x - 38, y, facing);
        return;
    }
    // lightningRing flips between the two triples, so each cast overwrites the older of the last
    // two.
    if (++lightningRing >= 2) lightningRing = 0;
    ShotLightning* triple = &g_shotLightning[3 * lightningRing];
    triple[0] = ShotLightning(x, y, facing, 4);
    triple[1] = ShotLightning(x, y, facing, 0);
    triple[2] = ShotLightning(x, y, facing, -4);
}

void PlayerNerys::Update() {
    HeroCountDownInvulnerability(*this);
    StateStep();
    CastStep();
    HeroScroll(*this);
    // Crouching is cleared as well because HeroEndAction leaves it set for a non-crouching end.
    if ((pose == 5 || pose == 13) && castCounter >= kCastTicks) {
        HeroEndAction(*this, castCounter, casting, &castInAir, false);
        crouching = 0;
    }
    g_graphics.DrawNerys(screenX, y, pose);
    // The shots move after her draw.
    g_shotFlame.Update();
    for (ShotLightning& s : g_shotLightning) s.Update();
}

int32_t PlayerNerys::WeaponHits(const platform::Rect* box) const {
    if (!box) return 0;
    return ShotHits(g_shotFlame, *box) || AnyShotHits(g_shotLightning, *box);
}

int32_t PlayerNerys::GetHurtBox(platform::Rect* out) const {
    if (HeroCannotBeHurt(*this) || !out) return 0;
    // Crouched poses 3 and 11 get a shorter box from y + 16; facing left shifts the box right by 2
    // crouched or 4 standing.
    if (pose == 3 || pose == 11) {
        const int32_t s = facing ? 0 : 2;
        *out = platform::Rect{x + s, y + 16, x + s + 32, y + 62};
    } else {
        const int32_t s = facing ? 0 : 4;
        *out = platform::Rect{x + s, y + 2, x + s + 30, y + 62};
    }
    return 1;
}
