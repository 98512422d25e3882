#include "partida.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace prueba {

namespace fs = std::filesystem;

Partida::Partida(std::string idioma, std::vector<std::pair<std::string, std::string>> almacen,
                 engine::AppStore tienda) {
    char plantilla[] = "/tmp/tambolo_shell_XXXXXX";
    carpeta = mkdtemp(plantilla);
    engine::EngineConfig c;
    c.headless = true;
    c.assetDir = TAMBOLO_TEST_ASSETS;
    c.dataDir = carpeta;
    c.device.language = std::move(idioma);
    c.device.store = tienda;
    engine_ = std::make_unique<engine::Engine>(c);
    juego_ = std::make_unique<tambolo::Juego>(*engine_);
    for (auto& [nombre, texto] : almacen) engine_->storage().save(nombre, texto);
    engine_->setEventSink([this](double ms, const std::string& linea) { eventos.push_back({ms, linea}); });
}

Partida::~Partida() {
    engine_.reset();
    juego_.reset();
    std::error_code ec;
    fs::remove_all(carpeta, ec);
}

namespace {
// The shell's suite plays no level: every level scene is stood in for by an
// empty one, so that the routing into it can be seen.
struct NivelVacio : engine::Scene {};
}  // namespace

void Partida::lanzar() {
    tambolo::registrarEscenasShell(*engine_, *juego_);
    for (int n = 1; n <= tambolo::kNiveles; ++n) {
        const std::string nombre = tambolo::nombreEscenaNivel(n);
        engine_->scenes().registerScene(nombre, [this, nombre](engine::Engine&) {
            ++cargasNivel[nombre];
            return std::make_unique<NivelVacio>();
        });
    }
    tambolo::iniciarJuego(*juego_, claveAnaliticas);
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

std::pair<float, float> posicionBoton(int nivel) {
    const int i = (nivel - 1) % 20;
    return {1024.0f * (3 + 2 * (i % 4)) / 12, 200.0f + 100 * (i / 4)};
}

}  // namespace prueba
