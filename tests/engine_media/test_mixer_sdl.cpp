// The SDL_mixer backend on the dummy audio driver (no sound card needed): a
// sound that runs out is reported from the mixer's own thread through the
// queue; a halted one never is. On the disk driver, the real mix: stops
// fade without a click, overlapping sounds never clip.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "fixtures.h"
#include "media/audio_system.h"
#include "media/mixer.h"
#include "media/mp3.h"

namespace {

TEST(SdlMixer, ReportsSoundsThatRanOutButNotHaltedOnes) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    fixtures::TempDir dir;
    ASSERT_TRUE(fixtures::writeMp3Ms(dir.file("short.mp3"), 200));
    ASSERT_TRUE(fixtures::writeMp3Ms(dir.file("long.mp3"), 3000));
    {
        std::string note;
        auto mixer = engine::media::makeSdlMixer(&note);
        ASSERT_STREQ(mixer->name(), "sdl") << note;
        engine::media::Sample shortOne, longOne, silent;
        shortOne.durationMs = *engine::media::mp3DurationMs(dir.file("short.mp3"));
        ASSERT_TRUE(mixer->load(dir.file("short.mp3"), shortOne));
        ASSERT_TRUE(mixer->load(dir.file("long.mp3"), longOne));
        mixer->start(1, shortOne, 0, 0);
        mixer->start(2, longOne, 0, 0);
        mixer->halt(2);
        mixer->start(3, silent, 0, 0);  // nothing to hear: timed on the virtual clock
        std::vector<int> reported;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            for (int ch : mixer->ranOut(0)) reported.push_back(ch);
            if (std::find(reported.begin(), reported.end(), 1) != reported.end()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::sort(reported.begin(), reported.end());
        EXPECT_EQ(reported, (std::vector<int>{1, 3}));
        mixer->free(shortOne);
        mixer->free(longOne);
    }
    SDL_Quit();
}

TEST(SdlMixer, TwoSoundsOfOneFileShareItsDecodingAndOutliveEachOther) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    fixtures::TempDir dir;
    ASSERT_TRUE(fixtures::writeMp3Ms(dir.file("click.mp3"), 100));
    {
        std::string note;
        auto mixer = engine::media::makeSdlMixer(&note);
        engine::media::Sample one, two;
        ASSERT_TRUE(mixer->load(dir.file("click.mp3"), one));
        ASSERT_TRUE(mixer->load(dir.file("click.mp3"), two));
        EXPECT_EQ(one.decoded, two.decoded);
        mixer->free(one);
        EXPECT_EQ(one.decoded, nullptr);
        mixer->start(4, two, 0, 0);
        std::vector<int> reported;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (reported.empty() && std::chrono::steady_clock::now() < until) {
            reported = mixer->ranOut(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(reported, (std::vector<int>{4}));
        mixer->free(two);
    }
    SDL_Quit();
}

TEST(SdlMixer, ASoundStartedAtOnceAfterLoadingPlaysAndLaterLoadsDecodeNothing) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    fixtures::TempDir dir;
    ASSERT_TRUE(fixtures::writeMp3Ms(dir.file("part.mp3"), 2000));
    {
        std::string note;
        auto mixer = engine::media::makeSdlMixer(&note);
        ASSERT_STREQ(mixer->name(), "sdl") << note;
        for (int round = 0; round < 3; ++round) {
            engine::media::Sample s;
            ASSERT_TRUE(mixer->load(dir.file("part.mp3"), s));
            mixer->start(5, s, 0, 0);  // the decode may still be running: the start waits for it
            EXPECT_GE(Mix_Playing(-1), 1) << "round " << round;  // (a halted one may still be fading out)
            mixer->halt(5);
            mixer->free(s);  // kept decoded for the next scene
        }
        engine::media::SoundCacheFigures f = mixer->cacheFigures();
        EXPECT_EQ(f.decodes, 1);
        EXPECT_GT(f.idleBytes, 0u);
        EXPECT_EQ(f.heldBytes, 0u);
    }
    SDL_Quit();
}

// The window's audio service: lengths come from the decode, off the frame loop, as
// exact as the headless ones; a file that cannot be decoded is reported by
// name on the frame its decode fails.
TEST(SdlMixer, TheWindowAudioMeasuresWhileDecodingAndReportsWhatItCannotRead) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    fixtures::TempDir dir;
    ASSERT_TRUE(fixtures::writeMp3Ms(dir.file("part.mp3"), 1500));
    fixtures::writeText(dir.file("bad.mp3"), std::string(4000, 'x'));
    engine::EngineConfig c;
    c.headless = true;  // the engine's clock and console, with the window's audio service beside it
    c.assetDir = dir.path();
    c.dataDir = dir.file("data");
    engine::Engine e(c);
    std::vector<std::string> lines;
    e.setEventSink([&](double, const std::string& l) { lines.push_back(l); });
    engine::media::AudioSystem audio(e, false);
    ASSERT_STREQ(audio.backendName(), "sdl");
    const engine::Id part = audio.load("part.mp3");
    audio.load("bad.mp3");
    EXPECT_NEAR(audio.durationMs(part), *engine::media::mp3DurationMs(dir.file("part.mp3")), 0.05);
    for (int i = 0; i < 100 && std::find(lines.begin(), lines.end(), "console: cannot read sound file: bad.mp3") ==
                                   lines.end();
         ++i) {
        audio.frame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "console: cannot read sound file: bad.mp3"), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("part.mp3") != std::string::npos; }),
              0);
}

// The real mix, as the player would hear it: SDL's disk driver writes what
// the mixer sends to the device into a file, read back here as the float
// stereo frames the mixer makes.
class DiskMix : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_DISKAUDIOFILE", dir_.file("mix.raw").c_str(), 1);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        std::string note;
        mixer_ = engine::media::makeSdlMixer(&note);
        ASSERT_STREQ(mixer_->name(), "sdl");
        ASSERT_TRUE(note.empty()) << note;
    }
    void TearDown() override {
        mixer_.reset();
        SDL_Quit();
    }

    // A 16-bit stereo WAV of a sine at `amplitude` (of full scale).
    engine::media::Sample tone(double hz, double amplitude, int ms) {
        std::string path = dir_.file("tone" + std::to_string(int(hz)) + ".wav");
        const int frames = 44100 * ms / 1000;
        std::vector<int16_t> pcm;
        for (int i = 0; i < frames; ++i) {
            auto v = int16_t(std::lround(32767 * amplitude * std::sin(2 * M_PI * hz * i / 44100)));
            pcm.push_back(v);
            pcm.push_back(v);
        }
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const uint32_t bytes = uint32_t(pcm.size() * 2);
        out.write("RIFF", 4);
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(2);
        u32(44100);
        u32(44100 * 4);
        u16(4);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
        out.close();
        engine::media::Sample s;
        EXPECT_TRUE(mixer_->load(path, s)) << path;
        samples_.push_back(s);
        return s;
    }

    static void wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // Closes the device and reads back every sample it was sent, in the
    // device's own format (16-bit or float), as floats of full scale 1.
    std::vector<float> mix() {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        EXPECT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
        EXPECT_EQ(channels, 2);
        for (auto& s : samples_) mixer_->free(s);
        samples_.clear();
        mixer_.reset();
        SDL_Quit();
        std::ifstream in(dir_.file("mix.raw"), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> f;
        if (format == AUDIO_F32SYS) {
            f.resize(bytes.size() / sizeof(float));
            std::copy(bytes.begin(), bytes.begin() + f.size() * sizeof(float), reinterpret_cast<char*>(f.data()));
        } else if (format == AUDIO_S16SYS) {
            std::vector<int16_t> v(bytes.size() / 2);
            std::copy(bytes.begin(), bytes.begin() + v.size() * 2, reinterpret_cast<char*>(v.data()));
            for (int16_t x : v) f.push_back(float(x) / 32768.f);
        } else {
            ADD_FAILURE() << "unexpected device format " << format;
        }
        return f;
    }

    // The largest step between two frames that follow each other on one side.
    static float largestStep(const std::vector<float>& f) {
        float m = 0;
        for (std::size_t i = 2; i < f.size(); ++i) m = std::max(m, std::fabs(f[i] - f[i - 2]));
        return m;
    }
    static float peak(const std::vector<float>& f) {
        float m = 0;
        for (float x : f) m = std::max(m, std::fabs(x));
        return m;
    }

    fixtures::TempDir dir_;
    std::unique_ptr<engine::media::MixerBackend> mixer_;
    std::vector<engine::media::Sample> samples_;
};

// A loud 440 Hz tone moves at most 0.05 of full scale from one frame to the
// next; a cut in full voice jumps by up to 0.8.
TEST_F(DiskMix, AStoppedSoundFadesOutWithoutAClickEvenWhenItsChannelStartsAnother) {
    auto a = tone(440, 0.8, 3000), b = tone(330, 0.8, 3000);
    mixer_->start(1, a, 0, 0);
    wait(300);
    mixer_->halt(1);  // a held cube let go
    wait(200);
    mixer_->start(2, a, 0, 0);
    wait(300);
    mixer_->halt(2);
    mixer_->start(2, b, 0, 0);  // the next cube's part on the same channel
    wait(300);
    mixer_->halt(2);
    wait(200);
    EXPECT_TRUE(mixer_->ranOut(0).empty()) << "a stopped sound is no sound running out";
    std::vector<float> f = mix();
    ASSERT_GT(f.size(), 44100u);
    EXPECT_GT(peak(f), 0.7f) << "the tones were heard";
    EXPECT_LT(largestStep(f), 0.1f);
    // And the stops are stops: the end of the mix is silent.
    EXPECT_LT(peak(std::vector<float>(f.end() - 44100 / 20 * 2, f.end())), 1e-6f);
}

// The results screen: roll, stars, applause and the unlock sound at once.
TEST_F(DiskMix, OverlappingLoudSoundsNeverClip) {
    std::vector<engine::media::Sample> s = {tone(220, 0.89, 800), tone(277, 0.89, 800), tone(330, 0.89, 800),
                                            tone(415, 0.89, 800)};
    for (int ch = 1; ch <= 4; ++ch) mixer_->start(ch, s[ch - 1], 0, 0);
    wait(1200);
    std::vector<float> f = mix();
    ASSERT_GT(f.size(), 44100u);
    int clipped = 0;
    for (float x : f) clipped += std::fabs(x) >= 0.999f;
    EXPECT_EQ(clipped, 0);
    EXPECT_GT(peak(f), 0.8f) << "the sum is held near full scale, not turned down";
    EXPECT_LT(largestStep(f), 0.25f) << "the limiter eases in; it does not square the waves off";
}

// One part alone, at the pack's ceiling, plays as it is.
TEST_F(DiskMix, ASingleSoundUnderFullScalePassesUntouched) {
    auto a = tone(440, 0.89, 1000);
    mixer_->start(1, a, 0, 0);
    wait(1300);
    std::vector<float> f = mix();
    EXPECT_NEAR(peak(f), 0.89f, 0.002f);
}

}  // namespace
