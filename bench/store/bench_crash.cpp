// Crash consistency of the stored progress. Each run starts from a stored
// state that holds together (random best stars, their total, a level
// reached, or nothing at all: a first launch), then a child process launches
// the game on the headless engine and wins random levels through touches,
// as fast as it can, until the driver kills it with SIGKILL at a random
// moment of its first win. Then:
//   - every entry is checked on disk: a decimal of its range, or missing
//     only if it was missing before (a "corrupted" entry is anything else),
//     and not below what it held before the run (progress "lost");
//   - the game is launched again (its start-up alone), and the total must be
//     the sum of the 40 star entries ("broken totals after relaunch").
// Goal: 0 corrupted entries and 0 broken totals over 1000 kills.
//
// Usage: bench_crash [KILLS (1000)] [SEED (13)]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "escenas.h"
#include "levels/definicion.h"
#include "shell/juego.h"

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

// Canvas places of the level scene.
constexpr float kXDirector = 512, kYDirector = 547;
constexpr float kXTutorial = 512, kYTutorial = 384;

// ---------------------------------------------------------------------------
// The child: the game, played.

engine::EngineConfig configuracion(const std::string& datos) {
    engine::EngineConfig c;
    c.headless = true;
    c.assetDir = TAMBOLO_BENCH_ASSETS;
    c.dataDir = datos;
    c.device.language = "en";
    return c;
}

struct Jugador {
    engine::Engine& e;
    tambolo::Juego& juego;
    bool aplauso = false;

    void frames(int n) {
        for (int i = 0; i < n; ++i) e.step();
    }
    void esperar(double ms) { frames(int(std::ceil(ms / engine::kFrameMs))); }
    void tap(float x, float y) {
        e.touchDown(x, y);
        e.touchUp(x, y);
        e.step();
    }
    engine::Node cubo(int k) { return e.display().find("cubopieza" + std::to_string(k)); }

    void entrar(int n) {
        juego.score.iranivel = tambolo::textoRuta(n);
        e.scenes().gotoScene("cargandonivel");
        const std::string escena = tambolo::nombreEscenaNivel(n);
        for (int i = 0; i < 600 && (e.scenes().currentSceneName() != escena || e.scenes().isChanging()); ++i) e.step();
        if (n == 1) {
            esperar(1400);  // the tutorial overlay comes in; a tap sends it away
            tap(kXTutorial, kYTutorial);
            esperar(1000);
        }
    }

    // Holds part 1 (spending budget, so the stars vary), sorts the row by
    // swaps, performs it and cuts it short, then lets the results run.
    void ganar(int partes, double sostenido) {
        const int cuadros = int(sostenido / engine::kFrameMs);
        if (cuadros > 0) {
            engine::Node c = cubo(1);
            e.touchDown(c.x(), c.y());
            frames(cuadros);
            e.touchUp(c.x(), c.y());
            e.step();
        }
        for (int s = 1; s <= partes; ++s) {
            const float x = engine::kCanvasWidth / float(partes) * (float(s) - 0.5f);  // slot s
            int aqui = 0;
            for (int q = 1; q <= partes; ++q)
                if (std::fabs(cubo(q).x() - x) < 0.5f) aqui = q;
            if (aqui == s || aqui == 0) continue;
            engine::Node a = cubo(s), b = cubo(aqui);
            const float x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
            e.touchDown(x1, y1);
            e.step();
            e.touchMove((x1 + x2) / 2, (y1 + y2) / 2);
            e.step();
            e.touchMove(x2, y2);
            e.step();
            e.touchUp(x2, y2);
            e.step();
            esperar(1400);
        }
        aplauso = false;
        tap(kXDirector, kYDirector);
        esperar(1400);
        frames(2);
        tap(kXDirector, kYDirector);
        for (int i = 0; i < 200 && !aplauso; ++i) e.step();
        esperar(3000 + 7000);
    }
};

// Wins random levels for ever (or once, then exits: 0 when it won).
[[noreturn]] void jugar(const std::string& datos, const std::vector<int>& niveles, unsigned semilla, bool unaVez) {
    engine::Engine e(configuracion(datos));
    tambolo::Juego juego(e);
    Jugador j{e, juego};
    e.setEventSink([&j](double, const std::string& l) {
        if (l.find("aplauso.mp3") != std::string::npos && l.rfind("sound start", 0) == 0) j.aplauso = true;
    });
    juego.inicializarProgreso();  // the start-up's own stores
    tambolo::registrarEscenas(e, juego);
    std::mt19937 azar(semilla);
    for (;;) {
        const int n = niveles[azar() % niveles.size()];
        j.entrar(n);
        const tambolo::DefinicionNivel* d = tambolo::definicionnivel(n);
        // Up to most of the budget (hundredths of a second): any star count.
        const double sostenido = std::uniform_real_distribution<double>(0, d->presupuestoescucha * 10.0 * 0.9)(azar);
        j.ganar(d->numeropartes, sostenido);
        if (unaVez) _exit(j.aplauso ? 0 : 3);
    }
}

// The start-up alone, on the same folder: the relaunch after a crash.
[[noreturn]] void relanzar(const std::string& datos) {
    {
        engine::Engine e(configuracion(datos));
        e.setEventSink([](double, const std::string&) {});
        tambolo::Juego juego(e);
        juego.inicializarProgreso();
    }
    _exit(0);
}

// ---------------------------------------------------------------------------
// The driver.

std::vector<std::string> nombres() {
    std::vector<std::string> r = {"currentLevel.txt", "estrellastotales_st.txt"};
    for (int n = 1; n <= 40; ++n) r.push_back(tambolo::nombreEstrellasNivel(n));
    return r;
}

long maximo(const std::string& nombre) {
    if (nombre == "currentLevel.txt") return 40;
    if (nombre == "estrellastotales_st.txt") return 120;
    return 3;
}

// The text of an entry, or nothing when no file has that name.
std::optional<std::string> leer(const fs::path& p) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(p, ec))) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The game writes plain decimals: no sign, no blank, no leading zero.
std::optional<long> decimal(const std::string& t, long max) {
    if (t.empty() || t.size() > 3 || (t.size() > 1 && t[0] == '0')) return std::nullopt;
    for (char c : t)
        if (c < '0' || c > '9') return std::nullopt;
    const long v = std::stol(t);
    if (v > max) return std::nullopt;
    return v;
}

pid_t lanzar(const std::function<void()>& hijo) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) hijo();
    return pid;
}

// Milliseconds of wall time for a child to run from its start to the end of
// its first win (no kill), over a few random first wins: the longest is the
// span the kills are drawn from.
double medirPrimeraVictoria(const fs::path& base, const std::vector<int>& niveles, unsigned semilla) {
    double mayor = 0;
    for (unsigned i = 0; i < 8; ++i) {
        const fs::path datos = base / ("medida" + std::to_string(i));
        fs::create_directories(datos);
        const auto t = Reloj::now();
        const pid_t pid = lanzar([&] { jugar(datos.string(), niveles, semilla + i, true); });
        int st = 0;
        waitpid(pid, &st, 0);
        mayor = std::max(mayor, std::chrono::duration<double, std::milli>(Reloj::now() - t).count());
        if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) std::fprintf(stderr, "bench_crash: a measuring win did not win\n");
    }
    return mayor;
}

}  // namespace

int main(int argc, char** argv) {
    const int objetivo = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const unsigned semilla = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 13u;
    std::vector<int> niveles;
    for (int n = 1; n <= 40; ++n)
        if (tambolo::definicionnivel(n)) niveles.push_back(n);
    if (niveles.empty()) {
        std::fprintf(stderr, "bench_crash: no level rows\n");
        return 1;
    }
    char plantilla[] = "/tmp/tambolo_bench_crash_XXXXXX";
    const fs::path base = mkdtemp(plantilla);
    const double span = medirPrimeraVictoria(base, niveles, semilla);
    std::printf("crash consistency: levels %d-%d, kills drawn over the first %.0f ms of a run (twice its launch and first win)\n",
                niveles.front(), niveles.back(), span * 2);

    std::mt19937 azar(semilla);
    const std::vector<std::string> todas = nombres();
    int runs = 0, kills = 0, terminadas = 0, corruptas = 0, perdidas = 0, cortas = 0, rotas = 0, temporales = 0;
    int corruptasTras = 0;
    const auto inicio = Reloj::now();
    while (kills < objetivo) {
        ++runs;
        const fs::path datos = base / "datos";
        fs::remove_all(datos);
        fs::create_directories(datos);
        // The stored state before the run: consistent, as the game leaves it.
        std::map<std::string, long> antes;
        if (azar() % 5 != 0) {
            long suma = 0;
            for (int n : niveles) {
                const long b = long(azar() % 3);
                antes[tambolo::nombreEstrellasNivel(n)] = b;
                suma += b;
            }
            for (int n = 1; n <= 40; ++n) antes.emplace(tambolo::nombreEstrellasNivel(n), 0);
            antes["estrellastotales_st.txt"] = suma;
            antes["currentLevel.txt"] = long(azar() % (niveles.back() + 1));
            for (auto& [nombre, v] : antes) std::ofstream(datos / nombre) << v;
        }

        const unsigned semillaHijo = unsigned(azar());
        const double espera = std::uniform_real_distribution<double>(0, span * 2)(azar);
        const pid_t pid = lanzar([&] { jugar(datos.string(), niveles, semillaHijo, false); });
        usleep(useconds_t(espera * 1000));
        ::kill(pid, SIGKILL);
        int st = 0;
        waitpid(pid, &st, 0);
        if (WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL)
            ++kills;
        else
            ++terminadas;

        // On disk after the kill.
        long suma = 0;
        std::optional<long> total;
        for (const std::string& nombre : todas) {
            const auto t = leer(datos / nombre);
            if (!t) {
                if (antes.count(nombre)) ++corruptas;  // an entry that was there is gone
                continue;
            }
            const auto v = decimal(*t, maximo(nombre));
            if (!v) {
                ++corruptas;
                continue;
            }
            if (antes.count(nombre) && *v < antes[nombre]) ++perdidas;
            if (nombre == "estrellastotales_st.txt")
                total = v;
            else if (nombre != "currentLevel.txt")
                suma += *v;
        }
        if (total && *total < suma) ++cortas;
        for (const auto& f : fs::directory_iterator(datos))
            if (f.path().filename().string().rfind('.', 0) == 0) ++temporales;

        // The next launch.
        const pid_t otra = lanzar([&] { relanzar(datos.string()); });
        waitpid(otra, &st, 0);
        suma = 0;
        total.reset();
        bool completa = true;
        for (const std::string& nombre : todas) {
            const auto t = leer(datos / nombre);
            const auto v = t ? decimal(*t, maximo(nombre)) : std::nullopt;
            if (!v) {
                ++corruptasTras;
                completa = false;
                continue;
            }
            if (nombre == "estrellastotales_st.txt")
                total = v;
            else if (nombre != "currentLevel.txt")
                suma += *v;
        }
        if (!completa || !total || *total != suma) ++rotas;
    }
    const double segundos = std::chrono::duration<double>(Reloj::now() - inicio).count();
    std::printf("  runs                              %6d  (%.0f s)\n", runs, segundos);
    std::printf("  kills                             %6d  (runs that ended before their kill: %d)\n", kills,
                terminadas);
    std::printf("  corrupted entries after a kill    %6d  goal 0\n", corruptas);
    std::printf("  entries below their value before  %6d  goal 0\n", perdidas);
    std::printf("  totals short after a kill         %6d  (mended by the next launch)\n", cortas);
    std::printf("  temp files left by a kill         %6d  (harmless: the next write replaces them)\n", temporales);
    std::printf("  entries not sound after relaunch  %6d  goal 0\n", corruptasTras);
    std::printf("  broken totals after relaunch      %6d  goal 0\n", rotas);
    fs::remove_all(base);
    return corruptas == 0 && rotas == 0 && corruptasTras == 0 ? 0 : 1;
}
