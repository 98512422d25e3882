// Frame table of the flautin sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::flautin {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"flautin0001.png", {8, 70, 128, 166}, {132, 343, 128, 166}, {154, 307}, true, false},
        {"flautin0002.png", {4, 66, 136, 170}, {402, 0, 136, 170}, {154, 307}, true, false},
        {"flautin0003.png", {5, 64, 135, 172}, {0, 0, 135, 172}, {154, 307}, true, false},
        {"flautin0004.png", {6, 64, 132, 172}, {137, 0, 132, 172}, {154, 307}, true, false},
        {"flautin0005.png", {7, 64, 129, 172}, {271, 0, 129, 172}, {154, 307}, true, false},
        {"flautin0006.png", {8, 66, 128, 170}, {402, 172, 128, 170}, {154, 307}, true, false},
        {"flautin0007.png", {8, 67, 130, 169}, {0, 174, 130, 169}, {154, 307}, true, false},
        {"flautin0008.png", {8, 69, 132, 167}, {132, 174, 132, 167}, {154, 307}, true, false},
        {"flautin0009.png", {7, 70, 133, 166}, {262, 343, 133, 166}, {154, 307}, true, false},
        {"flautin0010.png", {6, 70, 132, 166}, {397, 344, 132, 166}, {154, 307}, true, false},
        {"flautin0011.png", {5, 70, 131, 166}, {0, 511, 131, 166}, {154, 307}, true, false},
        {"flautin0012.png", {4, 69, 132, 167}, {266, 174, 132, 167}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::flautin
