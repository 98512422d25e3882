#include "media/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine::media {

namespace {

std::function<void(const std::string&)>& beforeRenameHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::function<int(const std::string&)>& readFailureHook() {
    static std::function<int(const std::string&)> hook;
    return hook;
}

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string errnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool isPlainFileName(const std::string& name) {
    if (name.empty()) return false;
    if (name.find('/') != std::string::npos) return false;
    if (name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    if (name.find('\0') != std::string::npos) return false;
    return true;
}

bool makeFolders(const std::string& folder, std::string* error) {
    if (folder.empty()) {
        if (error) *error = "no folder given";
        return false;
    }
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        size_t next = folder.find('/', pos + 1);
        partial = folder.substr(0, next);
        pos = next;
        if (partial.empty() || partial == "/") continue;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
            if (error) *error = errnoText("cannot create folder", partial);
            return false;
        }
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (error) *error = "not a folder: " + folder;
        return false;
    }
    return true;
}

std::string tempPathFor(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + base + ".tmp";
}

void setBeforeRenameHook(std::function<void(const std::string&)> hook) {
    beforeRenameHook() = std::move(hook);
}

bool writeFileAtomic(const std::string& path, const std::string& data, std::string* error) {
    AtomicBatch batch;
    if (!batch.add(path, data, error)) return false;
    auto failed = batch.commit();
    if (failed.empty()) return true;
    if (error) *error = failed.front().second;
    return false;
}

AtomicBatch::~AtomicBatch() {
    for (Item& item : items_) {
        if (item.fd >= 0) ::close(item.fd);
        ::unlink(item.temp.c_str());
    }
}

bool AtomicBatch::add(const std::string& path, const std::string& data, std::string* error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        if (error) *error = errnoText("cannot replace", path);
        return false;
    }
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->path != path) continue;
        ::close(it->fd);
        items_.erase(it);  // the same temp file is written again below
        break;
    }
    Item item{path, tempPathFor(path), -1};
    item.fd = ::open(item.temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (item.fd < 0) {
        if (error) *error = errnoText("cannot create", item.temp);
        return false;
    }
    if (!writeAll(item.fd, data)) {
        if (error) *error = errnoText("cannot write", item.temp);
        ::close(item.fd);
        ::unlink(item.temp.c_str());
        return false;
    }
    // Start the write-back now; commit waits for it.
    ::sync_file_range(item.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    items_.push_back(std::move(item));
    return true;
}

std::vector<std::pair<std::string, std::string>> AtomicBatch::commit() {
    std::vector<std::pair<std::string, std::string>> failed;
    std::vector<std::string> folders;
    std::vector<Item> items;
    items.swap(items_);
    // Every temp file durable first (their syncs then share the journal's
    // commits), then each renamed over its file.
    std::vector<std::string> why(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        if (::fsync(item.fd) != 0) why[i] = errnoText("cannot sync", item.temp);
        if (::close(item.fd) != 0 && why[i].empty()) why[i] = errnoText("cannot close", item.temp);
        item.fd = -1;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        if (why[i].empty() && beforeRenameHook()) beforeRenameHook()(item.temp);
        if (why[i].empty() && ::rename(item.temp.c_str(), item.path.c_str()) != 0)
            why[i] = errnoText("cannot replace", item.path);
        if (!why[i].empty()) {
            ::unlink(item.temp.c_str());
            failed.emplace_back(item.path, why[i]);
            continue;
        }
        const std::string folder = folderOf(item.path);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    // Make the renames themselves durable.
    for (const std::string& folder : folders) {
        int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return failed;
}

void setReadFailureHook(std::function<int(const std::string&)> hook) { readFailureHook() = std::move(hook); }

namespace {

FileRead unreadable(std::string reason) {
    FileRead r;
    r.kind = FileRead::Kind::Unreadable;
    r.reason = std::move(reason);
    return r;
}

const char* kindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a FIFO, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
    return "not a regular file";
}

}  // namespace

FileRead readRegularFile(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return FileRead{};
        return unreadable(std::strerror(errno));
    }
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0)
        return unreadable(errno == ENOENT ? "a link to nothing" : std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return unreadable(kindOfFile(st.st_mode));
    if (readFailureHook()) {
        if (int injected = readFailureHook()(path)) return unreadable(std::strerror(injected));
    }
    // Non-blocking, so that a FIFO put in its place since the check cannot
    // hang the game; the kind is checked again on what was opened.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileRead{} : unreadable(std::strerror(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const FileRead r = unreadable(kindOfFile(st.st_mode));
        ::close(fd);
        return r;
    }
    FileRead out;
    out.kind = FileRead::Kind::Read;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const FileRead r = unreadable(std::strerror(errno));
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        out.text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool writeWholeFile(const std::string& path, const std::string& data, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = errnoText("cannot create", path);
        return false;
    }
    if (!writeAll(fd, data)) {
        if (error) *error = errnoText("cannot write", path);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        if (error) *error = errnoText("cannot close", path);
        return false;
    }
    return true;
}

bool appendToFile(const std::string& path, const std::string& data) {
    // Non-blocking: a FIFO in the file's place (with no reader) fails at once
    // instead of hanging the game.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    bool ok = writeAll(fd, data);
    if (::close(fd) != 0) ok = false;
    return ok;
}

}  // namespace engine::media
