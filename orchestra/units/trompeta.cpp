// Frame table of the trompeta sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::trompeta {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"trompeta0001.png", {14, 60, 126, 170}, {130, 351, 126, 170}, {154, 307}, true, false},
        {"trompeta0002.png", {10, 56, 134, 174}, {396, 0, 134, 174}, {154, 307}, true, false},
        {"trompeta0003.png", {11, 54, 133, 176}, {0, 0, 133, 176}, {154, 307}, true, false},
        {"trompeta0004.png", {12, 54, 130, 176}, {135, 0, 130, 176}, {154, 307}, true, false},
        {"trompeta0005.png", {13, 54, 127, 176}, {267, 0, 127, 176}, {154, 307}, true, false},
        {"trompeta0006.png", {14, 56, 126, 174}, {396, 176, 126, 174}, {154, 307}, true, false},
        {"trompeta0007.png", {14, 57, 128, 173}, {0, 178, 128, 173}, {154, 307}, true, false},
        {"trompeta0008.png", {14, 59, 130, 171}, {130, 178, 130, 171}, {154, 307}, true, false},
        {"trompeta0009.png", {13, 60, 131, 170}, {258, 351, 131, 170}, {154, 307}, true, false},
        {"trompeta0010.png", {12, 60, 130, 170}, {391, 352, 130, 170}, {154, 307}, true, false},
        {"trompeta0011.png", {11, 60, 129, 170}, {0, 523, 129, 170}, {154, 307}, true, false},
        {"trompeta0012.png", {10, 59, 130, 171}, {262, 178, 130, 171}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::trompeta
