// Tweens of x, y, alpha and scale. A tween takes its start values on the first
// frame at or after its start (creation + delay) and reaches its end values on
// the first frame at or after start + time.
#include <algorithm>
#include <cmath>

#include "internal.h"

namespace engine {

Id Transitions::to(Node node, TweenTarget target, TweenOptions options) {
    Engine::Impl& m = engine_.impl();
    if (!node.valid() || node.engine() != &engine_) return kNoId;
    TweenRec t;
    t.id = m.newId();
    t.owner = m.currentOwner;
    t.node = node.id();
    t.target = target;
    if (!std::isfinite(options.timeMs) || options.timeMs < 0) options.timeMs = 0;
    if (!std::isfinite(options.delayMs) || options.delayMs < 0) options.delayMs = 0;
    t.options = std::move(options);
    t.startMs = m.nowMs + t.options.delayMs;
    Id id = t.id;
    m.tweens.emplace(id, std::move(t));
    return id;
}

// A scene that is being left keeps its transitions running on its view until
// the cross-fade ends: a cancel its exit step asks for takes effect then, when
// the scene is released (its completion calls are dropped in between).
void Transitions::cancel(Id tween) {
    Engine::Impl& m = engine_.impl();
    auto it = m.tweens.find(tween);
    if (it != m.tweens.end() && !m.cancelWaitsForView(it->second.owner)) m.tweens.erase(it);
}

void Transitions::cancelAllOf(Node node) {
    Engine::Impl& m = engine_.impl();
    for (auto it = m.tweens.begin(); it != m.tweens.end();)
        it = it->second.node == node.id() && !m.cancelWaitsForView(it->second.owner) ? m.tweens.erase(it) : std::next(it);
}

bool Transitions::isRunning(Id tween) const { return engine_.impl().tweens.count(tween) > 0; }

void Engine::Impl::stepTweens() {
    std::vector<Id> ids;
    ids.reserve(tweens.size());
    for (auto& [id, t] : tweens) ids.push_back(id);
    for (Id id : ids) {
        auto it = tweens.find(id);
        if (it == tweens.end()) continue;
        TweenRec& t = it->second;
        NodeRec* n = node(t.node);
        if (!n || !ownerOnShow(t.owner)) {
            tweens.erase(it);
            continue;
        }
        if (!t.started) {
            if (nowMs + 1e-6 < t.startMs) continue;
            t.started = true;
            t.x0 = n->x, t.y0 = n->y, t.a0 = n->alpha, t.sx0 = n->xScale, t.sy0 = n->yScale;
        }
        double p = t.options.timeMs > 0 ? (nowMs - t.startMs) / t.options.timeMs : 1;
        p = std::clamp(p, 0.0, 1.0);
        if (p > 1 - 1e-9) p = 1;
        float e = float(t.options.easing == Easing::OutQuad ? p * (2 - p) : p);
        auto lerp = [e](float a, float b) { return e >= 1 ? b : a + (b - a) * e; };
        const TweenTarget& g = t.target;
        if (g.x) n->x = lerp(t.x0, *g.x);
        if (g.y) n->y = lerp(t.y0, *g.y);
        if (g.alpha) n->alpha = std::clamp(lerp(t.a0, *g.alpha), 0.0f, 1.0f);
        if (g.xScale) n->xScale = lerp(t.sx0, *g.xScale);
        if (g.yScale) n->yScale = lerp(t.sy0, *g.yScale);
        if (p >= 1) {
            auto done = std::move(t.options.onComplete);
            OwnerId owner = t.owner;
            Id nodeId = t.node;
            tweens.erase(it);
            if (done) runAs(owner, [&] { done(Node(&engine, nodeId)); });  // dropped for a scene left
        }
    }
}

}  // namespace engine
