// Frame table of the viola sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::viola {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"viola0001.png", {16, 60, 122, 177}, {126, 365, 122, 177}, {154, 307}, true, false},
        {"viola0002.png", {12, 56, 130, 181}, {384, 0, 130, 181}, {154, 307}, true, false},
        {"viola0003.png", {13, 54, 129, 183}, {0, 0, 129, 183}, {154, 307}, true, false},
        {"viola0004.png", {14, 54, 126, 183}, {131, 0, 126, 183}, {154, 307}, true, false},
        {"viola0005.png", {15, 54, 123, 183}, {259, 0, 123, 183}, {154, 307}, true, false},
        {"viola0006.png", {16, 56, 122, 181}, {384, 183, 122, 181}, {154, 307}, true, false},
        {"viola0007.png", {16, 57, 124, 180}, {0, 185, 124, 180}, {154, 307}, true, false},
        {"viola0008.png", {16, 59, 126, 178}, {126, 185, 126, 178}, {154, 307}, true, false},
        {"viola0009.png", {15, 60, 127, 177}, {250, 365, 127, 177}, {154, 307}, true, false},
        {"viola0010.png", {14, 60, 126, 177}, {379, 366, 126, 177}, {154, 307}, true, false},
        {"viola0011.png", {13, 60, 125, 177}, {0, 544, 125, 177}, {154, 307}, true, false},
        {"viola0012.png", {12, 59, 126, 178}, {254, 185, 126, 178}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::viola
