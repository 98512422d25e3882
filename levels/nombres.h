// Every name that follows from a level's number: the scene, the routing
// text, the star entry and the sound files; and the pictures a part's number
// picks. The game, the sound pack generator and the tests use these and no
// copies of their own. A level number is written in two digits; only level 1's
// sound files put an underscore before each part number.
#pragma once

#include <string>

#include "levels/definicion.h"

namespace tambolo {

std::string dosDigitos(int n);                // 7 -> "07"
std::string nombreEscenaNivel(int nivel);     // "nivelNN"
std::string textoRuta(int nivel);             // "ir a nivel NN"
int nivelDeRuta(const std::string& ruta);     // the level (1..40) a routing text names, or 0
std::string nombreEstrellasNivel(int nivel);  // star entry "estrellasnivelNN_st.txt"

// Part k's own file: "nivelNN_parteKK.mp3" (level 1: "nivel01_parte_KK.mp3").
std::string archivoParte(int nivel, int parte);
// The run of parts 1..k: "nivelNN_parte0102.mp3", ... (level 1:
// "nivel01_parte_01_02.mp3"); k = 1 is part 1's own file.
std::string archivoTramo(int nivel, int hastaParte);

std::string archivoCubo(int imagen);          // "cuboMM.png"
std::string archivoBrillo(int imagen);        // "brilloMM.png"

}  // namespace tambolo
