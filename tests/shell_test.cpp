/*
 * These tests drive the game shell through a headless platform backend: StartGame and Tick feed
 * messages to WindowProc, and the tests check the presents, drawn texts, timers and posted quit
 * messages that result. The Shell fixture works message by message. The Program fixture runs
 * WinMain whole, with an idle callback that advances time, injects input or posts a quit. Each
 * Program test gets its own runtime directory, so the single-instance lock tests start clean. The
 * last test spawns the built program twice to check that the second copy is refused.
 */
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "child_process.h"
#include "engine/graphics.h"
#include "engine/music.h"
#include "engine/sound.h"
#include "engine/timers.h"
#include "game_test.h"
#include "shell/menu.h"
#include "shell/shell.h"

namespace {

// A text counts only if both its string and its exact position match, so the same words drawn
// elsewhere do not satisfy the check.
bool HasText(const std::vector<platform::HeadlessBackend::Text>& texts, const std::string& s, int x, int y) {
    for (const auto& t : texts)
        if (t.text == s && t.x == x && t.y == y) return true;
    return false;
}

// Drains the queue until a Quit is found, so any messages ahead of it are consumed. The code is
// written only when a Quit exists, so callers preset it to a value the expected code cannot be.
bool QuitQueued(platform::HeadlessBackend& b, uint32_t* code = nullptr) {
    platform::Message m{};
    while (b.TakeMessage(m)) {
        if (m.type == platform::MessageType::Quit) {
            if (code) *code = m.param;
            return true;
        }
    }
    return false;
}

}  // namespace

class Shell : public GameTest {};

TEST_F(Shell, FirstPaintStartsUpOnceAndShowsTheLoadingLine) {
    StartGame();
    EXPECT_EQ(g_firstPaint, 0);
    EXPECT_FALSE(backend.cursorShown);
    EXPECT_EQ(backend.presentCount, 1);
    EXPECT_TRUE(HasText(backend.lastTexts, "Loading, please wait", 250, 240));
    EXPECT_EQ(backend.lastTexts.size(), 1u) << "no stage label before the first stage";
    // One timer drives the game ticks and the other the music checks; the two ids must differ so
    // each can be killed on its own.
    EXPECT_EQ(backend.ActiveTimers(), 2);
    EXPECT_NE(g_tickTimerId, g_musicTimerId);
    WindowProc(platform::Message{platform::MessageType::Paint, 0});
    EXPECT_EQ(backend.presentCount, 1) << "later paints do nothing";
    EXPECT_EQ(backend.ActiveTimers(), 2);
}

TEST_F(Shell, TimerSetUpFailureEndsTheProgram) {
    // A minimum period of 100 makes the shell's timer request fail, which must quit with code 0
    // and leave no timer running.
    backend.minTimerPeriod = 100;
    StartGame();
    // Preset to 99 so a passing check proves the quit's parameter was actually written.
    uint32_t code = 99;
    EXPECT_TRUE(QuitQueued(backend, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(backend.ActiveTimers(), 0);
}

TEST_F(Shell, DisplayFailureEndsTheProgramWithAnError) {
    backend.failDisplay = true;
    StartGame();
    uint32_t code = 0;
    EXPECT_TRUE(QuitQueued(backend, &code));
    EXPECT_EQ(code, 1u);
    EXPECT_EQ(backend.ActiveTimers(), 0);
}

TEST_F(Shell, MenuFramesClearAndFlipEveryTick) {
    StartGame();
    // Each tick here delivers exactly one message, and the present count is 4: the first paint
    // plus one flip per tick.
    EXPECT_EQ(Tick(3), 3);
    EXPECT_EQ(backend.presentCount, 4);
    // Cleared to index 0, then the page's text.
    EXPECT_EQ(backend.lastFrame[0], 0);
    // The last pixel of a 640 by 480 frame: 640 * 479 + 639 = 307199.
    EXPECT_EQ(backend.lastFrame[640 * 479 + 639], 0);
    EXPECT_TRUE(HasText(backend.lastTexts, "stage select", 150, 100));
}

TEST_F(Shell, EscDuringPlayStopsTheFrameBeforeAnyDrawing) {
    StartGame();
    // Clearing the menu flag puts the shell into play.
    g_menu.active = 0;
    Tick();
    EXPECT_EQ(backend.presentCount, 2);
    HoldKey(0x01);
    Tick();
    EXPECT_EQ(g_menu.IsActive(), 1);
    EXPECT_EQ(backend.presentCount, 2) << "no flip on the frame that opened the menu";
    Tick();
    EXPECT_EQ(backend.presentCount, 3) << "menu frames flip again";
}

TEST_F(Shell, ClearWaitCountsEveryMessageAndWrapsFrom50To1) {
    StartGame();
    g_menu.active = 0;
    g_stageNumber = 50;
    g_loadedStage = 50;
    Tick();
    const int presentsBefore = backend.presentCount;
    g_stageClear = 1;
    HoldKey(0x01);  // Esc is ignored during the wait
    int messages = 0, ticks = 0;
    // The 200-tick cap keeps a broken wait from hanging the test.
    while (g_stageClear != 0 && ticks < 200) {
        messages += Tick();
        ++ticks;
    }
    // 105 messages over 104 ticks means exactly one tick delivered two messages.
    EXPECT_EQ(messages, 105);
    EXPECT_EQ(ticks, 104) << "the music check that fell inside the wait counted as one";
    EXPECT_EQ(g_stageNumber, 1);
    EXPECT_EQ(g_clearWaitTicks, 0);
    EXPECT_EQ(g_menu.IsActive(), 0);
    EXPECT_EQ(backend.presentCount, presentsBefore + 1) << "only the loading screen was shown";
    EXPECT_TRUE(HasText(backend.lastTexts, "stage 1", 250, 190));
    EXPECT_EQ(g_loadedStage, 1) << "a clear always takes the stage-change branch";
    // The rebuilt timers run with fresh flags.
    EXPECT_EQ(backend.ActiveTimers(), 2);
    // With Esc released, the next tick is an ordinary play frame that flips.
    LetGo(0x01);
    Tick();
    EXPECT_EQ(backend.presentCount, presentsBefore + 2);
}

TEST_F(Shell, ClearWaitMovesAnyStageOn) {
    StartGame();
    g_menu.active = 0;
    g_stageNumber = 7;
    g_stageClear = 1;
    int messages = 0;
    while (g_stageClear != 0 && messages < 300) messages += Tick();
    EXPECT_EQ(g_stageNumber, 8);
}

TEST_F(Shell, LeftClickQuitsOnEveryScreen) {
    StartGame();
    backend.InjectClick();
    // Pump handles the first click on the menu. The second click is dispatched by hand, so the
    // quit it posts is the next message in the queue.
    Pump();
    // The click's quit is posted behind it; it is the next message.
    backend.InjectClick();
    platform::Message m{};
    ASSERT_TRUE(backend.TakeMessage(m));
    WindowProc(m);
    EXPECT_TRUE(QuitQueued(backend));
    g_menu.active = 0;
    backend.InjectClick();
    ASSERT_TRUE(backend.TakeMessage(m));
    WindowProc(m);
    EXPECT_TRUE(QuitQueued(backend));
}

TEST_F(Shell, ClosingTheWindowStopsTimersBeforeQuitting) {
    StartGame();
    backend.InjectClose();
    platform::Message m{};
    ASSERT_TRUE(backend.TakeMessage(m));
    WindowProc(m);
    EXPECT_EQ(backend.ActiveTimers(), 0);
    EXPECT_TRUE(QuitQueued(backend));
}

class Program : public GameTest {
protected:
    // mkdtemp fills in the X's to make a directory unique to this run, and XDG_RUNTIME_DIR is
    // pointed at it so lock files stay apart from other runs.
    void SetUp() override {
        GameTest::SetUp();
        char dir[] = "/tmp/morvane-test-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        runtimeDir_ = dir;
        setenv("XDG_RUNTIME_DIR", dir, 1);
    }
    void TearDown() override {
        GameTest::TearDown();
        // The directory is removed recursively because it may still hold lock files.
        std::string cmd = "rm -rf " + runtimeDir_;
        (void)std::system(cmd.c_str());
    }
    std::string runtimeDir_;
};

TEST_F(Program, RunsUntilClickedAndShutsDownEverything) {
    int frames = 0;
    // Each idle call advances time by 50. The click is injected once, on the first call after 10
    // presents, and returning false at 1000 presents bounds the run if the click is ignored.
    backend.idle = [&] {
        backend.Advance(50);
        if (backend.presentCount >= 10 && frames++ == 0) backend.InjectClick();
        return backend.presentCount < 1000;
    };
    EXPECT_EQ(WinMain(), 0);
    EXPECT_GE(backend.presentCount, 10);
    EXPECT_LT(backend.presentCount, 14);
    EXPECT_EQ(backend.ActiveTimers(), 0) << "timers are killed on every way out";
}

TEST_F(Program, ExitGameFromTheLoopReturnsItsCode) {
    backend.idle = [&] {
        backend.Advance(50);
        // The quit is posted from outside the shell's own handlers, and WinMain must still return
        // its code and kill its timers.
        if (backend.presentCount == 3) backend.PostQuit(0);
        return true;
    };
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(backend.ActiveTimers(), 0);
}

TEST_F(Program, NoWindowMeansAnErrorExit) {
    backend.failWindow = true;
    EXPECT_EQ(WinMain(), 1);
    EXPECT_EQ(backend.presentCount, 0);
}

TEST_F(Program, TheWindowItMadeIsReachableWhileItRuns) {
    backend.failWindow = true;
    EXPECT_EQ(WinMain(), 1);
    EXPECT_EQ(g_mainWindow, nullptr) << "no window, no handle";
    backend.failWindow = false;
    platform::WindowHandle seen = nullptr;
    backend.idle = [&] {
        seen = g_mainWindow;
        backend.PostQuit(0);
        return true;
    };
    EXPECT_EQ(WinMain(), 0);
    // While the loop runs, the window handle is the headless backend itself.
    EXPECT_EQ(seen, &backend);
    EXPECT_EQ(g_mainWindow, nullptr) << "the loop is over";
}

TEST_F(Program, SecondInstanceIsRefusedWhileTheFirstRuns) {
    platform::InstanceLock first;
    // Acquire returns 1 when it takes the lock and 0 when another holder has it.
    ASSERT_EQ(first.Acquire("NotDouble"), 1);
    SingleInstance inProcess;
    EXPECT_EQ(inProcess.Acquire(), 0);
    // The refused copy shows nothing and exits with 0.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child reports success only if WinMain returned 0 without presenting anything; _exit
    // skips the parent's test teardown in the child.
    if (pid == 0) _exit(WinMain() == 0 && backend.presentCount == 0 ? 0 : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    first.Release();
    EXPECT_EQ(inProcess.Acquire(), 1) << "a released lock lets the next copy start";
}

namespace {

// Finds a flock entry in /proc/locks for the file's inode without taking the lock. The leading
// colon and trailing space keep inode 12 from matching 123. A missing file counts as not held.
bool LockHeld(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return false;
    std::ifstream locks("/proc/locks");
    const std::string inode = ":" + std::to_string(st.st_ino) + " ";
    for (std::string line; std::getline(locks, line);)
        if (line.find("FLOCK") != std::string::npos && line.find(inode) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(Program, RealProgramRefusesASecondCopyAndEndsCleanly) {
    // Dummy drivers let the real program run without a display or audio device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const pid_t first = Spawn(MORVANE_PROGRAM);
    ASSERT_GT(first, 0);
    // Wait until the first copy holds the lock (looked up without taking
    // it, so the probe cannot turn the game away).
    bool held = false;
    // Up to 1000 polls, 10 ms apart, give the game about ten seconds to take the lock.
    for (int i = 0; i < 1000 && !held; ++i) {
        held = LockHeld(runtimeDir_ + "/NotDouble.lock");
        if (!held) usleep(10000);
    }
    ASSERT_TRUE(held) << "the game did not start";
    int status = 0;
    const pid_t second = Spawn(MORVANE_PROGRAM);
    ASSERT_TRUE(WaitExit(second, 10, &status)) << "the second copy kept running";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // waitpid with WNOHANG returns 0 while the child has not exited.
    EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first copy must still run";
    // A termination request closes the window: the orderly shut-down path.
    kill(first, SIGTERM);
    ASSERT_TRUE(WaitExit(first, 10, &status));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
