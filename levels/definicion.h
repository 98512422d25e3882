// The level definition record: one row per level, fixed at build time. Every
// name the scene needs (scene, star entry, routing texts, sound files) follows
// from the row.
#pragma once

#include <string>
#include <vector>

namespace tambolo {

struct TextoIdiomas {
    std::string es;
    std::string en;
};

struct DefinicionNivel {
    int numeronivel = 0;           // 1..40
    TextoIdiomas titulo;           // "piece - composer"
    int tamanotitulo = 48;         // font size of the title
    int numeropartes = 4;          // N: 4, 6 or 8
    std::vector<int> imagencubo;   // per part k (index k-1): picture 1..4
    std::vector<int> ordeninicial; // per slot s (index s-1): the part standing there
    long presupuestoescucha = 0;   // listening budget, hundredths of a second
    long puntosmaximos = 0;        // points of a win with the whole budget left
    long pasocontador = 0;         // points per step of the results counter
    int nivelsiguiente = 0;        // level the next button opens
};

// The rows that exist (levels 1..40 as they are built); nullptr for others.
const DefinicionNivel* definicionnivel(int numeronivel);

// Derived names.
std::string archivoParte(int nivel, int parte);                 // "nivelNN_parteKK.mp3" (level 1: "nivel01_parte_KK.mp3")
std::string archivoTramo(int nivel, int hastaParte);            // run of parts 1..k, k >= 2 ("nivelNN_parte0102.mp3", ...)
std::string archivoCubo(int imagen);                            // "cuboMM.png"
std::string archivoBrillo(int imagen);                          // "brilloMM.png"

}  // namespace tambolo
