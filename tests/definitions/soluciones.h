// Fewest-swaps roads through levels 1 to 40, kept apart so that a play-through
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
        // Six and eight parts: part k is dragged onto the cube in slot k, k
        // ascending, wherever part k stands.
        {21, "nosound.mp3",
         {{1, 4, "nivel21_parte0102.mp3"},
          {3, 6, "nivel21_parte01020304.mp3"},
          {5, 6, "nivel21_parte010203040506.mp3"}}},
        {22, "nosound.mp3",
         {{1, 6, "nivel22_parte01.mp3"},
          {2, 3, "nivel22_parte0102.mp3"},
          {3, 5, "nivel22_parte01020304.mp3"},
          {5, 6, "nivel22_parte010203040506.mp3"}}},
        {23, "nosound.mp3",
         {{1, 4, "nivel23_parte01.mp3"},
          {2, 4, "nivel23_parte0102.mp3"},
          {3, 6, "nivel23_parte010203.mp3"},
          {4, 6, "nivel23_parte010203040506.mp3"}}},
        {24, "nosound.mp3",
         {{1, 2, "nivel24_parte01.mp3"},
          {2, 5, "nivel24_parte0102.mp3"},
          {3, 4, "nivel24_parte010203040506.mp3"}}},
        {25, "nosound.mp3",
         {{1, 4, "nivel25_parte01.mp3"},
          {2, 6, "nivel25_parte0102.mp3"},
          {3, 4, "nivel25_parte010203040506.mp3"}}},
        {26, "nosound.mp3",
         {{1, 2, "nivel26_parte01.mp3"},
          {2, 3, "nivel26_parte0102.mp3"},
          {3, 5, "nivel26_parte010203.mp3"},
          {4, 5, "nivel26_parte010203040506.mp3"}}},
        {27, "nosound.mp3",
         {{1, 5, "nivel27_parte01.mp3"},
          {2, 5, "nivel27_parte0102.mp3"},
          {3, 6, "nivel27_parte01020304.mp3"},
          {5, 6, "nivel27_parte010203040506.mp3"}}},
        {28, "nivel28_parte01.mp3",
         {{2, 4, "nivel28_parte0102.mp3"},
          {3, 5, "nivel28_parte01020304.mp3"},
          {5, 6, "nivel28_parte010203040506.mp3"}}},
        {29, "nosound.mp3",
         {{1, 2, "nivel29_parte01.mp3"},
          {2, 5, "nivel29_parte0102.mp3"},
          {3, 6, "nivel29_parte010203.mp3"},
          {4, 6, "nivel29_parte010203040506.mp3"}}},
        {30, "nosound.mp3",
         {{1, 6, "nivel30_parte0102.mp3"},
          {3, 5, "nivel30_parte010203.mp3"},
          {4, 6, "nivel30_parte01020304.mp3"},
          {5, 6, "nivel30_parte010203040506.mp3"}}},
        {31, "nosound.mp3",
         {{1, 2, "nivel31_parte01.mp3"},
          {2, 5, "nivel31_parte0102.mp3"},
          {3, 5, "nivel31_parte010203.mp3"},
          {4, 6, "nivel31_parte010203040506.mp3"}}},
        {32, "nosound.mp3",
         {{1, 5, "nivel32_parte01.mp3"},
          {2, 6, "nivel32_parte010203.mp3"},
          {4, 6, "nivel32_parte01020304.mp3"},
          {5, 6, "nivel32_parte010203040506.mp3"}}},
        {33, "nosound.mp3",
         {{1, 6, "nivel33_parte010203.mp3"},
          {4, 5, "nivel33_parte01020304.mp3"},
          {5, 6, "nivel33_parte010203040506.mp3"}}},
        {34, "nosound.mp3",
         {{1, 3, "nivel34_parte010203.mp3"},
          {4, 5, "nivel34_parte01020304.mp3"},
          {5, 6, "nivel34_parte010203040506.mp3"}}},
        {35, "nosound.mp3",
         {{1, 5, "nivel35_parte01.mp3"},
          {2, 3, "nivel35_parte0102.mp3"},
          {3, 4, "nivel35_parte010203.mp3"},
          {4, 6, "nivel35_parte010203040506.mp3"}}},
        {36, "nosound.mp3",
         {{1, 8, "nivel36_parte01.mp3"},
          {2, 6, "nivel36_parte0102.mp3"},
          {3, 7, "nivel36_parte010203.mp3"},
          {4, 8, "nivel36_parte010203040506.mp3"},
          {7, 8, "nivel36_parte0102030405060708.mp3"}}},
        {37, "nosound.mp3",
         {{1, 7, "nivel37_parte0102.mp3"},
          {3, 5, "nivel37_parte010203.mp3"},
          {4, 7, "nivel37_parte01020304.mp3"},
          {5, 8, "nivel37_parte0102030405.mp3"},
          {6, 7, "nivel37_parte010203040506.mp3"},
          {7, 8, "nivel37_parte0102030405060708.mp3"}}},
        {38, "nosound.mp3",
         {{1, 2, "nivel38_parte01.mp3"},
          {2, 5, "nivel38_parte0102.mp3"},
          {3, 5, "nivel38_parte010203.mp3"},
          {4, 8, "nivel38_parte01020304.mp3"},
          {5, 6, "nivel38_parte0102030405060708.mp3"}}},
        {39, "nosound.mp3",
         {{1, 8, "nivel39_parte01.mp3"},
          {2, 7, "nivel39_parte0102.mp3"},
          {3, 7, "nivel39_parte010203.mp3"},
          {4, 5, "nivel39_parte0102030405060708.mp3"}}},
        {40, "nosound.mp3",
         {{1, 2, "nivel40_parte01.mp3"},
          {2, 5, "nivel40_parte0102.mp3"},
          {3, 5, "nivel40_parte010203.mp3"},
          {4, 5, "nivel40_parte01020304.mp3"},
          {5, 6, "nivel40_parte0102030405.mp3"},
          {6, 8, "nivel40_parte0102030405060708.mp3"}}},
    };
    return tabla;
}

}  // namespace tambolo::pruebas
