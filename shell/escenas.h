// The shell's scene modules and the helpers they share. Internal to the shell.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "shell/juego.h"

namespace tambolo {

// Scene names.
inline const char* kIgnite = "ignite";
inline const char* kMenu = "menu";
inline const char* kSeleccionNivel = "seleccionnivel";
inline const char* kCargandoNivel = "cargandonivel";
inline const char* kCargandoNivelJugar = "cargandoniveljugar";
inline const char* kSalirAMenu = "saliramenu";

std::unique_ptr<engine::Scene> crearIgnite(engine::Engine& e, Juego& j);
std::unique_ptr<engine::Scene> crearMenu(engine::Engine& e, Juego& j);
std::unique_ptr<engine::Scene> crearSeleccionNivel(engine::Engine& e, Juego& j);
std::unique_ptr<engine::Scene> crearCargandoNivel(engine::Engine& e, Juego& j);
std::unique_ptr<engine::Scene> crearCargandoNivelJugar(engine::Engine& e, Juego& j);
std::unique_ptr<engine::Scene> crearSalirAMenu(engine::Engine& e, Juego& j);

// A scene change by name with a cross-fade of `ms`.
void irAEscena(Juego& j, const std::string& nombre, double ms = 500);

// A fade of `node`'s opacity to `alpha`, noted in the transition stash.
engine::Id fundido(Juego& j, const std::string& nota, engine::Node node, float alpha, double ms,
                   double delayMs = 0);
// A one-shot timer noted in the timer stash under the operation it runs.
engine::Id temporizador(Juego& j, const std::string& nota, double ms, std::function<void()> fn);

// Lets go of the scenes a loading scene must not keep: purges every other
// scene, then unloads the menus, the level select and nivel01..nivel40.
void descargarEscenas(Juego& j);

// The loading screen text ("Cargando..." / "Loading..."), centred.
engine::Node textoCargando(Juego& j, engine::Node view);

// An image placed by its centre.
engine::Node imagenCentrada(Juego& j, engine::Node parent, const std::string& nombre,
                            const std::string& file, float x, float y);

}  // namespace tambolo
