// Frame table of the celesta sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::celesta {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"celesta0001.png", {4, 58, 146, 184}, {150, 379, 146, 184}, {154, 307}, true, false},
        {"celesta0002.png", {0, 54, 154, 188}, {456, 0, 154, 188}, {154, 307}, true, false},
        {"celesta0003.png", {1, 52, 153, 190}, {0, 0, 153, 190}, {154, 307}, true, false},
        {"celesta0004.png", {2, 52, 150, 190}, {155, 0, 150, 190}, {154, 307}, true, false},
        {"celesta0005.png", {3, 52, 147, 190}, {307, 0, 147, 190}, {154, 307}, true, false},
        {"celesta0006.png", {4, 54, 146, 188}, {456, 190, 146, 188}, {154, 307}, true, false},
        {"celesta0007.png", {4, 55, 148, 187}, {0, 192, 148, 187}, {154, 307}, true, false},
        {"celesta0008.png", {4, 57, 150, 185}, {150, 192, 150, 185}, {154, 307}, true, false},
        {"celesta0009.png", {3, 58, 151, 184}, {298, 379, 151, 184}, {154, 307}, true, false},
        {"celesta0010.png", {2, 58, 150, 184}, {451, 380, 150, 184}, {154, 307}, true, false},
        {"celesta0011.png", {1, 58, 149, 184}, {0, 565, 149, 184}, {154, 307}, true, false},
        {"celesta0012.png", {0, 57, 150, 185}, {302, 192, 150, 185}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::celesta
