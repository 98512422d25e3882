// Timers on the virtual clock. A timer is due at its creation time plus its
// delay; a repeating one is next due one delay after its previous due time,
// and it fires at most once per frame however far behind it is.
#include <algorithm>
#include <cmath>

#include "internal.h"

namespace engine {

namespace {
constexpr double kEps = 1e-6;
}

Id Timers::performWithDelay(double delayMs, std::function<void(int count)> fn, int iterations) {
    Engine::Impl& m = engine_.impl();
    TimerRec t;
    t.id = m.newId();
    t.owner = m.currentOwner;
    t.delayMs = std::isfinite(delayMs) ? std::max(0.0, delayMs) : 0;
    t.dueMs = m.nowMs + t.delayMs;
    t.iterations = std::max(0, iterations);
    t.fn = std::move(fn);
    Id id = t.id;
    m.timers.emplace(id, std::move(t));
    return id;
}

Id Timers::performWithDelay(double delayMs, std::function<void()> fn, int iterations) {
    return performWithDelay(
        delayMs, [f = std::move(fn)](int) { if (f) f(); }, iterations);
}

double Timers::pause(Id timer) {
    Engine::Impl& m = engine_.impl();
    auto it = m.timers.find(timer);
    if (it == m.timers.end()) return 0;
    TimerRec& t = it->second;
    if (!t.paused) {
        t.leftMs = std::max(0.0, t.dueMs - m.nowMs);
        t.paused = true;
    }
    return t.leftMs;
}

double Timers::resume(Id timer) {
    Engine::Impl& m = engine_.impl();
    auto it = m.timers.find(timer);
    if (it == m.timers.end()) return 0;
    TimerRec& t = it->second;
    if (!t.paused) return std::max(0.0, t.dueMs - m.nowMs);
    t.paused = false;
    t.dueMs = m.nowMs + t.leftMs;
    return t.leftMs;
}

double Timers::cancel(Id timer) {
    Engine::Impl& m = engine_.impl();
    auto it = m.timers.find(timer);
    if (it != m.timers.end()) {
        TimerRec& t = it->second;
        double left = t.paused ? t.leftMs : std::max(0.0, t.dueMs - m.nowMs);
        m.timerTombs[timer] = TimerTomb{t.owner, true, t.dueMs, left};
        m.timers.erase(it);
        return left;
    }
    auto tomb = m.timerTombs.find(timer);
    if (tomb == m.timerTombs.end()) return 0;
    if (!tomb->second.cancelled) {
        // Fired out: the time since it was last due, as a negative number of at
        // least one ms so that the sign survives rounding to whole ms.
        tomb->second.cancelled = true;
        tomb->second.cancelValue = -std::max(1.0, m.nowMs - tomb->second.lastDueMs);
    }
    return tomb->second.cancelValue;
}

bool Timers::isPending(Id timer) const { return engine_.impl().timers.count(timer) > 0; }

bool Timers::isPaused(Id timer) const {
    auto& timers = engine_.impl().timers;
    auto it = timers.find(timer);
    return it != timers.end() && it->second.paused;
}

void Engine::Impl::stepTimers() {
    struct Due {
        double due;
        Id id;
    };
    std::vector<Due> due;
    for (auto& [id, t] : timers)
        if (!t.paused && t.dueMs <= nowMs + kEps) due.push_back({t.dueMs, id});
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.id < b.id; });
    for (const Due& d : due) {
        auto it = timers.find(d.id);
        if (it == timers.end()) continue;  // cancelled by an earlier call
        TimerRec& t = it->second;
        if (t.paused || t.dueMs > nowMs + kEps || t.lastFrame == frame) continue;
        if (!ownerAlive(t.owner)) {
            timers.erase(it);
            continue;
        }
        t.lastFrame = frame;
        int count = ++t.count;
        OwnerId owner = t.owner;
        std::function<void(int)> fn;
        if (t.iterations != 0 && count >= t.iterations) {
            timerTombs[d.id] = TimerTomb{owner, false, t.dueMs, 0};
            fn = std::move(t.fn);
            timers.erase(it);
        } else {
            t.dueMs += t.delayMs;
            fn = t.fn;
        }
        if (fn) runAs(owner, [&] { fn(count); });
    }
}

}  // namespace engine
