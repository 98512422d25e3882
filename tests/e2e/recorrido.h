// The whole game on the headless engine, played as a player plays it: the
// real start-up (title, main menu), the level select's buttons, cubes dragged
// by their names and the conductor tapped at his place, all on the virtual
// clock. Every event line the engine writes is kept for the assertions.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace e2e {

struct Evento {
    double ms;
    std::string texto;
};

// Canvas places (1024 x 768).
inline constexpr float kXMenu = 512, kYJugar = 768 - 340, kYSeleccionar = 768 - 220, kYCreditos = 768 - 100;
inline constexpr float kXHome = 1024 - 50, kYHome = 768 - 30;         // level select, credits
inline constexpr float kXFlechaSiguiente = 1024 - 60, kYFlechas = 768 / 2 + 15;
inline constexpr float kXDirector = 512, kYDirector = 768 * 2 / 3 + 35;
inline constexpr float kXPausa = 1024 - 50, kYPausa = 768 - 30;
inline constexpr float kXAceptar = 1024 * 3 / 4 - 50, kYIconos = 768 / 2 + 100;
inline constexpr float kXAceptarGameOver = 512;
inline constexpr float kYBotonesResultados = 725;
inline constexpr float kXBotonSeleccion = 512 - 100, kXBotonReinicio = 512, kXBotonSiguiente = 512 + 100;
inline constexpr float kXTutorial = 512, kYTutorial = 384;

struct Opciones {
    std::string idioma = "en";
    std::vector<std::pair<std::string, std::string>> almacen;  // written before launch
    std::string activos;  // asset folder; the built pack when empty
};

class Recorrido {
public:
    explicit Recorrido(Opciones o = {});
    ~Recorrido();

    engine::Engine& e() { return *engine_; }
    double ahora() const { return engine_->now(); }
    std::string escena() { return engine_->scenes().currentSceneName(); }

    // registrarEscenas + iniciarJuego, then the title until the main menu
    // takes input.
    void alMenu();
    // Main menu -> Select level.
    void aLaSeleccion();
    // Taps level n's button in the level select (turning the page for 21..40)
    // and runs frames until the level scene stands; false if it never comes.
    bool elegirNivel(int n);

    void paso(int frames = 1);
    void esperar(double ms);  // whole frames, at least ms
    // Frames until the named scene is current and its cross-fade is over.
    bool esperarEscena(const std::string& nombre, double limite = 6000);
    // Frames until an event containing `parte` comes at or after `desde`
    // (default: now); false at the limit.
    bool esperarEvento(const std::string& parte, double limite = 90000, double desde = -1);

    void tap(float x, float y);
    // Drags the cube of part a onto the cube of part b: began on a's centre,
    // four moves, release on b's centre, one frame each; then frames until
    // both cubes are at rest. The time a cube was held is added to cargado().
    void intercambiar(int a, int b);
    // Holds part k's cube still for about `ms`, then lets it go.
    void escuchar(int parte, double ms);
    // ms of listening budget spent by this test's touches on cubes.
    double cargado() const { return cargado_; }

    engine::Node nodo(const std::string& nombre);
    engine::Node cubo(int parte) { return nodo("cubopieza" + std::to_string(parte)); }

    std::vector<Evento> eventos;
    // Events containing `parte` from `desde` on.
    std::vector<Evento> con(const std::string& parte, double desde = 0) const;
    // Time of the first start of a sound whose file is `archivo` (-1 if none).
    double inicio(const std::string& archivo, double desde = 0) const;
    // Runs frames until the sound of file `archivo` started at or after
    // `desde` ends or is stopped; the "sound end ..." / "sound stop ..." event,
    // or an empty one (ms -1) at the limit.
    Evento esperarFin(const std::string& archivo, double desde, double limite = 120000);
    // Time of the first event containing `parte` (-1 if none).
    double tiempo(const std::string& parte, double desde = 0) const;
    std::vector<std::string> escrituras(double desde = 0) const;  // "store ..." texts
    std::vector<std::string> analiticas(double desde = 0) const;  // analytics texts
    std::vector<std::string> escenas(double desde = 0) const;     // scene names entered
    std::string almacen(const std::string& nombre) { return engine_->storage().load(nombre); }

    std::string carpeta;

private:
    std::unique_ptr<engine::Engine> engine_;
    double cargado_ = 0;
};

// Where level n's button stands on its page of the level select.
std::pair<float, float> posicionBoton(int nivel);

// The rules of a win, as the player can check them from the budget spent:
// points from the budget left and the penalty, then stars.
long puntosDeVictoria(long presupuesto, long maximos, double gastadoMs, long penalizacion);
int estrellasDePuntos(long puntos, long maximos);

// The whole piece of a level: "nivelNN_parte01020304.mp3" for four parts,
// "nivelNN_parte0102030405060708.mp3" for eight.
std::string archivoPiezaEntera(int nivel);

}  // namespace e2e
