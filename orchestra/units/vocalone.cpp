// Frame table of the vocalone sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::vocalone {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"vocalone0001.png", {64, 121, 128, 359}, {0, 362, 128, 359}, {256, 512}, true, false},
        {"vocalone0002.png", {64, 120, 128, 360}, {0, 0, 128, 360}, {256, 512}, true, false},
        {"vocalone0003.png", {64, 121, 128, 359}, {130, 362, 128, 359}, {256, 512}, true, false},
        {"vocalone0004.png", {64, 120, 128, 360}, {130, 0, 128, 360}, {256, 512}, true, false},
        {"vocalone0005.png", {64, 121, 128, 359}, {260, 362, 128, 359}, {256, 512}, true, false},
        {"vocalone0006.png", {64, 120, 128, 360}, {260, 0, 128, 360}, {256, 512}, true, false},
        {"vocalone0007.png", {64, 121, 128, 359}, {390, 362, 128, 359}, {256, 512}, true, false},
        {"vocalone0008.png", {64, 120, 128, 360}, {390, 0, 128, 360}, {256, 512}, true, false},
        {"vocalone0009.png", {64, 121, 128, 359}, {520, 362, 128, 359}, {256, 512}, true, false},
        {"vocalone0010.png", {64, 120, 128, 360}, {520, 0, 128, 360}, {256, 512}, true, false},
        {"vocalone0011.png", {64, 121, 128, 359}, {650, 362, 128, 359}, {256, 512}, true, false},
        {"vocalone0012.png", {64, 120, 128, 360}, {650, 0, 128, 360}, {256, 512}, true, false},
    };
    return t;
}

}  // namespace tambolo::vocalone
