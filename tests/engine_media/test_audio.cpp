// Audio on the headless engine: completion times on the virtual clock, the
// order of completions (ran out or stopped), stops inside handlers, channels,
// release, missing files and scenes that are left.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "fixtures.h"

namespace {

using engine::SoundCompletion;

// The first frame whose time has reached t.
double firstFrameAtOrAfter(double t) {
    double n = std::ceil(t / engine::kFrameMs - 1e-6);
    return n * engine::kFrameMs;
}

class Sounds : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixtures::writeMp3Ms(dir.file("a.mp3"), 1000));
        ASSERT_TRUE(fixtures::writeMp3Ms(dir.file("b.mp3"), 250));
        ASSERT_TRUE(fixtures::writeMp3Ms(dir.file("c.mp3"), 500));
        eng = std::make_unique<engine::Engine>(fixtures::headless(dir.path(), dir.file("data")));
        eng->setEventSink([this](double, const std::string& l) { events.push_back(l); });
    }
    engine::Audio& audio() { return eng->audio(); }

    // Plays with a completion that notes "<tag> <completed|stopped> ch N @time".
    int playNoting(engine::Id sound, const std::string& tag, int channel = 0, int loops = 0) {
        engine::PlayOptions o;
        o.channel = channel;
        o.loops = loops;
        o.onComplete = [this, tag](const SoundCompletion& c) {
            log.push_back(tag + (c.completed ? " completed" : " stopped") + " ch " + std::to_string(c.channel));
            times.push_back(eng->now());
        };
        return audio().play(sound, o);
    }

    fixtures::TempDir dir;
    std::unique_ptr<engine::Engine> eng;
    std::vector<std::string> events, log;
    std::vector<double> times;
};

TEST_F(Sounds, DurationsAreExact) {
    EXPECT_DOUBLE_EQ(audio().durationMs(audio().loadSound("a.mp3")), 1000);
    EXPECT_DOUBLE_EQ(audio().durationMs(audio().loadSound("b.mp3")), 250);
    EXPECT_DOUBLE_EQ(audio().durationMs(audio().loadSound("c.mp3")), 500);
}

TEST_F(Sounds, ASoundCompletesOnTheFirstFrameThatReachesItsEnd) {
    struct Case {
        const char* file;
        double startAfterMs;
        double lengthMs;
    } cases[] = {{"a.mp3", 0, 1000}, {"b.mp3", 100, 250}, {"c.mp3", 1234, 500}};
    for (const Case& c : cases) {
        log.clear();
        times.clear();
        eng->advance(c.startAfterMs);
        const double start = eng->now();
        engine::Id s = audio().loadSound(c.file);
        int ch = playNoting(s, c.file);
        ASSERT_GE(ch, 1);
        eng->advance(c.lengthMs - 40);
        EXPECT_TRUE(log.empty()) << c.file << " still sounding";
        EXPECT_TRUE(audio().isChannelPlaying(ch));
        eng->advance(80);
        ASSERT_EQ(log.size(), 1u) << c.file;
        EXPECT_EQ(log[0], std::string(c.file) + " completed ch " + std::to_string(ch));
        EXPECT_DOUBLE_EQ(times[0], firstFrameAtOrAfter(start + c.lengthMs)) << c.file;
        EXPECT_FALSE(audio().isChannelPlaying(ch));
    }
}

TEST_F(Sounds, CompletionsComeInTheOrderTheSoundsEnded) {
    engine::Id a = audio().loadSound("a.mp3"), b = audio().loadSound("b.mp3"), c = audio().loadSound("c.mp3");
    playNoting(a, "a");
    playNoting(c, "c");
    playNoting(b, "b");
    eng->advance(1100);
    EXPECT_EQ(log, (std::vector<std::string>{"b completed ch 3", "c completed ch 2", "a completed ch 1"}));
}

TEST_F(Sounds, AStoppedSoundCompletesAfterTheHandlerThatStoppedIt) {
    engine::Id a = audio().loadSound("a.mp3");
    int ch = playNoting(a, "a");
    double stopTime = 0;
    eng->timers().performWithDelay(300, [&] {
        log.push_back("handler begins");
        audio().stop(ch);
        log.push_back("handler returns");
        stopTime = eng->now();
    });
    eng->advance(400);
    EXPECT_EQ(log, (std::vector<std::string>{"handler begins", "handler returns", "a stopped ch 1"}));
    EXPECT_DOUBLE_EQ(times.at(0), stopTime) << "delivered in the same frame";
    eng->advance(2000);
    EXPECT_EQ(log.size(), 3u) << "no second completion when its time comes";
}

TEST_F(Sounds, StopAllInsideACompletionHandlerCompletesTheRestAfterIt) {
    engine::Id a = audio().loadSound("a.mp3"), b = audio().loadSound("b.mp3");
    playNoting(a, "a");
    playNoting(a, "a2");
    engine::PlayOptions o;
    o.onComplete = [&](const SoundCompletion& c) {
        log.push_back("b completed=" + std::to_string(c.completed) + ", stopping all");
        audio().stopAll();
        log.push_back("b handler returns");
    };
    audio().play(b, o);
    eng->advance(600);
    EXPECT_EQ(log, (std::vector<std::string>{"b completed=1, stopping all", "b handler returns", "a stopped ch 1",
                                             "a2 stopped ch 2"}));
}

TEST_F(Sounds, ChannelsFreeAndNamed) {
    engine::Id a = audio().loadSound("a.mp3");
    EXPECT_EQ(playNoting(a, "x"), 1);
    EXPECT_EQ(playNoting(a, "y"), 2) << "one sound on two channels at once";
    EXPECT_EQ(playNoting(a, "z"), 3);
    audio().stop(2);
    EXPECT_EQ(playNoting(a, "w"), 2) << "the first free channel";
    // A named channel: what plays there is stopped first.
    EXPECT_EQ(playNoting(a, "named", 3), 3);
    eng->step();
    EXPECT_EQ(log, (std::vector<std::string>{"y stopped ch 2", "z stopped ch 3"}));
    EXPECT_EQ(playNoting(a, "out of range", 33), 0);
}

TEST_F(Sounds, EveryChannelBusyGivesNoChannel) {
    engine::Id a = audio().loadSound("a.mp3");
    for (int i = 1; i <= engine::kChannels; ++i) ASSERT_EQ(audio().play(a), i);
    EXPECT_EQ(audio().play(a), 0);
}

TEST_F(Sounds, AnEmptyChannelNeverMeansAll) {
    engine::Id a = audio().loadSound("a.mp3");
    playNoting(a, "a");
    for (int bad : {0, -1, engine::kChannels + 1}) audio().stop(bad);
    eng->step();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(audio().isChannelPlaying(1));
}

TEST_F(Sounds, TheSameFileTwiceGivesTwoSounds) {
    engine::Id one = audio().loadSound("a.mp3"), two = audio().loadSound("a.mp3");
    EXPECT_NE(one, two);
    audio().release(one);
    EXPECT_EQ(audio().fileOf(two), "a.mp3");
    EXPECT_GE(audio().play(two), 1);
}

TEST_F(Sounds, ReleasingAPlayingSoundStopsItFirst) {
    engine::Id a = audio().loadSound("a.mp3");
    playNoting(a, "a");
    audio().release(a);
    EXPECT_FALSE(audio().isChannelPlaying(1));
    EXPECT_EQ(audio().fileOf(a), "");
    EXPECT_EQ(audio().play(a), 0) << "a released sound is a stale id";
    audio().release(a);  // harmless
    eng->step();
    EXPECT_EQ(log, (std::vector<std::string>{"a stopped ch 1"}));
}

TEST_F(Sounds, LoopsRunAgainOrForever) {
    engine::Id b = audio().loadSound("b.mp3");
    playNoting(b, "forever", 0, -1);
    playNoting(b, "twice", 0, 1);
    eng->advance(400);
    EXPECT_TRUE(log.empty());
    eng->advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"twice completed ch 2"}));
    eng->advance(10000);
    EXPECT_TRUE(audio().isChannelPlaying(1));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Sounds, StartsStopsAndEndsAreEvents) {
    engine::Id a = audio().loadSound("a.mp3"), b = audio().loadSound("b.mp3");
    engine::PlayOptions onThree;
    onThree.channel = 3;
    audio().play(a, onThree);
    audio().play(b);
    audio().stop(3);
    eng->advance(300);
    std::vector<std::string> sound;
    for (auto& l : events)
        if (l.rfind("sound ", 0) == 0) sound.push_back(l);
    EXPECT_EQ(sound, (std::vector<std::string>{"sound start ch 3 a.mp3", "sound start ch 1 b.mp3",
                                               "sound stop ch 3 a.mp3", "sound end ch 1 b.mp3"}));
}

TEST_F(Sounds, AMissingFileIsNamedAndPlaysNothing) {
    engine::Id m = audio().loadSound("nivel99_parte_01.mp3");
    bool named = false;
    for (auto& l : events) named |= l.find("console") != std::string::npos && l.find("nivel99_parte_01.mp3") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_EQ(audio().durationMs(m), 0);
    EXPECT_EQ(audio().fileOf(m), "nivel99_parte_01.mp3");
    playNoting(m, "missing");
    eng->step();
    EXPECT_EQ(log, (std::vector<std::string>{"missing completed ch 1"}));
}

TEST_F(Sounds, AnUndecodableFileIsReportedAndGameGoesOn) {
    fixtures::writeText(dir.file("broken.mp3"), std::string(3000, '\x11'));
    engine::Id m = audio().loadSound("broken.mp3");
    bool named = false;
    for (auto& l : events) named |= l.find("console") != std::string::npos && l.find("broken.mp3") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_EQ(audio().durationMs(m), 0);
}

// Scenes: completions of a scene that has been left are dropped; its sounds
// that still play play on into the next scene until that one stops them.
class LambdaScene : public engine::Scene {
public:
    explicit LambdaScene(std::function<void()> onCreate) : onCreate_(std::move(onCreate)) {}
    void create(engine::Node) override { onCreate_(); }

private:
    std::function<void()> onCreate_;
};

TEST_F(Sounds, CompletionsOfALeftSceneAreDroppedButItsMusicPlaysOn) {
    engine::Id music = engine::kNoId, click = engine::kNoId;
    int musicChannel = 0;
    eng->scenes().registerScene("menu", [&](engine::Engine&) {
        return std::make_unique<LambdaScene>([&] {
            music = audio().loadSound("a.mp3");
            click = audio().loadSound("b.mp3");
            musicChannel = playNoting(music, "music", 0, -1);
            playNoting(audio().loadSound("c.mp3"), "menu jingle");
        });
    });
    eng->scenes().registerScene("select", [&](engine::Engine&) {
        return std::make_unique<LambdaScene>([] {});
    });
    engine::SceneChange now{engine::SceneChange::Effect::None, 0};
    eng->scenes().gotoScene("menu", now);
    eng->advance(100);
    ASSERT_GE(musicChannel, 1);
    eng->scenes().gotoScene("select", now);
    eng->advance(2000);
    EXPECT_TRUE(log.empty()) << "the jingle's completion belonged to the menu";
    EXPECT_TRUE(audio().isChannelPlaying(musicChannel)) << "the menu music plays on";
    EXPECT_EQ(audio().fileOf(click), "") << "an idle sound of the left scene is freed";
    EXPECT_EQ(audio().fileOf(music), "a.mp3");
    // The next screen stops everything and releases the music by its handle.
    audio().stopAll();
    audio().release(music);
    eng->step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(audio().fileOf(music), "");
}

}  // namespace
