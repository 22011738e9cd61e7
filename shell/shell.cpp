/*
 * Runs the game from the window procedure. The first Paint calls StartUp, which sets up graphics,
 * music and two timers. Each User message calls FrameDispatch, which runs exactly one of: the
 * stage-clear wait, a menu or play frame when the tick timer is pending, or a music check when the
 * music timer is pending. g_stageMusic is shared with a worker thread that advances tracks, so
 * every use takes g_musicMutex. The worker is always joined before a new one starts, before the
 * music is rebuilt and at shutdown.
 */
#include "shell.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "engine/graphics.h"
#include "engine/keyboard.h"
#include "engine/music.h"
#include "engine/sound.h"
#include "engine/timers.h"
#include "players/player_front.h"
#include "shell/menu.h"
#include "stages/stage.h"

// StartUp runs only while this is nonzero, so only the first Paint starts the game.
int32_t g_firstPaint = 1;
uint32_t g_tickTimerId = 0;
uint32_t g_musicTimerId = 0;
SingleInstance g_singleInstance;

namespace {

std::thread s_nextTrackThread;
// Keeps ShutDown to a single run, since it is reached both from Close and after the message loop.
bool s_shutDown = false;

void PostQuit(int code) {
    if (platform::Backend* b = platform::Current()) b->PostQuit(code);
}

// Both the first paint and a stage change set up the same two timers.
bool AddGameTimers() {
    // Registers the tick timer. Each caller adds the music timer itself after this succeeds.
    if (!g_timers.Init(2, 50)) return false;
    if (!g_timers.Add(g_tickTimerId, 50, 50)) return false;
    return true;
}

void StartUp() {
    platform::Backend* b = platform::Current();
    b->ShowCursor(false);
    // Cleared before anything can fail, so a failed start-up is not tried again on the next paint.
    g_firstPaint = 0;
    s_shutDown = false;
    if (!g_graphics.Init()) {
        std::fprintf(stderr, "morvane: the display could not be set up: %s\n", b->LastError().c_str());
        PostQuit(1);
        return;
    }
    g_graphics.ClearBackBuffer();
    g_graphics.DrawLoadingScreen();
    g_graphics.Flip();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    {
        // The worker thread also touches g_stageMusic, so setup holds the lock.
        std::lock_guard<std::mutex> lock(g_musicMutex);
        g_stageMusic.Init();
        g_stageMusic.LoadAll();
    }
    if (!AddGameTimers()) {
        PostQuit(0);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(g_musicMutex);
        g_stageMusic.PlayCurrent();
    }
    if (!g_timers.Add(g_musicTimerId, 2000, 2000)) PostQuit(0);
}

void StartNextTrackThread() {
    // Joining first keeps at most one worker alive. Assigning to a std::thread that is still
    // joinable would call std::terminate.
    JoinNextTrackThread();
    s_nextTrackThread = std::thread(NextTrackThread);
}

void ClearWait() {
    g_clearWaitTicks += 1;
    // On the 105th dispatch after a clear, the next stage loads. Stage 50 wraps to 1.
    if (g_clearWaitTicks == 105) {
        g_stageNumber += 1;
        if (g_stageNumber == 51) g_stageNumber = 1;
        g_graphics.ClearBackBuffer();
        g_graphics.DrawLoadingScreen();
        g_graphics.Flip();
        g_menu.StartStage();
        g_clearWaitTicks = 0;
        g_stageClear = 0;
    }
    // The wait counts every dispatch, and the pending tick is dropped each time. A pending tick
    // during the wait is therefore never run as a frame.
    g_timers.SetPending(g_tickTimerId, 0);
}

void MenuFrame() {
    g_graphics.ClearBackBuffer();
    g_menu.Update();
    // If Update closed the menu, nothing is flipped this tick, and the next tick runs a play
    // frame.
    if (!g_menu.IsActive()) {
        g_timers.SetPending(g_tickTimerId, 0);
        return;
    }
    const int32_t mode = g_menu.GetMode();
    // Menu modes 4 and 6 draw no cursor.
    if (mode != 4 && mode != 6) g_playerFront.DrawMenuCursor();
    g_graphics.Flip();
    g_timers.SetPending(g_tickTimerId, 0);
}

void PlayFrame() {
    g_playerFront.HandleInput();
    // Opening the menu skips the rest of this play frame.
    if (g_menuRequest != 0) {
        g_menuRequest = 0;
        g_menu.Open();
    }
    if (g_menu.IsActive()) {
        g_timers.SetPending(g_tickTimerId, 0);
        return;
    }
    g_playerFront.Update();
    g_stage.Update();
    if (g_hitSoundRequest != 0) {
        g_hitSoundRequest = 0;
        // The hit sound alternates between slots 2 and 3.
        g_hitSoundSlot += 1;
        if (g_hitSoundSlot == 4) g_hitSoundSlot = 2;
        g_soundPlayer.PlayAt(g_hitSoundSlot, g_hitSoundX);
    }
    g_playerFront.CheckDeath();
    // A pending restart places the stage objects anew before the life bar is drawn.
    if (g_stageRestartRequest != 0) g_stage.PlaceObjects();
    g_graphics.DrawLifeBar();
    g_stage.CheckExit();
    g_graphics.Flip();
    g_timers.SetPending(g_tickTimerId, 0);
}

void MusicCheck() {
    g_timers.SetPending(g_musicTimerId, 0);
    bool startNext = false;
    {
        std::lock_guard<std::mutex> lock(g_musicMutex);
        // waiting is cleared while a track plays. Once the music stops, the first check sets
        // waiting and starts one worker; later checks start none until music plays again.
        if (g_stageMusic.IsPlaying() != 0) {
            g_stageMusic.waiting = 0;
        } else if (g_stageMusic.waiting == 0) {
            g_stageMusic.waiting = 1;
            startNext = true;
        }
    }
    // The worker is started outside the lock. StartNextTrackThread may join a worker that needs
    // that same lock, so holding it here would deadlock.
    if (startNext) StartNextTrackThread();
}

void FrameDispatch() {
    // A stage clear takes precedence over both timers. Otherwise the tick timer is served before
    // the music check.
    if (g_stageClear != 0) {
        ClearWait();
    } else if (g_timers.IsPending(g_tickTimerId) != 0) {
        if (g_menu.IsActive() != 0)
            MenuFrame();
        else
            PlayFrame();
    } else if (g_timers.IsPending(g_musicTimerId) != 0) {
        MusicCheck();
    }
}

}  // namespace

// WinMain treats 0 as another instance holding the lock and exits.
int32_t SingleInstance::Acquire() { return lock_.Acquire("NotDouble"); }

void SingleInstance::Release() { lock_.Release(); }

void NextTrackThread() {
    platform::SetCurrentThreadLowestPriority();
    // The lock is held for the whole NextTrack call.
    std::lock_guard<std::mutex> lock(g_musicMutex);
    g_stageMusic.NextTrack();
}

void JoinNextTrackThread() {
    if (s_nextTrackThread.joinable()) s_nextTrackThread.join();
}

void RebuildStageMusic() {
    // Joins the worker first, so no track change runs while the music object is replaced by a
    // fresh one.
    JoinNextTrackThread();
    std::lock_guard<std::mutex> lock(g_musicMutex);
    g_stageMusic.Stop();
    g_stageMusic.Release();
    g_stageMusic = StageMusic();
    g_stageMusic.Init();
    g_stageMusic.LoadAll();
    g_stageMusic.PlayCurrent();
}

void RebuildStageTimers() {
    // Rebuilds the same two timers as StartUp, from an empty set.
    g_timers.KillAll();
    g_timers.Reset();
    if (!AddGameTimers()) {
        PostQuit(0);
        return;
    }
    if (!g_timers.Add(g_musicTimerId, 2000, 2000)) PostQuit(0);
}

void ShutDown() {
    if (s_shutDown) return;
    s_shutDown = true;
    // Timers stop first and the worker is joined before the music is released under the lock.
    g_timers.KillAll();
    JoinNextTrackThread();
    std::lock_guard<std::mutex> lock(g_musicMutex);
    g_stageMusic.Stop();
    g_stageMusic.Release();
}

int32_t WindowProc(const platform::Message& msg) {
    switch (msg.type) {
        case platform::MessageType::Close:
            ShutDown();
            PostQuit(0);
            return 0;
        case platform::MessageType::Paint:
            if (g_firstPaint != 0) StartUp();
            return 0;
        // A left click ends the program.
        case platform::MessageType::LeftClick: PostQuit(0); return 0;
        case platform::MessageType::User: FrameDispatch(); return 0;
        case platform::MessageType::Quit: return 0;
    }
    return 0;
}

int WinMain() {
    platform::Backend* b = platform::Current();
    if (!b) return 1;
    s_shutDown = false;
    if (g_singleInstance.Acquire() == 0) return 0;
    if (!b->CreateMainWindow("CMorvane", "Morvane")) {
        std::fprintf(stderr, "morvane: cannot open a window: %s\n", b->LastError().c_str());
        g_singleInstance.Release();
        return 1;
    }
    g_mainWindow = b;
    // The first paint runs the whole start-up before the loop begins.
    WindowProc(platform::Message{platform::MessageType::Paint, 0});
    g_keyboard.Init();
    platform::Message msg{platform::MessageType::Quit, 0};
    while (b->WaitMessage(msg)) WindowProc(msg);
    ShutDown();
    g_mainWindow = nullptr;
    return static_cast<int>(msg.param);
}
