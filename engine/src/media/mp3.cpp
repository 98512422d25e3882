#include "media/mp3.h"

#include <mpg123.h>

#include <mutex>

namespace engine::media {

namespace {

bool initLibrary() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
#if MPG123_API_VERSION < 46
        ok = mpg123_init() == MPG123_OK;
#else
        ok = true;  // no global set-up needed any more
#endif
    });
    return ok;
}

}  // namespace

std::optional<double> mp3DurationMs(const std::string& path) {
    if (!initLibrary()) return std::nullopt;
    int err = MPG123_OK;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h) return std::nullopt;
    std::optional<double> result;
    // Gapless: the tag's encoder delay and padding are not counted.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    if (mpg123_open(h, path.c_str()) == MPG123_OK) {
        long rate = 0;
        int channels = 0, encoding = 0;
        if (mpg123_getformat(h, &rate, &channels, &encoding) == MPG123_OK && rate > 0 &&
            mpg123_scan(h) == MPG123_OK) {
            off_t samples = mpg123_length(h);
            if (samples >= 0) result = static_cast<double>(samples) * 1000.0 / static_cast<double>(rate);
        }
        mpg123_close(h);
    }
    mpg123_delete(h);
    return result;
}

}  // namespace engine::media
