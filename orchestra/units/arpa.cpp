// Frame table of the arpa sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::arpa {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"arpa0001.png", {22, 49, 112, 203}, {112, 406, 112, 203}, {154, 307}, true, false},
        {"arpa0002.png", {22, 49, 112, 203}, {114, 0, 112, 203}, {154, 307}, true, false},
        {"arpa0003.png", {22, 49, 112, 203}, {228, 0, 112, 203}, {154, 307}, true, false},
        {"arpa0004.png", {22, 49, 112, 203}, {342, 0, 112, 203}, {154, 307}, true, false},
        {"arpa0005.png", {22, 49, 112, 203}, {456, 0, 112, 203}, {154, 307}, true, false},
        {"arpa0006.png", {22, 49, 112, 203}, {226, 205, 112, 203}, {154, 307}, true, false},
        {"arpa0007.png", {22, 49, 112, 203}, {340, 205, 112, 203}, {154, 307}, true, false},
        {"arpa0008.png", {22, 49, 112, 203}, {454, 205, 112, 203}, {154, 307}, true, false},
        {"arpa0009.png", {22, 49, 112, 203}, {226, 410, 112, 203}, {154, 307}, true, false},
        {"arpa0010.png", {22, 49, 112, 203}, {340, 410, 112, 203}, {154, 307}, true, false},
        {"arpa0011.png", {22, 49, 112, 203}, {454, 410, 112, 203}, {154, 307}, true, false},
        {"arpa0012.png", {22, 49, 112, 203}, {0, 0, 112, 203}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::arpa
