// Storage (one text per fixed file name in the data folder, written
// atomically) and analytics (one line per event in analytics.log).
#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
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
        StoredText t = read(name);
        return t.state == StoredText::State::Stored ? std::move(t.text) : "empty";
    }

    StoredText read(const std::string& name) const {
        StoredText out;
        if (!media::isPlainFileName(name) || folder_.empty()) return out;
        if (auto it = inBatch_.find(name); it != inBatch_.end()) {  // saved in the batch still open
            out.state = StoredText::State::Stored;
            out.text = it->second;
            return out;
        }
        media::FileRead r = media::readRegularFile(path(name));
        out.text = std::move(r.text);
        out.reason = std::move(r.reason);
        if (r.kind == media::FileRead::Kind::Read) out.state = StoredText::State::Stored;
        if (r.kind == media::FileRead::Kind::Unreadable) out.state = StoredText::State::Unreadable;
        return out;
    }

    void showInDump(std::vector<std::string> names) { shown_ = std::move(names); }

    // "store": the listed entries that can be read, by name. The dump never
    // shows anything else of the folder (the analytics key, its log), so a
    // link is followed only when it ends on a listed entry of this folder.
    void dumpFields(std::vector<std::pair<std::string, std::string>>& out) const override {
        std::vector<std::string> names = shown_;
        std::sort(names.begin(), names.end());
        std::string json = "{";
        bool first = true;
        for (const std::string& name : names) {
            if (!mayShow(name)) continue;
            StoredText t = read(name);
            if (t.state != StoredText::State::Stored) continue;
            json += (first ? "" : ",") + jsonString(name) + ":" + jsonString(t.text);
            first = false;
        }
        out.push_back({"store", json + "}"});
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

    bool listed(const std::string& name) const {
        return std::find(shown_.begin(), shown_.end(), name) != shown_.end();
    }

    // A listed entry that is itself a file, or a link (through any number of
    // links) to another listed entry of the same folder; and small, as the
    // game's entries are.
    bool mayShow(const std::string& name) const {
        if (!media::isPlainFileName(name) || folder_.empty() || !listed(name)) return false;
        struct stat st {};
        if (::stat(path(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size >= 65536) return false;
        if (::lstat(path(name).c_str(), &st) != 0) return false;
        if (!S_ISLNK(st.st_mode)) return true;
        char folderReal[PATH_MAX], targetReal[PATH_MAX];
        if (!::realpath(folder_.c_str(), folderReal) || !::realpath(path(name).c_str(), targetReal)) return false;
        const std::string target = targetReal, inside = std::string(folderReal) + "/";
        if (target.compare(0, inside.size(), inside) != 0) return false;
        const std::string base = target.substr(inside.size());
        return base.find('/') == std::string::npos && listed(base);
    }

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
    std::vector<std::string> shown_;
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
StoredText Storage::read(const std::string& name) const { return ServicesSystem::of(engine_).read(name); }
void Storage::showInDump(std::vector<std::string> names) { ServicesSystem::of(engine_).showInDump(std::move(names)); }
const std::string& Storage::folder() const { return ServicesSystem::of(engine_).folder(); }

void Analytics::init(const std::string& key) { ServicesSystem::of(engine_).analyticsInit(key); }
void Analytics::logEvent(const std::string& text) { ServicesSystem::of(engine_).logEvent(text); }
bool Analytics::started() const { return ServicesSystem::of(engine_).started(); }

}  // namespace engine
