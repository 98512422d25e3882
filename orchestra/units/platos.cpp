// Frame table of the platos sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::platos {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"platos0001.png", {18, 70, 120, 167}, {250, 345, 120, 167}, {154, 307}, true, false},
        {"platos0002.png", {14, 66, 128, 171}, {378, 0, 128, 171}, {154, 307}, true, false},
        {"platos0003.png", {15, 64, 127, 173}, {0, 0, 127, 173}, {154, 307}, true, false},
        {"platos0004.png", {16, 64, 124, 173}, {129, 0, 124, 173}, {154, 307}, true, false},
        {"platos0005.png", {17, 64, 121, 173}, {255, 0, 121, 173}, {154, 307}, true, false},
        {"platos0006.png", {18, 66, 120, 171}, {378, 173, 120, 171}, {154, 307}, true, false},
        {"platos0007.png", {18, 67, 122, 170}, {0, 175, 122, 170}, {154, 307}, true, false},
        {"platos0008.png", {18, 69, 124, 168}, {250, 175, 124, 168}, {154, 307}, true, false},
        {"platos0009.png", {17, 70, 125, 167}, {372, 346, 125, 167}, {154, 307}, true, false},
        {"platos0010.png", {16, 70, 124, 167}, {0, 347, 124, 167}, {154, 307}, true, false},
        {"platos0011.png", {15, 70, 123, 167}, {126, 514, 123, 167}, {154, 307}, true, false},
        {"platos0012 copy 10.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
        {"platos0012 copy 11.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
        {"platos0012 copy 12.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
        {"platos0012 copy 13.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
        {"platos0012 copy 2.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
        {"platos0012 copy 3.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
        {"platos0012 copy 4.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
        {"platos0012 copy 5.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
        {"platos0012 copy 6.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
        {"platos0012 copy 7.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
        {"platos0012 copy 8.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
        {"platos0012 copy 9.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
        {"platos0012.png", {18, 70, 120, 167}, {128, 340, 120, 167}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::platos
