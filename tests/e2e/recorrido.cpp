#include "recorrido.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "levels/definicion.h"
#include "levels/nombres.h"
#include "shell/juego.h"

namespace e2e {

namespace fs = std::filesystem;

namespace {
// An event line that ends with " <archivo>".
bool terminaEn(const std::string& t, const std::string& archivo) {
    return t.size() > archivo.size() && t.compare(t.size() - archivo.size(), archivo.size(), archivo) == 0 &&
           t[t.size() - archivo.size() - 1] == ' ';
}
}  // namespace

Recorrido::Recorrido(Opciones o) {
    char plantilla[] = "/tmp/tambolo_e2e_XXXXXX";
    carpeta = mkdtemp(plantilla);
    engine::EngineConfig c;
    c.headless = true;
    c.assetDir = o.activos.empty() ? std::string(TAMBOLO_TEST_ASSETS) : o.activos;
    c.dataDir = carpeta + "/datos";
    fs::create_directories(c.dataDir);
    c.device.language = o.idioma;
    engine_ = std::make_unique<engine::Engine>(c);
    for (auto& [nombre, texto] : o.almacen) engine_->storage().save(nombre, texto);
    // The fixture's own writes are not the game's.
    engine_->setEventSink([this](double ms, const std::string& linea) { eventos.push_back({ms, linea}); });
}

Recorrido::~Recorrido() {
    engine_.reset();
    tambolo::juego().engine = nullptr;
    std::error_code ec;
    fs::remove_all(carpeta, ec);
}

void Recorrido::alMenu() {
    tambolo::registrarEscenas(*engine_);
    tambolo::iniciarJuego(*engine_, "");
    for (int i = 0; i < 10 && !engine_->scenes().hasView("ignite"); ++i) engine_->step();
    // The menu pictures and push buttons fade in from 11000 ms and take
    // input from the first frame of their fade.
    esperar(11200);
}

void Recorrido::aLaSeleccion() {
    tap(kXMenu, kYSeleccionar);
    esperarEscena("seleccionnivel");
}

bool Recorrido::elegirNivel(int n) {
    if (n > 20) {
        tap(kXFlechaSiguiente, kYFlechas);
        esperar(1100);  // the page slide takes 1000 ms
    }
    const auto [x, y] = posicionBoton(n);
    tap(x, y);
    return esperarEscena(tambolo::nombreEscenaNivel(n));
}

void Recorrido::paso(int frames) {
    for (int i = 0; i < frames; ++i) engine_->step();
}

void Recorrido::esperar(double ms) { paso(static_cast<int>(std::ceil(ms / engine::kFrameMs - 1e-6))); }

bool Recorrido::esperarEscena(const std::string& nombre, double limite) {
    const double fin = engine_->now() + limite;
    while (engine_->now() < fin) {
        if (escena() == nombre && !engine_->scenes().isChanging()) return true;
        engine_->step();
    }
    return escena() == nombre && !engine_->scenes().isChanging();
}

bool Recorrido::esperarEvento(const std::string& parte, double limite, double desde) {
    if (desde < 0) desde = engine_->now();
    const double fin = engine_->now() + limite;
    while (tiempo(parte, desde) < 0 && engine_->now() < fin) engine_->step();
    return tiempo(parte, desde) >= 0;
}

void Recorrido::tap(float x, float y) {
    engine_->touchDown(x, y);
    engine_->touchUp(x, y);
    engine_->step();
}

void Recorrido::intercambiar(int a, int b) {
    engine::Node ca = cubo(a), cb = cubo(b);
    const float x1 = ca.x(), y1 = ca.y(), x2 = cb.x(), y2 = cb.y();
    engine_->touchDown(x1, y1);
    engine_->step();
    const double desde = engine_->now();
    constexpr int kMovimientos = 4;
    for (int i = 1; i <= kMovimientos; ++i) {
        const float t = static_cast<float>(i) / kMovimientos;
        engine_->touchMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        engine_->step();
    }
    engine_->touchUp(x2, y2);
    engine_->step();
    cargado_ += engine_->now() - desde;
    // Part b slides to a's old place at 1.5 ms a unit: at most 1152 ms.
    const double fin = engine_->now() + 2000;
    while (engine_->now() < fin && (std::fabs(cb.x() - x1) > 0.01f || std::fabs(ca.x() - x2) > 0.01f))
        engine_->step();
    engine_->step();
}

void Recorrido::escuchar(int parte, double ms) {
    engine::Node c = cubo(parte);
    engine_->touchDown(c.x(), c.y());
    engine_->step();
    const double desde = engine_->now();
    esperar(ms);
    engine_->touchUp(c.x(), c.y());
    engine_->step();
    cargado_ += engine_->now() - desde;
}

engine::Node Recorrido::nodo(const std::string& nombre) {
    return engine_->display().find(nombre);
}

std::vector<Evento> Recorrido::con(const std::string& parte, double desde) const {
    std::vector<Evento> r;
    for (const Evento& ev : eventos)
        if (ev.ms >= desde - 1e-6 && ev.texto.find(parte) != std::string::npos) r.push_back(ev);
    return r;
}

double Recorrido::inicio(const std::string& archivo, double desde) const {
    for (const Evento& ev : eventos) {
        if (ev.ms < desde - 1e-6 || ev.texto.rfind("sound start ch ", 0) != 0) continue;
        if (terminaEn(ev.texto, archivo)) return ev.ms;
    }
    return -1;
}

Evento Recorrido::esperarFin(const std::string& archivo, double desde, double limite) {
    const double fin = engine_->now() + limite;
    size_t visto = 0;
    while (true) {
        for (; visto < eventos.size(); ++visto) {
            const Evento& ev = eventos[visto];
            if (ev.ms < desde - 1e-6 || !terminaEn(ev.texto, archivo)) continue;
            if (ev.texto.rfind("sound end ch ", 0) == 0 || ev.texto.rfind("sound stop ch ", 0) == 0) return ev;
        }
        if (engine_->now() >= fin) return {-1, ""};
        engine_->step();
    }
}

double Recorrido::tiempo(const std::string& parte, double desde) const {
    for (const Evento& ev : eventos)
        if (ev.ms >= desde - 1e-6 && ev.texto.find(parte) != std::string::npos) return ev.ms;
    return -1;
}

namespace {
std::vector<std::string> conPrefijo(const std::vector<Evento>& eventos, const std::string& prefijo, double desde) {
    std::vector<std::string> r;
    for (const Evento& ev : eventos)
        if (ev.ms >= desde - 1e-6 && ev.texto.rfind(prefijo, 0) == 0) r.push_back(ev.texto.substr(prefijo.size()));
    return r;
}
}  // namespace

std::vector<std::string> Recorrido::escrituras(double desde) const {
    std::vector<std::string> r;
    for (const std::string& t : conPrefijo(eventos, "store ", desde)) r.push_back("store " + t);
    return r;
}

std::vector<std::string> Recorrido::analiticas(double desde) const { return conPrefijo(eventos, "analytics ", desde); }

std::vector<std::string> Recorrido::escenas(double desde) const { return conPrefijo(eventos, "scene ", desde); }

std::pair<float, float> posicionBoton(int nivel) {
    const int i = (nivel - 1) % 20;
    return {1024.0f * (3 + 2 * (i % 4)) / 12, 200.0f + 100 * (i / 4)};
}

long puntosDeVictoria(long presupuesto, long maximos, double gastadoMs, long penalizacion) {
    const double total = presupuesto * 10.0;
    double restante = std::floor(total - gastadoMs + 0.5);
    if (restante < 0) restante = 1;
    long p = static_cast<long>(std::floor(maximos / total * restante + 0.5)) - penalizacion;
    if (p < 0) p = 1000;
    return p;
}

int estrellasDePuntos(long puntos, long maximos) {
    if (puntos * 10 >= maximos * 9) return 3;
    if (puntos * 10 >= maximos * 7) return 2;
    if (puntos * 10 >= maximos * 5) return 1;
    return 0;
}

std::string archivoPiezaEntera(int nivel) {
    return tambolo::archivoTramo(nivel, tambolo::definicionnivel(nivel)->numeropartes);
}

}  // namespace e2e
