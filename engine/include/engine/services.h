// Storage, analytics and device information.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"

namespace engine {

// What is stored under a name: its text, nothing at all, or something that
// cannot be read (`reason` says why: permissions, a folder, a FIFO, ...).
struct StoredText {
    enum class State { Stored, Missing, Unreadable } state = State::Missing;
    std::string text;
    std::string reason;
};

// One text per fixed file name, in the data folder. Writes are atomic: a temp
// file in the same folder, fsync, rename; a crash mid-write keeps the old value.
class Storage {
public:
    explicit Storage(Engine& engine) : engine_(engine) {}
    // Rejects names with a path separator or "..", reporting on the console.
    // A failed write is reported and leaves the old value; returns false.
    bool save(const std::string& name, const std::string& value);
    // The stored text, or "empty" when nothing (or nothing readable) is stored.
    std::string load(const std::string& name) const;
    // The stored text, telling a missing entry from one that cannot be read.
    // Never blocks: a FIFO or a device under the name is unreadable.
    StoredText read(const std::string& name) const;
    // Saves between these are made durable together when the outermost batch
    // ends (about half the syncs of single saves): each is reported and
    // loads back at once, and each stays atomic. A save whose final step
    // fails then is reported on the console and keeps its old value.
    void beginBatch();
    void endBatch();
    const std::string& folder() const;
    // The entries the dump shows, by name (none until this is called). A
    // link is followed only to another of these entries in the data folder.
    void showInDump(std::vector<std::string> names);

private:
    Engine& engine_;
};

// Analytics: one line per event (time, text) appended to a file in the data
// folder. The key is never logged or shown; an empty key changes nothing.
class Analytics {
public:
    explicit Analytics(Engine& engine) : engine_(engine) {}
    void init(const std::string& key);
    void logEvent(const std::string& text);
    bool started() const;

private:
    Engine& engine_;
};

enum class AppStore { None, Apple, Google };

struct DeviceInfo {
    std::string language = "en";  // bare code: "es", "en"
    std::string model = "Desktop";
    int pixelWidth = 1024;   // screen's short side in portrait terms
    int pixelHeight = 768;   // screen's long side
    AppStore store = AppStore::None;
};

// Turns a locale ("es_ES.UTF-8", "es-MX", "C") into a bare language code.
std::string languageFromLocale(const std::string& locale);

}  // namespace engine
