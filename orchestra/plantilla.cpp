// The orchestra roster, the rules that pick what the stage shows, and the
// frame-table units a level scene holds.
#include <algorithm>

#include "orchestra/orquesta.h"

#include "levels/formatablero.h"

namespace tambolo {

const std::vector<MiembroPlantilla>& plantillaorquesta() {
    // Build order, which is also the drawing order: percussion and brass at
    // the back, woodwinds and celesta in the middle, strings, harp,
    // harpsichord and tenor at the front.
    static const std::vector<MiembroPlantilla> plantilla = {
        {"timbal", 110, 118, 95, false, "timbal_solo.png", 75, 130, "el TIMBAL", "the TIMPANI"},
        {"triangulo", 101, 230, 80, false, "", 0, 0, "el TRIANGULO", "the TRIANGLE"},
        {"platos", 86, 322, 80, false, "", 0, 0, "los PLATOS", "the CYMBALS"},
        {"trompa", 72, 420, 90, false, "", 0, 0, "la TROMPA", "the FRENCH HORN"},
        {"trombon", 60, 538, 85, false, "", 0, 0, "el TROMBON", "the TROMBONE"},
        {"trompeta", 66, 640, 90, false, "", 0, 0, "la TROMPETA", "the TRUMPET"},
        {"tuba", 79, 760, 95, false, "", 0, 0, "la TUBA", "the TUBA"},
        {"bombo", 93, 860, 80, false, "bombo_solo.png", 975, 100, "el BOMBO", "the BASS DRUM"},
        {"celesta", 48, 122, 270, false, "", 0, 0, "la CELESTA", "the CELESTA"},
        {"corno_ingles", 38, 225, 237, false, "", 0, 0, "el CORNO INGLES", "the ENGLISH HORN"},
        {"clarinete", 20, 400, 230, false, "", 0, 0, "el CLARINETE", "the CLARINET"},
        {"oboe", 28, 310, 230, false, "", 0, 0, "el OBOE", "the OBOE"},
        {"flauta", 24, 550, 237, false, "", 0, 0, "la FLAUTA", "the FLUTE"},
        {"fagot", 43, 750, 257, true, "", 0, 0, "el FAGOT", "the BASOON"},
        {"flautin", 33, 660, 235, false, "", 0, 0, "el FLAUTIN", "the PICCOLO"},
        {"contrafagot", 54, 875, 272, false, "", 0, 0, "el CONTRAFAGOT", "the CONTRABASOON"},
        {"violin", 0, 410, 410, false, "", 0, 0, "", ""},
        {"viola", 3, 325, 420, false, "", 0, 0, "la VIOLA", "the VIOLA"},
        {"chelo", 9, 240, 455, false, "", 0, 0, "el CHELO", "the CELLO"},
        {"contrabajo", 16, 140, 512, false, "", 0, 0, "el CONTRABAJO", "the DOUBLE BASS"},
        {"arpa", 6, 740, 458, false, "", 0, 0, "el ARPA", "the HARP"},
        {"clavecin", 12, 825, 515, false, "clavecin_solo.png", 900, 505, "el CLAVECIN", "the HARPSICHORD"},
        {"vocalone", 120, 615, 400, false, "", 0, 0, "a ZANFIRIO", "ZANFIRIO"},
    };
    return plantilla;
}

const MiembroPlantilla* miembroPorCodigo(const std::string& codigo) {
    for (const MiembroPlantilla& m : plantillaorquesta()) {
        if (m.codigo == codigo) return &m;
    }
    return nullptr;
}

std::string avisoDesbloqueo(const MiembroPlantilla& musico, bool espanol) {
    return espanol ? "¡Felicidades, has ganado " + musico.palabrasEs + "!"
                   : "¡Congratulations, you win " + musico.palabrasEn + "!";
}

const MiembroPlantilla* musicoDesbloqueado(long antes, long despues) {
    const MiembroPlantilla* elegido = nullptr;
    for (const MiembroPlantilla& m : plantillaorquesta()) {
        if (m.umbral <= 0) continue;  // the violin is never announced
        if (m.umbral > antes && m.umbral <= despues) {
            if (!elegido || m.umbral < elegido->umbral) elegido = &m;
        }
    }
    return elegido;
}

float ySegunDispositivo(const engine::DeviceInfo& device) {
    // The pixel height is the screen's long side whichever way it was reported.
    const int alto = std::max(device.pixelWidth, device.pixelHeight);
    const int ancho = std::min(device.pixelWidth, device.pixelHeight);
    const bool iphoneAlto = device.model == "iPhone" && alto > 960;
    const bool alargada = ancho > 0 && static_cast<double>(alto) / ancho > 1.72;
    const float mitad = engine::kCanvasHeight / 2.0f;
    return (iphoneAlto || alargada) ? mitad - 80 : mitad - 40;
}

LucesPiso reglaLucesPiso(long totalEstrellas, int numeroPartes) {
    LucesPiso luces;
    if (totalEstrellas > 20) {
        luces.luz1 = false;
        luces.luz2 = true;
    }
    const FormaTablero* forma = formaTablero(numeroPartes);
    if (forma && totalEstrellas > forma->ultimoTotalConLuz2) luces.luz2 = false;
    return luces;
}

std::vector<engine::SheetFrame> fotogramasDeTabla(const TablaFotogramas& tabla) {
    std::vector<engine::SheetFrame> frames;
    frames.reserve(tabla.frames.size());
    for (const RegistroFotograma& r : tabla.frames) {
        engine::SheetFrame f;
        f.sourceX = r.textureRect.x;
        f.sourceY = r.textureRect.y;
        f.sourceWidth = r.textureRect.width;
        f.sourceHeight = r.textureRect.height;
        f.offsetX = r.spriteColorRect.x;
        f.offsetY = r.spriteColorRect.y;
        f.boxWidth = r.spriteSourceSize.width;
        f.boxHeight = r.spriteSourceSize.height;
        frames.push_back(f);
    }
    return frames;
}

const std::vector<std::string>& UnidadesCargadas::ordenCarga() {
    static const std::vector<std::string> orden = {
        "arpa",    "violin",      "bombo",     "celesta",  "chelo",   "clarinete",
        "clavecin", "contrabajo", "contrafagot", "corno_ingles", "flauta", "fagot",
        "oboe",    "flautin",     "platos",    "trompa",   "timbal",  "trombon",
        "triangulo", "trompeta",  "tuba",      "viola",    "director", "director_saludo",
    };
    return orden;
}

void UnidadesCargadas::cargar() {
    for (const std::string& nombre : ordenCarga()) {
        if (cargada(nombre)) continue;
        if (const UnidadFotogramas* u = buscarUnidadFotogramas(nombre)) unidades_.push_back(u);
    }
}

void UnidadesCargadas::descargar() { unidades_.clear(); }

bool UnidadesCargadas::cargada(const std::string& nombre) const { return unidad(nombre) != nullptr; }

const UnidadFotogramas* UnidadesCargadas::unidad(const std::string& nombre) const {
    for (const UnidadFotogramas* u : unidades_) {
        if (nombre == u->nombre) return u;
    }
    return nullptr;
}

}  // namespace tambolo
