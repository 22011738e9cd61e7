#include "stage_run.h"

#include "engine/game_state.h"
#include "engine/keyboard.h"
#include "game_reset.h"
#include "players/player_doran.h"
#include "players/player_front.h"
#include "players/player_nerys.h"
#include "players/player_seliya.h"
#include "players/player_seliya_varm.h"
#include "players/player_tavish.h"
#include "shell/menu.h"
#include "shell/shell.h"
#include "snapshot.h"

const HeroChoice kHeroChoices[5] = {{2, "doran"}, {5, "tavish"}, {0, "seliya"}, {1, "varmiel"}, {6, "nerys"}};

int32_t HeroItemNamed(const std::string& name) {
    for (const HeroChoice& h : kHeroChoices)
        if (name == h.name) return h.item;
    return -1;
}

namespace {

template <class H>
HeroView ViewOf(const H& h) {
    int32_t jumpsLeft = 0;
    if constexpr (requires { h.jumpCount; }) jumpsLeft = 3 - h.jumpCount;
    return HeroView{h.x, h.y, h.hp, h.dead, h.vy, h.airborne, h.walking, h.facing, jumpsLeft};
}

void PumpAll(platform::HeadlessBackend& backend) {
    platform::Message m{};
    while (backend.TakeMessage(m)) WindowProc(m);
}

// One menu frame with only the given key held; the frame after lets it go, so
// that the next press is a fresh one.
void Press(platform::HeadlessBackend& backend, uint32_t key) {
    StepFrame(backend, static_cast<uint8_t>(key));
    StepFrame(backend, 0);
}

}  // namespace

HeroView SelectedHero() {
    switch (g_playerFront.GetCharacter()) {
        case 0: return ViewOf(g_playerSeliya);
        case 1: return ViewOf(g_playerSeliyaVarm);
        case 2: return ViewOf(g_playerDoran);
        case 6: return ViewOf(g_playerNerys);
        default: return ViewOf(g_playerTavish);
    }
}

void StartStageRun(platform::HeadlessBackend& backend, int32_t stage, int32_t hero, uint32_t seed) {
    platform::SetBackend(&backend);
    ResetGameGlobals();
    WindowProc(platform::Message{platform::MessageType::Paint, 0});
    g_keyboard.Init();
    // The title comes up with nothing held.
    StepFrame(backend, 0);
    // Title: "player select", then the hero's item, which returns to the title.
    Press(backend, kKeyDown);
    Press(backend, kKeyAlt);
    for (int32_t i = 0; i < hero; ++i) Press(backend, kKeyDown);
    Press(backend, kKeyAlt);
    // Title: "stage select" (the cursor is back on it), then the stage: tens
    // with Right, ones with Down.
    Press(backend, kKeyAlt);
    for (int32_t i = 0; i < (stage - 1) / 10; ++i) Press(backend, kKeyRight);
    for (int32_t i = 0; i < (stage - 1) % 10; ++i) Press(backend, kKeyDown);
    // Nothing between here and the stage's own start draws a random number.
    SeedSnapshotRandom(seed);
    // The confirm starts the stage in this frame; the key is still held when
    // the first play frame reads the keyboard, as a player's finger is.
    StepFrame(backend, static_cast<uint8_t>(kKeyAlt));
}

void StepFrame(platform::HeadlessBackend& backend, uint8_t keys) {
    for (uint32_t k = 0; k < 8; ++k) backend.SetKey(static_cast<uint8_t>(g_keyCodes[k]), ((keys >> k) & 1u) != 0);
    backend.Advance(50);
    PumpAll(backend);
    // Nothing reads the plays back here; a long run would only pile them up.
    backend.ClearSoundPlays();
}

size_t PlayToClear(platform::HeadlessBackend& backend, int32_t stage, int32_t hero, uint32_t seed,
                   const std::vector<uint8_t>& keys) {
    StartStageRun(backend, stage, hero, seed);
    for (size_t i = 0; i < keys.size(); ++i) {
        StepFrame(backend, keys[i]);
        if (g_stageClear != 0) return i + 1;
    }
    return 0;
}
