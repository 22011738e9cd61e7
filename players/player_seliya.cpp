/*
 * Seliya throws birds: Ctrl sends a ShotHato (birdKind 1) and Up a pair of ShotSuzaku (birdKind
 * 0), and Shift on the ground fires a ShotHimitu and holds her in a 30-tick special pose. She
 * steers in the air too. Update runs the invulnerability countdown, StateStep with the special as
 * her own step, ActionStep for throw, idle and knockback poses, the scroll, the end of a throw,
 * the draw and the shots. actionCounter is shared by the special, the throw and the idle timer, so
 * steering and jumping reset it.
 */
#include "players/player_seliya.h"

#include "engine/camera.h"
#include "engine/keyboard.h"
#include "players/hero_common.h"
#include "players/hero_shots.h"

PlayerSeliya g_playerSeliya;

namespace {

const HeroBody& Body() { return *HeroBodyFor(0); }

// 22 right-facing poses; each left twin is 22 higher, so the throw's last pose 15 is 37 facing
// left.
constexpr int32_t kPoses = 22;
int32_t Facing(int32_t facing, int32_t right) { return facing ? right : right + kPoses; }

// Body box of each pose index: left offset facing right and left, width, top
// offset, height (the sprite's own rectangle).
struct BodyBox {
    // Pose 1 facing left at (100, 200) gives left 114, top 228 and the box (114, 228) to (144,
    // 274).
    int8_t leftR, leftL, width, top, height;
};
constexpr BodyBox kBoxes[kPoses] = {
    {16, 14, 32, 2, 72},   {18, 14, 30, 28, 46}, {8, 16, 38, 6, 68},   {0, 18, 44, 4, 70},   {2, 18, 42, 2, 72},
    {2, 14, 46, 4, 64},    {8, 18, 36, 6, 68},   {10, 16, 36, 4, 70},  {16, 14, 32, 2, 72},  {16, 16, 30, 0, 74},
    {16, 14, 32, 2, 72},   {16, 14, 32, 4, 70},  {12, 18, 32, 16, 58}, {14, 14, 34, 2, 72},  {6, 6, 50, 2, 72},
    {12, 14, 36, 4, 70},   {18, 12, 32, 26, 48}, {6, 8, 48, 26, 48},   {16, 14, 32, 30, 44}, {10, -2, 52, 26, 58},
    {22, -30, 68, 48, 26}, {0, 16, 46, 14, 60},
};

// kSpecialTicks is the length of the special pose; kIdleStart is how many still updates pass
// before the idle animation.
constexpr int32_t kSpecialTicks = 30;
constexpr int32_t kIdleStart = 310;

}  // namespace

// A fresh Seliya, from a reset or the death restart, also clears every shot she owns.
PlayerSeliya::PlayerSeliya() {
    HeroConstruct(*this, Body(), Facing(0, 0));
    g_shotHimitu = ShotHimitu();
    for (ShotSuzaku& s : g_shotSuzaku) s = ShotSuzaku();
    for (ShotHato& s : g_shotHato) s = ShotHato();
}

void PlayerSeliya::CheckDeath() { HeroCheckDeath(*this); }

int32_t PlayerSeliya::ScreenXFor(int32_t worldX) const { return HeroScreenXFor(worldX); }

void PlayerSeliya::Move() { HeroMove(*this, Body()); }

void PlayerSeliya::TakeDamage(int32_t level) { HeroTakeDamage(*this, HeroTraitsFor(0), level); }

void PlayerSeliya::HandleInput() {
    uint32_t held = 0, pressed = 0, released = 0;
    if (!HeroReadKeys(*this, held, pressed, released)) return;
    // Claimed before HeroSteer so a crouched or airborne throw keeps its crouch or drift.
    if ((crouching || airborne) && !attacking && (pressed & (kKeyCtrl | kKeyUp))) {
        attacking = 1;
        birdKind = (pressed & kKeyCtrl) ? 1 : 0;
    }
    // Also in the air: she steers while jumping.
    if (HeroSteer(*this, held, !attacking && !special, true)) actionCounter = 0;
    if (!attacking && !special && (pressed & (kKeyCtrl | kKeyUp))) {
        attacking = 1;
        walking = 0;
        actionCounter = 0;
        birdKind = (pressed & kKeyCtrl) ? 1 : 0;
    }
    // actionCounter resets only when HeroJump actually granted a jump.
    if ((pressed & kKeyAlt) && !attacking && !crouching && !special && HeroJump(*this, Body())) actionCounter = 0;
    // The special stands her up and starts the ShotHimitu 15 pixels right of x, or 25 left,
    // heading her way.
    if ((pressed & kKeyShift) && !attacking && !airborne && !special) {
        walkCounter = 0;
        actionCounter = 0;
        special = 1;
        crouching = 0;
        g_soundPlayer.PlayAt(19, screenX);
        g_shotHimitu = ShotHimitu(facing ? x + 15 : x - 25, y + 15, facing);
    }
    HeroLetGo(*this, released, true, !attacking);
}

void PlayerSeliya::StateStep() {
    // As her own step it takes over from walking and the air once death and knockback are ruled
    // out, holding pose 21 for 30 updates.
    const auto specialStep = [this] {
        if (!special) return false;
        pose = Facing(facing, 21);
        if (++actionCounter == kSpecialTicks) actionCounter = special = 0;
        return true;
    };
    // Her dead poses run the other way round.
    HeroStateStep(
        *this, Body(), HeroPoses{facing ? 42 : 20, -1, 17}, attacking != 0, nullptr,
        [this] { actionCounter = special = attacking = 0; }, specialStep,
        [this](int32_t counter) { return Facing(facing, counter <= 1 ? 2 : 3 + (counter - 2) / 3); },
        [this] { return Facing(facing, 12); });
}

void PlayerSeliya::Launch(int32_t row) {
    if (birdKind) {
        // White birds take one ring slot each; red birds take two adjacent slots per throw, one
        // leaving to each side.
        if (++whiteRing >= kHatoSlots) whiteRing = 0;
        g_shotHato[whiteRing] = ShotHato(x + 15, row + 10, facing);
        return;
    }
    redRing += 2;
    if (redRing >= kSuzakuSlots) redRing = 0;
    // One bird leaves to each side whatever her facing.
    g_shotSuzaku[redRing] = ShotSuzaku(x + 15, row, 0);
    g_shotSuzaku[redRing + 1] = ShotSuzaku(x + 15, row, 1);
}

void PlayerSeliya::ActionStep() {
    if (attacking && (!crouching || airborne) && !knockedBack && !dead && !special) {
        walkCounter = 0;
        // actionCounter 1–2, 3–4 and 5 on pick the three throw poses; the bird leaves on 3, from y
        // or, crouched, y + 26, and Update ends the throw at 8.
        actionCounter += 1;
        pose = Facing(facing, actionCounter < 3 ? 13 : actionCounter > 4 ? 15 : 14);
        if (actionCounter == 3) Launch(y);
    } else if (!dead && !knockedBack && !attacking && (crouching || !(airborne || special || walking))) {
        walkCounter = 0;
        if (crouching) {
            pose = Facing(facing, 1);
            return;
        }
        // Standing still long enough starts the idle animation, which loops.
        if (++actionCounter == 327) actionCounter = 315;
        int32_t p = 0;
        if (actionCounter >= 324)
            p = 10;
        else if (actionCounter >= 321)
            p = 11;
        else if (actionCounter >= 318)
            p = 10;
        else if (actionCounter >= 315)
            p = 9;
        else if (actionCounter >= kIdleStart)
            p = 8;
        pose = Facing(facing, p);
    } else if (attacking && crouching && !knockedBack && !dead && !special) {
        walkCounter = 0;
        actionCounter += 1;
        pose = Facing(facing, actionCounter < 3 ? 16 : actionCounter > 4 ? 18 : 17);
        if (actionCounter == 3) Launch(y + 26);
    } else if (knockedBack) {
        pose = Facing(facing, 19);
    }
}

void PlayerSeliya::Update() {
    HeroCountDownInvulnerability(*this);
    StateStep();
    ActionStep();
    HeroScroll(*this);
    // Ends on the last throw pose once actionCounter reaches 8; the crouched throw also stands her
    // up.
    if ((pose == 15 || pose == 37) && actionCounter >= 8)
        HeroEndAction(*this, actionCounter, attacking, nullptr, false);
    else if ((pose == 18 || pose == 40) && actionCounter >= 8)
        HeroEndAction(*this, actionCounter, attacking, nullptr, true);
    g_graphics.DrawSeliya(screenX, y, pose);
    g_shotHimitu.Update();
    for (ShotSuzaku& s : g_shotSuzaku) s.Update();
    for (ShotHato& s : g_shotHato) s.Update();
}

int32_t PlayerSeliya::WeaponHits(const platform::Rect* box) const {
    if (!box) return 0;
    return AnyShotHits(g_shotHato, *box) || AnyShotHits(g_shotSuzaku, *box) || ShotHits(g_shotHimitu, *box);
}

int32_t PlayerSeliya::GetHurtBox(platform::Rect* out) const {
    // Poses outside both halves of the table give no box.
    if (HeroCannotBeHurt(*this) || !out || pose < 0 || pose >= 2 * kPoses) return 0;
    const BodyBox& b = kBoxes[pose % kPoses];
    const int32_t left = x + (pose < kPoses ? b.leftR : b.leftL);
    const int32_t top = y + b.top;
    *out = platform::Rect{left, top, left + b.width, top + b.height};
    return 1;
}
