// Frame table of the clavecin sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::clavecin {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"clavecin0001.png", {10, 62, 134, 191}, {138, 393, 134, 191}, {154, 307}, true, false},
        {"clavecin0002.png", {6, 58, 142, 195}, {420, 0, 142, 195}, {154, 307}, true, false},
        {"clavecin0003.png", {7, 56, 141, 197}, {0, 0, 141, 197}, {154, 307}, true, false},
        {"clavecin0004.png", {8, 56, 138, 197}, {143, 0, 138, 197}, {154, 307}, true, false},
        {"clavecin0005.png", {9, 56, 135, 197}, {283, 0, 135, 197}, {154, 307}, true, false},
        {"clavecin0006.png", {10, 58, 134, 195}, {420, 197, 134, 195}, {154, 307}, true, false},
        {"clavecin0007.png", {10, 59, 136, 194}, {0, 199, 136, 194}, {154, 307}, true, false},
        {"clavecin0008.png", {10, 61, 138, 192}, {138, 199, 138, 192}, {154, 307}, true, false},
        {"clavecin0009.png", {9, 62, 139, 191}, {274, 393, 139, 191}, {154, 307}, true, false},
        {"clavecin0010.png", {8, 62, 138, 191}, {415, 394, 138, 191}, {154, 307}, true, false},
        {"clavecin0011.png", {7, 62, 137, 191}, {0, 586, 137, 191}, {154, 307}, true, false},
        {"clavecin0012.png", {6, 61, 138, 192}, {278, 199, 138, 192}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::clavecin
