// Every fact that the number of parts N changes, in one place, as a table of
// facts rather than three copies of the scene: the slots, the overlap pairs
// and the per-frame highlight listeners that share them, the recordings of
// correct runs (made by the sound generator, loaded and released by the
// scene), the floor lights, the portraits of the results panel and the Game
// Over sound.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tambolo {

struct FormaTablero {
    int partes = 4;  // N: 4, 6 or 8
    // One per-frame highlight listener per group, in attachment order; each
    // group lists its unordered pairs (I < J) in the order it tests them.
    // Four parts: one listener `brillos` over all six pairs. Six and eight:
    // `brillos01` .. `brillos04`, owning the pairs whose smaller part is 1, 2,
    // 3, and 4 or more.
    std::vector<std::vector<std::pair<int, int>>> gruposBrillo;
    std::vector<std::string> nombresBrillo;  // "brillos" or "brillos01" ..
    // The results make the violinist's portrait too (never shown) in the six-
    // and eight-part scenes; the four-part scene makes only the 22 others.
    bool retratoViolin = false;
    // The four- and six-part scenes load the Game Over sound (only level 1
    // plays it) with their effect sounds; the eight-part scene does not.
    bool sonidoGameOver = true;
    // The runs from part 1 that have a recording, in the order they are
    // loaded and released: the whole piece N, then N-2 down to 1 (a run of
    // N-1 cannot happen: the last part is then in place too). The run of one
    // part is part 1's own file.
    std::vector<int> tramos;
    // The floor lights: the first shines up to 20 stars in all, the second
    // from 21 up to this total (60 with four parts, 59 with six and eight).
    long ultimoTotalConLuz2 = 60;
};

// The facts for 4, 6 or 8 parts; nullptr for any other count.
const FormaTablero* formaTablero(int partes);

// Slot s (1..N from the left) of a row of N cubes: x = W/N * (s - 0.5), y = H/3.
float xCasilla(int partes, int casilla);
float yCasilla();

// The order check, for any N and also when two cubes share an x: the largest
// k (0..N) such that each of parts 1..k stands strictly left of every later
// part. x[i] is the x of part i + 1. With distinct x values it is the number
// of leading places that hold parts 1, 2, 3, ... in order.
int tramoCorrecto(const std::vector<float>& x);

}  // namespace tambolo
