// Small file helpers for the save folder: atomic replacement of a file,
// whole-file reads that tell "missing" from "unreadable", and folder creation.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::media {

// A store name is one plain file name: not empty, no '/', no '\\', no "..".
bool isPlainFileName(const std::string& name);

// Creates the folder and its parents (like mkdir -p). True when it exists afterwards.
bool makeFolders(const std::string& folder, std::string* error = nullptr);

// Replaces `path` with `data` atomically: writes a temp file in the same
// folder, flushes and fsyncs it, renames it over the old file, then syncs the
// folder. The old file is never removed before the rename, so a crash at any
// point leaves either the old or the new contents. On failure the temp file is
// removed and `error` says why.
bool writeFileAtomic(const std::string& path, const std::string& data, std::string* error = nullptr);

// Several atomic replacements made durable together. Each temp file is
// written at once; commit syncs them all (their write-back started side by
// side), renames each over its file, then syncs each folder once. A crash at
// any point leaves every file with its old or its new contents, as with
// writeFileAtomic, for about one sync per file instead of two.
class AtomicBatch {
public:
    AtomicBatch() = default;
    ~AtomicBatch();  // temp files of a batch never committed are removed
    AtomicBatch(const AtomicBatch&) = delete;
    AtomicBatch& operator=(const AtomicBatch&) = delete;
    // Writes the temp file for `path`; a later add of the same path replaces
    // it. False (and `error`) when it cannot be written or `path` is a folder.
    bool add(const std::string& path, const std::string& data, std::string* error = nullptr);
    // Makes every added file durable; returns those that failed, with why
    // (each keeps its old contents). The batch is empty afterwards.
    std::vector<std::pair<std::string, std::string>> commit();
    bool empty() const { return items_.empty(); }

private:
    struct Item {
        std::string path, temp;
        int fd = -1;
    };
    std::vector<Item> items_;
};

// The temp file writeFileAtomic uses for `path` (a hidden name next to it).
std::string tempPathFor(const std::string& path);

// Test hook: runs after the temp file is written and synced, just before the
// rename. Tests use it to simulate a crash (the process dies there).
void setBeforeRenameHook(std::function<void(const std::string& tempPath)> hook);

// The whole file, or nothing when it is missing, is not a regular file, or
// cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// Appends one chunk to a file, creating it. False on failure.
bool appendToFile(const std::string& path, const std::string& data);

}  // namespace engine::media
