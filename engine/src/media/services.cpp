// Storage (one text per fixed file name in the data folder, written
// atomically) and analytics (one line per event in analytics.log).
#include <SDL.h>

#include <cmath>
#include <unordered_map>

#include "internal.h"
#include "media/files.h"

namespace engine {

namespace {

class ServicesSystem final : public Subsystem {
public:
    explicit ServicesSystem(Engine& engine) : engine_(engine) {
        std::string folder = engine.config().dataDir;
        if (folder.empty()) {
            if (char* pref = SDL_GetPrefPath("Tambolo", "tambolo")) {
                folder = pref;
                SDL_free(pref);
            } else {
                engine.console(std::string("storage: no user data folder (") + SDL_GetError() + ")");
            }
        }
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        folder_ = folder;
        std::string error;
        if (!folder_.empty() && !media::makeFolders(folder_, &error)) engine.console("storage: " + error);
    }

    static ServicesSystem& of(const Engine& engine) {
        return static_cast<ServicesSystem&>(*const_cast<Engine&>(engine).impl().servicesSys);
    }

    bool save(const std::string& name, const std::string& value) {
        if (!media::isPlainFileName(name)) {
            engine_.console("storage: refused name \"" + name + "\" (a plain file name is needed)");
            return false;
        }
        if (folder_.empty()) {
            engine_.console("storage: cannot save " + name + " (no data folder)");
            return false;
        }
        std::string error;
        const bool written = batchDepth_ > 0 ? batch_.add(path(name), value, &error)
                                             : media::writeFileAtomic(path(name), value, &error);
        if (!written) {
            engine_.console("storage: cannot save " + name + " (" + error + "); the old value stays");
            return false;
        }
        if (batchDepth_ > 0) inBatch_[name] = value;
        engine_.emitEvent("store " + name + " = " + value);
        return true;
    }

    void beginBatch() { ++batchDepth_; }
    void endBatch() {
        if (batchDepth_ == 0 || --batchDepth_ > 0) return;
        for (const auto& [file, error] : batch_.commit())
            engine_.console("storage: cannot save " + file.substr(folder_.size() + 1) + " (" + error +
                            "); the old value stays");
        inBatch_.clear();
    }
    ~ServicesSystem() override {
        if (batchDepth_ > 0) {
            batchDepth_ = 1;
            endBatch();
        }
    }

    std::string load(const std::string& name) const {
        if (!media::isPlainFileName(name) || folder_.empty()) return "empty";
        if (auto it = inBatch_.find(name); it != inBatch_.end()) return it->second;
        auto text = media::readWholeFile(path(name));
        return text ? *text : "empty";
    }

    const std::string& folder() const { return folder_; }

    void analyticsInit(const std::string& key) {
        // The key is a secret of the edition: it is kept, never logged or shown.
        key_ = key;
        started_ = !key.empty();
    }

    void logEvent(const std::string& text) {
        if (!folder_.empty()) {
            long long ms = std::llround(engine_.now());
            std::string line = std::to_string(ms) + "\t" + text + "\n";
            if (!media::appendToFile(path("analytics.log"), line) && !reportedLogFailure_) {
                reportedLogFailure_ = true;
                engine_.console("analytics: cannot write analytics.log in " + folder_);
            }
        }
        engine_.emitEvent("analytics " + text);
    }

    bool started() const { return started_; }

private:
    std::string path(const std::string& name) const { return folder_ + "/" + name; }

    Engine& engine_;
    std::string folder_;
    // Saves of a batch: written to their temp files, made durable together
    // when the batch ends; read back from here meanwhile.
    int batchDepth_ = 0;
    media::AtomicBatch batch_;
    std::unordered_map<std::string, std::string> inBatch_;
    std::string key_;
    bool started_ = false;
    bool reportedLogFailure_ = false;
};

}  // namespace

std::unique_ptr<Subsystem> makeServicesSystem(Engine& engine) {
    return std::make_unique<ServicesSystem>(engine);
}

bool Storage::save(const std::string& name, const std::string& value) {
    return ServicesSystem::of(engine_).save(name, value);
}
std::string Storage::load(const std::string& name) const { return ServicesSystem::of(engine_).load(name); }
void Storage::beginBatch() { ServicesSystem::of(engine_).beginBatch(); }
void Storage::endBatch() { ServicesSystem::of(engine_).endBatch(); }
const std::string& Storage::folder() const { return ServicesSystem::of(engine_).folder(); }

void Analytics::init(const std::string& key) { ServicesSystem::of(engine_).analyticsInit(key); }
void Analytics::logEvent(const std::string& text) { ServicesSystem::of(engine_).logEvent(text); }
bool Analytics::started() const { return ServicesSystem::of(engine_).started(); }

}  // namespace engine
