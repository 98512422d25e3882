#include "escena.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "levels/definicion.h"
#include "shell/juego.h"

namespace nivel {

namespace fs = std::filesystem;

Partida::Partida(Opciones o) {
    char plantilla[] = "/tmp/tambolo_levels_XXXXXX";
    carpeta = mkdtemp(plantilla);
    activos = TAMBOLO_TEST_ASSETS;
    if (!o.sinArchivos.empty()) {
        // A pack of links to the built one, less the files the test leaves out.
        activos = carpeta + "/pack";
        fs::create_directories(activos);
        for (const auto& f : fs::directory_iterator(TAMBOLO_TEST_ASSETS)) {
            const std::string nombre = f.path().filename().string();
            bool fuera = false;
            for (const auto& s : o.sinArchivos) fuera = fuera || s == nombre;
            if (!fuera) fs::create_symlink(f.path(), activos + "/" + nombre);
        }
    }
    engine::EngineConfig c;
    c.headless = true;
    c.assetDir = activos;
    c.dataDir = o.datos.empty() ? carpeta + "/datos" : o.datos;
    fs::create_directories(c.dataDir);
    c.device.language = o.idioma;
    c.windowWidth = o.ancho;
    c.windowHeight = o.alto;
    engine_ = std::make_unique<engine::Engine>(c);
    engine_->setEventSink([this](double ms, const std::string& linea) { eventos.push_back({ms, linea}); });
    for (auto& [nombre, texto] : o.almacen) engine_->storage().save(nombre, texto);
    // The start-up of the game without its title sequence.
    tambolo::Juego& j = tambolo::juego();
    j = tambolo::Juego{};
    j.engine = engine_.get();
    tambolo::inicializarProgreso();
    tambolo::registrarEscenas(*engine_);
}

Partida::~Partida() {
    engine_.reset();
    tambolo::juego().engine = nullptr;
    std::error_code ec;
    fs::remove_all(carpeta, ec);
}

void Partida::entrar(int n) {
    eventos.clear();  // the launch's own store writes are not the level's
    tambolo::juego().score.iranivel = tambolo::textoRuta(n);
    engine_->scenes().gotoScene("cargandonivel");
    esperarEscena(tambolo::nombreEscenaNivel(n));
}

bool Partida::esperarEscena(const std::string& nombre, double limite) {
    const double fin = engine_->now() + limite;
    while (engine_->now() < fin) {
        if (escena() == nombre && !engine_->scenes().isChanging()) return true;
        engine_->step();
    }
    return escena() == nombre && !engine_->scenes().isChanging();
}

void Partida::paso(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step();
}

void Partida::esperar(double ms) { paso(static_cast<int>(std::ceil(ms / engine::kFrameMs - 1e-6))); }

void Partida::hastaMs(double t) {
    while (engine_->now() < t - 1e-6) engine_->step();
}

void Partida::tap(float x, float y) {
    engine_->touchDown(x, y);
    engine_->touchUp(x, y);
    engine_->step();
}

double Partida::sostener(int parte, double ms) {
    engine::Node c = cubo(parte);
    const float x = c.x(), y = c.y();
    engine_->touchDown(x, y);
    engine_->step();
    const double inicio = engine_->now();
    const int frames = static_cast<int>(std::lround(ms / engine::kFrameMs));
    paso(frames - 1);
    engine_->touchUp(x, y);
    engine_->step();
    return engine_->now() - inicio;
}

void Partida::arrastrar(int parte, float x, float y) {
    engine::Node c = cubo(parte);
    const float x1 = c.x(), y1 = c.y();
    engine_->touchDown(x1, y1);
    engine_->step();
    engine_->touchMove((x1 + x) / 2, (y1 + y) / 2);
    engine_->step();
    engine_->touchMove(x, y);
    engine_->step();
    engine_->touchUp(x, y);
    engine_->step();
}

void Partida::intercambiar(int parte, int otra) {
    engine::Node o = cubo(otra);
    arrastrar(parte, o.x(), o.y());
    esperar(1400);  // the longest slide: 1152 ms (four parts) to 1344 ms (eight)
}

int Partida::resolver(int partes) {
    int swaps = 0;
    for (int p = 1; p <= partes; ++p) {
        const float x = 1024.0f / partes * (p - 0.5f);  // slot p
        if (std::fabs(cubo(p).x() - x) < 0.5f) continue;
        int otra = 0;
        for (int q = 1; q <= partes; ++q)
            if (std::fabs(cubo(q).x() - x) < 0.5f) otra = q;
        if (!otra) return -1;
        intercambiar(p, otra);
        ++swaps;
    }
    return swaps;
}

engine::Node Partida::nodo(const std::string& nombre) {
    return engine_->display().find(nombre);
}

int Partida::cuenta(const std::string& parte) const {
    int n = 0;
    for (const Evento& ev : eventos)
        if (ev.texto.find(parte) != std::string::npos) ++n;
    return n;
}

double Partida::tiempo(const std::string& parte, double desde) const {
    for (const Evento& ev : eventos)
        if (ev.ms >= desde - 1e-6 && ev.texto.find(parte) != std::string::npos) return ev.ms;
    return -1;
}

double Partida::inicio(const std::string& parte, double desde) const {
    for (const Evento& ev : eventos)
        if (ev.ms >= desde - 1e-6 && ev.texto.rfind("sound start", 0) == 0 && ev.texto.find(parte) != std::string::npos)
            return ev.ms;
    return -1;
}

int Partida::inicios(const std::string& parte, double desde) const {
    int n = 0;
    for (const Evento& ev : eventos)
        if (ev.ms >= desde - 1e-6 && ev.texto.rfind("sound start", 0) == 0 && ev.texto.find(parte) != std::string::npos)
            ++n;
    return n;
}

bool Partida::esperarEvento(const std::string& parte, double limite, double desde) {
    if (desde < 0) desde = engine_->now();
    const double fin = engine_->now() + limite;
    while (tiempo(parte, desde) < 0 && engine_->now() < fin) engine_->step();
    return tiempo(parte, desde) >= 0;
}

std::vector<std::string> Partida::escrituras() const {
    std::vector<std::string> r;
    for (const Evento& ev : eventos)
        if (ev.texto.rfind("store ", 0) == 0) r.push_back(ev.texto);
    return r;
}

double brillo(const std::string& png, int x, int y, int w, int h) {
    SDL_Surface* s = IMG_Load(png.c_str());
    if (!s) return -1;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(s);
    if (!c) return -1;
    if (w <= 0 || h <= 0) x = 0, y = 0, w = c->w, h = c->h;
    double suma = 0;
    long n = 0;
    for (int j = std::max(0, y); j < std::min(c->h, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(c->w, x + w); ++i) {
            const Uint32 v = static_cast<const Uint32*>(c->pixels)[j * (c->pitch / 4) + i];
            suma += ((v >> 16 & 0xff) + (v >> 8 & 0xff) + (v & 0xff)) / (3 * 255.0);
            ++n;
        }
    SDL_FreeSurface(c);
    return n ? suma / n : -1;
}

}  // namespace nivel
