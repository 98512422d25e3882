#include "partida.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <SDL_image.h>

namespace prueba {

namespace fs = std::filesystem;

Partida::Partida(std::string idioma, std::vector<std::pair<std::string, std::string>> almacen,
                 engine::AppStore tienda, std::pair<int, int> ventana) {
    char plantilla[] = "/tmp/tambolo_shell_XXXXXX";
    carpeta = mkdtemp(plantilla);
    engine::EngineConfig c;
    c.headless = true;
    c.assetDir = TAMBOLO_TEST_ASSETS;
    c.dataDir = carpeta;
    c.device.language = std::move(idioma);
    c.device.store = tienda;
    c.windowWidth = ventana.first;
    c.windowHeight = ventana.second;
    engine_ = std::make_unique<engine::Engine>(c);
    for (auto& [nombre, texto] : almacen) engine_->storage().save(nombre, texto);
    engine_->setEventSink([this](double ms, const std::string& linea) { eventos.push_back({ms, linea}); });
}

Partida::~Partida() {
    engine_.reset();
    std::error_code ec;
    fs::remove_all(carpeta, ec);
}

namespace {
// While the level layer has not built every row yet, a level that is missing
// is stood in for by an empty scene, so that routing can be seen all the same.
struct NivelVacio : engine::Scene {};
}  // namespace

void Partida::lanzar() {
    tambolo::registrarEscenas(*engine_);
    for (int n = 1; n <= tambolo::kNiveles; ++n)
        if (!engine_->scenes().isRegistered(tambolo::nombreEscenaNivel(n)))
            engine_->scenes().registerScene(tambolo::nombreEscenaNivel(n), [](engine::Engine&) {
                return std::make_unique<NivelVacio>();
            });
    tambolo::iniciarJuego(*engine_, claveAnaliticas);
    for (int i = 0; i < 10 && !engine_->scenes().hasView("ignite"); ++i) engine_->step();
    t0_ = engine_->now();
}

void Partida::hasta(double ms) {
    while (engine_->now() < t0_ + ms) engine_->step();
}

bool Partida::esperarEscena(const std::string& nombre, double limite) {
    const double fin = engine_->now() + limite;
    while (escena() != nombre) {
        if (engine_->now() >= fin) return false;
        engine_->step();
    }
    // Its cross-fade ends and its enter step runs (a loading scene then
    // starts the next change at once).
    while (escena() == nombre && engine_->scenes().isChanging() && engine_->now() < fin) engine_->step();
    return true;
}

void Partida::tap(float x, float y) {
    engine_->touchDown(x, y);
    engine_->touchUp(x, y);
    engine_->step();
}

void Partida::tapVentana(float x, float y) {
    engine_->windowPointer(engine::TouchPhase::Began, x, y);
    engine_->windowPointer(engine::TouchPhase::Ended, x, y);
    engine_->step();
}

void Partida::deslizar(float x1, float y1, float x2, float y2) {
    engine_->touchDown(x1, y1);
    engine_->step();
    engine_->touchMove((x1 + x2) / 2, (y1 + y2) / 2);
    engine_->step();
    engine_->touchMove(x2, y2);
    engine_->step();
    engine_->touchUp(x2, y2);
    engine_->step();
}

engine::Node Partida::nodo(const std::string& nombre) {
    return engine_->display().find(nombre);
}

std::vector<std::string> Partida::con(const std::string& parte) const {
    std::vector<std::string> r;
    for (const Evento& ev : eventos)
        if (ev.texto.find(parte) != std::string::npos) r.push_back(ev.texto);
    return r;
}

std::vector<std::string> Partida::analiticas() const {
    std::vector<std::string> r;
    const std::string p = "analytics ";
    for (const Evento& ev : eventos)
        if (ev.texto.rfind(p, 0) == 0) r.push_back(ev.texto.substr(p.size()));
    return r;
}

std::vector<std::string> Partida::escrituras() const {
    std::vector<std::string> r;
    const std::string p = "store ";
    for (const Evento& ev : eventos)
        if (ev.texto.rfind(p, 0) == 0) {
            const std::string resto = ev.texto.substr(p.size());
            r.push_back(resto.substr(0, resto.find(' ')));
        }
    return r;
}

void Partida::borrarEntrada(const std::string& nombre) {
    std::error_code ec;
    fs::remove(fs::path(engine_->storage().folder()) / nombre, ec);
}

void Partida::alMenu() {
    lanzar();
    hasta(11800);
}

void Partida::alaSeleccion() {
    alMenu();
    tap(kXBoton, kYSeleccionar);
    esperarEscena("seleccionnivel");
}

unsigned pixel(const std::string& png, int x, int y) {
    SDL_Surface* s = IMG_Load(png.c_str());
    if (!s) return 0xdeadbeef;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(s);
    if (!c) return 0xdeadbeef;
    unsigned v = x >= 0 && y >= 0 && x < c->w && y < c->h
                     ? static_cast<const Uint32*>(c->pixels)[y * (c->pitch / 4) + x] & 0xffffff
                     : 0xdeadbeef;
    SDL_FreeSurface(c);
    return v;
}

std::pair<float, float> posicionBoton(int nivel) {
    const int i = (nivel - 1) % 20;
    return {1024.0f * (3 + 2 * (i % 4)) / 12, 200.0f + 100 * (i / 4)};
}

}  // namespace prueba
