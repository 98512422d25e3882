// The scene manager's state (internal to the engine).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "internal.h"

namespace engine {

struct SceneRec {
    SceneFactory factory;
    std::unique_ptr<Scene> module;  // loaded when set
    Id view = kNoId;                // the view group while it exists
    OwnerId owner = kAppOwner;      // the current visit (0: not being visited)
};

struct SceneManager::Impl {
    explicit Impl(Engine& e) : engine(e) {}

    Engine& engine;
    std::map<std::string, SceneRec> scenes;
    std::string current;
    bool purgeOnChange = false;

    // A queued change, applied at the start of the next frame.
    bool queued = false;
    std::string queuedName;
    SceneChange queuedChange;
    // A change under way: from the old scene's exit to the new scene's enter.
    bool busy = false;
    bool fading = false;
    std::string fadingFrom;
    OwnerId fadingOwner = kAppOwner;  // the visit being left, released when the fade ends
    double fadeStartMs = 0, fadeMs = 0;

    void applyPending();  // phase 1 of every frame
    void startChange(const std::string& name, const SceneChange& change);
    void setFade(float progress);
    void finishChange();
    void purge(const std::string& name);
    void unload(const std::string& name);
    Id viewOf(const std::string& name) const;
    void shutdown();
};

}  // namespace engine
