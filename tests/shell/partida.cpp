#include "partida.h"

#include <filesystem>

#include "levels/nombres.h"

namespace prueba {

namespace {
Arranque arranque(std::string idioma, std::vector<std::pair<std::string, std::string>> almacen,
                  engine::AppStore tienda, std::pair<int, int> ventana) {
    Arranque a;
    a.idioma = std::move(idioma);
    a.almacen = std::move(almacen);
    a.tienda = tienda;
    a.ancho = ventana.first;
    a.alto = ventana.second;
    return a;
}

// The shell's suite plays no level.
struct NivelVacio : engine::Scene {};
}  // namespace

Partida::Partida(std::string idioma, std::vector<std::pair<std::string, std::string>> almacen,
                 engine::AppStore tienda, std::pair<int, int> ventana)
    : Lanzamiento(arranque(std::move(idioma), std::move(almacen), tienda, ventana)) {}

void Partida::lanzar() {
    tambolo::registrarEscenasShell(e(), juego());
    for (int n = 1; n <= tambolo::kNiveles; ++n) {
        const std::string nombre = tambolo::nombreEscenaNivel(n);
        e().scenes().registerScene(nombre, [this, nombre](engine::Engine&) {
            ++cargasNivel[nombre];
            return std::make_unique<NivelVacio>();
        });
    }
    tambolo::iniciarJuego(juego(), claveAnaliticas);
    for (int i = 0; i < 10 && !e().scenes().hasView("ignite"); ++i) e().step();
    t0_ = ahora();
}

void Partida::hasta(double ms) { hastaMs(t0_ + ms); }

void Partida::borrarEntrada(const std::string& nombre) {
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(datos) / nombre, ec);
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

}  // namespace prueba
