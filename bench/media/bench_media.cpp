// bench_media [ASSET_DIR]: how long a level's six sounds take to load (exact
// lengths in the headless engine, full decoding in SDL_mixer) and how long a
// sheet takes to build from a 2048 x 2048 atlas. Uses the asset pack when it
// holds level 1's sounds and "telon.png"; otherwise makes stand-ins.
#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "fixtures.h"
#include "media/mixer.h"
#include "media/mp3.h"

namespace {

using Clock = std::chrono::steady_clock;

bool exists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0;
}

struct Figures {
    double min = 1e300, max = 0, sum = 0;
    int runs = 0;
    void add(double ms) {
        min = std::min(min, ms);
        max = std::max(max, ms);
        sum += ms;
        ++runs;
    }
};

Figures timeIt(int runs, const std::function<void()>& fn) {
    Figures f;
    for (int i = 0; i < runs; ++i) {
        auto t0 = Clock::now();
        fn();
        f.add(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return f;
}

void print(const char* what, const Figures& f) {
    std::printf("%-52s mean %8.2f ms  min %8.2f  max %8.2f  (%d runs)\n", what, f.sum / f.runs, f.min, f.max, f.runs);
}

const char* kLevelSounds[] = {"nivel01_parte_01.mp3", "nivel01_parte_02.mp3",    "nivel01_parte_03.mp3",
                              "nivel01_parte_04.mp3", "nivel01_parte_01_02.mp3", "nivel01_parte_01_02_03_04.mp3"};

}  // namespace

int main(int argc, char** argv) {
    std::string assets;
#ifdef TAMBOLO_ASSET_DIR
    assets = TAMBOLO_ASSET_DIR;
#endif
    if (argc > 1) assets = argv[1];
    fixtures::TempDir scratch;

    // The level's sounds: the pack's own, or six stand-ins of typical length.
    std::string soundDir = assets;
    bool standIn = false;
    for (const char* f : kLevelSounds) standIn |= !exists(soundDir + "/" + f);
    if (standIn) {
        soundDir = scratch.path();
        const double lengths[] = {6000, 6000, 6000, 6000, 12000, 24000};
        for (int i = 0; i < 6; ++i) fixtures::writeMp3Ms(soundDir + "/" + kLevelSounds[i], lengths[i]);
    }
    double total = 0;
    for (const char* f : kLevelSounds) total += engine::media::mp3DurationMs(soundDir + "/" + f).value_or(0);
    std::printf("sounds: %s (%s), %.1f s of audio in all\n", soundDir.c_str(), standIn ? "stand-ins" : "asset pack",
                total / 1000);

    // The atlas: the curtain's, or a stand-in of the same size.
    std::string artDir = assets;
    if (!exists(artDir + "/telon.png")) {
        artDir = scratch.path();
        fixtures::writePng(artDir + "/telon.png", 2048, 2048,
                           [](int x, int y) { return ((x / 64 + y / 64) % 2) ? 0x804020ffu : 0x20406080u; });
        std::printf("atlas: stand-in 2048 x 2048\n");
    } else {
        std::printf("atlas: %s/telon.png\n", artDir.c_str());
    }

    engine::EngineConfig config;
    config.headless = true;
    config.assetDir = soundDir;
    config.dataDir = scratch.path() + "/data";
    {
        engine::Engine eng(config);
        print("headless: load the level's 6 sounds (exact lengths)", timeIt(20, [&] {
                  std::vector<engine::Id> ids;
                  for (const char* f : kLevelSounds) ids.push_back(eng.audio().loadSound(f));
                  for (engine::Id id : ids) eng.audio().release(id);
              }));
    }

    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_AUDIO) == 0) {
        std::string note;
        auto mixer = engine::media::makeSdlMixer(&note);
        print("SDL_mixer: decode the level's 6 sounds", timeIt(5, [&] {
                  for (const char* f : kLevelSounds) {
                      engine::media::Sample s;
                      mixer->load(soundDir + "/" + f, s);
                      mixer->free(s);
                  }
              }));
        mixer.reset();
        SDL_Quit();
    }

    config.assetDir = artDir;
    {
        engine::Engine eng(config);
        std::vector<engine::SheetFrame> frames;
        const int table[9][4] = {{2, 772, 682, 768},  {2, 2, 714, 768},    {686, 772, 624, 768},
                                 {718, 2, 498, 768},  {1218, 2, 384, 768}, {1604, 2, 290, 768},
                                 {1312, 772, 218, 768}, {1746, 772, 206, 768}, {1532, 772, 212, 768}};
        for (auto& r : table) {
            engine::SheetFrame f;
            f.sourceX = r[0];
            f.sourceY = r[1];
            f.sourceWidth = r[2];
            f.sourceHeight = r[3];
            f.boxWidth = 720;
            f.boxHeight = 768;
            frames.push_back(f);
        }
        print("sheet from a 2048 x 2048 atlas (load, build, release)", timeIt(10, [&] {
                  engine::Id sheet = eng.sprites().newSheet("telon.png", frames);
                  eng.sprites().release(sheet);
              }));
        engine::Id sheet = eng.sprites().newSheet("telon.png", frames);
        print("a sprite on it: made, placed, one frame, removed", timeIt(10, [&] {
                  engine::Sprite l = eng.sprites().newSprite(eng.display().stage(), {sheet, 1, 9}, {});
                  l.setPosition(192, 384);
                  eng.step();
                  l.removeSelf();
              }));
    }
    return 0;
}
