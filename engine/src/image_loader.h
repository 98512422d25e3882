// Picture decoding off the frame loop's thread, and a bounded cache of
// decoded pictures shared by the scenes of one engine.
//
// A scene makes its ~30 images in one go. Their sizes are read from the PNG
// header at once (so boxes, grids and the dump are right immediately); the
// pixels are decoded by worker threads, all in parallel, and the frame loop
// joins a picture the first time it needs its pixels (to draw it). The
// workers only produce pixels: textures, the console and every game callback
// stay on the frame loop's thread. A join of a picture no worker has started
// yet decodes it on the joining thread instead of waiting behind the queue.
//
// The cache keeps decoded pictures after their textures are gone, so the
// curtain, the stage and the buttons that every scene loads again decode once.
// It is bounded in bytes (least recently asked-for pictures go first); a
// picture whose file changed on disk (see PngHeader) is decoded again. The
// decoded pixels are the same bytes SDL_image gives for the same file, so
// what is drawn does not change.
//
// Only plain 8-bit RGBA and RGB (no transparent colour key) PNGs, not
// interlaced, take this path; any other file is loaded synchronously by the
// caller with SDL_image as before.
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
#include <utility>
#include <vector>

namespace engine {

// Called first by a decoding worker thread: it yields the processor to the
// frame loop (and to the rest of the system), which never waits on it but
// for a picture or sound it needs at once, and then decodes it itself.
void runInBackground();

// Memory for pixels, mapped from the system and given back to it as soon as
// the picture is dropped. (Buffers made on worker threads and freed on the
// frame loop's would otherwise stay resident in the workers' malloc arenas.)
class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(size_t bytes);  // throws std::bad_alloc
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;
    PixelBuffer(PixelBuffer&& o) noexcept : data_(o.data_), size_(o.size_) { o.data_ = nullptr, o.size_ = 0; }
    PixelBuffer& operator=(PixelBuffer&& o) noexcept {
        std::swap(data_, o.data_);
        std::swap(size_, o.size_);
        return *this;
    }
    std::uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

private:
    std::uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

// A decoded picture: rows packed top to bottom, 4 bytes a pixel (R, G, B, A)
// or 3 (R, G, B), byte order as in the file.
struct DecodedImage {
    int width = 0, height = 0;
    int channels = 4;
    PixelBuffer pixels;
    size_t pitch() const { return size_t(width) * size_t(channels); }
    DecodedImage(int w, int h, int c) : width(w), height(h), channels(c), pixels(pitch() * size_t(h)) {}
};

// What a PNG file's header says.
struct PngHeader {
    int width = 0, height = 0;
    int channels = 0;       // 4 (RGBA) or 3 (RGB) on the fast path
    bool fastPath = false;  // false: a PNG this decoder leaves to SDL_image
    // What tells one version of the file from another: a file rewritten
    // within one tick of the file system's clock, with the same size and the
    // same first block of pixel data, passes for the old one.
    std::int64_t fileSize = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t inode = 0;
    std::uint32_t firstDataCrc = 0;
};

// The largest picture side the engine decodes (well above the pack's largest,
// 2048): a bigger one is refused by its header, before any pixel is decoded.
inline constexpr int kMaxPictureSide = 4096;

enum class HeaderResult { Ok, Missing, NotPng, TooLarge };
// Reads the signature and the chunks before the pixel data (a few hundred
// bytes). Missing: nothing has that name; NotPng: it cannot be opened, has no
// PNG signature or a damaged header (the caller hands it to SDL_image, which
// says why); TooLarge: a PNG wider or taller than kMaxPictureSide (its size is
// in `out`).
HeaderResult readPngHeader(const std::string& path, PngHeader& out);

// Decodes a fast-path PNG on the calling thread; the header must still match
// the file. Returns null and sets `error` when the data is damaged. `stop`
// (may be null) is checked between rows: set, the decode gives up.
// `withAlpha`: an RGB file comes out RGBA, opaque (what a texture takes as is).
std::shared_ptr<const DecodedImage> decodePng(const std::string& path, const PngHeader& expected, std::string& error,
                                              const std::atomic<bool>* stop = nullptr, bool withAlpha = false);

class ImageLoader {
public:
    struct Job;

    // cacheBytes: the most decoded pixels kept for pictures nobody asked for
    // again yet (pictures in use hold their own pixels besides).
    // withAlpha: every picture comes out RGBA (see decodePng). background:
    // the workers run in the background (see runInBackground), as when a
    // frame loop paced by the clock must not lose the processor to them.
    explicit ImageLoader(size_t cacheBytes, bool withAlpha = false, bool background = false);
    // Stops the workers; decodes not started are dropped, running ones give up.
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    // A decode of the fast-path PNG at `path` (header from readPngHeader):
    // the cached one when the file is unchanged, else a new one, queued for
    // the workers when `decodeNow` (else it waits for prefetch or wait).
    // Never blocks on decoding.
    std::shared_ptr<Job> request(const std::string& path, const PngHeader& header, bool decodeNow = true);
    // True once the job's decode is over (never blocks).
    bool ready(const std::shared_ptr<Job>& job) const;
    // Queues a job made without decodeNow for the workers (once).
    void prefetch(const std::shared_ptr<Job>& job);
    // The job's pixels are in a texture now: the cache lets go of them.
    void dropPixels(const std::shared_ptr<Job>& job);
    // The pixels of a job, waiting for a worker (or decoding here when none
    // has started it). Null, with `error` set, when the file is damaged; a
    // damaged picture is also dropped from the cache. Call from one thread.
    std::shared_ptr<const DecodedImage> wait(const std::shared_ptr<Job>& job, std::string& error);

    // Bytes held by the cache (finished and promised pictures). For tests.
    size_t cachedBytes() const;
    size_t cachedCount() const;
    // Decodes run so far.
    long decodes() const { return decodes_.load(); }

private:
    struct Entry {
        std::shared_ptr<Job> job;
        size_t bytes = 0;
        std::list<std::string>::iterator lru;
    };
    void startWorkers();
    void workerLoop();
    void run(Job& job);  // decodes and publishes; called with mutex_ unlocked
    void forget(const std::string& path);  // with mutex_ held
    void trim();                           // with mutex_ held
    void enqueue(const std::shared_ptr<Job>& job);   // with mutex_ held
    void remember(const std::shared_ptr<Job>& job);  // into the cache; with mutex_ held

    const size_t cacheBytes_;
    const bool withAlpha_;
    const bool background_;
    mutable std::mutex mutex_;
    std::condition_variable workReady_, jobDone_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::thread> workers_;
    std::atomic<bool> stopping_{false};
    std::atomic<long> decodes_{0};

    std::unordered_map<std::string, Entry> cache_;
    std::list<std::string> lru_;  // most recently asked-for first
    size_t bytes_ = 0;
};

}  // namespace engine
