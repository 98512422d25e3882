#include "fixtures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <lame/lame.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fixtures {

TempDir::TempDir() {
    char tmpl[] = "/tmp/engine_media_XXXXXX";
    char* p = mkdtemp(tmpl);
    path_ = p ? p : "/tmp";
}

TempDir::~TempDir() {
    std::error_code ec;
    if (path_ != "/tmp") std::filesystem::remove_all(path_, ec);
}

bool writeMp3(const std::string& path, long samples, int rate) {
    lame_global_flags* gf = lame_init();
    if (!gf) return false;
    lame_set_in_samplerate(gf, rate);
    lame_set_out_samplerate(gf, rate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, 64);  // the Info tag (exact length) needs 64 kbps or more
    lame_set_bWriteVbrTag(gf, 1);
    lame_set_quality(gf, 7);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        return false;
    }
    FILE* out = std::fopen(path.c_str(), "w+b");
    if (!out) {
        lame_close(gf);
        return false;
    }
    std::vector<short> pcm(4096);
    std::vector<unsigned char> mp3(1 << 16);
    long done = 0;
    while (done < samples) {
        int n = static_cast<int>(std::min<long>(pcm.size(), samples - done));
        for (int i = 0; i < n; ++i)
            pcm[i] = static_cast<short>(800 * std::sin(2 * M_PI * 440.0 * (done + i) / rate));
        int bytes = lame_encode_buffer(gf, pcm.data(), pcm.data(), n, mp3.data(), static_cast<int>(mp3.size()));
        if (bytes < 0) break;
        std::fwrite(mp3.data(), 1, bytes, out);
        done += n;
    }
    int bytes = lame_encode_flush(gf, mp3.data(), static_cast<int>(mp3.size()));
    if (bytes > 0) std::fwrite(mp3.data(), 1, bytes, out);
    lame_mp3_tags_fid(gf, out);
    std::fclose(out);
    lame_close(gf);
    return done == samples;
}

bool writeMp3Ms(const std::string& path, double ms, int rate) {
    return writeMp3(path, std::lround(ms * rate / 1000.0), rate);
}

bool writePng(const std::string& path, int w, int h, const std::function<std::uint32_t(int, int)>& colourAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return false;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = colourAt(x, y);
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

std::uint32_t pixelOf(const std::string& png, int x, int y) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return 0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return 0;
    std::uint32_t v = 0;
    if (x >= 0 && y >= 0 && x < s->w && y < s->h)
        v = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
    SDL_FreeSurface(s);
    return v;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace fixtures
