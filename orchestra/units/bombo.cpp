// Frame table of the bombo sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::bombo {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"bombo0001.png", {103, 52, 155, 203}, {157, 0, 155, 203}, {307, 307}, true, false},
        {"bombo0002.png", {99, 48, 163, 207}, {158, 211, 163, 207}, {307, 307}, true, false},
        {"bombo0003.png", {100, 46, 162, 209}, {314, 0, 162, 209}, {307, 307}, true, false},
        {"bombo0004.png", {101, 46, 159, 209}, {478, 0, 159, 209}, {307, 307}, true, false},
        {"bombo0005.png", {102, 46, 156, 209}, {0, 205, 156, 209}, {307, 307}, true, false},
        {"bombo0006.png", {103, 48, 155, 207}, {323, 211, 155, 207}, {307, 307}, true, false},
        {"bombo0007.png", {103, 49, 157, 206}, {480, 211, 157, 206}, {307, 307}, true, false},
        {"bombo0008.png", {103, 51, 159, 204}, {480, 419, 159, 204}, {307, 307}, true, false},
        {"bombo0009.png", {102, 52, 160, 203}, {161, 420, 160, 203}, {307, 307}, true, false},
        {"bombo0010.png", {101, 52, 159, 203}, {161, 625, 159, 203}, {307, 307}, true, false},
        {"bombo0011.png", {100, 52, 158, 203}, {322, 625, 158, 203}, {307, 307}, true, false},
        {"bombo0012.png", {99, 51, 159, 204}, {0, 420, 159, 204}, {307, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::bombo
