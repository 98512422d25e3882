// Small fixture files made by the tests themselves: a fresh folder, MP3
// files of an exact length (LAME with its Info tag, so the length is exact),
// PNG pictures of solid colour blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/engine.h"

namespace fixtures {

// A new empty folder under /tmp, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// An MP3 of `samples` samples (a quiet tone, mono) at `rate`.
bool writeMp3(const std::string& path, long samples, int rate = 44100);
// The same, `ms` long (rounded to whole samples).
bool writeMp3Ms(const std::string& path, double ms, int rate = 44100);

// A PNG of w x h; colourAt gives 0xRRGGBBAA for every pixel.
bool writePng(const std::string& path, int w, int h, const std::function<std::uint32_t(int x, int y)>& colourAt);

// RGBA of one pixel of a PNG (0 when it cannot be read).
std::uint32_t pixelOf(const std::string& png, int x, int y);

// A headless engine's settings: pictures and sounds from `assetDir`, saves in `dataDir`.
inline engine::EngineConfig headless(const std::string& assetDir, const std::string& dataDir) {
    engine::EngineConfig c;
    c.headless = true;
    c.assetDir = assetDir;
    c.dataDir = dataDir;
    return c;
}

std::string readText(const std::string& path);
void writeText(const std::string& path, const std::string& text);

}  // namespace fixtures
