// The orchestra roster and the stage of a level scene: backdrop, floor lights,
// the musicians that the stars have brought on stage, the stage front and the
// conductor's three sprites.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "orchestra/tablafotogramas.h"

namespace tambolo {

struct MiembroPlantilla {
    std::string codigo;      // "arpa", ..., "vocalone"
    int umbral;              // total stars at or above which it is built; 0 = always (violin)
    float x, y;              // sprite centre
    bool espejo;             // mirrored (fagot)
    std::string solo;        // "timbal_solo.png" or ""
    float soloX, soloY;
    std::string palabrasEs;  // "la VIOLA" ("" for the violin)
    std::string palabrasEn;  // "the VIOLA"
};

// The 23 entries in build (= drawing) order.
const std::vector<MiembroPlantilla>& plantillaorquesta();
// The musician whose threshold lies in (antes, despues], if any (unlock notice).
const MiembroPlantilla* musicoDesbloqueado(long antes, long despues);
// y of the backdrop and stage front for this device (304 for tall screens, else 344).
float ySegunDispositivo(const engine::DeviceInfo& device);

struct MusicoEnEscena {
    const MiembroPlantilla* miembro = nullptr;
    engine::Id sheet = engine::kNoId;
    engine::Sprite sprite;
    engine::Node solo;  // only for the three with a solo picture
};

// The stage of one level scene. Everything it holds belongs to that scene.
class Escenario {
public:
    // Loads the frame-table units (every level scene does, whatever the total).
    explicit Escenario(engine::Engine& engine);

    // Backdrop and the two floor lights, then the orchestra for `totalEstrellas`.
    void construirFondoYOrquesta(engine::Node grupo, long totalEstrellas, int numeroPartes);
    // Stage front and the conductor's three sprites (after the dimmer and curtain).
    void construirFrenteYDirector(engine::Node grupo);

    void mostrarOrquesta();  // backdrop and musicians visible; floor-light rule
    void tocarOrquesta();    // every musician then the conductor play on
    void pausarOrquesta();
    void saludo();           // conductor hidden; bow shown from frame 1, played once
    void romperBatuta();     // conductor hidden; baton break from frame 1, once
    void directorVuelve();   // baton break hidden, idle conductor shown
    // Releases every sheet, forgets every handle and unloads the units.
    void liberar();

    engine::Sprite director, directorSaludo, directorRomper;
    engine::Node fondovacio, luzpiso01, luzpiso02, tarima;
    std::vector<MusicoEnEscena> musicos;
    long totalEstrellas = 0;
    int numeroPartes = 4;

private:
    engine::Engine& engine_;
    std::vector<engine::Id> sheets_;
};

}  // namespace tambolo
