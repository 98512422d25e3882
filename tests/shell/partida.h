// A launch of the game's shell on the shared harness: the real start-up
// (analytics, progress, the title) with every level scene stood in for by an
// empty one, so that the routing into a level can be seen.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../support/lanzamiento.h"

namespace prueba {

// The main menu's buttons stand in one column.
inline constexpr float kXBoton = kXMenu;

class Partida : public Lanzamiento {
public:
    // `almacen` is written into the store before launch; `ventana` is the
    // window size in pixels (the canvas is letterboxed into it).
    explicit Partida(std::string idioma = "en", std::vector<std::pair<std::string, std::string>> almacen = {},
                     engine::AppStore tienda = engine::AppStore::None, std::pair<int, int> ventana = {1024, 768});

    // The shell's scenes and the stand-in levels registered, the start-up,
    // then frames until `ignite` is built; t0() is the frame time of its creation.
    void lanzar();
    double t0() const { return t0_; }
    // Frames until the clock reaches `ms` after the creation of `ignite`.
    void hasta(double ms);
    // Down, a move half-way, a move to the end, up elsewhere.
    void deslizar(float x1, float y1, float x2, float y2) { arrastrar(x1, y1, x2, y2); }
    void borrarEntrada(const std::string& nombre);
    // The main menu standing after the title (ignite at 11700 ms).
    void alMenu();
    // From the main menu to the level select.
    void alaSeleccion();

    // How many times each level scene's module was loaded.
    std::map<std::string, int> cargasNivel;
    // The analytics key of this build's store edition, handed to the start-up.
    std::string claveAnaliticas;

private:
    double t0_ = 0;
};

}  // namespace prueba
