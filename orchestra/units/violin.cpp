// Frame table of the violin sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::violin {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"violin0001.png", {14, 4, 126, 145}, {260, 301, 126, 145}, {154, 154}, true, false},
        {"violin0002.png", {10, 0, 134, 149}, {2, 2, 134, 149}, {154, 154}, true, false},
        {"violin0003.png", {11, 0, 133, 149}, {138, 2, 133, 149}, {154, 154}, true, false},
        {"violin0004.png", {12, 0, 130, 149}, {273, 2, 130, 149}, {154, 154}, true, false},
        {"violin0005.png", {13, 0, 127, 149}, {405, 2, 127, 149}, {154, 154}, true, false},
        {"violin0006.png", {14, 0, 126, 149}, {2, 153, 126, 149}, {154, 154}, true, false},
        {"violin0007.png", {14, 1, 128, 148}, {130, 153, 128, 148}, {154, 154}, true, false},
        {"violin0008.png", {14, 3, 130, 146}, {260, 153, 130, 146}, {154, 154}, true, false},
        {"violin0009.png", {13, 4, 131, 145}, {388, 301, 131, 145}, {154, 154}, true, false},
        {"violin0010.png", {12, 4, 130, 145}, {2, 304, 130, 145}, {154, 154}, true, false},
        {"violin0011.png", {11, 4, 129, 145}, {134, 448, 129, 145}, {154, 154}, true, false},
        {"violin0012.png", {10, 3, 130, 146}, {392, 153, 130, 146}, {154, 154}, true, false},
    };
    return t;
}

}  // namespace tambolo::violin
