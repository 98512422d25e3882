// bench_media [ASSET_DIR]: how long a level's six sounds take to load (exact
// lengths in the headless engine; in the window's mixer the frame loop's
// cost of asking and the decoding off it, cold and cached) and what a sheet
// from a 2048 x 2048 atlas costs cold, decoding and first drawing included. Uses the asset pack when it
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
#include "internal.h"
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
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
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

// One figure: min, median and max over its rounds, beside its goal.
void print(const char* what, const Figures& f, double goalMs = 0) {
    std::vector<double> v = f.ms;
    std::sort(v.begin(), v.end());
    std::printf("%-58s min %8.2f  median %8.2f  max %8.2f ms  (%zu runs)", what, v.front(), v[v.size() / 2], v.back(),
                v.size());
    if (goalMs > 0) std::printf("  (goal < %.0f ms) %s", goalMs, v.back() < goalMs ? "ok" : "MISSED");
    std::printf("\n");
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
        print("headless: load the level's 6 sounds (lengths measured once per file)", timeIt(20, [&] {
                  std::vector<engine::Id> ids;
                  for (const char* f : kLevelSounds) ids.push_back(eng.audio().loadSound(f));
                  for (engine::Id id : ids) eng.audio().release(id);
              }));
    }

    // The window's mixer: the frame loop asks for the sounds (each decode
    // then runs on a worker), and a sound starts only once decoded, so
    // three figures: the frame loop's cost of asking, the time until every
    // one is decoded with nothing cached (a fresh mixer each round), and
    // both again for a scene that asks for them once more (cached).
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_AUDIO) == 0) {
        Figures ask, ready, askAgain;
        for (int round = 0; round < 5; ++round) {
            std::string note;
            auto mixer = engine::media::makeSdlMixer(&note);
            std::vector<engine::media::Sample> samples(std::size(kLevelSounds));
            auto t0 = Clock::now();
            for (size_t i = 0; i < samples.size(); ++i) mixer->load(soundDir + "/" + kLevelSounds[i], samples[i]);
            ask.add(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            for (size_t i = 0; i < samples.size(); ++i) mixer->start(int(i) + 1, samples[i], 0, 0);  // waits for each
            ready.add(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            for (size_t i = 0; i < samples.size(); ++i) mixer->halt(int(i) + 1), mixer->free(samples[i]);
            t0 = Clock::now();
            for (size_t i = 0; i < samples.size(); ++i) mixer->load(soundDir + "/" + kLevelSounds[i], samples[i]);
            for (size_t i = 0; i < samples.size(); ++i) mixer->start(int(i) + 1, samples[i], 0, 0);
            askAgain.add(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            for (size_t i = 0; i < samples.size(); ++i) mixer->halt(int(i) + 1), mixer->free(samples[i]);
            if (round == 0) {
                const auto f = mixer->cacheFigures();
                std::printf("SDL_mixer: decoded sounds kept idle %.1f MB (bound %.0f MB)\n", f.idleBytes / 1048576.0,
                            f.idleBound / 1048576.0);
            }
        }
        print("SDL_mixer: ask for the level's 6 sounds (frame loop)", ask, 33);
        print("SDL_mixer: ... until all 6 are decoded, nothing cached", ready);
        print("SDL_mixer: ask again and start all 6 (cached)", askAgain, 33);
        SDL_Quit();
    }

    // The atlas, cold: a fresh engine each round (nothing decoded, no
    // texture), from asking for the sheet to the end of the first drawing
    // that shows a sprite on it; then a sprite's frame: one update and one
    // drawing. Headless, and in the window when one opens (xvfb-run).
    config.assetDir = artDir;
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
    for (bool headless : {true, false}) {
        config.headless = headless;
        Figures cold, frame;
        bool window = true;
        for (int round = 0; round < 8 && window; ++round) {
            engine::Engine eng(config);
            eng.setEventSink([](double, const std::string&) {});
            engine::Engine::Impl& m = eng.impl();
            if (!headless && !m.window) {
                window = false;
                break;
            }
            auto t0 = Clock::now();
            engine::Id sheet = eng.sprites().newSheet("telon.png", frames);
            engine::Sprite l = eng.sprites().newSprite(eng.display().stage(), {sheet, 1, 9}, {});
            l.setPosition(192, 384);
            // The window never waits for a picture: the frames until it shows.
            for (;;) {
                eng.step();
                if (headless) {
                    m.drawFrame();
                } else if (m.frameOutdated()) {
                    m.drawWindowFrame();
                    m.present();
                }
                const engine::TextureRec* t = m.texture(m.node(l.id())->texture);
                if (headless || (t && t->texture)) break;
            }
            cold.add(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            for (int i = 0; i < 10; ++i) {
                auto t1 = Clock::now();
                eng.step();
                if (headless) {
                    m.drawFrame();
                } else {
                    m.frameOutdated();
                    m.dirtyAll = true;  // the frame drawn whole, as when the sprite moves
                    m.drawWindowFrame();
                    m.present();
                }
                frame.add(std::chrono::duration<double, std::milli>(Clock::now() - t1).count());
            }
        }
        if (!window) {
            std::printf("window: none could be opened (no display?); run under xvfb-run for its figures\n");
            break;
        }
        const char* where = headless ? "headless" : "window";
        print((std::string(where) + ": 2048 x 2048 atlas, cold: load, decode, first draw").c_str(), cold);
        print((std::string(where) + ": a sprite on it, one frame (update and drawing)").c_str(), frame, 33);
    }
    return 0;
}
