// Timers on the virtual clock. A timer fires at most once per frame, on the
// first frame whose time has reached its due time.
#pragma once

#include <functional>

#include "engine/types.h"

namespace engine {

class Timers {
public:
    explicit Timers(Engine& engine) : engine_(engine) {}

    // Calls fn after delayMs, `iterations` times in all (0 = forever), each
    // iteration delayMs after the previous one. The argument is the count of
    // the call, starting at 1.
    Id performWithDelay(double delayMs, std::function<void(int count)> fn, int iterations = 1);
    Id performWithDelay(double delayMs, std::function<void()> fn, int iterations = 1);

    // Pausing keeps the time left; returns it in ms (0 for a fired/unknown timer,
    // which is left unchanged).
    double pause(Id timer);
    // Resumes a paused timer; returns the time left. A fired/unknown timer: no change, 0.
    double resume(Id timer);
    // Cancels; returns the time that was left in ms, negative once it has fired
    // (minus the ms elapsed since its last due time, at least 1 so that the sign
    // survives rounding to whole ms). Cancelling twice is harmless
    // (returns the same sign as the first time). Unknown id: 0.
    double cancel(Id timer);

    bool isPending(Id timer) const;  // scheduled or paused, not yet done
    bool isPaused(Id timer) const;

private:
    Engine& engine_;
};

}  // namespace engine
