/*
 * PlayerFront makes the hero picked by selected_ look like the one player to the rest of the game:
 * WithHero maps the index to that hero's global and each call forwards there. Select also points
 * g_heroX at the chosen hero's x, and the front starts on index 2. WeaponHits keeps its own switch
 * because the heroes' WeaponHits take different arguments, and for Doran it raises the hit sound
 * here.
 */
#include "player_front.h"

#include <type_traits>

#include "engine/camera.h"
#include "engine/draw_probe.h"
#include "engine/game_state.h"
#include "engine/graphics.h"
#include "players/player_doran.h"
#include "players/player_nerys.h"
#include "players/player_seliya.h"
#include "players/player_seliya_varm.h"
#include "players/player_tavish.h"

PlayerFront g_playerFront;

namespace {

// Calls f with the selected hero's global: 0 Seliya, 1 her Varmiel form,
// 2 Doran, 6 Nerys, anything else Tavish.
template <class F>
decltype(auto) WithHero(int32_t index, F&& f) {
    switch (index) {
        case 0: return f(g_playerSeliya);
        case 1: return f(g_playerSeliyaVarm);
        case 2: return f(g_playerDoran);
        case 6: return f(g_playerNerys);
        default: return f(g_playerTavish);
    }
}

}  // namespace

PlayerFront::PlayerFront() : selected_(2) { Select(selected_); }

void PlayerFront::Select(int32_t index) {
    selected_ = index;
    // The heroes are globals and Reset assigns in place, so the pointer stays valid until the next
    // Select.
    g_heroX = WithHero(selected_, [](auto& hero) { return &hero.x; });
}

void PlayerFront::Reset() {
    // Assigning a default-constructed hero reruns its constructor, which for the heroes shown
    // calls HeroConstruct for the current stage number and, for Nerys and Seliya, clears their
    // shots.
    WithHero(selected_, [](auto& hero) { hero = std::remove_reference_t<decltype(hero)>(); });
}

void PlayerFront::HandleInput() {
    WithHero(selected_, [](auto& hero) { hero.HandleInput(); });
}

void PlayerFront::Update() {
    WithHero(selected_, [](auto& hero) { hero.Update(); });
}

void PlayerFront::CheckDeath() {
    WithHero(selected_, [](auto& hero) { hero.CheckDeath(); });
}

int32_t PlayerFront::GetX() const {
    return WithHero(selected_, [](auto& hero) { return hero.x; });
}

int32_t PlayerFront::GetY() const {
    return WithHero(selected_, [](auto& hero) { return hero.y; });
}

int32_t PlayerFront::GetHP() const {
    return WithHero(selected_, [](auto& hero) { return hero.hp; });
}

int32_t PlayerFront::WeaponHits(const platform::Rect* box, int32_t alreadyHit) {
    // Every tested box is handed to draw_probe as a body box, even when no weapon reaches it.
    if (box) draw_probe::NoteBox(draw_probe::BoxUse::kBody, *box);
    switch (selected_) {
        case 0: return g_playerSeliya.WeaponHits(box);
        case 1: return g_playerSeliyaVarm.WeaponHits(box);
        case 6: return g_playerNerys.WeaponHits(box);
        case 5: return g_playerTavish.WeaponHits(box, alreadyHit);
        case 2:
            // The hit sound is queued only when alreadyHit is 0, at the screen position of Doran's
            // world x, while the hit itself is still reported.
            if (g_playerDoran.WeaponHits(box) == 0) return 0;
            if (alreadyHit == 0) {
                g_hitSoundX = WorldToScreenX(GetX());
                g_hitSoundRequest = 1;
            }
            return 1;
        default: return 0;
    }
}

int32_t PlayerFront::GetHurtBox(platform::Rect* out) {
    return WithHero(selected_, [out](auto& hero) { return hero.GetHurtBox(out); });
}

void PlayerFront::TakeDamage(int32_t level) {
    WithHero(selected_, [level](auto& hero) { hero.TakeDamage(level); });
}

void PlayerFront::DrawMenuCursor() {
    switch (selected_) {
        case 0: g_graphics.DrawMenuCursorSeliya(); break;
        case 1: g_graphics.DrawMenuCursorSeliyaVarm(); break;
        case 2: g_graphics.DrawMenuCursorTobrin(); break;
        case 6: g_graphics.DrawMenuCursorNerys(); break;
        default: g_graphics.DrawMenuCursorTavish(); break;
    }
}
