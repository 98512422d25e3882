// The SDL_mixer backend on the dummy audio driver (no sound card needed): a
// sound that runs out is reported from the mixer's own thread through the
// queue; a halted one never is.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <thread>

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
            EXPECT_TRUE(Mix_Playing(4)) << "round " << round;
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

}  // namespace
