// Frame table of the contrabajo sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::contrabajo {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"contrabajo0001.png", {10, 24, 136, 215}, {140, 441, 136, 215}, {154, 307}, true, false},
        {"contrabajo0002.png", {6, 20, 144, 219}, {426, 0, 144, 219}, {154, 307}, true, false},
        {"contrabajo0003.png", {7, 18, 143, 221}, {0, 0, 143, 221}, {154, 307}, true, false},
        {"contrabajo0004.png", {8, 18, 140, 221}, {145, 0, 140, 221}, {154, 307}, true, false},
        {"contrabajo0005.png", {9, 18, 137, 221}, {287, 0, 137, 221}, {154, 307}, true, false},
        {"contrabajo0006.png", {10, 20, 136, 219}, {426, 221, 136, 219}, {154, 307}, true, false},
        {"contrabajo0007.png", {10, 21, 138, 218}, {0, 223, 138, 218}, {154, 307}, true, false},
        {"contrabajo0008.png", {10, 23, 140, 216}, {140, 223, 140, 216}, {154, 307}, true, false},
        {"contrabajo0009.png", {9, 24, 141, 215}, {278, 441, 141, 215}, {154, 307}, true, false},
        {"contrabajo0010.png", {8, 24, 140, 215}, {421, 442, 140, 215}, {154, 307}, true, false},
        {"contrabajo0011.png", {7, 24, 139, 215}, {0, 658, 139, 215}, {154, 307}, true, false},
        {"contrabajo0012.png", {6, 23, 140, 216}, {282, 223, 140, 216}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::contrabajo
