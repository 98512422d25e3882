// What the number of parts N changes in the level scene, as a table of facts
// rather than three copies of the scene: the slots, the overlap pairs and the
// per-frame highlight listeners that share them, the recordings of correct
// runs, and the portraits of the results panel.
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
