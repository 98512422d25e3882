// Frame table of the chelo sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::chelo {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"chelo0001.png", {14, 44, 128, 200}, {132, 411, 128, 200}, {154, 307}, true, false},
        {"chelo0002.png", {10, 40, 136, 204}, {402, 0, 136, 204}, {154, 307}, true, false},
        {"chelo0003.png", {11, 38, 135, 206}, {0, 0, 135, 206}, {154, 307}, true, false},
        {"chelo0004.png", {12, 38, 132, 206}, {137, 0, 132, 206}, {154, 307}, true, false},
        {"chelo0005.png", {13, 38, 129, 206}, {271, 0, 129, 206}, {154, 307}, true, false},
        {"chelo0006.png", {14, 40, 128, 204}, {402, 206, 128, 204}, {154, 307}, true, false},
        {"chelo0007.png", {14, 41, 130, 203}, {0, 208, 130, 203}, {154, 307}, true, false},
        {"chelo0008.png", {14, 43, 132, 201}, {132, 208, 132, 201}, {154, 307}, true, false},
        {"chelo0009.png", {13, 44, 133, 200}, {262, 411, 133, 200}, {154, 307}, true, false},
        {"chelo0010.png", {12, 44, 132, 200}, {397, 412, 132, 200}, {154, 307}, true, false},
        {"chelo0011.png", {11, 44, 131, 200}, {0, 613, 131, 200}, {154, 307}, true, false},
        {"chelo0012.png", {10, 43, 132, 201}, {266, 208, 132, 201}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::chelo
