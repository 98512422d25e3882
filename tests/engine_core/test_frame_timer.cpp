// The frame loop's order and the timers' values.
#include <cmath>

#include "harness.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class FrameOrder : public EngineTest {};

TEST_F(FrameOrder, InputTimersTweensPerFrameInThatOrder) {
    std::vector<std::string> order;
    Node r = e().display().newRect(stage(), 0, 0, 100, 100);
    r.addTouchListener([&](const TouchEvent&) {
        order.push_back("touch");
        return true;
    });
    e().display().addEnterFrameListener([&](double) { order.push_back("frame"); });
    // Registered in the reverse of the expected order: the phases decide, not creation.
    TweenOptions o;
    o.timeMs = 0;
    o.onComplete = [&](Node) { order.push_back("tween"); };
    e().transitions().to(r, TweenTarget{.x = 10}, o);
    e().timers().performWithDelay(0, [&] { order.push_back("timer"); });
    e().touchDown(50, 50);
    e().step();
    EXPECT_EQ(order, (std::vector<std::string>{"touch", "timer", "tween", "frame"}));
}

TEST_F(FrameOrder, ClockRunsAtThirtyFramesPerSecond) {
    e().advance(1000);
    EXPECT_EQ(e().frameCount(), 30);
    EXPECT_NEAR(e().now(), 1000, 1e-6);
}

TEST_F(FrameOrder, RepeatingTimerFiresAtMostOncePerFrame) {
    std::vector<std::pair<long, int>> calls;
    e().timers().performWithDelay(5, [&](int count) { calls.push_back({e().frameCount(), count}); }, 4);
    e().advance(500);
    ASSERT_EQ(calls.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(calls[i], std::make_pair(long(i + 1), i + 1));
}

// One timer of 1000 ms, a list of actions at given times, the values they return.
struct Action {
    double atMs;
    enum { Pause, Resume, Cancel } what;
    double expect;  // NAN: only the sign is checked (negative)
};
struct TimerCase {
    const char* name;
    std::vector<Action> actions;
    double firesAt;  // -1: never fires
};

class TimerValues : public EngineTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerValues, ReturnsTimeLeftAndFiresWhenDue) {
    const TimerCase& c = GetParam();
    double firedAt = -1;
    Id t = e().timers().performWithDelay(1000, [&] { firedAt = e().now(); });
    for (const Action& a : c.actions) {
        e().advance(a.atMs - e().now());
        double got = a.what == Action::Pause    ? e().timers().pause(t)
                     : a.what == Action::Resume ? e().timers().resume(t)
                                                : e().timers().cancel(t);
        if (std::isnan(a.expect))
            EXPECT_LT(got, 0) << "at " << a.atMs;
        else
            EXPECT_NEAR(got, a.expect, 1e-6) << "at " << a.atMs;
    }
    e().advance(5000);
    if (c.firesAt < 0)
        EXPECT_EQ(firedAt, -1);
    else
        EXPECT_NEAR(firedAt, c.firesAt, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimerValues,
    ::testing::Values(
        TimerCase{"plain", {}, 1000},
        TimerCase{"cancel_half_way", {{500, Action::Cancel, 500}}, -1},
        TimerCase{"pause_keeps_time_left", {{300, Action::Pause, 700}, {2000, Action::Resume, 700}}, 2700},
        TimerCase{"pause_twice_same_value", {{300, Action::Pause, 700}, {400, Action::Pause, 700}, {400, Action::Cancel, 700}}, -1},
        TimerCase{"resume_running_changes_nothing", {{200, Action::Resume, 800}}, 1000},
        TimerCase{"cancel_after_firing_is_negative", {{1500, Action::Cancel, -500}}, 1000},
        TimerCase{"cancel_twice_keeps_the_first_value", {{500, Action::Cancel, 500}, {900, Action::Cancel, 500}}, -1},
        TimerCase{"cancel_fired_twice", {{1500, Action::Cancel, -500}, {1600, Action::Cancel, -500}}, 1000},
        TimerCase{"pause_fired_does_nothing", {{1100, Action::Pause, 0}, {1200, Action::Resume, 0}, {1300, Action::Cancel, -300}}, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameOrder, CancelInsideItsOwnCallIsNegative) {
    Id t = 0;
    double got = 1;
    t = e().timers().performWithDelay(100, [&] { got = e().timers().cancel(t); });
    e().advance(200);
    EXPECT_LT(std::lround(got), 0);  // the sign survives rounding to whole ms
}

TEST_F(FrameOrder, UnknownTimerIdsAreHarmless) {
    EXPECT_EQ(e().timers().cancel(12345), 0);
    EXPECT_EQ(e().timers().pause(12345), 0);
    EXPECT_EQ(e().timers().resume(kNoId), 0);
}

}  // namespace
