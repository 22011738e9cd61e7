// Sound effects on the real audio backend (SDL's dummy driver): what the
// device plays of each effect, effect files far too long once converted, and
// plays that come while an effect is still being converted.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "engine/wave.h"
#include "platform/sdl_backend.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void Put(Bytes& b, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A RIFF WAVE image of 8-bit mono samples at the given rate.
Bytes Wave8Mono(uint32_t rate, uint32_t samples) {
    Bytes b = {'R', 'I', 'F', 'F'};
    Put(b, 36 + samples, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(b, 16, 4);
    Put(b, 1, 2);
    Put(b, 1, 2);
    Put(b, rate, 4);
    Put(b, rate, 4);
    Put(b, 1, 2);
    Put(b, 8, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put(b, samples, 4);
    for (uint32_t i = 0; i < samples; ++i) b.push_back(static_cast<uint8_t>(128 + ((i / 4) % 2 ? 40 : -40)));
    return b;
}

long PeakKiB() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

class SdlSound : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = std::make_unique<platform::SdlBackend>();
        platform::SetBackend(backend_.get());
        if (!backend_->OpenAudio()) GTEST_SKIP() << "no sound device, not even the dummy one";
    }
    void TearDown() override {
        platform::ClearBackend();
        backend_.reset();
    }
    uint32_t Create(const Bytes& file) {
        WaveImage w{};
        if (!ParseWave(file.data(), file.size(), w)) return 0;
        const platform::PcmFormat f{w.format.channels, w.format.samplesPerSec, w.format.bitsPerSample};
        return backend_->CreateSound(f, file.data() + w.dataOffset, w.dataSize);
    }
    std::unique_ptr<platform::SdlBackend> backend_;
};

}  // namespace

TEST_F(SdlSound, EveryEffectPlaysAsTheMixersOwnWaveLoaderWouldHaveIt) {
    for (const char* game : g_waveFiles) {
        std::string path = std::string(MORVANE_DATA_DIR) + "/" + game;
        for (char& c : path)
            if (c == '\\') c = '/';
        const Bytes file = ReadBytes(path);
        const uint32_t sound = Create(file);
        ASSERT_NE(sound, 0u) << game;
        Mix_Chunk* reference = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
        ASSERT_NE(reference, nullptr) << game;
        EXPECT_EQ(backend_->SoundSamples(sound), Bytes(reference->abuf, reference->abuf + reference->alen)) << game;
        Mix_FreeChunk(reference);
        backend_->DestroySound(sound);
    }
    // An 8-bit effect at a low rate, the conversion that grows most.
    const Bytes small = Wave8Mono(8000, 4000);
    const uint32_t sound = Create(small);
    ASSERT_NE(sound, 0u);
    Mix_Chunk* reference = Mix_LoadWAV_RW(SDL_RWFromConstMem(small.data(), static_cast<int>(small.size())), 1);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(backend_->SoundSamples(sound), Bytes(reference->abuf, reference->abuf + reference->alen));
    Mix_FreeChunk(reference);
}

TEST_F(SdlSound, AnEffectFarTooLongOnceConvertedStaysSilentAndTheOthersLoad) {
    // 2 MiB of 1000 Hz samples: over half an hour of sound on the device.
    char dir[] = "/tmp/morvane-sound-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const fs::path root = dir;
    fs::create_directories(root / "wave");
    const Bytes huge = Wave8Mono(1000, 2u << 20);
    std::ofstream(root / "wave/WHIP.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));
    fs::copy_file(fs::path(MORVANE_DATA_DIR) / "wave/DEAD.wav", root / "wave/DEAD.wav");
    const fs::path old = fs::current_path();
    fs::current_path(root);
    const long before = PeakKiB();
    SoundPlayer player;
    player.Init();
    player.LoadWave(g_waveFiles[0], 0);
    player.LoadWave(g_waveFiles[1], 1);
    EXPECT_EQ(player.GetBuffer(0), 0u);
    EXPECT_NE(player.GetBuffer(1), 0u);
    // Reading the file costs about its size; converting it would cost hundreds of MiB.
    EXPECT_LT(PeakKiB() - before, 32 * 1024);
    player.PlayAt(0, 320);  // nothing to play, and no harm
    // A play skips an effect still being converted: let it finish first.
    (void)backend_->SoundSamples(player.GetBuffer(1));
    player.PlayAt(1, 320);
    EXPECT_TRUE(backend_->IsSoundPlaying(player.GetBuffer(1)));
    fs::current_path(old);
    fs::remove_all(root);
}

namespace {

// A scratch working directory with a wave folder, left again after.
class WaveFolder {
public:
    WaveFolder() {
        char dir[] = "/tmp/morvane-sound-XXXXXX";
        if (mkdtemp(dir)) root_ = dir;
        fs::create_directories(root_ / "wave");
        old_ = fs::current_path();
        fs::current_path(root_);
    }
    ~WaveFolder() {
        fs::current_path(old_);
        fs::remove_all(root_);
    }
    WaveFolder(const WaveFolder&) = delete;
    WaveFolder& operator=(const WaveFolder&) = delete;
    void Write(const char* name, const Bytes& bytes) const {
        std::ofstream(root_ / "wave" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void CopyGames(const char* name) const {
        fs::copy_file(fs::path(MORVANE_DATA_DIR) / "wave" / name, root_ / "wave" / name);
    }

private:
    fs::path root_, old_;
};

}  // namespace

TEST_F(SdlSound, ALongLowRateEffectIsRefusedAtAFewMiBWithOneMessage) {
    // 16 MiB of 8-bit mono at 5513 Hz: within 32 times its file on the device,
    // but half a GiB to convert.
    WaveFolder folder;
    folder.Write("WHIP.wav", Wave8Mono(5513, (16u << 20) - 44));
    folder.CopyGames("DEAD.wav");
    const long before = PeakKiB();
    SoundPlayer player;
    player.Init();
    ::testing::internal::CaptureStderr();
    player.LoadWave(g_waveFiles[0], 0);
    player.LoadWave(g_waveFiles[1], 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(player.GetBuffer(0), 0u);
    EXPECT_NE(player.GetBuffer(1), 0u);
    EXPECT_NE(said.find("left silent"), std::string::npos) << said;
    EXPECT_EQ(said.find("left silent"), said.rfind("left silent")) << said;
    // Reading the file costs about twice its size; converting it would cost over a GiB.
    EXPECT_LT(PeakKiB() - before, 48 * 1024);
    player.PlayAt(0, 320);
    EXPECT_FALSE(backend_->SoundSamples(player.GetBuffer(1)).empty());
    player.PlayAt(1, 320);
    EXPECT_TRUE(backend_->IsSoundPlaying(player.GetBuffer(1)));
}

TEST_F(SdlSound, EffectsAsLongAsAFewMiBOnTheDeviceStillPlay) {
    // About 4 MiB on the device, from either side of the bound.
    const Bytes fits = Wave8Mono(44100, 1u << 20), over = Wave8Mono(44100, (1u << 20) + 4096);
    const uint32_t sound = Create(fits);
    ASSERT_NE(sound, 0u);
    EXPECT_EQ(backend_->SoundSamples(sound).size(), 4u << 20);
    EXPECT_EQ(Create(over), 0u);
}

TEST_F(SdlSound, APlayWhileItsEffectIsConvertingIsSkippedNotWaitedFor) {
    // Conversions are held at a gate: no play can see one finish before the
    // gate opens, so a play that returned did not wait.
    std::promise<void> gate, started;
    std::shared_future<void> open = gate.get_future().share();
    std::future<void> running = started.get_future();
    bool first = true;
    backend_->conversionHook = [open, &started, &first] {
        if (first) started.set_value();
        first = false;
        open.wait();
    };
    WaveFolder folder;
    folder.CopyGames("WHIP.wav");
    SoundPlayer player;
    player.Init();
    player.LoadWave(g_waveFiles[0], 0);
    const uint32_t whip = player.GetBuffer(0);
    ASSERT_NE(whip, 0u);
    const bool converting = running.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Played from another thread, so that a play that waits fails the test
    // instead of hanging it.
    std::future<void> play = std::async(std::launch::async, [&player] { player.PlayAt(0, 320); });
    const bool returned = play.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // A play that waits holds the device: let it go before asking anything more.
    const bool playing = returned && backend_->IsSoundPlaying(whip);
    gate.set_value();
    play.wait();
    EXPECT_TRUE(converting) << "the conversion never began";
    EXPECT_TRUE(returned) << "the play waited for the conversion";
    EXPECT_FALSE(playing);
    // Once converted, the next frame's play sounds.
    EXPECT_FALSE(backend_->SoundSamples(whip).empty());
    player.PlayAt(0, 320);
    EXPECT_TRUE(backend_->IsSoundPlaying(whip));
}
