// Sound decoding off the frame loop's thread, and a bounded cache of decoded
// sounds shared by the scenes of one engine.
//
// A level asks for about twenty sounds when it is built. Each request only
// looks at the file (stat); worker threads decode the MP3s to the device's
// sample format with libmpg123 (gapless, so a decoded sound is exactly as
// long as the length the headless clock uses). The frame loop joins a sound
// when it is first played: decoded by then in all but the first frames of a
// scene, else it waits for its worker, or decodes it itself when no worker
// has started it yet. So a sound is never missing nor late, and a scene's
// creation costs no decoding.
//
// The cache keeps decoded sounds after the scenes that asked for them are
// gone, so the menu music and the effects every level loads decode once, and
// re-entering a level decodes nothing. Sounds still held by someone are kept
// whatever their size; the idle ones (held by the cache alone) are bounded in
// bytes, least recently asked-for first out. A file changed on disk is
// decoded again.
//
// Decoding here and not with SDL_mixer's loader: that one decodes with the
// audio device locked, which would stall the mixer and the frame loop for as
// long as a decode takes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "image_loader.h"  // PixelBuffer: memory given back to the system when dropped

namespace engine::media {

// Interleaved samples in the machine's byte order: signed 16-bit, or 32-bit
// floats.
struct PcmFormat {
    long rate = 44100;
    int channels = 2;
    bool floats = false;
    size_t frameBytes() const { return size_t(channels) * (floats ? 4 : 2); }
};

// One decode: a file's samples once done. The frame loop may attach its own
// playable handle (a mixer chunk) with a function that frees it; it goes with
// the decode.
struct DecodedSound {
    std::string path;
    std::int64_t fileSize = 0, modifiedNs = 0, inode = 0;
    // Guarded by the decoder's mutex until done, read-only after.
    enum class State { Queued, Running, Done } state = State::Queued;
    PixelBuffer samples;
    size_t bytes = 0;  // bytes of samples decoded
    double durationMs = 0;
    std::string error;  // set when the decode failed

    void* handle = nullptr;  // made on the frame loop's thread only
    bool handleTried = false;
    void (*freeHandle)(void*) = nullptr;
    ~DecodedSound() {
        if (handle && freeHandle) freeHandle(handle);
    }
};

// Decodes an MP3 file to `format` on the calling thread. False (with `error`)
// when it cannot be read. `stop` (may be null) is checked between blocks.
bool decodeMp3(const std::string& path, const PcmFormat& format, DecodedSound& out,
               const std::atomic<bool>* stop = nullptr);

class SoundDecoder {
public:
    // idleBytes: the most decoded bytes kept for sounds nobody holds.
    SoundDecoder(PcmFormat format, size_t idleBytes, unsigned workers = 2);
    // Stops the workers; decodes not started are dropped, running ones give up.
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // The decode of `path`: the cached one when the file is unchanged, else a
    // new one queued for the workers. Never blocks on decoding. Null when the
    // file cannot be looked at.
    std::shared_ptr<DecodedSound> request(const std::string& path);
    // True once the decode is done (succeeded or failed); never blocks.
    bool ready(const std::shared_ptr<DecodedSound>& sound) const;
    // Waits for the decode (or decodes here when no worker has started it).
    // False when it failed; a failed decode is dropped from the cache.
    bool wait(const std::shared_ptr<DecodedSound>& sound);
    // Lets idle sounds over the bound go. Call after letting go of a decode.
    void trim();

    size_t idleBound() const { return idleBytes_; }
    // Decoded bytes in the cache: held by someone, and idle.
    size_t heldBytes() const;
    size_t idleBytes() const;
    size_t cachedCount() const;
    // Decodes run so far (cache misses), for tests and benches.
    long decodes() const { return decodes_.load(); }

private:
    struct Entry {
        std::shared_ptr<DecodedSound> sound;
        std::list<std::string>::iterator lru;
    };
    void workerLoop();
    void run(DecodedSound& sound, std::shared_ptr<DecodedSound>* workerRef = nullptr);
    void trimLocked();

    const PcmFormat format_;
    const size_t idleBytes_;
    const unsigned workerCount_;
    mutable std::mutex mutex_;
    std::condition_variable workReady_, done_;
    std::deque<std::shared_ptr<DecodedSound>> queue_;
    std::vector<std::thread> workers_;
    std::atomic<bool> stopping_{false};
    std::atomic<long> decodes_{0};
    std::unordered_map<std::string, Entry> cache_;
    std::list<std::string> lru_;  // most recently asked-for first
};

}  // namespace engine::media
