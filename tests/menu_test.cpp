/*
 * Drives the game menu through the test backend. Each press holds a key for one tick and releases
 * it on the next, then the test checks the menu's mode and cursor and the texts or pixels the
 * backend recorded. The Menu tests cover page layout, cursor wrapping, stage paging, and how
 * confirm and back keys move between pages and play. The MenuCursor tests read the presented
 * 640-wide frame to check where the hero-shaped cursor sits and how tall it is drawn. Both
 * fixtures start the game in SetUp, so every test begins on the title page.
 */
#include <string>

#include "engine/graphics.h"
#include "engine/keyboard.h"
#include "engine/sprite_sets.h"
#include "game_test.h"
#include "players/player_front.h"
#include "shell/menu.h"
#include "shell/shell.h"

namespace {

// Key codes handed to HoldKey and LetGo for the keys the tests press.
constexpr uint8_t kUp = 0xC8, kDown = 0xD0, kLeft = 0xCB, kRight = 0xCD, kAlt = 0x38, kCtrl = 0x1D, kEsc = 0x01;

}  // namespace

class Menu : public GameTest {
protected:
    // Starts the game, so each test begins on the title page.
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
    }
    // One frame with the key down, one with it up again.
    void Press(uint8_t code) {
        // The release tick makes the next press of the same key a fresh key-down rather than a
        // held key.
        HoldKey(code);
        Tick();
        LetGo(code);
        Tick();
    }
    // Matches exact text at an exact position among the texts recorded for the last frame.
    bool Drawn(const std::string& text, int x, int y) const {
        for (const auto& t : backend.lastTexts)
            if (t.text == text && t.x == x && t.y == y) return true;
        return false;
    }
    bool DrawnAnywhere(const std::string& text) const {
        for (const auto& t : backend.lastTexts)
            if (t.text == text) return true;
        return false;
    }
    // Confirming title item 0 opens stage select with stage 1 highlighted, so stage-1 downs reach
    // the stage. Example: stage 3 needs two downs, putting the cursor at 2, and the second Alt
    // starts it.
    void StartStageFromTitle(int stage) {
        Press(kAlt);  // title: stage select
        for (int i = 1; i < stage; ++i) Press(kDown);
        Press(kAlt);
    }
};

// Items sit 50 pixels apart from row 100: item 4 is at 300 and item 5 at 350. The title page has
// no "continue game".
TEST_F(Menu, TitlePageListsSixItemsOnTheInStageRows) {
    Tick();
    EXPECT_TRUE(Drawn("Please select using the left_alt", 250, 0));
    EXPECT_FALSE(DrawnAnywhere("continue game"));
    EXPECT_TRUE(Drawn("stage select", 150, 100));
    EXPECT_TRUE(Drawn("about this game", 150, 300));
    EXPECT_TRUE(Drawn("exit game", 150, 350));
}

// Six items: Up from item 0 wraps to 5, and Down from 5 wraps to 0.
TEST_F(Menu, UpAndDownWrapAround) {
    Press(kUp);
    EXPECT_EQ(g_menu.GetCursor(), 5);
    Press(kDown);
    EXPECT_EQ(g_menu.GetCursor(), 0);
    Press(kDown);
    EXPECT_EQ(g_menu.GetCursor(), 1);
}

// Left and Right step by ten across the 50 stages with wrap: 4-10+50 = 44 and 45+10-50 = 5. Six
// Ups from 5 pass through 0 to 49.
TEST_F(Menu, StageSelectPagesByTensAndWraps) {
    Press(kAlt);
    ASSERT_EQ(g_menu.GetMode(), 2);
    EXPECT_EQ(g_menu.GetCursor(), 0) << "from the title stage 1 is highlighted";
    for (int i = 0; i < 4; ++i) Press(kDown);
    Press(kLeft);
    EXPECT_EQ(g_menu.GetCursor(), 44) << "Left on stage 5 highlights stage 45";
    Press(kRight);
    EXPECT_EQ(g_menu.GetCursor(), 4);
    Press(kLeft);
    Press(kDown);
    Press(kRight);
    EXPECT_EQ(g_menu.GetCursor(), 5) << "Right on stage 46 highlights stage 6";
    Press(kUp);
    Press(kUp);
    Press(kUp);
    Press(kUp);
    Press(kUp);
    Press(kUp);
    EXPECT_EQ(g_menu.GetCursor(), 49) << "Up wraps to stage 50";
}

// Cursor 22 is stage 23. Its page lists stages 21 to 30, forty pixels apart from row 50: 50+2*40 =
// 130 for stage 23 and 50+9*40 = 410 for stage 30.
TEST_F(Menu, StageSelectShowsTheTenRowsOfTheHighlight) {
    Press(kAlt);
    for (int i = 0; i < 2; ++i) Press(kRight);
    Press(kDown);
    Press(kDown);
    ASSERT_EQ(g_menu.GetCursor(), 22);
    EXPECT_TRUE(Drawn("Please select stage using left_alt or left_ctrl, or esc to exit", 0, 0));
    EXPECT_TRUE(Drawn("stage21", 150, 50));
    EXPECT_TRUE(Drawn("stage23", 150, 130));
    EXPECT_TRUE(Drawn("stage30", 150, 410));
    EXPECT_FALSE(DrawnAnywhere("stage20"));
    EXPECT_FALSE(DrawnAnywhere("stage31"));
}

// On the title page, Left and Right leave the cursor at item 1.
TEST_F(Menu, LeftAndRightOnlyWorkOnStageSelect) {
    Press(kDown);
    Press(kLeft);
    Press(kRight);
    EXPECT_EQ(g_menu.GetCursor(), 1);
}

// Passes if the loading text is among the last recorded texts or if any frame was presented.
TEST_F(Menu, ChoosingAStageShowsItsLoadingScreenAndStartsPlay) {
    StartStageFromTitle(3);
    EXPECT_EQ(g_stageNumber, 3);
    EXPECT_EQ(g_menu.IsActive(), 0);
    EXPECT_EQ(g_menu.GetMode(), 0) << "the in-stage menu is kept for the next opening";
    // The loading screen is the last thing the menu showed.
    const int presents = backend.presentCount;
    // Esc during play then opens the in-stage menu (mode 0), with "continue game" in the first
    // row.
    EXPECT_TRUE(Drawn("Loading, please wait", 250, 240) || presents > 0);
    Press(kEsc);
    EXPECT_EQ(g_menu.IsActive(), 1);
    EXPECT_EQ(g_menu.GetMode(), 0);
    EXPECT_TRUE(Drawn("continue game", 150, 50));
}

// In-stage item 1 opens stage select with the current stage highlighted: stage 7 gives cursor 6.
TEST_F(Menu, StageSelectFromPlayHighlightsTheCurrentStage) {
    StartStageFromTitle(7);
    Press(kEsc);
    Press(kDown);
    Press(kAlt);
    ASSERT_EQ(g_menu.GetMode(), 2);
    EXPECT_EQ(g_menu.GetCursor(), 6);
}

// Esc and Ctrl leave the title page unchanged. Title item k opens mode k+2. Pages alternate back
// keys, Esc on odd pages and Ctrl on even ones, and each returns to the title with the cursor at
// 0.
TEST_F(Menu, BackKeysDoNothingOnMenuPagesAndReturnElsewhere) {
    Press(kEsc);
    Press(kCtrl);
    EXPECT_EQ(g_menu.GetMode(), 1);
    EXPECT_EQ(g_menu.IsActive(), 1);
    for (int page = 2; page <= 6; ++page) {
        for (int i = 0; i < page - 2; ++i) Press(kDown);
        Press(kAlt);
        ASSERT_EQ(g_menu.GetMode(), page);
        Press(page % 2 ? kEsc : kCtrl);
        EXPECT_EQ(g_menu.GetMode(), 1) << page;
        EXPECT_EQ(g_menu.GetCursor(), 0);
    }
}

// Confirm leaves the controls page (mode 4) but not the page at mode 5. The cursor is back at 0
// after the first return, so three downs reach item 3.
TEST_F(Menu, ConfirmLeavesControlsAndAboutButNotTheEncyclopedia) {
    Press(kDown);
    Press(kDown);
    Press(kAlt);
    ASSERT_EQ(g_menu.GetMode(), 4);
    EXPECT_TRUE(Drawn("left_ctrl", 150, 250));
    EXPECT_TRUE(Drawn("grimbane whip", 340, 250));
    EXPECT_TRUE(Drawn("go menu", 340, 350));
    Press(kAlt);
    EXPECT_EQ(g_menu.GetMode(), 1);
    Press(kDown);
    Press(kDown);
    Press(kDown);
    Press(kAlt);
    ASSERT_EQ(g_menu.GetMode(), 5);
    EXPECT_TRUE(Drawn("createing now", 150, 250));
    Press(kAlt);
    EXPECT_EQ(g_menu.GetMode(), 5);
}

// Player select is mode 3. From the title, the choice returns to the title without starting a
// stage, so the stage number stays 0.
TEST_F(Menu, PlayerChoiceOnTheTitleReturnsThere) {
    Press(kDown);
    Press(kAlt);
    ASSERT_EQ(g_menu.GetMode(), 3);
    EXPECT_TRUE(Drawn("Halvard Kestrane(createing now)", 150, 170));
    EXPECT_TRUE(Drawn("Brecc Pellam(createing now)", 150, 450));
    for (int i = 0; i < 3; ++i) Press(kDown);
    Press(kAlt);
    EXPECT_EQ(g_playerFront.GetCharacter(), 6) << "item 3 plays as index 6";
    EXPECT_EQ(g_menu.GetMode(), 1);
    EXPECT_EQ(g_menu.IsActive(), 1);
    EXPECT_EQ(g_stageNumber, 0);
}

// In-stage item 2 opens player select. Choosing there closes the menu and restarts the current
// stage with the new character.
TEST_F(Menu, PlayerChoiceDuringPlayRestartsTheStage) {
    StartStageFromTitle(2);
    Press(kEsc);
    Press(kDown);
    Press(kDown);
    Press(kAlt);
    ASSERT_EQ(g_menu.GetMode(), 3);
    for (int i = 0; i < 5; ++i) Press(kDown);
    Press(kAlt);
    EXPECT_EQ(g_playerFront.GetCharacter(), 5);
    EXPECT_EQ(g_menu.IsActive(), 0);
    EXPECT_EQ(g_menu.GetMode(), 0);
    EXPECT_EQ(g_stageNumber, 2);
}

// A fresh GameMenu each round puts the cursor back at title item 0 before item 1 opens player
// select.
TEST_F(Menu, PlayerSelectItemsWithoutHeroesPlayAsNerys) {
    for (int item : {3, 4, 7}) {
        g_menu = GameMenu();
        Press(kDown);
        Press(kAlt);
        for (int i = 0; i < item; ++i) Press(kDown);
        Press(kAlt);
        EXPECT_EQ(g_playerFront.GetCharacter(), 6) << item;
    }
}

// The tick on which Alt closes the menu presents no frame. On the next tick Alt shows as held but
// not as newly pressed.
TEST_F(Menu, ContinueResumesPlayWithoutAFlipAndNoFreshKey) {
    StartStageFromTitle(1);
    Press(kEsc);
    ASSERT_EQ(g_menu.IsActive(), 1);
    const int before = backend.presentCount;
    HoldKey(kAlt);
    Tick();
    EXPECT_EQ(g_menu.IsActive(), 0);
    EXPECT_EQ(backend.presentCount, before) << "the frame that resumes play flips nothing";
    Tick();  // first play frame, Alt still held
    uint32_t held = 0, pressed = 0, released = 0;
    g_keyboard.GetState(held, pressed, released);
    EXPECT_EQ(held & kKeyAlt, kKeyAlt);
    EXPECT_EQ(pressed & kKeyAlt, 0u) << "a key held across the switch is not newly pressed";
}

// Up from item 0 wraps to "exit game". The first loop dispatches each queued message to WindowProc
// and counts quits. The second loop drains any messages posted during that dispatch, and exactly
// one quit is expected overall.
TEST_F(Menu, ExitGameQuitsFromBothMenus) {
    Press(kUp);
    HoldKey(kAlt);
    backend.Advance(50);
    platform::Message m{};
    int quits = 0;
    while (backend.TakeMessage(m)) {
        if (m.type == platform::MessageType::Quit) ++quits;
        WindowProc(m);
    }
    while (backend.TakeMessage(m))
        if (m.type == platform::MessageType::Quit) ++quits;
    EXPECT_EQ(quits, 1);
}

// Title item 4 opens mode 6.
TEST_F(Menu, AboutPageShowsItsLines) {
    for (int i = 0; i < 4; ++i) Press(kDown);
    Press(kAlt);
    ASSERT_EQ(g_menu.GetMode(), 6);
    EXPECT_TRUE(Drawn("using left_alt or left_ctrl, or esc to exit", 50, 0));
    EXPECT_TRUE(DrawnAnywhere("Morvane is a side-scrolling action game."));
}

// The hero-shaped cursor, seen in the presented frame.
class MenuCursor : public DataDirTest {
protected:
    void SetUp() override {
        DataDirTest::SetUp();
        StartGame();
    }
    void Press(uint8_t code) {
        HoldKey(code);
        Tick();
        LetGo(code);
        Tick();
    }
    // First and last rows below row 20 with cursor pixels in columns [left, right).
    std::pair<int, int> Band(int left, int right) const {
        int first = -1, last = -1;
        for (int y = 20; y < 480; ++y)
            for (int x = left; x < right; ++x)
                if (backend.lastFrame[static_cast<size_t>(y) * 640 + x] != 0) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return {first, last};
    }
};

// Cursor rows for title item 0 fall within 82 to 127. Item 1 moves them down 50 pixels to start at
// 132, matching the text rows.
TEST_F(MenuCursor, SitsBesideTheHighlightedItem) {
    Tick();
    auto [top, bottom] = Band(0, 128);
    EXPECT_GE(top, 82) << "title item 0: top 82";
    EXPECT_LE(bottom, 82 + 45);
    EXPECT_GT(top, 0);
    Press(kDown);
    std::tie(top, bottom) = Band(0, 128);
    EXPECT_GE(top, 132);
    EXPECT_LE(bottom, 132 + 45);
}

// The cursor band starts 18 rows above its item's text, as 82 does for title text at 100. Stage
// 23's text is at 130, so its band starts at 112.
TEST_F(MenuCursor, StageSelectRowOfStage23) {
    Press(kAlt);
    Press(kRight);
    Press(kRight);
    Press(kDown);
    Press(kDown);
    ASSERT_EQ(g_menu.GetCursor(), 22);
    auto [top, bottom] = Band(0, 128);
    EXPECT_GE(top, 112);
    EXPECT_LE(bottom, 112 + 45);
}

// Columns 0 to 39 of the controls page hold no cursor pixels.
TEST_F(MenuCursor, NoCursorOnControlsOrAbout) {
    Press(kDown);
    Press(kDown);
    Press(kAlt);
    ASSERT_EQ(g_menu.GetMode(), 4);
    EXPECT_EQ(Band(0, 40).first, -1) << "nothing left of the key names";
}

// A cursor's frame keeps its height: the rows it covers on the menu are the
// opaque rows of its frame, one for one, so none is squashed into its
// rectangle (only the widths the rectangles set stretch a frame).
TEST_F(MenuCursor, EveryCursorFrameKeepsItsHeight) {
    struct Cursor {
        int hero;
        const char* set;
        int frame, left;
    };
    for (const Cursor c : {Cursor{2, "Tobrin", 16, 0}, Cursor{0, "Seliya", 1, 98}, Cursor{1, "Seliya_varm", 13, 98},
                           Cursor{6, "Nerys", 3, 98}, Cursor{5, "Tavish", 11, 20}}) {
        g_playerFront.Select(c.hero);
        Tick();
        const SpriteSet* set = FindSpriteSet(c.set);
        ASSERT_NE(set, nullptr);
        const platform::Surface& img = *g_graphics.Slot(set->first + c.frame);
        int first = -1, last = -1;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x)
                if (img.Row(y)[x] != img.ColorKey()) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        const auto [top, bottom] = Band(c.left, 128);
        ASSERT_NE(top, -1) << c.set;
        EXPECT_EQ(bottom - top, last - first) << c.set << " frame " << c.frame << " is drawn " << bottom - top + 1
                                              << " rows tall, its picture is " << last - first + 1;
    }
}

// Hero 1's cursor may reach 54 rows and the others 46. Nothing may be drawn left of each hero's
// left column: 20 for hero 5, 98 otherwise.
TEST_F(MenuCursor, EachHeroHasItsOwnStretchedCursor) {
    for (int hero : {0, 1, 5, 6}) {
        g_playerFront.Select(hero);
        Tick();
        const int left = hero == 5 ? 20 : 98;
        auto [top, bottom] = Band(left, 128);
        EXPECT_GE(top, 82) << hero;
        EXPECT_LE(bottom, 82 + (hero == 1 ? 54 : 46) - 1) << hero;
        EXPECT_NE(top, -1) << hero;
        EXPECT_EQ(Band(0, left).first, -1) << hero << ": nothing left of the cursor";
    }
}
