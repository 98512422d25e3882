// The `tambolo` executable: reads the options, builds the engine, registers
// the game's scenes, starts the game and runs the window loop or a script.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/engine.h"
#include "options.h"
#include "runner.h"
#include "escenas.h"

#ifndef TAMBOLO_ASSET_DIR
#define TAMBOLO_ASSET_DIR ""
#endif

namespace {

std::string binaryDir() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string p(buf, size_t(n));
    size_t slash = p.rfind('/');
    return slash == std::string::npos ? "." : p.substr(0, slash);
}

// Before the window: a video driver must be able to show it to someone. On
// success the screen's size (short side, long side) goes to the device
// information; otherwise the reason, for one line on standard error.
std::string checkDisplay(engine::DeviceInfo& d) {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string error = started ? "" : SDL_GetError();
    const char* driver = started ? SDL_GetCurrentVideoDriver() : nullptr;
    const int displays = started ? SDL_GetNumVideoDisplays() : 0;
    std::string problem = tambolo::app::displayProblem(requested, started, driver, displays, error);
    SDL_DisplayMode mode;
    if (started && problem.empty() && SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        d.pixelWidth = std::min(mode.w, mode.h);
        d.pixelHeight = std::max(mode.w, mode.h);
    }
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return problem;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tambolo::app;
    Options opts;
    std::string error;
    if (!parseOptions(std::vector<std::string>(argv + 1, argv + argc), opts, error)) {
        std::cerr << "tambolo: " << error << "\n" << usage();
        return 2;
    }
    if (opts.help) {
        std::cout << usage();
        return 0;
    }

    std::ifstream scriptFile;
    if (!opts.script.empty() && opts.script != "-") {
        scriptFile.open(opts.script);
        if (!scriptFile) {
            std::cerr << "tambolo: cannot read the script " << opts.script << "\n";
            return 2;
        }
    }

    std::string assets = opts.assetDir.empty() ? defaultAssetDir(TAMBOLO_ASSET_DIR, binaryDir()) : opts.assetDir;
    if (std::string bad = checkAssetDir(assets); !bad.empty()) {
        std::cerr << "tambolo: " << bad << "\n";
        return 2;
    }
    engine::EngineConfig config = makeConfig(opts, assets);
    if (!opts.headless) {
        if (std::string problem = checkDisplay(config.device); !problem.empty()) {
            std::cerr << "tambolo: " << problem << "\n";
            return 1;
        }
    }

    engine::Engine engine(config);
    std::unique_ptr<ScriptRunner> runner;
    if (opts.headless) {
        runner = std::make_unique<ScriptRunner>(engine, std::cout, std::cerr);
    } else if (opts.events) {
        // Asked for: the runner's event lines in the window's terminal. Without
        // it the terminal shows only console lines (standard output) and errors
        // (standard error).
        engine.setEventSink([](double nowMs, const std::string& line) { std::cout << eventLine(nowMs, line) << std::endl; });
    }

    tambolo::Juego juego(engine);  // a fresh run: the score table and the caches start again
    tambolo::registrarEscenas(engine, juego);
    tambolo::iniciarJuego(juego, analyticsKey(engine));

    if (!opts.headless) return engine.run();
    if (opts.script == "-") return runner->run(std::cin, "<stdin>");
    return runner->run(scriptFile, opts.script);
}
