// Frame table of the triangulo sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::triangulo {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"triangulo0001.png", {20, 62, 114, 175}, {118, 361, 114, 175}, {154, 307}, true, false},
        {"triangulo0002.png", {16, 58, 122, 179}, {360, 0, 122, 179}, {154, 307}, true, false},
        {"triangulo0003.png", {17, 56, 121, 181}, {0, 0, 121, 181}, {154, 307}, true, false},
        {"triangulo0004.png", {18, 56, 118, 181}, {123, 0, 118, 181}, {154, 307}, true, false},
        {"triangulo0005.png", {19, 56, 115, 181}, {243, 0, 115, 181}, {154, 307}, true, false},
        {"triangulo0006.png", {20, 58, 114, 179}, {360, 181, 114, 179}, {154, 307}, true, false},
        {"triangulo0007.png", {20, 59, 116, 178}, {0, 183, 116, 178}, {154, 307}, true, false},
        {"triangulo0008.png", {20, 61, 118, 176}, {118, 183, 118, 176}, {154, 307}, true, false},
        {"triangulo0009.png", {19, 62, 119, 175}, {234, 361, 119, 175}, {154, 307}, true, false},
        {"triangulo0010.png", {18, 62, 118, 175}, {355, 362, 118, 175}, {154, 307}, true, false},
        {"triangulo0011.png", {17, 62, 117, 175}, {0, 538, 117, 175}, {154, 307}, true, false},
        {"triangulo0012.png", {16, 61, 118, 176}, {238, 183, 118, 176}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::triangulo
