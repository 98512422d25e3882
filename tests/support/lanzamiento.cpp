#include "lanzamiento.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace prueba {

namespace fs = std::filesystem;

std::pair<float, float> posicionBoton(int nivel) {
    const int i = (nivel - 1) % 20;
    return {1024.0f * (3 + 2 * (i % 4)) / 12, 200.0f + 100 * (i / 4)};
}

Lanzamiento::Lanzamiento(const Arranque& a) {
    char plantilla[] = "/tmp/tambolo_prueba_XXXXXX";
    carpeta = mkdtemp(plantilla);
    activos = a.activos.empty() ? std::string(TAMBOLO_TEST_ASSETS) : a.activos;
    if (!a.sinArchivos.empty()) {
        // A pack of links to the built one, less the files the test leaves out.
        const std::string origen = activos;
        activos = carpeta + "/pack";
        fs::create_directories(activos);
        for (const auto& f : fs::directory_iterator(origen)) {
            const std::string nombre = f.path().filename().string();
            bool fuera = false;
            for (const auto& s : a.sinArchivos) fuera = fuera || s == nombre;
            if (!fuera) fs::create_symlink(f.path(), activos + "/" + nombre);
        }
    }
    datos = a.datos.empty() ? carpeta + "/datos" : a.datos;
    fs::create_directories(datos);
    engine::EngineConfig c;
    c.headless = true;
    c.assetDir = activos;
    c.dataDir = datos;
    c.device.language = a.idioma;
    c.device.store = a.tienda;
    c.windowWidth = a.ancho;
    c.windowHeight = a.alto;
    engine_ = std::make_unique<engine::Engine>(c);
    for (auto& [nombre, texto] : a.almacen) engine_->storage().save(nombre, texto);
    // The fixture's own writes are not the game's.
    engine_->setEventSink([this](double ms, const std::string& linea) { eventos.push_back({ms, linea}); });
    juego_ = std::make_unique<tambolo::Juego>(*engine_);
}

Lanzamiento::~Lanzamiento() {
    engine_.reset();
    juego_.reset();
    std::error_code ec;
    fs::remove_all(carpeta, ec);
}

void Lanzamiento::paso(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step();
}

void Lanzamiento::esperar(double ms) { paso(static_cast<int>(std::ceil(ms / engine::kFrameMs - 1e-6))); }

void Lanzamiento::hastaMs(double t) {
    while (engine_->now() < t - 1e-6) engine_->step();
}

bool Lanzamiento::esperarEscena(const std::string& nombre, double limite) {
    const double fin = engine_->now() + limite;
    while (engine_->now() < fin) {
        if (escena() == nombre && !engine_->scenes().isChanging()) return true;
        engine_->step();
    }
    return escena() == nombre && !engine_->scenes().isChanging();
}

bool Lanzamiento::pasaPorEscena(const std::string& nombre, double limite) {
    const double fin = engine_->now() + limite;
    while (escena() != nombre) {
        if (engine_->now() >= fin) return false;
        engine_->step();
    }
    while (escena() == nombre && engine_->scenes().isChanging() && engine_->now() < fin) engine_->step();
    return true;
}

bool Lanzamiento::esperarEvento(const std::string& parte, double limite, double desde) {
    if (desde < 0) desde = engine_->now();
    const double fin = engine_->now() + limite;
    while (tiempo(parte, desde) < 0 && engine_->now() < fin) engine_->step();
    return tiempo(parte, desde) >= 0;
}

void Lanzamiento::tap(float x, float y) {
    engine_->touchDown(x, y);
    engine_->touchUp(x, y);
    engine_->step();
}

void Lanzamiento::tapVentana(float x, float y) {
    engine_->windowPointer(engine::TouchPhase::Began, x, y);
    engine_->windowPointer(engine::TouchPhase::Ended, x, y);
    engine_->step();
}

void Lanzamiento::arrastrar(float x1, float y1, float x2, float y2, int movimientos) {
    engine_->touchDown(x1, y1);
    engine_->step();
    for (int i = 1; i <= movimientos; ++i) {
        const float t = static_cast<float>(i) / movimientos;
        engine_->touchMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        engine_->step();
    }
    engine_->touchUp(x2, y2);
    engine_->step();
}

engine::Node Lanzamiento::nodo(const std::string& nombre) { return engine_->display().find(nombre); }

std::vector<Evento> Lanzamiento::con(const std::string& parte, double desde) const {
    std::vector<Evento> r;
    for (const Evento& ev : eventos)
        if (ev.ms >= desde - 1e-6 && ev.texto.find(parte) != std::string::npos) r.push_back(ev);
    return r;
}

std::vector<std::string> Lanzamiento::textos(const std::string& parte, double desde) const {
    std::vector<std::string> r;
    for (const Evento& ev : con(parte, desde)) r.push_back(ev.texto);
    return r;
}

int Lanzamiento::cuenta(const std::string& parte) const { return static_cast<int>(con(parte).size()); }

double Lanzamiento::tiempo(const std::string& parte, double desde) const {
    for (const Evento& ev : eventos)
        if (ev.ms >= desde - 1e-6 && ev.texto.find(parte) != std::string::npos) return ev.ms;
    return -1;
}

namespace {
bool esInicio(const Evento& ev, const std::string& parte, double desde) {
    return ev.ms >= desde - 1e-6 && ev.texto.rfind("sound start", 0) == 0 && ev.texto.find(parte) != std::string::npos;
}

std::vector<std::string> conPrefijo(const std::vector<Evento>& eventos, const std::string& prefijo, double desde) {
    std::vector<std::string> r;
    for (const Evento& ev : eventos)
        if (ev.ms >= desde - 1e-6 && ev.texto.rfind(prefijo, 0) == 0) r.push_back(ev.texto.substr(prefijo.size()));
    return r;
}
}  // namespace

double Lanzamiento::inicio(const std::string& parte, double desde) const {
    for (const Evento& ev : eventos)
        if (esInicio(ev, parte, desde)) return ev.ms;
    return -1;
}

int Lanzamiento::inicios(const std::string& parte, double desde) const {
    int n = 0;
    for (const Evento& ev : eventos) n += esInicio(ev, parte, desde) ? 1 : 0;
    return n;
}

std::vector<std::string> Lanzamiento::escrituras(double desde) const {
    std::vector<std::string> r;
    for (const std::string& t : conPrefijo(eventos, "store ", desde)) r.push_back("store " + t);
    return r;
}

std::vector<std::string> Lanzamiento::entradasEscritas(double desde) const {
    std::vector<std::string> r;
    for (const std::string& t : conPrefijo(eventos, "store ", desde)) r.push_back(t.substr(0, t.find(' ')));
    return r;
}

std::vector<std::string> Lanzamiento::analiticas(double desde) const { return conPrefijo(eventos, "analytics ", desde); }

std::vector<std::string> Lanzamiento::escenas(double desde) const { return conPrefijo(eventos, "scene ", desde); }

namespace {
// The picture of a PNG file as 0x00RRGGBB pixels; nullptr when unreadable.
SDL_Surface* leerPng(const std::string& png) {
    SDL_Surface* s = IMG_Load(png.c_str());
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(s);
    return c;
}
Uint32 en(const SDL_Surface* c, int x, int y) { return static_cast<const Uint32*>(c->pixels)[y * (c->pitch / 4) + x]; }
}  // namespace

unsigned pixel(const std::string& png, int x, int y) {
    SDL_Surface* c = leerPng(png);
    if (!c) return 0xdeadbeef;
    const unsigned v = x >= 0 && y >= 0 && x < c->w && y < c->h ? en(c, x, y) & 0xffffff : 0xdeadbeef;
    SDL_FreeSurface(c);
    return v;
}

double brillo(const std::string& png, int x, int y, int w, int h) {
    SDL_Surface* c = leerPng(png);
    if (!c) return -1;
    if (w <= 0 || h <= 0) x = 0, y = 0, w = c->w, h = c->h;
    double suma = 0;
    long n = 0;
    for (int j = std::max(0, y); j < std::min(c->h, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(c->w, x + w); ++i) {
            const Uint32 v = en(c, i, j);
            suma += ((v >> 16 & 0xff) + (v >> 8 & 0xff) + (v & 0xff)) / (3 * 255.0);
            ++n;
        }
    SDL_FreeSurface(c);
    return n ? suma / n : -1;
}

}  // namespace prueba
