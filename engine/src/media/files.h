// Small file helpers for the save folder: atomic replacement of a file,
// whole-file reads that tell "missing" from "unreadable", and folder creation.
#pragma once

#include <functional>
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

// What reading a whole file found. Missing: nothing at all has that name.
// Unreadable: something is there (a file that cannot be read, a folder, a
// FIFO, a device, a link to nothing) and `reason` says what.
struct FileRead {
    enum class Kind { Read, Missing, Unreadable } kind = Kind::Missing;
    std::string text;
    std::string reason;
};

// Reads a regular file whole. Never blocks on a FIFO or a device: the kind of
// file is checked before it is opened, and opened without waiting.
FileRead readRegularFile(const std::string& path);

// Test hook: called before each read of readRegularFile; a non-zero errno it
// returns makes that read fail with that error (as a file whose permissions
// went wrong would, which root cannot otherwise see).
void setReadFailureHook(std::function<int(const std::string& path)> hook);

// Writes `data` to `path` (created or truncated), checking every write and
// the close. False, with `error` saying why, on a full disk or any failure.
bool writeWholeFile(const std::string& path, const std::string& data, std::string* error = nullptr);

// Appends one chunk to a regular file, creating it. False on failure, and at
// once for anything but a regular file (a FIFO never blocks it).
bool appendToFile(const std::string& path, const std::string& data);

}  // namespace engine::media
