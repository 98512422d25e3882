// Frame table of the flauta sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::flauta {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"flauta0001.png", {2, 68, 122, 159}, {0, 0, 122, 159}, {154, 307}, true, false},
        {"flauta0002.png", {2, 68, 122, 159}, {124, 0, 122, 159}, {154, 307}, true, false},
        {"flauta0003.png", {2, 68, 122, 159}, {248, 0, 122, 159}, {154, 307}, true, false},
        {"flauta0004.png", {2, 68, 122, 159}, {372, 0, 122, 159}, {154, 307}, true, false},
        {"flauta0005.png", {2, 68, 122, 159}, {0, 161, 122, 159}, {154, 307}, true, false},
        {"flauta0006.png", {2, 68, 122, 159}, {124, 161, 122, 159}, {154, 307}, true, false},
        {"flauta0007.png", {2, 68, 122, 159}, {248, 161, 122, 159}, {154, 307}, true, false},
        {"flauta0008.png", {2, 68, 122, 159}, {372, 161, 122, 159}, {154, 307}, true, false},
        {"flauta0009.png", {2, 68, 122, 159}, {0, 322, 122, 159}, {154, 307}, true, false},
        {"flauta0010.png", {2, 68, 122, 159}, {124, 322, 122, 159}, {154, 307}, true, false},
        {"flauta0011.png", {2, 68, 122, 159}, {248, 322, 122, 159}, {154, 307}, true, false},
        {"flauta0012.png", {2, 68, 122, 159}, {372, 322, 122, 159}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::flauta
