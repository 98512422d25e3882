// Figures of the level scene on the headless engine (wall clock):
//  - entering a level, with 0 and with 120 stars (23 musicians on stage).
//    Pictures decode on worker threads and are joined when first drawn, so
//    two figures: from the request for the loading scene to the level's first
//    frame with every picture of the scene decoded and made a texture (shown
//    or not: the whole cost, as when all loading was done at once); and to
//    the end of the first drawing that shows the level (the level's frames
//    drawn one after another, no pacing; the frames of the scenes it leaves
//    are not drawn, as their cost is not the level's). The first entry of a run
//    starts with no decoded picture kept; later ones find the shared ones in
//    the cache;
//  - the results panel with 120 stars: the cost of one frame's update
//    (Engine::step) and of one drawing (a screenshot, PNG encoding included);
//  - the same entry and the update per frame (a cube dragged along the row,
//    then the results) for a four-part and an eight-part level with 120
//    stars, the heaviest stage, as min / median / max;
//  - levels 1 to 20 played through as a runner script plays them, with and
//    without a screenshot of every results panel: virtual time per wall time;
//  - the windowed engine (SDL renderer, SDL_mixer on the dummy driver with
//    real decoding; run under xvfb-run without a display), one process per
//    figure set so each peak of memory is its own, with 0, 30, 60 and 120
//    stars: entries from the level button, first and repeated, with the
//    longest main-thread stretch; a frame's cost on the board and on the
//    results panel; the peak resident memory and what the caches hold; and
//    the headless peak of the same play.
// Goals: entry under 150 ms headless and no stretch over one frame (33 ms) in
// the window, update under 0.5 ms per frame, windowed peak under 200 MB and
// headless under 150 MB at 120 stars, the play-through at 500x real time with
// screenshots and 1000x without.
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "internal.h"  // to wait for the pictures still decoding
#include "media/audio_system.h"
#include "levels/definicion.h"
#include "recorrido.h"
#include "tests/definitions/soluciones.h"
#include "escenas.h"
#include "shell/juego.h"

namespace {

using Reloj = std::chrono::steady_clock;
double msDesde(Reloj::time_point t) { return std::chrono::duration<double, std::milli>(Reloj::now() - t).count(); }

struct Banco {
    std::unique_ptr<engine::Engine> e;
    std::unique_ptr<tambolo::Juego> juego;
    std::string carpeta;
    // The window's frames: each one update, and a drawing and a present when
    // something visible changed, paced at 30 per second as the window loop
    // runs them; the main thread's time of every frame is kept.
    bool ventana = false;
    std::vector<double> tramos;  // update, drawing and present
    std::vector<double> obra;    // update and drawing: the game's own work

    explicit Banco(const char* estrellas, bool enVentana = false) : ventana(enVentana) {
        char plantilla[] = "/tmp/tambolo_bench_levels_XXXXXX";
        carpeta = mkdtemp(plantilla);
        engine::EngineConfig c;
        c.headless = !enVentana;
        c.assetDir = TAMBOLO_BENCH_ASSETS;
        c.dataDir = carpeta;
        e = std::make_unique<engine::Engine>(c);
        e->setEventSink([](double, const std::string&) {});  // the game's console lines are not figures
        e->storage().save("estrellastotales_st.txt", estrellas);
        e->storage().save("currentLevel.txt", "20");  // every button of the first page open
        juego = std::make_unique<tambolo::Juego>(*e);
        juego->inicializarProgreso();
        tambolo::registrarEscenas(*e, *juego);
    }
    ~Banco() {
        e.reset();
        juego.reset();
        std::filesystem::remove_all(carpeta);
    }

    // Every texture of the stage ready to draw (joins pictures still decoding).
    void texturasListas() {
        engine::Engine::Impl& m = e->impl();
        std::vector<engine::Id> ids;
        for (const auto& [id, t] : m.textures) {
            ids.push_back(id);
            if (t.pending) m.images->prefetch(t.pending);  // side by side, as a drawing asks for them
        }
        for (engine::Id id : ids) m.readyTexture(id);
    }

    // Wall ms from asking for the loading scene to the level's first frame,
    // all its pictures ready.
    double entrar(int n) {
        juego->score.iranivel = tambolo::textoRuta(n);
        const auto t = Reloj::now();
        e->scenes().gotoScene("cargandonivel");
        const std::string nombre = tambolo::nombreEscenaNivel(n);
        while (e->scenes().currentSceneName() != nombre) e->step();
        texturasListas();
        const double ms = msDesde(t);
        while (e->scenes().isChanging()) e->step();
        return ms;
    }

    // Wall ms from asking for the loading scene to the end of the first
    // drawing in which the level shows (its cubes are on screen).
    double entrarHastaVerlo(int n) {
        juego->score.iranivel = tambolo::textoRuta(n);
        const auto t = Reloj::now();
        e->scenes().gotoScene("cargandonivel");
        const std::string nombre = tambolo::nombreEscenaNivel(n);
        while (e->scenes().currentSceneName() != nombre) e->step();
        engine::Engine::Impl& m = e->impl();
        for (;;) {
            m.drawFrame();
            if (m.effectivelyShown(nodo("cubopieza1").id())) break;
            e->step();
        }
        const double ms = msDesde(t);
        while (e->scenes().isChanging()) e->step();
        return ms;
    }

    void alMenu() {
        e->scenes().gotoScene("menu");
        while (e->scenes().currentSceneName() != "menu" || e->scenes().isChanging()) e->step();
    }

    engine::Node nodo(const std::string& nombre) {
        return e->display().find(nombre);
    }

    void esperar(double ms) {
        const double fin = e->now() + ms;
        while (e->now() < fin) cuadro();
    }

    // One frame: headless an update alone; in the window as the window loop
    // runs it, waiting for the frame's turn.
    void cuadro() {
        if (!ventana) {
            e->step();
            return;
        }
        const auto t = Reloj::now();
        e->step();
        // As the window loop draws: only when something visible changed.
        engine::Engine::Impl& m = e->impl();
        const bool dibujar = m.frameOutdated();
        if (dibujar) m.drawWindowFrame();
        obra.push_back(msDesde(t));
        if (dibujar) m.present();
        tramos.push_back(msDesde(t));
        std::this_thread::sleep_until(t + std::chrono::microseconds(33333));
    }

    void arrastrar(engine::Node c, float x, float y) {
        e->touchDown(c.x(), c.y());
        cuadro();
        e->touchMove(x, y);
        cuadro();
        cuadro();
        e->touchUp(x, y);
        cuadro();
        esperar(1400);  // the longest slide: 1344 ms with eight parts
    }

    // Solves a row of `partes` parts and wins; returns when `finalnivel` has run.
    void ganar(int partes = 4) {
        for (int p = 1; p <= partes; ++p) {
            const float x = 1024.0f / partes * (p - 0.5f);  // slot p
            engine::Node c = nodo("cubopieza" + std::to_string(p));
            if (std::fabs(c.x() - x) < 0.5f) continue;
            for (int q = 1; q <= partes; ++q) {
                engine::Node o = nodo("cubopieza" + std::to_string(q));
                if (std::fabs(o.x() - x) < 0.5f) {
                    arrastrar(c, o.x(), o.y());
                    break;
                }
            }
        }
        e->touchDown(512, 547);
        e->touchUp(512, 547);
        cuadro();
        esperar(1500);
        e->touchDown(512, 547);
        e->touchUp(512, 547);
        cuadro();
        esperar(3100);
    }
};

// Levels 1 to 20 played as a runner script plays them (the real start-up,
// the level select's buttons, the fewest swaps, the conductor, the whole
// piece, the applause and the results, back to the level select), with or
// without a screenshot of every results panel. Virtual ms per wall ms.
double recorridoVeinte(bool capturas, int& jugados) {
    e2e::Opciones o;
    o.almacen = {{"currentLevel.txt", "20"}};
    e2e::Recorrido r(o);
    const auto t = Reloj::now();
    const double inicio = r.ahora();
    r.alMenu();
    r.aLaSeleccion();
    jugados = 0;
    for (int n = 1; n <= 20; ++n) {
        const tambolo::DefinicionNivel* fila = tambolo::definicionnivel(n);
        if (!fila || !r.elegirNivel(n)) break;
        if (fila->tutorial) {
            r.tap(e2e::kXTutorial, e2e::kYTutorial);
            r.esperar(900);
        }
        for (const auto& s : tambolo::pruebas::soluciones())
            if (s.nivel == n)
                for (const auto& p : s.permutas) r.intercambiar(p.parteArrastrada, p.parteDestino);
        const double toque = r.ahora();
        r.tap(e2e::kXDirector, e2e::kYDirector);
        const std::string pieza = e2e::archivoPiezaEntera(n);
        if (!r.esperarEvento(" " + pieza, 5000, toque)) break;
        r.esperarFin(pieza, r.inicio(pieza, toque));
        r.esperar(3000 + 6900);
        if (capturas && !r.e().screenshot(r.carpeta + "/resultados.png")) break;
        r.tap(e2e::kXBotonSeleccion, e2e::kYBotonesResultados);
        if (!r.esperarEscena("seleccionnivel")) break;
        ++jugados;
    }
    return (r.ahora() - inicio) / msDesde(t);
}

std::string minMedMax(std::vector<double> v, const char* formato) {
    std::sort(v.begin(), v.end());
    char b[128];
    std::snprintf(b, sizeof b, formato, v.front(), v[v.size() / 2], v.back());
    return b;
}

// "min A  median B  max C unit" of a series.
std::string tres(const std::vector<double>& v, const char* unidad = "ms", int decimales = 1) {
    if (v.empty()) return "(no rounds)";
    char formato[96];
    std::snprintf(formato, sizeof formato, "min %%.%df  median %%.%df  max %%.%df %s", decimales, decimales, decimales,
                  unidad);
    return minMedMax(v, formato);
}
const char* veredicto(bool ok) { return ok ? "ok" : "MISSED"; }

double picoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024.0;
}

// One process per figure set, so that each peak of memory is its own: the
// level select with `estrellas` stars, nivel02 entered from its button five
// times (the first with nothing decoded yet), a second on its board, back to
// the level select; then the level won and its results panel for 10 s.
// Prints "key value..." lines for the parent.
int escenario(const char* estrellas, bool enVentana) {
    if (enVentana) setenv("SDL_AUDIODRIVER", "dummy", 0);  // SDL_mixer, real decoding, no sound card needed
    Banco b(estrellas, enVentana);
    engine::Engine::Impl& m = b.e->impl();
    if (enVentana) {
        SDL_RendererInfo info{};
        if (!m.window || SDL_GetRendererInfo(m.renderer, &info) != 0) {
            std::printf("sin_ventana\n");
            return 0;
        }
        std::printf("renderer %s\n", info.name);
        std::printf("mixer %s\n", engine::media::AudioSystem::of(*b.e).backendName());
    }
    auto aLaSeleccion = [&] {
        b.e->scenes().gotoScene("seleccionnivel");
        while (b.e->scenes().currentSceneName() != "seleccionnivel" || b.e->scenes().isChanging()) b.cuadro();
        b.esperar(300);
    };
    aLaSeleccion();
    auto mayor = [](const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
    std::vector<double> tablero;
    for (int i = 0; i < 5; ++i) {
        // Level 2's button: second column of the first row.
        b.tramos.clear(), b.obra.clear();
        const auto t = Reloj::now();
        b.e->touchDown(engine::kCanvasWidth * 5 / 12, 200);
        b.cuadro();
        b.e->touchUp(engine::kCanvasWidth * 5 / 12, 200);
        while (b.e->scenes().currentSceneName() != "nivel02" || b.e->scenes().isChanging() ||
               !m.effectivelyShown(b.nodo("cubopieza1").id()))
            b.cuadro();
        // The entry, its longest frame of the game's own work (update and
        // drawing) and its longest whole frame (present included).
        std::printf("%s %.1f %.1f %.1f\n", i == 0 ? "entrada_primera" : "entrada_repetida", msDesde(t), mayor(b.obra),
                    mayor(b.tramos));
        b.tramos.clear();
        b.esperar(1000);
        tablero.insert(tablero.end(), b.tramos.begin(), b.tramos.end());
        if (i < 4) aLaSeleccion();
    }
    for (double t : tablero) std::printf("tablero %.3f\n", t);
    // The win and its results: the counter, the marks, the particles.
    b.ganar();
    const double limite = b.e->now() + 90000;
    while (b.e->now() < limite && b.nodo("fondoresultados").alpha() < 1.0f) b.cuadro();
    b.tramos.clear();
    std::vector<double> pasos;
    for (int i = 0; i < 300; ++i) {
        const auto t = Reloj::now();
        b.cuadro();
        pasos.push_back(msDesde(t));
    }
    for (double t : (enVentana ? b.tramos : pasos)) std::printf("resultados %.3f\n", t);
    size_t vivas = 0;
    for (const auto& [id, t] : m.textures) vivas += t.idle ? 0 : t.bytes;
    std::printf("otra textures in use %.1f MB, idle %.1f MB (bound %.0f MB); decoded pixels waiting %.1f MB "
                "(bound %.0f MB); pictures decoded %ld\n",
                vivas / 1048576.0, m.idleTextureBytes / 1048576.0, engine::Engine::Impl::kIdleTextureBytes / 1048576.0,
                m.images ? m.images->cachedBytes() / 1048576.0 : 0.0,
                engine::Engine::Impl::kDecodedPictureBytes / 1048576.0, m.images ? m.images->decodes() : 0L);
    const auto so = engine::media::AudioSystem::of(*b.e).mixer().cacheFigures();
    std::printf("otra sounds decoded: in use %.1f MB, idle %.1f MB (bound %.0f MB); decodes %ld\n",
                so.heldBytes / 1048576.0, so.idleBytes / 1048576.0, so.idleBound / 1048576.0, so.decodes);
    std::printf("pico %.1f\n", picoMB());
    return 0;
}

struct Figuras {
    bool ventana = false;
    std::string renderer, mixer;
    std::vector<double> entradas, obra, cuadros;  // first entry first
    std::vector<double> tablero, resultados;
    double pico = 0;
    std::vector<std::string> otras;
};

Figuras hijo(const char* estrellas, bool enVentana) {
    Figuras f;
    char yo[4096] = {};
    if (readlink("/proc/self/exe", yo, sizeof yo - 1) <= 0) return f;
    const std::string orden = std::string("'") + yo + "' " + (enVentana ? "--ventana " : "--sin-ventana ") + estrellas + " 2>/dev/null";
    FILE* p = popen(orden.c_str(), "r");
    if (!p) return f;
    char linea[512];
    while (std::fgets(linea, sizeof linea, p)) {
        char clave[64] = {};
        double a = 0, c = 0, d = 0;
        if (std::sscanf(linea, "%63s %lf %lf %lf", clave, &a, &c, &d) < 1) continue;
        std::string resto = linea + std::strlen(clave);
        while (!resto.empty() && (resto.back() == '\n' || resto.back() == ' ')) resto.pop_back();
        while (!resto.empty() && resto.front() == ' ') resto.erase(0, 1);
        const std::string k = clave;
        if (k == "renderer") f.ventana = true, f.renderer = resto;
        else if (k == "mixer") f.mixer = resto;
        else if (k == "entrada_primera" || k == "entrada_repetida") f.entradas.push_back(a), f.obra.push_back(c), f.cuadros.push_back(d);
        else if (k == "tablero") f.tablero.push_back(a);
        else if (k == "resultados") f.resultados.push_back(a);
        else if (k == "pico") f.pico = a;
        else if (k == "otra") f.otras.push_back(resto);
    }
    pclose(p);
    return f;
}

void figurasEnVentana() {
    std::vector<std::pair<const char*, Figuras>> todas;
    for (const char* estrellas : {"0", "30", "60", "120"}) {
        todas.push_back({estrellas, hijo(estrellas, true)});
        if (!todas.back().second.ventana) {
            std::printf("\nwindowed engine: no window could be opened (no display?); run under xvfb-run\n");
            todas.clear();
            break;
        }
    }
    if (!todas.empty()) {
        std::printf("\nwindowed engine: renderer %s, mixer %s (SDL_mixer on the dummy driver, real decoding); nivel02 "
                    "entered from its button in the level select, frames paced at 30 per second\n",
                    todas[0].second.renderer.c_str(), todas[0].second.mixer.c_str());
        std::printf("  a stretch is one frame's work on the main thread: update and drawing (the game's), and with "
                    "the renderer's present (the whole frame)\n");
    }
    for (auto& [estrellas, f] : todas) {
        std::vector<double> rep(f.entradas.begin() + 1, f.entradas.end()), repObra(f.obra.begin() + 1, f.obra.end()),
            repCuadro(f.cuadros.begin() + 1, f.cuadros.end());
        const double peorObra = *std::max_element(repObra.begin(), repObra.end());
        std::printf("  %3s stars: first entry %.0f ms: longest stretch %.1f ms, whole frame %.1f ms (goal <= 33 ms) %s\n",
                    estrellas, f.entradas[0], f.obra[0], f.cuadros[0], veredicto(f.obra[0] <= 33.4));
        std::printf("             repeated entries %s: longest stretch %s, whole frame %s (goal <= 33 ms) %s\n",
                    tres(rep, "ms", 0).c_str(), tres(repObra).c_str(), tres(repCuadro).c_str(),
                    veredicto(peorObra <= 33.4));
        std::printf("             a frame on the board %s; on the results panel %s (goal < 33 ms)\n",
                    tres(f.tablero, "ms", 1).c_str(), tres(f.resultados, "ms", 1).c_str());
        const bool meta = std::string(estrellas) == "120";
        std::printf("             peak resident memory %.1f MB%s%s\n", f.pico, meta ? " (goal < 200 MB) " : "",
                    meta ? veredicto(f.pico < 200) : "");
        for (const std::string& o : f.otras) std::printf("             %s\n", o.c_str());
    }
    Figuras h = hijo("120", false);
    std::printf("headless, the same play with 120 stars: peak resident memory %.1f MB (goal < 150 MB) %s\n", h.pico,
                veredicto(h.pico < 150));
}

// Wall ms of each frame while `accion` runs frames on the engine.
std::vector<double> cuadros(Banco& b, int frames, const std::function<void(int)>& antes) {
    std::vector<double> v;
    for (int i = 0; i < frames; ++i) {
        antes(i);
        const auto t = Reloj::now();
        b.e->step();
        v.push_back(msDesde(t));
    }
    return v;
}

// Entry and update per frame of one level with 120 stars on stage.
void cifrasDeNivel(int nivel, int partes) {
    Banco b("120");
    std::vector<double> entradas;
    for (int i = 0; i < 5; ++i) {
        entradas.push_back(b.entrar(nivel));
        b.alMenu();
    }
    b.entrar(nivel);
    // A cube held and dragged over the whole row and back: the budget runs,
    // the overlaps begin and end and the highlight listeners light the pairs.
    engine::Node c = b.nodo("cubopieza1");
    const float x0 = c.x(), y0 = c.y();
    b.e->touchDown(x0, y0);
    const std::vector<double> tablero = cuadros(b, 120, [&](int i) {
        const float t = static_cast<float>(i < 60 ? i : 120 - i) / 60;
        b.e->touchMove(40 + t * 944, y0);
    });
    b.e->touchUp(x0, y0);
    b.esperar(1500);
    b.ganar(partes);
    const std::vector<double> resultados = cuadros(b, 300, [](int) {});
    std::printf("nivel%02d, %d parts, 120 stars: entry %s; update per frame, a cube dragged along the row %s, "
                "the results %s\n",
                nivel, partes, minMedMax(entradas, "min %.1f / median %.1f / max %.1f ms (goal < 150 ms)").c_str(),
                minMedMax(tablero, "min %.3f / median %.3f / max %.3f ms").c_str(),
                minMedMax(resultados, "min %.3f / median %.3f / max %.3f ms (goal < 0.5 ms)").c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--ventana") return escenario(argv[2], true);
    if (argc == 3 && std::string(argv[1]) == "--sin-ventana") return escenario(argv[2], false);
    {
        // The first launch: every progress entry created in an empty folder;
        // beside it, the same 42 entries saved one by one (two syncs each).
        std::vector<double> veces, sueltas;
        for (int i = 0; i < 10; ++i) {
            char plantilla[] = "/tmp/tambolo_bench_first_XXXXXX";
            const std::string carpeta = mkdtemp(plantilla);
            {
                engine::EngineConfig c;
                c.headless = true;
                c.dataDir = carpeta;
                engine::Engine e(c);
                e.setEventSink([](double, const std::string&) {});
                tambolo::Juego juego(e);
                const auto t = Reloj::now();
                juego.inicializarProgreso();
                veces.push_back(msDesde(t));
                const auto t2 = Reloj::now();
                for (int k = 0; k < 42; ++k) e.storage().save("suelta" + std::to_string(k) + ".txt", "0");
                sueltas.push_back(msDesde(t2));
            }
            std::filesystem::remove_all(carpeta);
        }
        std::printf("first launch, the 42 progress entries created and made durable together: %s (goal < 33 ms) %s\n",
                    tres(veces).c_str(), veredicto(*std::max_element(veces.begin(), veces.end()) < 33));
        std::printf("  the same 42 entries saved one by one: %s\n", tres(sueltas).c_str());
    }
    for (const char* estrellas : {"0", "120"}) {
        std::vector<double> entradas, vistas;
        {
            Banco b(estrellas);
            for (int i = 0; i < 5; ++i) {
                entradas.push_back(b.entrar(2));
                b.alMenu();
            }
        }
        {
            Banco b(estrellas);
            for (int i = 0; i < 5; ++i) {
                vistas.push_back(b.entrarHastaVerlo(2));
                b.alMenu();
            }
        }
        std::printf("headless entry of nivel02 with %3s stars, all pictures ready: first %.1f ms, then %s (goal < 150 ms) %s\n",
                    estrellas, entradas[0], tres({entradas.begin() + 1, entradas.end()}).c_str(),
                    veredicto(*std::max_element(entradas.begin(), entradas.end()) < 150));
        std::printf("  to the first drawing that shows it: first %.1f ms, then %s (goal < 150 ms) %s\n", vistas[0],
                    tres({vistas.begin() + 1, vistas.end()}).c_str(),
                    veredicto(*std::max_element(vistas.begin(), vistas.end()) < 150));
    }
    {
        Banco b("117");  // the results announce the tenor with 120 stars on stage next time
        b.entrar(2);
        b.ganar();
        std::vector<double> pasos;
        for (int i = 0; i < 300; ++i) {  // 10 s of results: counter, marks, particles, notice
            const auto t = Reloj::now();
            b.e->step();
            pasos.push_back(msDesde(t));
        }
        std::printf("headless results panel, update per frame: %s (goal < 0.5 ms) %s\n", tres(pasos, "ms", 3).c_str(),
                    veredicto(*std::max_element(pasos.begin(), pasos.end()) < 0.5));
        // Drawing, on a level whose stage holds all 23 musicians.
        b.entrar(2);
        b.ganar();
        b.esperar(7000);
        std::vector<double> dibujos;
        const std::string png = b.carpeta + "/bench.png";
        for (int i = 0; i < 10; ++i) {
            const auto t = Reloj::now();
            b.e->screenshot(png);
            dibujos.push_back(msDesde(t));
        }
        std::printf("headless results panel, one screenshot with 120 stars (drawing and PNG encoding): %s\n",
                    tres(dibujos).c_str());
    }
    cifrasDeNivel(2, 4);
    cifrasDeNivel(36, 8);
    std::printf("peak resident memory of the headless figures above: %.1f MB\n", picoMB());
    for (bool capturas : {true, false}) {
        std::vector<double> veces;
        int jugados = 0;
        for (int i = 0; i < 3; ++i) veces.push_back(recorridoVeinte(capturas, jugados));
        const double meta = capturas ? 500 : 1000;
        std::printf("headless, levels 1 to 20 played through (%d won)%s: %s real time (goal >= %.0fx) %s\n", jugados,
                    capturas ? " with a screenshot of every results panel" : ", no screenshot",
                    tres(veces, "x", 0).c_str(), meta, veredicto(*std::min_element(veces.begin(), veces.end()) >= meta));
    }
    figurasEnVentana();
    return 0;
}
