// Scenes and the scene manager.
//
// A scene module is registered under a text name with a factory. Loading the
// module means calling the factory (its constructor is the module-level set-up);
// unloading drops the object, so the next entry runs the set-up again.
// Steps: create(view) builds the view once per view; enter() after the
// incoming cross-fade ends; exit() when the scene is left (before its view may be
// cleared); destroy() when its view is cleared (purge) or the module is unloaded.
//
// A change, applied between frames: the old scene's exit() runs, and its
// timers, listeners, touch handlers, sounds' completions and bodies end; then
// the new module is loaded and its view created if needed; then the
// cross-fade (the first scene fades in from black), during which no input
// reaches any scene and each view is drawn as one picture; then the old view
// is cleared (purge on change) or hidden, and the new scene's enter() runs.
//
// Ownership: every timer, transition, listener, sound, sheet and body made
// while a scene's step or one of its callbacks runs belongs to that scene. When
// the scene is left, all of it is cancelled and released; its transitions and
// sprite animations (and the sheets they show) only once the cross-fade has
// ended, so the old view fades out still moving. A cancel or release of them
// that its exit() asks for takes effect then too; completion calls that
// would come in between are dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace engine {

class Scene {
public:
    virtual ~Scene() = default;
    virtual void create(Node view) { (void)view; }
    virtual void enter() {}
    virtual void exit() {}
    virtual void destroy() {}
};

using SceneFactory = std::function<std::unique_ptr<Scene>(Engine&)>;

struct SceneChange {
    enum class Effect { CrossFade, None };
    Effect effect = Effect::CrossFade;
    double timeMs = 500;  // the default cross-fade
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registers (or replaces) a module. Registering changes nothing that is loaded.
    void registerScene(const std::string& name, SceneFactory factory);
    bool isRegistered(const std::string& name) const;

    // Queues a change to the named scene; applied between frames. A request made
    // while another change is queued or cross-fading is ignored (one change
    // results). Going to the current scene does nothing. An unknown name is
    // reported on the console and ignored.
    void gotoScene(const std::string& name, SceneChange change = {});

    // Clears a scene's view and runs its destroy step; the module stays loaded.
    // The current scene is never purged. Unknown or unloaded names do nothing.
    void purgeScene(const std::string& name);
    // Purges the scene and drops its module too. Not the current scene.
    void removeScene(const std::string& name);
    // Unloads every scene but the current one.
    void removeAllExceptCurrent();
    // Purges every scene but the current one (modules stay loaded).
    void purgeAllExceptCurrent();
    // When on, the scene that is left has its view cleared at every change.
    void setPurgeOnSceneChange(bool on);

    std::string currentSceneName() const;  // "" before the first scene
    bool isLoaded(const std::string& name) const;
    bool hasView(const std::string& name) const;
    bool isChanging() const;  // a change is queued or cross-fading

    // Engine internals.
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
