// Small file helpers for the save folder: atomic replacement of a file,
// whole-file reads that tell "missing" from "unreadable", and folder creation.
#pragma once

#include <functional>
#include <optional>
#include <string>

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
