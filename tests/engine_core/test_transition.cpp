// Tweens: end states, easing, delays (start value read after the delay), cancels.
#include "harness.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

struct TweenCase {
    const char* name;
    TweenTarget target;
    TweenOptions options;
    double checkAtMs;
    float x, alpha, xScale;  // expected at checkAtMs
    bool completed;
};

class TweenEnds : public EngineTest, public ::testing::WithParamInterface<TweenCase> {};

TEST_P(TweenEnds, ValuesAtTime) {
    const TweenCase& c = GetParam();
    Node r = e().display().newRect(stage(), 0, 0, 10, 10);  // centre (5, 5)
    bool done = false;
    TweenOptions o = c.options;
    o.onComplete = [&](Node n) {
        done = true;
        EXPECT_EQ(n, r);
    };
    e().transitions().to(r, c.target, o);
    e().advance(c.checkAtMs);
    EXPECT_NEAR(r.x(), c.x, 1e-3);
    EXPECT_NEAR(r.alpha(), c.alpha, 1e-3);
    EXPECT_NEAR(r.xScale(), c.xScale, 1e-3);
    EXPECT_EQ(done, c.completed);
}

TweenOptions opts(double time, double delay = 0, Easing easing = Easing::Linear) {
    TweenOptions o;
    o.timeMs = time;
    o.delayMs = delay;
    o.easing = easing;
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenEnds,
    ::testing::Values(
        TweenCase{"default_time_is_500ms_end", TweenTarget{.x = 105}, TweenOptions{}, 500, 105, 1, 1, true},
        TweenCase{"default_time_not_yet", TweenTarget{.x = 105}, TweenOptions{}, 400, 85, 1, 1, false},
        TweenCase{"linear_half_way", TweenTarget{.x = 105, .alpha = 0}, opts(1000), 500, 55, 0.5f, 1, false},
        TweenCase{"out_quad_half_way", TweenTarget{.x = 105}, opts(1000, 0, Easing::OutQuad), 500, 80, 1, 1, false},
        TweenCase{"delay_holds_still", TweenTarget{.x = 105}, opts(1000, 1000), 900, 5, 1, 1, false},
        TweenCase{"delay_then_half_way", TweenTarget{.x = 105}, opts(1000, 1000), 1500, 55, 1, 1, false},
        TweenCase{"scale_end", TweenTarget{.xScale = 2}, opts(300), 300, 5, 1, 2, true},
        TweenCase{"alpha_clamped", TweenTarget{.alpha = 5}, opts(100), 100, 5, 1, 1, true},
        TweenCase{"zero_time_ends_next_frame", TweenTarget{.x = 7}, opts(0), 34, 7, 1, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

class Tweens : public EngineTest {};

TEST_F(Tweens, StartValueIsTakenAfterTheDelay) {
    Node r = e().display().newRect(stage(), 0, 0, 10, 10);
    e().transitions().to(r, TweenTarget{.x = 200}, opts(1000, 500));
    e().advance(300);
    r.setX(100);  // moved during the delay: the tween starts from here
    e().advance(700);  // t = 1000: half way from 100
    EXPECT_NEAR(r.x(), 150, 1e-3);
}

TEST_F(Tweens, CancelStopsWhereItStandsWithoutCompletion) {
    for (double cancelAt : {200.0, 700.0}) {  // during the delay, then while running
        Node r = e().display().newRect(stage(), 0, 0, 10, 10);
        bool done = false;
        TweenOptions o = opts(1000, 500);
        o.onComplete = [&](Node) { done = true; };
        Id t = e().transitions().to(r, TweenTarget{.x = 1005}, o);
        e().advance(cancelAt);
        e().transitions().cancel(t);
        float at = r.x();
        e().advance(2000);
        EXPECT_EQ(r.x(), at) << cancelAt;
        EXPECT_FALSE(done) << cancelAt;
        EXPECT_FALSE(e().transitions().isRunning(t));
        e().transitions().cancel(t);  // again: harmless
    }
}

TEST_F(Tweens, RemovingTheObjectCancelsItsTweens) {
    Node r = e().display().newRect(stage(), 0, 0, 10, 10);
    bool done = false;
    TweenOptions o = opts(300);
    o.onComplete = [&](Node) { done = true; };
    Id t = e().transitions().to(r, TweenTarget{.x = 100}, o);
    r.removeSelf();
    e().advance(500);
    EXPECT_FALSE(done);
    EXPECT_FALSE(e().transitions().isRunning(t));
    EXPECT_EQ(e().transitions().to(r, TweenTarget{.x = 1}), kNoId);  // stale handle
}

}  // namespace
