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
// The roster entry of a code, or nullptr.
const MiembroPlantilla* miembroPorCodigo(const std::string& codigo);
// The musician whose threshold lies in (antes, despues], if any (unlock notice).
// Thresholds lie at least 3 apart and a win adds at most 3 stars, so there is
// at most one; should a larger jump cover several, the lowest is given.
const MiembroPlantilla* musicoDesbloqueado(long antes, long despues);
// The unlock notice for a musician: "¡Felicidades, has ganado " + Spanish words
// + "!" when `espanol`, else "¡Congratulations, you win " + English words + "!".
std::string avisoDesbloqueo(const MiembroPlantilla& musico, bool espanol);
// y of the backdrop and stage front for this device (304 for tall screens, else 344).
float ySegunDispositivo(const engine::DeviceInfo& device);

// Which floor lights a performance leaves lit for a total of best stars. Above
// 20 the first light goes out and the second comes on; the second goes out
// too above 60 with four parts, and from 60 on with six and eight parts.
struct LucesPiso {
    bool luz1 = true;
    bool luz2 = false;
    bool operator==(const LucesPiso&) const = default;
};
LucesPiso reglaLucesPiso(long totalEstrellas, int numeroPartes);

// A frame table as the engine's sheet frames: textureRect is the source in the
// atlas, spriteColorRect's corner the offset inside the box, spriteSourceSize the box.
std::vector<engine::SheetFrame> fotogramasDeTabla(const TablaFotogramas& tabla);

// The frame-table units that a level scene's module holds while it is loaded:
// `arpasheetData` .. `violinsheetData`, `directorsheetData` (unit "director")
// and `directorsaludarsheetData` (unit "director_saludo"). Unloading drops them,
// so that the next level scene loads them again; every table is built anew by
// the unit's getSpriteSheetData.
class UnidadesCargadas {
public:
    // The 24 units a level loads, in the order its module requires them.
    static const std::vector<std::string>& ordenCarga();

    void cargar();     // loads every unit of ordenCarga() that is not loaded yet
    void descargar();  // drops them all
    bool cargada(const std::string& nombre) const;
    bool vacia() const { return unidades_.empty(); }
    // The loaded unit of that name, or nullptr (not loaded, or not a unit).
    const UnidadFotogramas* unidad(const std::string& nombre) const;

private:
    std::vector<const UnidadFotogramas*> unidades_;
};

struct MusicoEnEscena {
    const MiembroPlantilla* miembro = nullptr;
    TablaFotogramas datos;     // `arpadata` ...; empty for the tenor (grid sheet)
    engine::Id sheet = engine::kNoId;
    engine::Sprite sprite;     // named by the code: "arpa", ..., "vocalone"
    engine::Node solo;         // only for the three with a solo picture ("timbal_solo" ...)
};

// Display names of the stage objects, so tests and the dump can find them.
inline constexpr const char* kNombreDirector = "spritedirector";
inline constexpr const char* kNombreSaludo = "spritesaludo";
inline constexpr const char* kNombreRotura = "spriterotura";
inline constexpr const char* kNombreFondo = "fondovacio";
inline constexpr const char* kNombreLuz1 = "luzpiso01";
inline constexpr const char* kNombreLuz2 = "luzpiso02";
inline constexpr const char* kNombreTarima = "tarima";

// The stage of one level scene. Everything it holds belongs to that scene.
class Escenario {
public:
    // Loads the frame-table units (every level scene does, whatever the total).
    explicit Escenario(engine::Engine& engine);

    // Backdrop and the two floor lights, then the orchestra for `totalEstrellas`.
    void construirFondoYOrquesta(engine::Node grupo, long totalEstrellas, int numeroPartes);
    // Builds, in roster order, every musician whose threshold the total reaches
    // (the violin always): its solo picture, then its sheet and sprite, all
    // transparent, on frame 1 of "on", not playing.
    void cargaMusicos(long totalEstrellas, engine::Node grupo);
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

    // The built musician of that code, or nullptr when this scene did not build it.
    const MusicoEnEscena* musico(const std::string& codigo) const;
    // Every sheet this scene built and still holds.
    std::vector<engine::Id> hojas() const;

    engine::Sprite director, directorSaludo, directorRomper;
    engine::Node fondovacio, luzpiso01, luzpiso02, tarima;
    std::vector<MusicoEnEscena> musicos;
    long totalEstrellas = 0;
    int numeroPartes = 4;

    UnidadesCargadas unidades;
    TablaFotogramas directordata, directorsaludardata;
    engine::Id directorspriteSheet = engine::kNoId;
    engine::Id directorsaludarspriteSheet = engine::kNoId;
    engine::Id roturaSheet = engine::kNoId;

private:
    engine::Engine& engine_;
};

}  // namespace tambolo
