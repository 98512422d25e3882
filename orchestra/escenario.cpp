// The stage of a level scene: what it builds, in which order, and the
// operations the performance, the boos and the win perform on it.
#include <algorithm>

#include "orchestra/orquesta.h"

namespace tambolo {

namespace {

constexpr float kW = engine::kCanvasWidth;
constexpr float kH = engine::kCanvasHeight;

// Every musician plays frames 1 to 12 of its table (platos holds 24 and only
// the first 12 are shown), in 1500 ms, without end.
constexpr int kFotogramasMusico = 12;
constexpr double kTiempoMusico = 1500;

// The tenor comes from a grid image instead of a frame table.
constexpr const char* kImagenTenor = "vocalone_sprite.png";
constexpr int kCeldaTenorAncho = 106, kCeldaTenorAlto = 173;
constexpr int kFotogramasTenor = 18;
constexpr double kTiempoTenor = 2000;

// The conductor stands at (W/2, 2H/3 + 35); the bow and the baton break are
// placed relative to him so that each starts where the idle figure stands.
constexpr float kDirectorX = kW / 2;
constexpr float kDirectorY = kH * 2 / 3 + 35;
constexpr float kSaludoDx = -85, kSaludoDy = -3;
constexpr float kRoturaDx = 11, kRoturaDy = 31;
constexpr int kFotogramasDirector = 11;
constexpr double kTiempoDirector = 1500;
constexpr int kFotogramasSaludo = 26;
constexpr double kTiempoSaludo = 1000;
constexpr const char* kImagenRotura = "director_romper_sprite.png";
constexpr int kCeldaRoturaAncho = 330, kCeldaRoturaAlto = 400;
constexpr int kFotogramasRotura = 22;
constexpr double kTiempoRotura = 2000;

engine::SequenceDef secuenciaOn(int fotogramas, double tiempoMs, int vueltas) {
    engine::SequenceDef on;
    on.name = "on";
    on.start = 1;
    on.count = fotogramas;
    on.timeMs = tiempoMs;
    on.loopCount = vueltas;  // 0: without end; 1: once, resting on the last frame
    return on;
}

int fotogramasJugados(const TablaFotogramas& tabla, int pedidos) {
    return std::min<int>(pedidos, static_cast<int>(tabla.frames.size()));
}

}  // namespace

Escenario::Escenario(engine::Engine& engine) : engine_(engine) { unidades.cargar(); }

void Escenario::construirFondoYOrquesta(engine::Node grupo, long total, int partes) {
    numeroPartes = partes;
    auto& display = engine_.display();
    const float y = ySegunDispositivo(engine_.device());

    fondovacio = display.newImage(grupo, "fondovacio.png");
    fondovacio.setName(kNombreFondo);
    fondovacio.setPosition(kW / 2, y);
    fondovacio.setAlpha(0);

    // Given no place: each light lies with its top-left corner at the canvas origin.
    luzpiso01 = display.newImage(grupo, "luzpiso01.png");
    luzpiso01.setName(kNombreLuz1);
    luzpiso01.setAlpha(1);
    luzpiso02 = display.newImage(grupo, "luzpiso02.png");
    luzpiso02.setName(kNombreLuz2);
    luzpiso02.setAlpha(0);

    cargaMusicos(total, grupo);
}

void Escenario::cargaMusicos(long total, engine::Node grupo) {
    totalEstrellas = total;
    // A scene whose view is built again after its release still needs its units.
    if (unidades.vacia()) unidades.cargar();
    auto& display = engine_.display();
    auto& sprites = engine_.sprites();

    for (const MiembroPlantilla& m : plantillaorquesta()) {
        if (musico(m.codigo)) continue;      // built once per scene
        if (m.umbral > 0 && total < m.umbral) continue;  // the violin always comes

        MusicoEnEscena mus;
        mus.miembro = &m;

        // The solo picture comes first so that it is drawn just behind its musician.
        if (!m.solo.empty()) {
            mus.solo = display.newImage(grupo, m.solo);
            mus.solo.setName(m.solo.substr(0, m.solo.size() - 4));  // "timbal_solo"
            mus.solo.setPosition(m.soloX, m.soloY);
            mus.solo.setAlpha(0);
        }

        engine::FrameSet set;
        engine::SequenceDef on;
        if (m.codigo == "vocalone") {
            mus.sheet = sprites.newGridSheet(kImagenTenor, kCeldaTenorAncho, kCeldaTenorAlto,
                                             kFotogramasTenor);
            set = {mus.sheet, 1, kFotogramasTenor};
            on = secuenciaOn(kFotogramasTenor, kTiempoTenor, 0);
        } else {
            const UnidadFotogramas* unidad = unidades.unidad(m.codigo);
            if (!unidad) {
                engine_.console("orquesta: no frame table for " + m.codigo);
                continue;
            }
            mus.datos = unidad->getSpriteSheetData();
            mus.sheet = sprites.newSheet(m.codigo + ".png", fotogramasDeTabla(mus.datos));
            const int n = fotogramasJugados(mus.datos, kFotogramasMusico);
            set = {mus.sheet, 1, n};
            on = secuenciaOn(n, kTiempoMusico, 0);
        }

        mus.sprite = sprites.newSprite(grupo, set, {on});
        mus.sprite.setName(m.codigo);
        mus.sprite.setPosition(m.x, m.y);
        if (m.espejo) mus.sprite.setMirrored(true);
        mus.sprite.setSequence("on");
        mus.sprite.setAlpha(0);
        musicos.push_back(std::move(mus));
    }
}

void Escenario::construirFrenteYDirector(engine::Node grupo) {
    if (unidades.vacia()) unidades.cargar();
    auto& display = engine_.display();
    auto& sprites = engine_.sprites();

    tarima = display.newImage(grupo, "tarima.png");
    tarima.setName(kNombreTarima);
    tarima.setPosition(kW / 2, ySegunDispositivo(engine_.device()));
    tarima.setMirrored(true);
    tarima.setAlpha(1);

    // The conductor at rest: visible, on frame 1, still until a performance.
    if (const UnidadFotogramas* u = unidades.unidad("director")) directordata = u->getSpriteSheetData();
    directorspriteSheet = sprites.newSheet("director.png", fotogramasDeTabla(directordata));
    {
        const int n = fotogramasJugados(directordata, kFotogramasDirector);
        director = sprites.newSprite(grupo, {directorspriteSheet, 1, n},
                                     {secuenciaOn(n, kTiempoDirector, 0)});
    }
    director.setName(kNombreDirector);
    director.setPosition(kDirectorX, kDirectorY);
    director.setSequence("on");
    director.setAlpha(1);

    // The baton break, then the bow, both in front of the idle conductor.
    roturaSheet = sprites.newGridSheet(kImagenRotura, kCeldaRoturaAncho, kCeldaRoturaAlto,
                                       kFotogramasRotura);
    directorRomper = sprites.newSprite(grupo, {roturaSheet, 1, kFotogramasRotura},
                                       {secuenciaOn(kFotogramasRotura, kTiempoRotura, 1)});
    directorRomper.setName(kNombreRotura);
    directorRomper.setPosition(kDirectorX + kRoturaDx, kDirectorY + kRoturaDy);
    directorRomper.setSequence("on");
    directorRomper.setAlpha(0);

    if (const UnidadFotogramas* u = unidades.unidad("director_saludo")) {
        directorsaludardata = u->getSpriteSheetData();
    }
    directorsaludarspriteSheet =
        sprites.newSheet("director_saludo.png", fotogramasDeTabla(directorsaludardata));
    {
        const int n = fotogramasJugados(directorsaludardata, kFotogramasSaludo);
        directorSaludo = sprites.newSprite(grupo, {directorsaludarspriteSheet, 1, n},
                                           {secuenciaOn(n, kTiempoSaludo, 1)});
    }
    directorSaludo.setName(kNombreSaludo);
    directorSaludo.setPosition(kDirectorX + kSaludoDx, kDirectorY + kSaludoDy);
    directorSaludo.setSequence("on");
    directorSaludo.setAlpha(0);
}

void Escenario::mostrarOrquesta() {
    fondovacio.setAlpha(1);
    for (MusicoEnEscena& m : musicos) {
        m.solo.setAlpha(1);  // a stale or empty handle does nothing
        m.sprite.setAlpha(1);
    }
    const LucesPiso luces = reglaLucesPiso(totalEstrellas, numeroPartes);
    luzpiso01.setAlpha(luces.luz1 ? 1 : 0);
    luzpiso02.setAlpha(luces.luz2 ? 1 : 0);
}

void Escenario::tocarOrquesta() {
    for (MusicoEnEscena& m : musicos) m.sprite.play();
    director.play();
}

void Escenario::pausarOrquesta() {
    for (MusicoEnEscena& m : musicos) m.sprite.pause();
    director.pause();
}

void Escenario::saludo() {
    director.setAlpha(0);
    directorSaludo.setAlpha(1);
    directorSaludo.setSequence("on");  // back on frame 1 whatever it showed
    directorSaludo.play();
}

void Escenario::romperBatuta() {
    director.setAlpha(0);
    directorRomper.setAlpha(1);
    directorRomper.setSequence("on");
    directorRomper.play();
}

void Escenario::directorVuelve() {
    directorRomper.setAlpha(0);
    director.setAlpha(1);
}

void Escenario::liberar() {
    auto& sprites = engine_.sprites();

    // 1. Every sheet this scene built: the instruments in the order their units
    //    were loaded, the conductor at rest and bowing, the tenor, the baton break.
    for (const std::string& codigo : UnidadesCargadas::ordenCarga()) {
        for (MusicoEnEscena& m : musicos) {
            if (m.miembro && m.miembro->codigo == codigo) sprites.release(m.sheet);
        }
    }
    if (directorspriteSheet != engine::kNoId) sprites.release(directorspriteSheet);
    if (directorsaludarspriteSheet != engine::kNoId) sprites.release(directorsaludarspriteSheet);
    if (const MusicoEnEscena* tenor = musico("vocalone")) sprites.release(tenor->sheet);
    if (roturaSheet != engine::kNoId) sprites.release(roturaSheet);

    // 2. Forget every handle; the sprites and pictures go with the scene's view.
    musicos.clear();
    director = {};
    directorSaludo = {};
    directorRomper = {};
    fondovacio = {};
    luzpiso01 = {};
    luzpiso02 = {};
    tarima = {};
    directordata = {};
    directorsaludardata = {};
    directorspriteSheet = engine::kNoId;
    directorsaludarspriteSheet = engine::kNoId;
    roturaSheet = engine::kNoId;

    // 3. Unload the units, so that the next level scene loads them again.
    unidades.descargar();
}

const MusicoEnEscena* Escenario::musico(const std::string& codigo) const {
    for (const MusicoEnEscena& m : musicos) {
        if (m.miembro && m.miembro->codigo == codigo) return &m;
    }
    return nullptr;
}

std::vector<engine::Id> Escenario::hojas() const {
    std::vector<engine::Id> ids;
    for (const MusicoEnEscena& m : musicos) {
        if (m.sheet != engine::kNoId) ids.push_back(m.sheet);
    }
    for (engine::Id id : {directorspriteSheet, directorsaludarspriteSheet, roturaSheet}) {
        if (id != engine::kNoId) ids.push_back(id);
    }
    return ids;
}

}  // namespace tambolo
