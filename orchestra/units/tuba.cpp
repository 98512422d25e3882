// Frame table of the tuba sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::tuba {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"tuba0001.png", {15, 0, 116, 154}, {240, 2, 116, 154}, {154, 154}, true, false},
        {"tuba0002.png", {12, 0, 119, 154}, {2, 2, 119, 154}, {154, 154}, true, false},
        {"tuba0003.png", {11, 0, 120, 154}, {358, 2, 120, 154}, {154, 154}, true, false},
        {"tuba0004.png", {11, 0, 120, 154}, {2, 158, 120, 154}, {154, 154}, true, false},
        {"tuba0005.png", {11, 0, 120, 154}, {124, 158, 120, 154}, {154, 154}, true, false},
        {"tuba0006.png", {12, 0, 119, 154}, {246, 158, 119, 154}, {154, 154}, true, false},
        {"tuba0007.png", {13, 2, 118, 152}, {2, 470, 118, 152}, {154, 154}, true, false},
        {"tuba0008.png", {14, 0, 117, 154}, {367, 158, 117, 154}, {154, 154}, true, false},
        {"tuba0009.png", {15, 0, 116, 154}, {2, 314, 116, 154}, {154, 154}, true, false},
        {"tuba0010.png", {15, 0, 116, 154}, {120, 314, 116, 154}, {154, 154}, true, false},
        {"tuba0011.png", {15, 0, 116, 154}, {238, 314, 116, 154}, {154, 154}, true, false},
        {"tuba0012.png", {14, 0, 117, 154}, {356, 314, 117, 154}, {154, 154}, true, false},
    };
    return t;
}

}  // namespace tambolo::tuba
