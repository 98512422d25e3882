// Scene changes, purge and unload, and what a scene owns.
#include "harness.h"

using namespace engine;
using enginetest::CallbackScene;
using enginetest::Counts;
using enginetest::EngineTest;

namespace {

class Scenes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* n : {"uno", "dos", "tres"}) {
            std::string name = n;
            e().scenes().registerScene(name, [this, name](Engine&) {
                auto s = std::make_unique<CallbackScene>(counts[name]);
                if (hooks.count(name)) hooks[name](*s);
                return s;
            });
        }
    }
    void go(const std::string& name, double fadeMs = 500) {
        SceneChange c;
        c.timeMs = fadeMs;
        e().scenes().gotoScene(name, c);
        e().advance(fadeMs + 100);
    }
    std::map<std::string, Counts> counts;
    std::map<std::string, std::function<void(CallbackScene&)>> hooks;
};

TEST_F(Scenes, StepsRunInOrderAndChangesAreQueued) {
    e().scenes().gotoScene("uno");
    EXPECT_EQ(e().scenes().currentSceneName(), "");  // applied between frames
    EXPECT_TRUE(e().scenes().isChanging());
    e().step();
    EXPECT_EQ(e().scenes().currentSceneName(), "uno");
    EXPECT_EQ(counts["uno"].creates, 1);
    EXPECT_EQ(counts["uno"].enters, 0);  // the first scene fades in from black too
    e().advance(500);
    EXPECT_EQ(counts["uno"].enters, 1);
    go("dos");
    EXPECT_EQ(counts["uno"].exits, 1);
    EXPECT_EQ(counts["dos"].enters, 1);
    EXPECT_TRUE(e().scenes().hasView("uno"));  // not purged: purge on change is off
    EXPECT_TRUE(printed("scene uno"));
    EXPECT_TRUE(printed("scene dos"));
}

TEST_F(Scenes, EnterComesAfterTheCrossFade) {
    go("uno");
    e().scenes().gotoScene("dos");  // default 500 ms
    e().advance(400);
    EXPECT_EQ(counts["dos"].creates, 1);
    EXPECT_EQ(counts["dos"].enters, 0);
    EXPECT_TRUE(e().scenes().isChanging());
    e().advance(200);
    EXPECT_EQ(counts["dos"].enters, 1);
    EXPECT_FALSE(e().scenes().isChanging());
}

TEST_F(Scenes, ASecondChangeDuringACrossFadeGivesOneChange) {
    go("uno");
    e().scenes().gotoScene("dos");
    e().step();
    e().scenes().gotoScene("tres");
    e().advance(1000);
    EXPECT_EQ(e().scenes().currentSceneName(), "dos");
    EXPECT_EQ(counts["tres"].setups, 0);
}

// What happens to "uno" after leaving it and coming back, per way of letting go.
struct LetGo {
    const char* name;
    std::function<void(SceneManager&)> act;
    bool purgeOnChange;
    int setups, creates, destroys;  // of "uno", after coming back
};

class LetGoCases : public Scenes, public ::testing::WithParamInterface<LetGo> {};

TEST_P(LetGoCases, SetUpAndCreateRerunAsExpected) {
    const LetGo& c = GetParam();
    e().scenes().setPurgeOnSceneChange(c.purgeOnChange);
    go("uno");
    go("dos");
    c.act(e().scenes());
    go("uno");
    EXPECT_EQ(counts["uno"].setups, c.setups);
    EXPECT_EQ(counts["uno"].creates, c.creates);
    EXPECT_EQ(counts["uno"].destroys, c.destroys);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LetGoCases,
    ::testing::Values(LetGo{"kept", [](SceneManager&) {}, false, 1, 1, 0},
                      LetGo{"purged", [](SceneManager& s) { s.purgeScene("uno"); }, false, 1, 2, 1},
                      LetGo{"unloaded", [](SceneManager& s) { s.removeScene("uno"); }, false, 2, 2, 1},
                      LetGo{"all_but_current", [](SceneManager& s) { s.removeAllExceptCurrent(); }, false, 2, 2, 1},
                      LetGo{"purge_all_but_current", [](SceneManager& s) { s.purgeAllExceptCurrent(); }, false, 1, 2, 1},
                      LetGo{"purge_on_change", [](SceneManager&) {}, true, 1, 2, 1},
                      LetGo{"current_is_never_purged", [](SceneManager& s) { s.removeScene("dos"); }, false, 1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scenes, CurrentSceneIsNeverPurgedOrUnloaded) {
    go("uno");
    e().scenes().purgeScene("uno");
    e().scenes().removeScene("uno");
    EXPECT_TRUE(e().scenes().hasView("uno"));
    EXPECT_TRUE(e().scenes().isLoaded("uno"));
    EXPECT_EQ(counts["uno"].destroys, 0);
}

TEST_F(Scenes, UnknownSceneIsReportedAndIgnored) {
    e().scenes().gotoScene("nada");
    e().step();
    EXPECT_TRUE(printed("nada"));
    EXPECT_EQ(e().scenes().currentSceneName(), "");
}

TEST_F(Scenes, LeavingASceneReleasesWhatItMade) {
    bool timerFired = false, tweenDone = false, frameAfter = false;
    Id timer = 0;
    Node stageRect = e().display().newRect(stage(), 0, 0, 10, 10);
    hooks["uno"] = [&](CallbackScene& s) {
        s.onCreate = [&](Node view) {
            timer = e().timers().performWithDelay(2000, [&] { timerFired = true; });
            TweenOptions o;
            o.timeMs = 2000;
            o.onComplete = [&](Node) { tweenDone = true; };
            e().transitions().to(stageRect, TweenTarget{.x = 500}, o);  // even on a stage object
            e().display().addEnterFrameListener([&](double) { frameAfter = counts["uno"].exits > 0; });
            Node b = e().display().newRect(view, 0, 0, 10, 10);
            b.setName("boton");
        };
    };
    go("uno");
    go("dos");
    e().advance(3000);
    EXPECT_FALSE(timerFired);
    EXPECT_FALSE(tweenDone);
    EXPECT_FALSE(frameAfter);
    EXPECT_FALSE(e().timers().isPending(timer));
    EXPECT_EQ(e().timers().cancel(timer), 0);  // a stale handle is harmless
}

// The scene being left fades out still moving: its transitions run on in its
// view until the cross-fade ends, though its exit step cancelled them; no code
// of it runs meanwhile (timers end at once, completions are dropped).
TEST_F(Scenes, ALeftScenesTransitionsRunOnUntilTheFadeEnds) {
    Node a, b;
    Id ta = kNoId, tb = kNoId;
    bool doneA = false, timerFired = false;
    hooks["uno"] = [&](CallbackScene& s) {
        s.onCreate = [&](Node view) {
            a = e().display().newRect(view, 0, 0, 10, 10);
            b = e().display().newRect(view, 0, 0, 10, 10);
            a.setX(0);
            b.setX(0);
        };
        s.onEnter = [&] {
            TweenOptions o;
            o.timeMs = 300;
            o.onComplete = [&](Node) { doneA = true; };
            ta = e().transitions().to(a, TweenTarget{.x = 300}, o);
            o.timeMs = 2000;
            o.onComplete = nullptr;
            tb = e().transitions().to(b, TweenTarget{.x = 2000}, o);
            e().timers().performWithDelay(250, [&] { timerFired = true; });
        };
        s.onExit = [&] {
            e().transitions().cancel(ta);
            e().transitions().cancel(tb);
        };
    };
    go("uno");
    e().scenes().gotoScene("dos");  // 500 ms
    e().advance(400);
    ASSERT_TRUE(e().scenes().isChanging());
    EXPECT_FLOAT_EQ(a.x(), 300);  // ran to its end during the fade ...
    EXPECT_FALSE(doneA);          // ... without its completion call
    EXPECT_GT(b.x(), 300);  // 2 units a ms since the enter step
    EXPECT_FALSE(timerFired);
    e().advance(200);
    ASSERT_FALSE(e().scenes().isChanging());
    // The view is gone from sight: the cancel has taken effect.
    const float x = b.x();
    EXPECT_FALSE(e().transitions().isRunning(tb));
    e().advance(300);
    EXPECT_FLOAT_EQ(b.x(), x);
    EXPECT_FALSE(doneA);
    EXPECT_FALSE(timerFired);
}

TEST_F(Scenes, InputIsBlockedDuringTheCrossFade) {
    int touches = 0;
    hooks["dos"] = [&](CallbackScene& s) {
        s.onCreate = [&](Node view) {
            Node r = e().display().newRect(view, 0, 0, 1024, 768);
            r.addTouchListener([&](const TouchEvent&) {
                ++touches;
                return true;
            });
        };
    };
    go("uno");
    e().scenes().gotoScene("dos");
    e().advance(100);
    e().touchDown(50, 50);
    e().touchUp(50, 50);
    e().advance(200);
    EXPECT_EQ(touches, 0);
    e().advance(500);
    e().touchDown(50, 50);
    e().step();
    EXPECT_EQ(touches, 1);
}

TEST_F(Scenes, PurgeClearsTheViewAndItsObjects) {
    Node kept;
    hooks["uno"] = [&](CallbackScene& s) { s.onCreate = [&](Node view) { kept = e().display().newRect(view, 0, 0, 5, 5); }; };
    go("uno");
    go("dos");
    EXPECT_TRUE(kept.valid());
    e().scenes().purgeScene("uno");
    EXPECT_FALSE(kept.valid());
    EXPECT_FALSE(e().scenes().hasView("uno"));
    EXPECT_TRUE(e().scenes().isLoaded("uno"));
    kept.setX(3);  // stale: no-op
    EXPECT_EQ(kept.x(), 0);
}

}  // namespace
