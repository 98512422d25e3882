#include "png_write.h"

#include <SDL.h>
#include <png.h>

#include <vector>

namespace engine {

namespace {

struct PngErrorText {
    std::string* text;
};
[[noreturn]] void onError(png_structp png, png_const_charp message) {
    *static_cast<PngErrorText*>(png_get_error_ptr(png))->text = message ? message : "cannot encode";
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}
void onWrite(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void onFlush(png_structp) {}

// The libpng part. Plain locals only: libpng's errors jump back into this frame.
bool encode(std::string* out, SDL_Surface* s, std::vector<png_byte>& row, std::string& error) {
    PngErrorText text{&error};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &text, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, onWrite, onFlush);
    // Measured on the game's screens: zlib's fastest level on the rows'
    // differences from the row above encodes in a third of the default's
    // time, and smaller than run-length matching.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, png_uint_32(s->w), png_uint_32(s->h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const SDL_PixelFormat* fmt = s->format;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = src[x];
            row[size_t(x) * 3 + 0] = png_byte((p & fmt->Rmask) >> fmt->Rshift);
            row[size_t(x) * 3 + 1] = png_byte((p & fmt->Gmask) >> fmt->Gshift);
            row[size_t(x) * 3 + 2] = png_byte((p & fmt->Bmask) >> fmt->Bshift);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool encodePngFast(SDL_Surface* surface, std::string& out, std::string& error) {
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->BitsPerPixel < 24) {
        error = "not a 32-bit picture";
        return false;
    }
    out.clear();
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    std::vector<png_byte> row(size_t(surface->w) * 3);
    const bool ok = encode(&out, surface, row, error);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return ok;
}

}  // namespace engine
