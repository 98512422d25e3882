// Frame table of the director sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::director {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"director zelvoran30001.png", {138, 113, 220, 266}, {802, 529, 220, 266}, {512, 512}, true, false},
        {"director zelvoran30002.png", {134, 108, 228, 271}, {455, 1, 228, 271}, {512, 512}, true, false},
        {"director zelvoran30003.png", {135, 107, 227, 272}, {1, 1, 227, 272}, {512, 512}, true, false},
        {"director zelvoran30004.png", {136, 107, 223, 272}, {230, 1, 223, 272}, {512, 512}, true, false},
        {"director zelvoran30005.png", {137, 108, 221, 271}, {685, 1, 221, 271}, {512, 512}, true, false},
        {"director zelvoran30006.png", {138, 109, 221, 270}, {455, 274, 221, 270}, {512, 512}, true, false},
        {"director zelvoran30007.png", {138, 111, 223, 268}, {1, 275, 223, 268}, {512, 512}, true, false},
        {"director zelvoran30008.png", {137, 112, 225, 267}, {226, 275, 225, 267}, {512, 512}, true, false},
        {"director zelvoran30009.png", {136, 113, 225, 266}, {452, 546, 225, 266}, {512, 512}, true, false},
        {"director zelvoran30010.png", {135, 113, 223, 266}, {1, 545, 223, 266}, {512, 512}, true, false},
        {"director zelvoran30011.png", {134, 112, 224, 267}, {226, 544, 224, 267}, {512, 512}, true, false},
    };
    return t;
}

}  // namespace tambolo::director
