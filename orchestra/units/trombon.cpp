// Frame table of the trombon sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::trombon {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"trombon0001.png", {40, 6, 226, 148}, {234, 312, 226, 148}, {307, 154}, true, false},
        {"trombon0002.png", {36, 2, 234, 152}, {2, 158, 234, 152}, {307, 154}, true, false},
        {"trombon0003.png", {37, 0, 233, 154}, {2, 2, 233, 154}, {307, 154}, true, false},
        {"trombon0004.png", {38, 0, 230, 154}, {237, 2, 230, 154}, {307, 154}, true, false},
        {"trombon0005.png", {39, 0, 227, 154}, {469, 2, 227, 154}, {307, 154}, true, false},
        {"trombon0006.png", {40, 2, 226, 152}, {238, 158, 226, 152}, {307, 154}, true, false},
        {"trombon0007.png", {40, 3, 228, 151}, {466, 158, 228, 151}, {307, 154}, true, false},
        {"trombon0008.png", {40, 5, 230, 149}, {466, 311, 230, 149}, {307, 154}, true, false},
        {"trombon0009.png", {39, 6, 231, 148}, {234, 462, 231, 148}, {307, 154}, true, false},
        {"trombon0010.png", {38, 6, 230, 148}, {467, 462, 230, 148}, {307, 154}, true, false},
        {"trombon0011.png", {37, 6, 229, 148}, {2, 463, 229, 148}, {307, 154}, true, false},
        {"trombon0012.png", {36, 5, 230, 149}, {2, 312, 230, 149}, {307, 154}, true, false},
    };
    return t;
}

}  // namespace tambolo::trombon
