// Fewest-swaps roads through levels 1 to 20, kept apart so that a play-through
// on the real scene can reuse them. Each swap names the two parts whose cubes
// trade places (drag the cube of the first onto the cube of the second), and
// the recording that a performance of the row plays right after that swap;
// the last swap of every road leaves the whole piece in order.
#pragma once

#include <string>
#include <vector>

namespace tambolo::pruebas {

struct Permuta {
    int parteArrastrada;
    int parteDestino;
    std::string actuacion;  // what a performance of the row plays after this swap
};

struct Solucion {
    int nivel;
    std::string actuacionInicial;  // what a performance of the starting row plays
    std::vector<Permuta> permutas;  // as few as the starting order allows
};

inline const std::vector<Solucion>& soluciones() {
    static const std::vector<Solucion> tabla = {
        {1, "nosound.mp3", {{1, 2, "nivel01_parte_01_02.mp3"}, {3, 4, "nivel01_parte_01_02_03_04.mp3"}}},
        {2, "nosound.mp3", {{1, 3, "nivel02_parte01.mp3"}, {2, 4, "nivel02_parte0102.mp3"}, {3, 4, "nivel02_parte01020304.mp3"}}},
        {3, "nosound.mp3", {{1, 3, "nivel03_parte01.mp3"}, {2, 3, "nivel03_parte0102.mp3"}, {3, 4, "nivel03_parte01020304.mp3"}}},
        {4, "nosound.mp3", {{1, 2, "nivel04_parte01.mp3"}, {2, 4, "nivel04_parte0102.mp3"}, {3, 4, "nivel04_parte01020304.mp3"}}},
        {5, "nosound.mp3", {{1, 4, "nivel05_parte01020304.mp3"}}},
        {6, "nosound.mp3", {{1, 4, "nivel06_parte01.mp3"}, {2, 4, "nivel06_parte0102.mp3"}, {3, 4, "nivel06_parte01020304.mp3"}}},
        {7, "nivel07_parte01.mp3", {{2, 4, "nivel07_parte01020304.mp3"}}},
        {8, "nosound.mp3", {{1, 3, "nivel08_parte0102.mp3"}, {4, 3, "nivel08_parte01020304.mp3"}}},
        {9, "nosound.mp3", {{1, 3, "nivel09_parte0102.mp3"}, {4, 3, "nivel09_parte01020304.mp3"}}},
        {10, "nosound.mp3", {{1, 4, "nivel10_parte01.mp3"}, {2, 3, "nivel10_parte0102.mp3"}, {3, 4, "nivel10_parte01020304.mp3"}}},
        {11, "nosound.mp3", {{1, 4, "nivel11_parte01.mp3"}, {2, 4, "nivel11_parte0102.mp3"}, {3, 4, "nivel11_parte01020304.mp3"}}},
        {12, "nosound.mp3", {{1, 2, "nivel12_parte01.mp3"}, {2, 4, "nivel12_parte0102.mp3"}, {3, 4, "nivel12_parte01020304.mp3"}}},
        {13, "nosound.mp3", {{1, 4, "nivel13_parte01.mp3"}, {2, 4, "nivel13_parte01020304.mp3"}}},
        {14, "nosound.mp3", {{1, 2, "nivel14_parte01.mp3"}, {2, 4, "nivel14_parte0102.mp3"}, {4, 3, "nivel14_parte01020304.mp3"}}},
        {15, "nosound.mp3", {{1, 4, "nivel15_parte01020304.mp3"}}},
        {16, "nosound.mp3", {{1, 2, "nivel16_parte01.mp3"}, {2, 4, "nivel16_parte0102.mp3"}, {3, 4, "nivel16_parte01020304.mp3"}}},
        {17, "nosound.mp3", {{4, 1, "nivel17_parte01.mp3"}, {4, 2, "nivel17_parte01020304.mp3"}}},
        {18, "nosound.mp3", {{2, 1, "nivel18_parte01.mp3"}, {4, 2, "nivel18_parte0102.mp3"}, {4, 3, "nivel18_parte01020304.mp3"}}},
        {19, "nosound.mp3", {{3, 1, "nivel19_parte0102.mp3"}, {4, 3, "nivel19_parte01020304.mp3"}}},
        {20, "nosound.mp3", {{1, 2, "nivel20_parte01.mp3"}, {2, 4, "nivel20_parte0102.mp3"}, {3, 4, "nivel20_parte01020304.mp3"}}},
    };
    return tabla;
}

}  // namespace tambolo::pruebas
