// Frame table of the clarinete sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::clarinete {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"clarinete0001.png", {24, 56, 108, 180}, {114, 188, 108, 180}, {154, 307}, true, false},
        {"clarinete0002.png", {20, 52, 116, 184}, {342, 0, 116, 184}, {154, 307}, true, false},
        {"clarinete0003.png", {21, 50, 115, 186}, {0, 0, 115, 186}, {154, 307}, true, false},
        {"clarinete0004.png", {22, 50, 112, 186}, {117, 0, 112, 186}, {154, 307}, true, false},
        {"clarinete0005.png", {23, 50, 109, 186}, {231, 0, 109, 186}, {154, 307}, true, false},
        {"clarinete0006.png", {24, 52, 108, 184}, {460, 0, 108, 184}, {154, 307}, true, false},
        {"clarinete0007.png", {24, 53, 110, 183}, {342, 186, 110, 183}, {154, 307}, true, false},
        {"clarinete0008.png", {24, 55, 112, 181}, {454, 186, 112, 181}, {154, 307}, true, false},
        {"clarinete0009.png", {23, 56, 113, 180}, {224, 188, 113, 180}, {154, 307}, true, false},
        {"clarinete0010.png", {22, 56, 112, 180}, {454, 369, 112, 180}, {154, 307}, true, false},
        {"clarinete0011.png", {21, 56, 111, 180}, {114, 370, 111, 180}, {154, 307}, true, false},
        {"clarinete0012.png", {20, 55, 112, 181}, {0, 188, 112, 181}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::clarinete
