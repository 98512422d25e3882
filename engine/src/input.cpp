// Touch input: one touch at a time, phases and taps as separate events,
// offered topmost first to the objects under the finger that listen for the
// kind, stopped by a handler that reports it handled. A touch whose focus an
// object holds goes to that object only, wherever the finger is. Only what
// the window shows can be hit: a point beyond its edges reaches nothing.
#include <cmath>

#include "internal.h"
#include "scene_impl.h"

namespace engine {

namespace {
// A tap: the touch ended within this distance of where it began, this soon.
constexpr float kTapSlop = 12;       // canvas units
constexpr double kTapMaxMs = 1000;
}  // namespace

std::vector<Id> Engine::Impl::hitTest(float x, float y, bool taps) const {
    std::vector<Id> out;
    // What is tappable is what the window shows: the canvas and its bands.
    // Beyond the window nothing is reachable.
    if (!visibleStage(windowW, windowH).contains(x, y)) return out;
    std::function<void(Id)> visit = [&](Id id) {
        const NodeRec* n = node(id);
        // Hidden or transparent objects take nothing, nor does anything inside them.
        if (!n || !n->visible || n->alpha <= 0) return;
        for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) visit(*it);
        bool listens = taps ? !n->tapListeners.empty() : !n->touchListeners.empty();
        if (listens && canvasBounds(id).contains(x, y)) out.push_back(id);
    };
    visit(root);
    return out;
}

void Engine::Impl::deliverTouch(TouchPhase phase, float x, float y) {
    TouchEvent ev;
    ev.phase = phase;
    ev.x = x, ev.y = y;
    ev.xStart = touchStartX, ev.yStart = touchStartY;
    if (focus && !node(focus)) focus = kNoId;
    std::vector<Id> targets = focus ? std::vector<Id>{focus} : hitTest(x, y, false);
    bool focused = focus != kNoId;
    for (Id target : targets) {
        const NodeRec* n = node(target);
        if (!n) continue;
        // Listeners added or removed from here on take effect after this event.
        std::vector<TouchListenerRec> listeners = n->touchListeners;
        ev.target = target;
        for (auto& l : listeners) {
            if (!node(target)) break;
            bool handled = false;
            runAs(l.owner, [&] { handled = l.fn && l.fn(ev); });
            if (handled && !focused) return;
        }
    }
}

void Engine::Impl::deliverTap(float x, float y) {
    TapEvent ev;
    ev.x = x, ev.y = y;
    std::vector<Id> targets = hitTest(x, y, true);
    for (Id target : targets) {
        const NodeRec* n = node(target);
        if (!n) continue;
        std::vector<TapListenerRec> listeners = n->tapListeners;
        ev.target = target;
        for (auto& l : listeners) {
            if (!node(target)) break;
            bool handled = false;
            runAs(l.owner, [&] { handled = l.fn && l.fn(ev); });
            if (handled) return;
        }
    }
}

void Engine::Impl::dispatchTouch(const PendingTouch& t) {
    // No input reaches any scene while one is changing to another.
    if (scenes->impl().busy) {
        touchDown = false;
        focus = kNoId;
        return;
    }
    switch (t.phase) {
        case TouchPhase::Began:
            if (touchDown) return;  // single touch: a second finger is ignored
            touchDown = true;
            touchStartX = t.x, touchStartY = t.y;
            touchStartMs = nowMs;
            focus = kNoId;
            deliverTouch(TouchPhase::Began, t.x, t.y);
            break;
        case TouchPhase::Moved:
            if (!touchDown) return;
            deliverTouch(TouchPhase::Moved, t.x, t.y);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            if (!touchDown) return;
            touchDown = false;
            deliverTouch(t.phase, t.x, t.y);
            focus = kNoId;
            bool tap = t.phase == TouchPhase::Ended && std::hypot(t.x - touchStartX, t.y - touchStartY) <= kTapSlop &&
                       nowMs - touchStartMs <= kTapMaxMs;
            if (tap && !scenes->impl().busy) deliverTap(t.x, t.y);
            break;
        }
    }
}

}  // namespace engine
