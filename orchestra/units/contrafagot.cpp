// Frame table of the contrafagot sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::contrafagot {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"contrafagot0001.png", {1, 48, 152, 203}, {152, 609, 152, 203}, {154, 307}, true, false},
        {"contrafagot0002.png", {0, 48, 154, 203}, {0, 0, 154, 203}, {154, 307}, true, false},
        {"contrafagot0003.png", {0, 48, 154, 203}, {156, 0, 154, 203}, {154, 307}, true, false},
        {"contrafagot0004.png", {0, 48, 154, 203}, {312, 0, 154, 203}, {154, 307}, true, false},
        {"contrafagot0005.png", {0, 48, 154, 203}, {468, 0, 154, 203}, {154, 307}, true, false},
        {"contrafagot0006.png", {1, 48, 152, 203}, {0, 205, 152, 203}, {154, 307}, true, false},
        {"contrafagot0007.png", {1, 48, 152, 203}, {154, 205, 152, 203}, {154, 307}, true, false},
        {"contrafagot0008.png", {1, 48, 152, 203}, {308, 205, 152, 203}, {154, 307}, true, false},
        {"contrafagot0009.png", {0, 48, 154, 203}, {462, 205, 154, 203}, {154, 307}, true, false},
        {"contrafagot0010.png", {0, 48, 154, 203}, {306, 410, 154, 203}, {154, 307}, true, false},
        {"contrafagot0011.png", {0, 48, 154, 203}, {462, 410, 154, 203}, {154, 307}, true, false},
        {"contrafagot0012.png", {1, 48, 152, 203}, {306, 615, 152, 203}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::contrafagot
