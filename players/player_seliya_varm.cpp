/*
 * Runs one hero from key edges to drawn pose. HandleInput turns presses into action flags (magic,
 * kick, crouchKick, magicDown, brakfist) and zeroes counter whenever an action starts. Update then
 * runs StateStep (the shared hero state machine, with DashStep as this hero's own step),
 * ActionStep for magic and kicks, and an idle or knockback pose, and finally scrolls, draws and
 * updates every kidan shot. Poses are numbered 0 to 34 facing right, each with a left twin kPoses
 * on. WeaponHits and GetHurtBox read the pose and counter left by the last Update, so they
 * describe the frame just drawn.
 */
#include "players/player_seliya_varm.h"

#include "engine/camera.h"
#include "engine/keyboard.h"
#include "players/hero_common.h"
#include "players/hero_shots.h"

PlayerSeliyaVarm g_playerSeliyaVarm;

namespace {

// Body data comes from slot 1 of the shared hero tables, the same index TakeDamage passes to
// HeroTraitsFor.
const HeroBody& Body() { return *HeroBodyFor(1); }

constexpr int32_t kPoses = 35;
// A nonzero facing selects the right-facing pose; zero adds kPoses for the left twin. For example,
// Facing(0, 32) is 67, which is kDashL.
int32_t Facing(int32_t facing, int32_t right) { return facing ? right : right + kPoses; }

// These are the running poses of the dash. WeaponHits and GetHurtBox compare the pose against them
// to tell the run phase apart from the wind-up.
constexpr int32_t kDashR = 32, kDashL = 32 + kPoses;

}  // namespace

PlayerSeliyaVarm::PlayerSeliyaVarm() {
    // Facing(0, 0) is 35, so the hero starts in the left-facing standing pose. Every kidan slot is
    // emptied as well.
    HeroConstruct(*this, Body(), Facing(0, 0));
    for (ShotKidan& s : g_shotKidan) s = ShotKidan();
}

void PlayerSeliyaVarm::CheckDeath() { HeroCheckDeath(*this); }

int32_t PlayerSeliyaVarm::ScreenXFor(int32_t worldX) const { return HeroScreenXFor(worldX); }

void PlayerSeliyaVarm::Move() { HeroMove(*this, Body()); }

void PlayerSeliyaVarm::TakeDamage(int32_t level) { HeroTakeDamage(*this, HeroTraitsFor(1), level); }

void PlayerSeliyaVarm::HandleInput() {
    uint32_t held = 0, pressed = 0, released = 0;
    // When HeroReadKeys reports false, the tick handles no input at all.
    if (!HeroReadKeys(*this, held, pressed, released)) return;
    // While crouching or in the air, a press starts magic or a kick in place. magicDown is set
    // only for magic cast in the air with Down held, and crouchKick records whether the kick began
    // in a crouch.
    if ((crouching || airborne) && Free()) {
        if (pressed & kKeyCtrl) {
            magic = 1;
            counter = 0;
            magicDown = (airborne && (held & kKeyDown)) ? 1 : 0;
        } else if (pressed & kKeyShift) {
            kick = 1;
            counter = 0;
            crouchKick = crouching ? 1 : 0;
        }
    }
    // Also in the air: she steers while jumping.
    if (HeroSteer(*this, held, Free(), true) & kHeroCrouched) counter = 0;
    if ((pressed & kKeyCtrl) && Free()) {
        magic = 1;
        walking = 0;
        counter = 0;
    }
    if ((pressed & kKeyShift) && Free()) {
        kick = 1;
        crouchKick = 0;
        walking = 0;
        counter = 0;
    }
    // A jump is refused while crouching.
    if ((pressed & kKeyAlt) && Free() && !crouching) HeroJump(*this, Body());
    // Up starts the brakfist dash on the ground. It drops crouch and walk and zeroes counter, so
    // DashStep begins at its wind-up.
    if ((pressed & kKeyUp) && Free() && !airborne) {
        counter = 0;
        brakfist = 1;
        crouching = 0;
        walking = 0;
        g_soundPlayer.PlayAt(23, screenX);
    }
    HeroLetGo(*this, released, true, true);
}

// The brakfist dash: a wind-up, then a run that drops off an edge like a
// walk; false when no dash runs.
bool PlayerSeliyaVarm::DashStep() {
    if (!brakfist) return false;
    // Counter 0-3 shows pose 30 and 4-7 shows pose 31. From 8 on, pose 32 is shown and the hero
    // moves every tick.
    if (counter <= 3) {
        pose = Facing(facing, 30);
    } else if (counter <= 7) {
        pose = Facing(facing, 31);
    } else {
        pose = Facing(facing, 32);
        Move();
        // Running off an edge ends the dash at once. This returns before counter is incremented,
        // handing the fall to HeroDropOffEdge.
        if (HeroWalkedOffEdge(*this, Body())) {
            brakfist = 0;
            HeroDropOffEdge(*this);
            return true;
        }
    }
    // Counter is incremented after the pose is chosen, so the dash lasts 30 ticks (counter 0-29),
    // 22 of them running.
    if (++counter == 30) counter = brakfist = 0;
    return true;
}

void PlayerSeliyaVarm::StateStep() {
    // The busy flag is magic || kick. The reset lambda clears every action flag. The walk-pose
    // lambda maps step to step / 2 + 1, capped at 12; for example, step 5 gives 3, and step 30 or
    // more gives 12.
    HeroStateStep(
        *this, Body(), HeroPoses{Facing(facing, 34), -1, 25}, magic || kick, &kick,
        [this] { kick = crouchKick = magicDown = magic = brakfist = 0; }, [this] { return DashStep(); },
        [this](int32_t step) { return Facing(facing, std::min(step / 2 + 1, 12)); },
        [this] { return Facing(facing, 14); });
}

// Magic and kicks; true when one of them ran this tick.
bool PlayerSeliyaVarm::ActionStep() {
    // No magic or kick advances during knockback, death or the dash. When magic and kick are both
    // set, neither branch below runs and this returns false.
    if (knockedBack || dead || brakfist) return false;
    if (magic && !kick) {
        if (counter == 0) {
            g_soundPlayer.PlayAt(21, screenX);
            // The ring index advances before use. The new shot takes the next slot after the last
            // one and overwrites whatever that slot held; after slot kKidanSlots - 1, it wraps to
            // 0.
            if (++kidanRing >= kKidanSlots) kidanRing = 0;
            g_shotKidan[kidanRing] = ShotKidan(facing ? x + 11 : x + 1, y, facing, magicDown ? 16 : 0);
        }
        counter += 1;
        // Counter 1-3 shows pose 15, or 17 when casting downward, and 4-10 shows pose 16. Magic
        // ends on the 11th tick.
        pose = Facing(facing, counter > 3 ? 16 : magicDown ? 17 : 15);
        if (counter == 11) magic = magicDown = 0;
        return true;
    }
    if (kick && !magic) {
        if (counter == 0) g_soundPlayer.PlayAt(22, screenX);
        counter += 1;
        if (crouchKick) {
            static constexpr int32_t kCrouchKick[4] = {26, 27, 28, 27};
            // (counter - 1) / 4 gives quarters of four ticks: counter 1-4 shows 26, 5-8 shows 27,
            // 9-12 shows 28 and 13-16 shows 27 again.
            pose = Facing(facing, kCrouchKick[std::min((counter - 1) / 4, 3)]);
            if (counter >= 16) kick = crouchKick = 0;
        } else if (airborne) {
            // The air kick holds pose 29 for counter 1-6 and ends at 6.
            if (counter < 7) pose = Facing(facing, 29);
            if (counter >= 6) kick = 0;
        } else {
            // The standing kick steps through poses 18 to 25, two ticks each. For example, counter
            // 5-6 shows pose 20.
            pose = Facing(facing, 18 + std::min((counter - 1) / 2, 7));
            if (counter >= 16) kick = 0;
        }
        return true;
    }
    return false;
}

void PlayerSeliyaVarm::Update() {
    HeroCountDownInvulnerability(*this);
    StateStep();
    if (!ActionStep()) {
        // Idle means standing still, or crouching with or without movement. Only then is pose 13
        // or 0 forced; otherwise the pose set by StateStep stays.
        const bool idle = (!walking && !brakfist && (!airborne || crouching)) || ((walking || brakfist) && crouching);
        if (!dead && !knockedBack && idle)
            pose = Facing(facing, crouching ? 13 : 0);
        else if (knockedBack)
            pose = Facing(facing, 33);
    }
    HeroScroll(*this);
    g_graphics.DrawSeliyaVarm(screenX, y, pose);
    for (ShotKidan& s : g_shotKidan) s.Update();
}

int32_t PlayerSeliyaVarm::WeaponHits(const platform::Rect* box) const {
    if (!box) return 0;
    // Any live kidan shot hit counts before the body is checked.
    if (AnyShotHits(g_shotKidan, *box)) return 1;
    // The dash hits every third tick.
    if (pose == kDashR && counter % 3 == 2) return RectsOverlap(platform::Rect{x - 34, y, x + 54, y + 88}, *box);
    if (pose == kDashL && counter % 3 == 2) return RectsOverlap(platform::Rect{x - 6, y, x + 82, y + 88}, *box);
    // Each kick box below applies for a single tick. For the standing kick, that is the last tick
    // of poses 20, 21 and 22 (counter 6, 8 and 10). For the crouch kick, it is the first tick of
    // each phase of poses 27 and 28 (counter 5, 9 and 13). Poses 29 and 64 are the air kick in
    // either direction.
    const platform::Rect standR{x + 48, y + 30, x + 94, y + 42}, standL{x - 40, y + 30, x + 6, y + 42};
    const platform::Rect lowR{x + 52, y + 72, x + 82, y + 90}, lowL{x - 32, y + 72, x - 2, y + 90};
    platform::Rect kickBox{};
    if (pose == 29)
        kickBox = {x + 50, y + 30, x + 98, y + 46};
    else if (pose == 64)
        kickBox = {x - 50, y + 30, x - 2, y + 46};
    else if ((pose == 20 && counter == 6) || (pose == 21 && counter == 8) || (pose == 22 && counter == 10))
        kickBox = standR;
    else if ((pose == 55 && counter == 6) || (pose == 56 && counter == 8) || (pose == 57 && counter == 10))
        kickBox = standL;
    else if ((pose == 27 && (counter == 5 || counter == 13)) || (pose == 28 && counter == 9))
        kickBox = lowR;
    else if ((pose == 62 && (counter == 5 || counter == 13)) || (pose == 63 && counter == 9))
        kickBox = lowL;
    else
        return 0;
    return RectsOverlap(kickBox, *box);
}

int32_t PlayerSeliyaVarm::GetHurtBox(platform::Rect* out) const {
    // The brakfist dash cannot be hurt.
    if (HeroCannotBeHurt(*this) || pose == kDashR || pose == kDashL || !out) return 0;
    // The modulo folds left twins onto their right poses. For example, 62 becomes 27.
    const int32_t p = pose % kPoses;
    // The crouch idle (13) and the crouch kick (26-28) get a lower, narrower box starting at y +
    // 32.
    if (p == 13 || (p >= 26 && p <= 28))
        *out = platform::Rect{x, y + 32, x + 26, y + 86};
    else
        *out = platform::Rect{x, y, x + 48, y + 86};
    return 1;
}
