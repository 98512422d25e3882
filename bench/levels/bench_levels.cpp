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
//  - the peak resident memory of the process.
// Goals: entry under 150 ms, update under 0.5 ms per frame, peak under 300 MB.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "internal.h"  // to wait for the pictures still decoding
#include "levels/definicion.h"
#include "escenas.h"
#include "shell/juego.h"

namespace {

using Reloj = std::chrono::steady_clock;
double msDesde(Reloj::time_point t) { return std::chrono::duration<double, std::milli>(Reloj::now() - t).count(); }

struct Banco {
    std::unique_ptr<engine::Engine> e;
    std::unique_ptr<tambolo::Juego> juego;
    std::string carpeta;

    explicit Banco(const char* estrellas) {
        char plantilla[] = "/tmp/tambolo_bench_levels_XXXXXX";
        carpeta = mkdtemp(plantilla);
        engine::EngineConfig c;
        c.headless = true;
        c.assetDir = TAMBOLO_BENCH_ASSETS;
        c.dataDir = carpeta;
        e = std::make_unique<engine::Engine>(c);
        e->setEventSink([](double, const std::string&) {});  // the game's console lines are not figures
        e->storage().save("estrellastotales_st.txt", estrellas);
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
        for (const auto& [id, t] : m.textures) ids.push_back(id);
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
        while (e->now() < fin) e->step();
    }

    void arrastrar(engine::Node c, float x, float y) {
        e->touchDown(c.x(), c.y());
        e->step();
        e->touchMove(x, y);
        e->step();
        e->step();
        e->touchUp(x, y);
        e->step();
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
        e->step();
        esperar(1500);
        e->touchDown(512, 547);
        e->touchUp(512, 547);
        e->step();
        esperar(3100);
    }
};

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string minMedMax(std::vector<double> v, const char* formato) {
    std::sort(v.begin(), v.end());
    char b[128];
    std::snprintf(b, sizeof b, formato, v.front(), v[v.size() / 2], v.back());
    return b;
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

int main() {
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
        std::printf("entry of nivel02 with %3s stars, all pictures ready: median %.1f ms, first %.1f ms; "
                    "to the first drawing that shows it: median %.1f ms, first %.1f ms (goal < 150 ms)\n",
                    estrellas, mediana(entradas), entradas[0], mediana(vistas), vistas[0]);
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
        double suma = 0, peor = 0;
        for (double p : pasos) suma += p, peor = std::max(peor, p);
        std::printf("results panel, update per frame: mean %.3f ms, median %.3f ms, worst %.3f ms (goal < 0.5 ms)\n",
                    suma / pasos.size(), mediana(pasos), peor);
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
        std::printf("results panel, one drawing with 120 stars (PNG encoding included): median %.1f ms\n",
                    mediana(dibujos));
    }
    cifrasDeNivel(2, 4);
    cifrasDeNivel(36, 8);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("peak resident memory: %.1f MB (goal < 300 MB)\n", uso.ru_maxrss / 1024.0);
    return 0;
}
