// Scene manager: named modules, their four steps, queued changes with a
// cross-fade, purging and unloading.
//
// A change, applied between frames:
//   the old scene's exit step runs and its timers and listeners end; the new
//   scene's module is loaded (set-up) if needed and its view created if
//   needed; the new view cross-fades in over the old one while input is
//   blocked, the old one's transitions and sprite animations running on; then
//   the old view is cleared (purge on change) or hidden, what the old scene
//   still owns is released, and the new scene's enter step runs. The first
//   scene fades in from black the same way. The old exit runs before the new
//   set-up so that nothing the new scene starts can be cancelled by the old
//   one leaving.
#include <algorithm>

#include "internal.h"
#include "scene_impl.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
SceneManager::~SceneManager() = default;

void SceneManager::registerScene(const std::string& name, SceneFactory factory) {
    impl_->scenes[name].factory = std::move(factory);
}

bool SceneManager::isRegistered(const std::string& name) const { return impl_->scenes.count(name) > 0; }

void SceneManager::gotoScene(const std::string& name, SceneChange change) {
    Impl& m = *impl_;
    if (!m.scenes.count(name)) {
        m.engine.console("unknown scene: " + name);
        return;
    }
    if (m.queued || m.busy) return;  // one change at a time
    if (name == m.current) return;
    m.queued = true;
    m.queuedName = name;
    m.queuedChange = change;
}

void SceneManager::purgeScene(const std::string& name) {
    if (name == impl_->current) return;
    impl_->purge(name);
}

void SceneManager::removeScene(const std::string& name) {
    if (name == impl_->current) return;
    impl_->unload(name);
}

void SceneManager::removeAllExceptCurrent() {
    std::vector<std::string> names;
    for (auto& [name, rec] : impl_->scenes)
        if (name != impl_->current && (rec.module || rec.view)) names.push_back(name);
    for (auto& n : names) impl_->unload(n);
}

void SceneManager::purgeAllExceptCurrent() {
    std::vector<std::string> names;
    for (auto& [name, rec] : impl_->scenes)
        if (name != impl_->current && rec.view) names.push_back(name);
    for (auto& n : names) impl_->purge(n);
}

void SceneManager::setPurgeOnSceneChange(bool on) { impl_->purgeOnChange = on; }
std::string SceneManager::currentSceneName() const { return impl_->current; }

bool SceneManager::isLoaded(const std::string& name) const {
    auto it = impl_->scenes.find(name);
    return it != impl_->scenes.end() && it->second.module != nullptr;
}

bool SceneManager::hasView(const std::string& name) const { return impl_->viewOf(name) != kNoId; }
bool SceneManager::isChanging() const { return impl_->queued || impl_->busy; }

// ---------------------------------------------------------------------------

Id SceneManager::Impl::viewOf(const std::string& name) const {
    auto it = scenes.find(name);
    return it == scenes.end() ? kNoId : it->second.view;
}

void SceneManager::Impl::applyPending() {
    if (fading) {
        double t = fadeMs > 0 ? (engine.now() - fadeStartMs) / fadeMs : 1;
        if (t + 1e-9 >= 1) {
            finishChange();
        } else {
            setFade(float(t));
        }
        return;
    }
    if (queued) {
        queued = false;
        startChange(queuedName, queuedChange);
    }
}

void SceneManager::Impl::startChange(const std::string& name, const SceneChange& change) {
    Engine::Impl& e = engine.impl();
    busy = true;
    // Whatever touch was under way belongs to the scene being left.
    e.touchDown = false;
    e.focus = kNoId;

    std::string old = current;
    if (!old.empty()) {
        SceneRec& o = scenes[old];
        // The exit step runs now, so no code of the old scene runs after it and
        // nothing the new scene starts can be cancelled by it. What it cancels
        // and releases of what is on view (transitions, sprite sheets) waits
        // for the end of the fade, as does the release of the rest it owns.
        e.leavingScene = true;
        e.exitingOwner = o.owner;
        if (o.module) e.runAs(o.owner, [&] { o.module->exit(); });
        e.exitingOwner = kAppOwner;
        e.leaveOwner(o.owner);
        e.leavingScene = false;
        fadingOwner = o.owner;
        o.owner = kAppOwner;
    }

    SceneRec& rec = scenes[name];
    rec.owner = e.newOwner();
    current = name;
    e.runAs(rec.owner, [&] {
        if (!rec.module && rec.factory) rec.module = rec.factory(engine);
    });
    if (!rec.module) {
        engine.console("scene " + name + " could not be loaded");
    } else if (!rec.view) {
        NodeRec& v = e.createNode(NodeKind::Group, e.sceneLayer);
        v.name = name;
        rec.view = v.id;
        Id viewId = v.id;
        e.runAs(rec.owner, [&] { rec.module->create(Node(&engine, viewId)); });
    }
    if (NodeRec* v = e.node(rec.view)) {
        e.attach(v->id, e.sceneLayer);  // on top of the old view
        v->visible = true;
    }
    engine.emitEvent("scene " + name);

    fadingFrom = old;
    if (change.effect == SceneChange::Effect::CrossFade && change.timeMs > 0) {
        fading = true;
        fadeStartMs = engine.now();
        fadeMs = change.timeMs;
        setFade(0);
    } else {
        finishChange();
    }
}

void SceneManager::Impl::setFade(float p) {
    Engine::Impl& e = engine.impl();
    p = std::clamp(p, 0.0f, 1.0f);
    if (NodeRec* v = e.node(viewOf(current))) v->alpha = p;
    if (!fadingFrom.empty())
        if (NodeRec* v = e.node(viewOf(fadingFrom))) v->alpha = 1 - p;
}

void SceneManager::Impl::finishChange() {
    Engine::Impl& e = engine.impl();
    fading = false;
    if (NodeRec* v = e.node(viewOf(current))) v->alpha = 1;
    std::string old = fadingFrom;
    fadingFrom.clear();
    if (!old.empty()) {
        if (purgeOnChange) {
            purge(old);
        } else if (NodeRec* v = e.node(viewOf(old))) {
            v->visible = false;
            v->alpha = 1;
        }
    }
    // The old view is gone (or hidden): what it kept on show goes too.
    OwnerId gone = fadingOwner;
    fadingOwner = kAppOwner;
    e.releaseOwner(gone);
    e.runAfterSceneChange();
    busy = false;
    SceneRec& rec = scenes[current];
    if (rec.module) e.runAs(rec.owner, [&] { rec.module->enter(); });
}

void SceneManager::Impl::purge(const std::string& name) {
    auto it = scenes.find(name);
    if (it == scenes.end() || !it->second.view) return;
    Engine::Impl& e = engine.impl();
    SceneRec& rec = it->second;
    if (rec.module) rec.module->destroy();
    if (rec.view) e.destroyNode(rec.view);
    rec.view = kNoId;
    if (fadingFrom == name) fadingFrom.clear();
}

void SceneManager::Impl::unload(const std::string& name) {
    auto it = scenes.find(name);
    if (it == scenes.end()) return;
    purge(name);
    // Moved out first: the module's destructor may call back into the manager.
    std::unique_ptr<Scene> module = std::move(it->second.module);
    module.reset();
}

void SceneManager::Impl::shutdown() {
    for (auto& [name, rec] : scenes) {
        std::unique_ptr<Scene> module = std::move(rec.module);
        module.reset();
    }
}

}  // namespace engine
