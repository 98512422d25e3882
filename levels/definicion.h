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
    // The first level's extras: the tutorial overlay, the Game Over that plays
    // its sound and offers a retry, the exit question "Salir del juego?" set
    // 25 higher, and the black cover 1360 x 780 wider than the canvas. Only
    // level 1 sets it. (Its underscore sound names follow from the number.)
    bool tutorial = false;
};

// The rows that exist (levels 1..40 as they are built); nullptr for others.
const DefinicionNivel* definicionnivel(int numeronivel);

// Derived names. NN is the level number in two digits, KK a part number.
std::string nombreEscena(int nivel);                            // "nivelNN"
std::string rutaReinicio(const DefinicionNivel& d);             // routing text of the restart button
std::string rutaSiguiente(const DefinicionNivel& d);            // routing text of the next button
std::string archivoEstrellas(int nivel);                        // "estrellasnivelNN_st.txt"
std::string nombreEstrellasTexto(int nivel);                    // global "estrellasnivelNN_st"
std::string nombreEstrellasNumero(int nivel);                   // global "score_estrellasnivelNN"
std::string campoPuntuacion(int nivel);                         // score field "puntuacionnivelNN"
int valorProgreso(const DefinicionNivel& d);                    // written to currentLevel.txt at a win: the plain number

std::string archivoParte(int nivel, int parte);                 // "nivelNN_parteKK.mp3" (level 1: "nivel01_parte_KK.mp3")
std::string archivoTramo(int nivel, int hastaParte);            // run of parts 1..k: k = 1 is part 1's own file;
                                                                // k >= 2 "nivelNN_parte0102.mp3", ... (level 1: "nivel01_parte_01_02.mp3")
std::string archivoCubo(int imagen);                            // "cuboMM.png"
std::string archivoBrillo(int imagen);                          // "brilloMM.png"
extern const char* const kArchivoSilencio;                      // "nosound.mp3", shared by every level

// Sounds of a level with N parts. The run lengths that have a recording of
// their own: 1 (part 1's file loaded again), 2 .. N-2, and N (the whole
// piece); a run of N-1 cannot happen, since part N then stands last too.
std::vector<int> tramosGrabados(int numeropartes);
std::string nombreSonidoParte(int parte);                       // global "parte01Sound" .. "parte08Sound"
std::string nombreTramo(int hastaParte);                        // global "music_parte_01", "music_parte_01_02", ...

// What a performance plays for a correct run of k parts (0..N): k = 0 the
// silent clip, 1..N-2 that run, N-1 or N the whole piece.
std::string archivoActuacion(int nivel, int numeropartes, int corrida);
std::string nombreActuacion(int numeropartes, int corrida);     // its global ("nosound" for k = 0)

// Slot s (1..N) of a row of N cubes lies at x = W/N * (s - 0.5), y = H/3.
double xRanura(int numeropartes, int ranura);
double yRanura();

}  // namespace tambolo
