/*
 * Doran swings a whip. HandleInput turns this frame's keys into the shared flags plus attacking
 * and whipSoundRequest. Update then runs in a fixed order: the invulnerability countdown,
 * StateStep for the shared movement, AttackStep to pick the pose from the flags and attackPhase,
 * the end of a finished whip, the scroll, the draw and the queued whip sound. The pose left by
 * that order decides both WeaponHits, through kWhip, and GetHurtBox. whippedInAir is set when a
 * whip ends in the air and keeps the standing pose and the tall hurt box until the landing clears
 * it.
 */
#include "players/player_doran.h"

#include "engine/camera.h"
#include "engine/keyboard.h"
#include "players/hero_common.h"

PlayerDoran g_playerDoran;

namespace {

const HeroBody& Body() { return *HeroBodyFor(2); }

// Draw copies the top-left w by h of the pose's art to (screenX + dx, y + dy); a negative dx, as
// in pose 8 (129 wide, dx -97), puts most of the sprite left of the hero so the whip reaches that
// way.
struct PoseArt {
    int32_t w, h, dx, dy;
};

// Sprite size and draw offset of every pose.
const PoseArt kPoses[24] = {
    {36, 62, 0, 0},  {24, 62, 12, 0},    {33, 62, 3, 0},    {36, 62, 0, 0},    {24, 62, 0, 0},   {33, 62, 0, 0},
    {61, 62, 0, 0},  {64, 62, 0, 0},     {129, 62, -97, 0}, {61, 62, -20, 0},  {64, 62, -25, 0}, {129, 62, 0, 0},
    {32, 46, 0, 18}, {32, 46, 0, 18},    {64, 62, -32, 16}, {64, 48, -32, 16}, {128, 46, 0, 18}, {64, 62, 0, 16},
    {64, 48, 0, 16}, {128, 46, -96, 18}, {36, 58, 0, 2},    {36, 58, 0, 2},    {61, 24, 0, 38},  {61, 24, 0, 38},
};

// Standing and crouching, facing right and left.
constexpr WhipReach kWhip[] = {
    {11, 48, 22, 128, 31}, {8, -97, 22, -17, 31}, {16, 65, 38, 145, 46}, {19, -96, 38, -16, 46}};

// Right-facing pose or its left-facing twin.
int32_t Facing(int32_t facing, int32_t right, int32_t left) { return facing ? right : left; }

// Stand, step and step: 2, 3 and 6 ticks of the 11-tick walk.
int32_t WalkPose(int32_t facing, int32_t counter) {
    // With the 11-tick cycle, counter 0–1 stands, 2–4 and 8–10 show step 1 and 5–7 step 2; counter
    // 6 facing left gives pose 5.
    if (counter <= 1) return Facing(facing, 0, 3);
    return counter <= 4 || counter >= 8 ? Facing(facing, 1, 4) : Facing(facing, 2, 5);
}

}  // namespace

// Pose 3 is the standing pose used when the stage starts him facing left.
PlayerDoran::PlayerDoran() { HeroConstruct(*this, Body(), 3); }

void PlayerDoran::CheckDeath() { HeroCheckDeath(*this); }

int32_t PlayerDoran::ScreenXFor(int32_t worldX) const { return HeroScreenXFor(worldX); }

void PlayerDoran::Move() { HeroMove(*this, Body()); }

void PlayerDoran::TakeDamage(int32_t level) { HeroTakeDamage(*this, HeroTraitsFor(2), level); }

void PlayerDoran::HandleInput() {
    uint32_t held = 0, pressed = 0, released = 0;
    if (!HeroReadKeys(*this, held, pressed, released)) return;
    // A whip begun crouching or in the air is claimed before HeroSteer, so the steer sees him busy
    // and the later Ctrl test is skipped: the crouch stays, which AttackStep needs for the
    // crouched whip, and an airborne walk keeps drifting.
    if ((crouching || airborne) && (pressed & kKeyCtrl) && !attacking) {
        whipSoundRequest = 1;
        attacking = 1;
    }
    HeroSteer(*this, held, !attacking, false);
    // On the ground and standing, the whip stops the walk so it is swung in place.
    if ((pressed & kKeyCtrl) && !attacking) {
        attacking = 1;
        walking = 0;
        whipSoundRequest = 1;
    }
    if ((pressed & kKeyAlt) && !attacking && !airborne && !crouching) HeroJump(*this, Body());
    // Releasing Down mid-whip keeps the crouch until the crouched whip has ended.
    HeroLetGo(*this, released, true, !attacking);
}

void PlayerDoran::StateStep() {
    const int32_t fall = Facing(facing, 12, 13);
    // Passing attacking as busy keeps a whip from walking; the landing after a knockback clears
    // the whole attack state.
    HeroStateStep(
        *this, Body(), HeroPoses{Facing(facing, 22, 23), fall, 11}, attacking != 0, &whippedInAir,
        [this] { attackPhase = whippedInAir = attacking = 0; }, HeroNoOwnStep,
        [this](int32_t counter) { return WalkPose(facing, counter); },
        [this, fall] { return whippedInAir ? Facing(facing, 0, 3) : fall; });
}

// Each whip frame raises attackPhase: 1–2, 3–4 and 5 on give the three swing poses; Update ends
// the whip once attackPhase reaches 8 on the last pose, so a whip lasts 8 updates.
void PlayerDoran::AttackStep() {
    if (attacking && (!crouching || airborne) && !knockedBack && !dead) {
        walkCounter = 0;
        attackPhase += 1;
        if (attackPhase <= 2)
            pose = Facing(facing, 9, 6);
        else if (attackPhase <= 4)
            pose = Facing(facing, 10, 7);
        else
            pose = Facing(facing, 11, 8);
    } else if (!dead && !knockedBack && !((walking || attacking || airborne) && !crouching) && !attacking) {
        // Reached when not whipping and either crouching or neither walking nor airborne; the walk
        // cycle is reset so the next walk starts from standing.
        walkCounter = 0;
        pose = crouching ? Facing(facing, 12, 13) : Facing(facing, 0, 3);
    } else if (attacking && crouching && !knockedBack && !dead) {
        walkCounter = 0;
        attackPhase += 1;
        if (attackPhase <= 2)
            pose = Facing(facing, 14, 17);
        else if (attackPhase <= 4)
            pose = Facing(facing, 15, 18);
        else
            pose = Facing(facing, 16, 19);
    } else if (knockedBack) {
        // Walking and falling poses are left as StateStep set them; only the knockback pose is
        // forced here.
        pose = Facing(facing, 20, 21);
    }
}

// Poses outside the table draw nothing; pose 8 at screenX 300 fills x 203 to 332.
void PlayerDoran::Draw() {
    if (pose < 0 || pose >= 24) return;
    const PoseArt& a = kPoses[pose];
    platform::Rect dest{screenX + a.dx, y + a.dy, screenX + a.dx + a.w, y + a.dy + a.h};
    platform::Rect src{0, 0, a.w, a.h};
    g_graphics.DrawSceneAndSprite(pose, &dest, &src);
}

void PlayerDoran::Update() {
    HeroCountDownInvulnerability(*this);
    StateStep();
    AttackStep();
    // attackPhase was just raised by AttackStep, so the test passes on the eighth whip frame; a
    // whip ended in the air marks whippedInAir, and a crouched one also stands him up.
    if ((pose == 8 || pose == 11) && attackPhase >= 8)
        HeroEndAction(*this, attackPhase, attacking, &whippedInAir, false);
    else if ((pose == 16 || pose == 19) && attackPhase >= 8)
        HeroEndAction(*this, attackPhase, attacking, nullptr, true);
    HeroScroll(*this);
    Draw();
    // Played after the draw at his screen x, once per request.
    if (whipSoundRequest) {
        whipSoundRequest = 0;
        g_soundPlayer.PlayAt(0, screenX);
    }
}

// Only the last swing poses 8, 11, 16 and 19 have a whip box; pose 11 at (100, 200) reaches from
// (148, 222) to (228, 231).
int32_t PlayerDoran::WeaponHits(const platform::Rect* box) const {
    platform::Rect whip{};
    if (!HeroWhipBox(kWhip, pose, x, y, &whip)) return 0;
    return box ? RectsOverlap(whip, *box) : 0;
}

// The hurt box spans x + 2 to x + 30 whatever the facing; only its height follows the pose.
int32_t PlayerDoran::GetHurtBox(platform::Rect* out) const {
    if (HeroCannotBeHurt(*this) || !out) return 0;
    // This default span serves the crouched whip frames 14, 15, 17 and 18 and the knockback and
    // dead poses; poses 0–11 or a whip ended in the air stand tall, and the low poses 12, 13, 16
    // and 19 sit lowest.
    int32_t top = y + 18, bottom = y + 58;
    if (pose <= 11 || whippedInAir) {
        top = y + 2;
        bottom = y + 56;
    } else if (pose == 12 || pose == 13 || pose == 16 || pose == 19) {
        top = y + 20;
        bottom = y + 60;
    }
    *out = platform::Rect{x + 2, top, x + 30, bottom};
    return 1;
}
