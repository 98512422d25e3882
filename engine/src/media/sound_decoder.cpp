// MP3 decoding with libmpg123 and the decoder's workers and cache. See
// sound_decoder.h.
#include "media/sound_decoder.h"

#include <mpg123.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

namespace engine::media {

namespace {

bool fileIdentity(const std::string& path, DecodedSound& s) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    s.fileSize = st.st_size;
    s.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.inode = std::int64_t(st.st_ino);
    return true;
}

struct Mpg123 {
    mpg123_handle* h = nullptr;
    bool open = false;
    ~Mpg123() {
        if (open) mpg123_close(h);
        if (h) mpg123_delete(h);
    }
};

}  // namespace

bool decodeMp3(const std::string& path, const PcmFormat& format, DecodedSound& out, const std::atomic<bool>* stop) {
#if MPG123_API_VERSION < 46
    static const bool initialised = mpg123_init() == MPG123_OK;
    if (!initialised) {
        out.error = "no MP3 decoder";
        return false;
    }
#endif
    const int channels = std::clamp(format.channels, 1, 2);
    int err = MPG123_OK;
    Mpg123 m;
    m.h = mpg123_new(nullptr, &err);
    if (!m.h) {
        out.error = "no MP3 decoder";
        return false;
    }
    // Gapless: the encoder's delay and padding are not played, as the
    // headless clock does not count them.
    mpg123_param(m.h, MPG123_ADD_FLAGS,
                 MPG123_GAPLESS | MPG123_QUIET | (channels == 2 ? MPG123_FORCE_STEREO : MPG123_FORCE_MONO), 0.0);
    mpg123_format_none(m.h);
    const int encoding = format.floats ? MPG123_ENC_FLOAT_32 : MPG123_ENC_SIGNED_16;
    mpg123_format(m.h, format.rate, channels == 2 ? MPG123_STEREO : MPG123_MONO, encoding);
    if (mpg123_open(m.h, path.c_str()) != MPG123_OK) {
        out.error = "cannot open the file";
        return false;
    }
    m.open = true;
    long rate = 0;
    int gotChannels = 0, gotEncoding = 0;
    if (mpg123_getformat(m.h, &rate, &gotChannels, &gotEncoding) != MPG123_OK || rate != format.rate ||
        gotChannels != channels || gotEncoding != encoding) {
        out.error = "not an MP3 this decoder can play at the device's rate";
        return false;
    }
    const size_t frameBytes = PcmFormat{format.rate, channels, format.floats}.frameBytes();
    off_t expected = mpg123_scan(m.h) == MPG123_OK ? mpg123_length(m.h) : -1;
    size_t capacity = (expected > 0 ? size_t(expected) : size_t(rate) * 10) * frameBytes + 64 * 1024;
    try {
        PixelBuffer buffer(capacity);
        size_t used = 0;
        for (;;) {
            if (stop && stop->load(std::memory_order_relaxed)) {
                out.error = "stopped";
                return false;
            }
            if (used == capacity) {
                // Longer than its header said: grow (untouched pages cost nothing).
                PixelBuffer bigger(capacity * 2);
                std::memcpy(bigger.data(), buffer.data(), used);
                buffer = std::move(bigger);
                capacity *= 2;
            }
            size_t got = 0;
            const int r = mpg123_read(m.h, buffer.data() + used, std::min<size_t>(capacity - used, 64 * 1024), &got);
            used += got;
            if (r == MPG123_DONE) break;
            if (r == MPG123_NEW_FORMAT) continue;
            if (r != MPG123_OK) {
                out.error = std::string("damaged data (") + mpg123_plain_strerror(r) + ")";
                return false;
            }
        }
        used -= used % frameBytes;
        out.samples = std::move(buffer);
        out.bytes = used;
        out.durationMs = 1000.0 * double(used / frameBytes) / double(rate);
    } catch (const std::bad_alloc&) {
        out.error = "out of memory";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------

SoundDecoder::SoundDecoder(PcmFormat format, size_t idleBytes, unsigned workers)
    : format_(format), idleBytes_(idleBytes), workerCount_(std::max(1u, workers)) {}

SoundDecoder::~SoundDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    workReady_.notify_all();
    for (std::thread& t : workers_) t.join();
}

std::shared_ptr<DecodedSound> SoundDecoder::request(const std::string& path) {
    auto sound = std::make_shared<DecodedSound>();
    sound->path = path;
    if (!fileIdentity(path, *sound)) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = cache_.find(path);
    if (found != cache_.end()) {
        const DecodedSound& had = *found->second.sound;
        if (had.fileSize == sound->fileSize && had.modifiedNs == sound->modifiedNs && had.inode == sound->inode) {
            lru_.splice(lru_.begin(), lru_, found->second.lru);
            return found->second.sound;
        }
        lru_.erase(found->second.lru);  // the file changed on disk
        cache_.erase(found);
    }
    lru_.push_front(path);
    cache_[path] = Entry{sound, lru_.begin()};
    queue_.push_back(sound);
    if (workers_.empty()) {
        try {
            for (unsigned i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { workerLoop(); });
        } catch (const std::system_error&) {
            // No (more) threads: wait() decodes what no worker takes.
        }
    }
    workReady_.notify_one();
    trimLocked();
    return sound;
}

bool SoundDecoder::ready(const std::shared_ptr<DecodedSound>& sound) const {
    if (!sound) return true;
    std::lock_guard<std::mutex> lock(mutex_);
    return sound->state == DecodedSound::State::Done;
}

bool SoundDecoder::wait(const std::shared_ptr<DecodedSound>& sound) {
    if (!sound) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    if (sound->state == DecodedSound::State::Queued) {
        sound->state = DecodedSound::State::Running;
        queue_.erase(std::remove(queue_.begin(), queue_.end(), sound), queue_.end());
        lock.unlock();
        run(*sound);
        lock.lock();
    } else {
        done_.wait(lock, [&] { return sound->state == DecodedSound::State::Done; });
    }
    if (!sound->error.empty()) {
        auto found = cache_.find(sound->path);
        if (found != cache_.end() && found->second.sound == sound) {
            lru_.erase(found->second.lru);
            cache_.erase(found);
        }
        return false;
    }
    return true;
}

void SoundDecoder::workerLoop() {
    runInBackground();
    for (;;) {
        std::shared_ptr<DecodedSound> sound;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            workReady_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            sound = std::move(queue_.front());
            queue_.pop_front();
            // Taken by a waiting caller, or wanted by nobody any more.
            if (sound->state != DecodedSound::State::Queued || sound.use_count() == 1) continue;
            sound->state = DecodedSound::State::Running;
        }
        run(*sound, &sound);
    }
}

void SoundDecoder::run(DecodedSound& sound, std::shared_ptr<DecodedSound>* workerRef) {
    // Only this thread touches the samples until the state says done.
    DecodedSound result;
    decodeMp3(sound.path, format_, result, &stopping_);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sound.samples = std::move(result.samples);
        sound.bytes = result.bytes;
        sound.durationMs = result.durationMs;
        sound.error = std::move(result.error);
        sound.state = DecodedSound::State::Done;
        ++decodes_;
        // A worker lets go under the lock, so that who holds a sound (and so
        // whether it is idle) only changes under it or on the frame loop.
        if (workerRef) workerRef->reset();
    }
    done_.notify_all();
}

void SoundDecoder::trim() {
    std::lock_guard<std::mutex> lock(mutex_);
    trimLocked();
}

void SoundDecoder::trimLocked() {
    // Held by the cache alone (and not being decoded): idle.
    auto idle = [](const Entry& e) {
        return e.sound.use_count() == 1 && e.sound->state == DecodedSound::State::Done;
    };
    size_t idleTotal = 0;
    for (const auto& [path, e] : cache_)
        if (idle(e)) idleTotal += e.sound->bytes;
    for (auto it = lru_.end(); idleTotal > idleBytes_ && it != lru_.begin();) {
        --it;
        auto found = cache_.find(*it);
        if (!idle(found->second)) continue;
        idleTotal -= found->second.sound->bytes;
        cache_.erase(found);
        it = lru_.erase(it);
    }
}

size_t SoundDecoder::heldBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const auto& [path, e] : cache_)
        if (e.sound.use_count() > 1 && e.sound->state == DecodedSound::State::Done) n += e.sound->bytes;
    return n;
}

size_t SoundDecoder::idleBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const auto& [path, e] : cache_)
        if (e.sound.use_count() == 1 && e.sound->state == DecodedSound::State::Done) n += e.sound->bytes;
    return n;
}

size_t SoundDecoder::cachedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cache_.size();
}

}  // namespace engine::media
