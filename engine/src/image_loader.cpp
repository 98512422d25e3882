// PNG headers, the PNG decoder for the worker threads, and the loader with its
// bounded cache. See image_loader.h.
#include "image_loader.h"

#include <png.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <system_error>

namespace engine {

namespace {

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

struct File {
    std::FILE* f = nullptr;
    explicit File(const std::string& path) : f(std::fopen(path.c_str(), "rb")) {}
    ~File() {
        if (f) std::fclose(f);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
};

// libpng reports errors by calling back and jumping out of the decode.
struct PngErrors {
    std::string* message;
};
[[noreturn]] void pngError(png_structp png, png_const_charp message) {
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    *errors->message = message ? message : "damaged data";
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}  // warnings change no pixel

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

}  // namespace

void runInBackground() {
    // Linux keeps a nice value per thread.
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 10);
}

PixelBuffer::PixelBuffer(size_t bytes) : size_(bytes) {
    if (bytes == 0) return;
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<std::uint8_t*>(p);
}

PixelBuffer::~PixelBuffer() {
    if (data_) munmap(data_, size_);
}

HeaderResult readPngHeader(const std::string& path, PngHeader& out) {
    out = PngHeader{};
    File file(path);
    if (!file.f) return errno == ENOENT || errno == ENOTDIR ? HeaderResult::Missing : HeaderResult::NotPng;
    struct stat st {};
    if (fstat(fileno(file.f), &st) != 0 || !S_ISREG(st.st_mode)) return HeaderResult::NotPng;
    out.fileSize = st.st_size;
    out.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    out.inode = std::int64_t(st.st_ino);

    static const unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    unsigned char head[8 + 8 + 13 + 4];  // signature, IHDR length and type, IHDR data, CRC
    if (std::fread(head, 1, sizeof head, file.f) != sizeof head) return HeaderResult::NotPng;
    if (std::memcmp(head, kSignature, 8) != 0) return HeaderResult::NotPng;
    if (bigEndian32(head + 8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0) return HeaderResult::NotPng;
    const unsigned char* ihdr = head + 16;
    const std::uint32_t w = bigEndian32(ihdr), h = bigEndian32(ihdr + 4);
    const int depth = ihdr[8], colour = ihdr[9], compression = ihdr[10], filter = ihdr[11], interlace = ihdr[12];
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return HeaderResult::NotPng;
    out.width = int(w);
    out.height = int(h);
    if (w > std::uint32_t(kMaxPictureSide) || h > std::uint32_t(kMaxPictureSide)) return HeaderResult::TooLarge;
    out.channels = colour == 6 ? 4 : colour == 2 ? 3 : 0;
    out.fastPath = depth == 8 && out.channels > 0 && compression == 0 && filter == 0 && interlace == 0;
    // The chunks before the pixel data: an RGB picture with a transparent
    // colour gets a colour key from SDL_image, so it is left to SDL_image;
    // the first pixel data chunk's checksum tells a rewritten file apart.
    while (out.fastPath) {
        unsigned char chunk[8];
        if (std::fread(chunk, 1, 8, file.f) != 8) {
            out.fastPath = false;
            break;
        }
        const std::uint32_t length = bigEndian32(chunk);
        if (colour == 2 && std::memcmp(chunk + 4, "tRNS", 4) == 0) {
            out.fastPath = false;
            break;
        }
        if (std::fseek(file.f, long(length), SEEK_CUR) != 0) {
            out.fastPath = false;
            break;
        }
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0) {
            unsigned char crc[4];
            if (std::fread(crc, 1, 4, file.f) != 4) out.fastPath = false;
            out.firstDataCrc = bigEndian32(crc);
            break;
        }
        if (std::fseek(file.f, 4, SEEK_CUR) != 0) out.fastPath = false;
    }
    return HeaderResult::Ok;
}

namespace {
// The libpng part of a decode. Plain locals only: libpng's errors jump back
// into this frame.
bool readRows(std::FILE* file, const PngHeader& expected, std::uint8_t* pixels, size_t pitch, std::string& error,
              const std::atomic<bool>* stop, bool withAlpha) {
    PngErrors errors{&error};
    PngReader r;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, pngError, pngWarning);
    if (r.png) r.info = png_create_info_struct(r.png);
    if (!r.png || !r.info) {
        error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_init_io(r.png, file);
    png_read_info(r.png, r.info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(r.png, r.info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    const int channels = colour == PNG_COLOR_TYPE_RGBA ? 4 : colour == PNG_COLOR_TYPE_RGB ? 3 : 0;
    if (withAlpha && channels == 3) {
        png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(r.png, r.info);
    }
    if (int(w) != expected.width || int(h) != expected.height || depth != 8 || channels != expected.channels ||
        interlace != PNG_INTERLACE_NONE || png_get_valid(r.png, r.info, PNG_INFO_tRNS) ||
        png_get_rowbytes(r.png, r.info) != pitch) {
        error = "the file changed while it was read";
        return false;
    }
    // The same rows SDL_image reads: no transformation applies to 8-bit RGB(A).
    for (int y = 0; y < expected.height; ++y) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            error = "stopped";
            return false;
        }
        png_read_row(r.png, pixels + size_t(y) * pitch, nullptr);
    }
    return true;
}
}  // namespace

std::shared_ptr<const DecodedImage> decodePng(const std::string& path, const PngHeader& expected, std::string& error,
                                              const std::atomic<bool>* stop, bool withAlpha) {
    std::shared_ptr<DecodedImage> image;
    try {
        image = std::make_shared<DecodedImage>(expected.width, expected.height, withAlpha ? 4 : expected.channels);
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        return nullptr;
    }
    File file(path);
    if (!file.f) {
        error = "cannot open the file";
        return nullptr;
    }
    if (!readRows(file.f, expected, image->pixels.data(), image->pitch(), error, stop, withAlpha)) return nullptr;
    return image;
}

// ---------------------------------------------------------------------------

struct ImageLoader::Job {
    std::string path;
    PngHeader header;
    // Guarded by the loader's mutex.
    enum class State { Queued, Running, Done } state = State::Queued;
    bool queued = false;  // handed to the workers
    std::shared_ptr<const DecodedImage> result;
    std::string error;
};

ImageLoader::ImageLoader(size_t cacheBytes, bool withAlpha, bool background)
    : cacheBytes_(cacheBytes), withAlpha_(withAlpha), background_(background) {}

bool ImageLoader::ready(const std::shared_ptr<Job>& job) const {
    if (!job) return true;
    std::lock_guard<std::mutex> lock(mutex_);
    return job->state == Job::State::Done;
}

ImageLoader::~ImageLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    workReady_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void ImageLoader::startWorkers() {
    const unsigned cores = std::thread::hardware_concurrency();
    // Few workers: a level's pictures decode in the background of its entry,
    // and more of them contend with the frame thread for the memory bus and
    // the caches (with eight, the first entry's creation frame took twice as
    // long as the same frame with nothing decoding).
    const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
    try {
        for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { workerLoop(); });
    } catch (const std::system_error&) {
        // No (more) threads: wait() decodes what no worker takes.
    }
}

std::shared_ptr<ImageLoader::Job> ImageLoader::request(const std::string& path, const PngHeader& header,
                                                       bool decodeNow) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = cache_.find(path);
    if (found != cache_.end()) {
        const PngHeader& had = found->second.job->header;
        if (had.fileSize == header.fileSize && had.modifiedNs == header.modifiedNs && had.inode == header.inode &&
            had.firstDataCrc == header.firstDataCrc && had.width == header.width && had.height == header.height &&
            had.channels == header.channels) {
            lru_.splice(lru_.begin(), lru_, found->second.lru);
            if (decodeNow) enqueue(found->second.job);
            return found->second.job;
        }
        forget(path);  // the file changed on disk
    }
    auto job = std::make_shared<Job>();
    job->path = path;
    job->header = header;
    if (decodeNow) {
        remember(job);
        enqueue(job);
    }
    return job;
}

void ImageLoader::remember(const std::shared_ptr<Job>& job) {
    auto found = cache_.find(job->path);
    if (found != cache_.end()) {
        if (found->second.job == job) return;
        forget(job->path);
    }
    const PngHeader& header = job->header;
    const size_t bytes = size_t(header.width) * size_t(header.height) * size_t(withAlpha_ ? 4 : header.channels);
    if (bytes > cacheBytes_) return;
    lru_.push_front(job->path);
    cache_[job->path] = Entry{job, bytes, lru_.begin()};
    bytes_ += bytes;
    trim();
}

void ImageLoader::enqueue(const std::shared_ptr<Job>& job) {
    if (job->queued || job->state != Job::State::Queued) return;
    job->queued = true;
    queue_.push_back(job);
    if (workers_.empty()) startWorkers();
    workReady_.notify_one();
}

void ImageLoader::prefetch(const std::shared_ptr<Job>& job) {
    if (!job) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (job->queued || job->state != Job::State::Queued) return;
    remember(job);
    enqueue(job);
}

void ImageLoader::dropPixels(const std::shared_ptr<Job>& job) {
    if (!job) return;
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = cache_.find(job->path);
    if (found != cache_.end() && found->second.job == job) forget(job->path);
}

std::shared_ptr<const DecodedImage> ImageLoader::wait(const std::shared_ptr<Job>& job, std::string& error) {
    if (!job) {
        error = "no picture";
        return nullptr;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (job->state == Job::State::Queued) {
        job->state = Job::State::Running;  // the workers skip it now
        lock.unlock();
        run(*job);
        lock.lock();
    } else {
        jobDone_.wait(lock, [&] { return job->state == Job::State::Done; });
    }
    if (!job->result) {
        error = job->error;
        auto found = cache_.find(job->path);
        if (found != cache_.end() && found->second.job == job) forget(job->path);
    }
    return job->result;
}

void ImageLoader::workerLoop() {
    if (background_) runInBackground();
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            workReady_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            // Taken by a waiting caller, or wanted by nobody any more (the
            // only reference left is ours: no texture and no cache entry).
            if (job->state != Job::State::Queued || job.use_count() == 1) continue;
            job->state = Job::State::Running;
        }
        run(*job);
    }
}

void ImageLoader::run(Job& job) {
    std::string error;
    std::shared_ptr<const DecodedImage> image = decodePng(job.path, job.header, error, &stopping_, withAlpha_);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job.result = std::move(image);
        job.error = std::move(error);
        job.state = Job::State::Done;
    }
    ++decodes_;
    jobDone_.notify_all();
}

void ImageLoader::forget(const std::string& path) {
    auto found = cache_.find(path);
    if (found == cache_.end()) return;
    bytes_ -= found->second.bytes;
    lru_.erase(found->second.lru);
    cache_.erase(found);
}

void ImageLoader::trim() {
    while (bytes_ > cacheBytes_ && !lru_.empty()) {
        const std::string oldest = lru_.back();
        forget(oldest);
    }
}

size_t ImageLoader::cachedBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

size_t ImageLoader::cachedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cache_.size();
}

}  // namespace engine
