// Frame table of the corno_ingles sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::corno_ingles {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"corno ingles0001.png", {22, 60, 112, 189}, {118, 197, 112, 189}, {154, 307}, true, false},
        {"corno ingles0002.png", {18, 56, 120, 193}, {354, 0, 120, 193}, {154, 307}, true, false},
        {"corno ingles0003.png", {19, 54, 119, 195}, {0, 0, 119, 195}, {154, 307}, true, false},
        {"corno ingles0004.png", {20, 54, 116, 195}, {121, 0, 116, 195}, {154, 307}, true, false},
        {"corno ingles0005.png", {21, 54, 113, 195}, {239, 0, 113, 195}, {154, 307}, true, false},
        {"corno ingles0006.png", {22, 56, 112, 193}, {476, 0, 112, 193}, {154, 307}, true, false},
        {"corno ingles0007.png", {22, 57, 114, 192}, {354, 195, 114, 192}, {154, 307}, true, false},
        {"corno ingles0008.png", {22, 59, 116, 190}, {470, 195, 116, 190}, {154, 307}, true, false},
        {"corno ingles0009.png", {21, 60, 117, 189}, {232, 197, 117, 189}, {154, 307}, true, false},
        {"corno ingles0010.png", {20, 60, 116, 189}, {470, 387, 116, 189}, {154, 307}, true, false},
        {"corno ingles0011.png", {19, 60, 115, 189}, {118, 388, 115, 189}, {154, 307}, true, false},
        {"corno ingles0012.png", {18, 59, 116, 190}, {0, 197, 116, 190}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::corno_ingles
