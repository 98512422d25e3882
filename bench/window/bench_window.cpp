// CPU share of the game in its window, as a player's machine would spend it:
// the real frame loop (Engine::run, paced by the wall clock), SDL's renderer
// on an X window and SDL_mixer, every thread of the process counted
// (getrusage). Played with 120 stars, so all 22 musicians are on stage:
//  - resting screens: the main menu, level 2's board, the results at rest;
//  - level 2's whole piece performed by the full orchestra;
//  - the time from a close request to the engine gone (window and sound
//    device closed).
// Each screen is measured over rounds of 3 s: min, median and max.
// Goals: resting screens under 5 % of a core, a performance under 35 %,
// closing within 200 ms.
// Without DISPLAY it starts its own Xvfb (apt package xvfb) and stops it after.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "escenas.h"
#include "levels/definicion.h"
#include "shell/juego.h"

extern char** environ;

namespace {

using Reloj = std::chrono::steady_clock;

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

bool exists(const std::string& p) {
    struct stat st {};
    return stat(p.c_str(), &st) == 0;
}

// An Xvfb of our own when no display is set; stopped when the bench ends.
struct PantallaVirtual {
    pid_t pid = -1;
    bool abrir() {
        const char* d = std::getenv("DISPLAY");
        if (d && *d) return true;
        for (int n = 90; n < 200; ++n) {
            const std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
            if (exists(sock) || exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            const std::string disp = ":" + std::to_string(n);
            std::vector<std::string> args = {"Xvfb", disp, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t fa;
            posix_spawn_file_actions_init(&fa);
            posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
            const int rc = posix_spawnp(&pid, "Xvfb", &fa, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&fa);
            if (rc != 0) {
                std::fprintf(stderr, "bench_window: no DISPLAY and Xvfb cannot be started (apt install xvfb)\n");
                return false;
            }
            for (int i = 0; i < 100 && !exists(sock); ++i) usleep(50 * 1000);
            if (!exists(sock)) return false;
            setenv("DISPLAY", disp.c_str(), 1);
            return true;
        }
        return false;
    }
    ~PantallaVirtual() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

struct Ronda {
    double cpu0 = 0;
    Reloj::time_point t0;
};

struct Cifras {
    std::string nombre;
    double meta;  // % of a core
    std::vector<double> partes;
};

}  // namespace

int main() {
    PantallaVirtual pantalla;
    if (!pantalla.abrir()) return 1;

    char plantilla[] = "/tmp/tambolo_bench_window_XXXXXX";
    const std::string carpeta = mkdtemp(plantilla);
    engine::EngineConfig c;
    c.assetDir = TAMBOLO_BENCH_ASSETS;
    c.dataDir = carpeta;
    c.device.language = "en";
    auto e = std::make_unique<engine::Engine>(c);
    e->setEventSink([](double, const std::string&) {});
    // Every level won with three stars: the whole orchestra.
    e->storage().save("currentLevel.txt", "20");
    for (int n = 1; n <= tambolo::kNiveles; ++n) e->storage().save(tambolo::nombreEstrellasNivel(n), "3");
    e->storage().save("estrellastotales_st.txt", "120");
    tambolo::Juego juego(*e);
    tambolo::registrarEscenas(*e, juego);
    tambolo::iniciarJuego(juego, "");

    // The play, by the game's own clock (ms from the start): touches and the
    // rounds of measurement.
    struct Paso {
        double ms;
        std::function<void()> haz;
    };
    std::vector<Paso> guion;
    std::vector<Cifras> cifras;
    Ronda ronda;
    auto medir = [&](const std::string& nombre, double meta, double desde, int rondas) {
        cifras.push_back({nombre, meta, {}});
        const size_t k = cifras.size() - 1;
        for (int r = 0; r <= rondas; ++r)
            guion.push_back({desde + 3000.0 * r, [&, k, r, rondas] {
                                 const double cpu = cpuSeconds();
                                 const auto t = Reloj::now();
                                 if (r > 0) {
                                     const double s = std::chrono::duration<double>(t - ronda.t0).count();
                                     cifras[k].partes.push_back(100.0 * (cpu - ronda.cpu0) / s);
                                 }
                                 if (r < rondas) ronda = {cpu, t};
                             }});
    };
    auto tap = [&](double ms, float x, float y) {
        guion.push_back({ms, [&e, x, y] {
                             e->touchDown(x, y);
                             e->touchUp(x, y);
                         }});
    };
    auto arrastrar = [&](double ms, float x1, float y1, float x2, float y2) {
        guion.push_back({ms, [&e, x1, y1] { e->touchDown(x1, y1); }});
        for (int i = 1; i <= 6; ++i)
            guion.push_back({ms + 34.0 * i, [&e, x1, y1, x2, y2, i] {
                                 e->touchMove(x1 + (x2 - x1) * i / 6, y1 + (y2 - y1) * i / 6);
                             }});
        guion.push_back({ms + 34.0 * 7, [&e, x2, y2] { e->touchUp(x2, y2); }});
    };

    medir("main menu, resting", 5, 12500, 3);
    guion.push_back({22000, [&e, &juego] {
                         juego.score.iranivel = tambolo::textoRuta(2);
                         e->scenes().gotoScene("cargandonivel");
                     }});
    medir("level 2's board, resting", 5, 26000, 3);
    // Level 2 deals 3 4 2 1: three swaps solve it (the row at y 256).
    arrastrar(36000, 896, 256, 128, 256);
    arrastrar(37500, 640, 256, 384, 256);
    arrastrar(39000, 896, 256, 640, 256);
    tap(41000, 512, 547);  // the conductor: the curtain opens, the piece 1400 ms later
    medir("the whole piece, full orchestra", 35, 43500, 3);
    medir("the results, resting", 5, 72000, 3);
    Reloj::time_point cierre;
    guion.push_back({81500, [&] {
                         cierre = Reloj::now();  // as a click on the window's close box would
                         e->quit();
                     }});
    std::sort(guion.begin(), guion.end(), [](const Paso& a, const Paso& b) { return a.ms < b.ms; });
    size_t siguiente = 0;
    const double inicio = e->now();
    e->display().addEnterFrameListener([&](double ahora) {
        while (siguiente < guion.size() && ahora - inicio >= guion[siguiente].ms) guion[siguiente++].haz();
    });

    const std::string escenaFinal = [&] {
        e->run();
        return e->scenes().currentSceneName();
    }();
    e.reset();
    const double cierreMs = std::chrono::duration<double, std::milli>(Reloj::now() - cierre).count();
    std::filesystem::remove_all(carpeta);

    std::printf("window: CPU share of the game (%% of one core, rounds of 3 s), 120 stars, under %s\n",
                std::getenv("DISPLAY"));
    bool ok = true;
    for (Cifras& f : cifras) {
        std::sort(f.partes.begin(), f.partes.end());
        if (f.partes.empty()) continue;
        const double med = f.partes[f.partes.size() / 2];
        const bool bien = med < f.meta;
        ok &= bien;
        std::printf("  %-34s min %5.1f  median %5.1f  max %5.1f %%   (goal < %.0f %%)  %s\n", f.nombre.c_str(),
                    f.partes.front(), med, f.partes.back(), f.meta, bien ? "ok" : "MISSED");
    }
    std::printf("  %-34s %6.1f ms                         (goal < 200 ms)  %s\n", "engine gone after a close",
                cierreMs, cierreMs < 200 ? "ok" : "MISSED");
    if (escenaFinal != "nivel02") std::printf("  (the play ended in scene %s, not level 2's results)\n", escenaFinal.c_str());
    return 0;
}
