// Frame table of the fagot sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::fagot {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"fagot0001.png", {92, 40, 130, 196}, {134, 403, 130, 196}, {307, 307}, true, false},
        {"fagot0002.png", {88, 36, 138, 200}, {408, 0, 138, 200}, {307, 307}, true, false},
        {"fagot0003.png", {89, 34, 137, 202}, {0, 0, 137, 202}, {307, 307}, true, false},
        {"fagot0004.png", {90, 34, 134, 202}, {139, 0, 134, 202}, {307, 307}, true, false},
        {"fagot0005.png", {91, 34, 131, 202}, {275, 0, 131, 202}, {307, 307}, true, false},
        {"fagot0006.png", {92, 36, 130, 200}, {408, 202, 130, 200}, {307, 307}, true, false},
        {"fagot0007.png", {92, 37, 132, 199}, {0, 204, 132, 199}, {307, 307}, true, false},
        {"fagot0008.png", {92, 39, 134, 197}, {134, 204, 134, 197}, {307, 307}, true, false},
        {"fagot0009.png", {91, 40, 135, 196}, {266, 403, 135, 196}, {307, 307}, true, false},
        {"fagot0010.png", {90, 40, 134, 196}, {403, 404, 134, 196}, {307, 307}, true, false},
        {"fagot0011.png", {89, 40, 133, 196}, {0, 601, 133, 196}, {307, 307}, true, false},
        {"fagot0012.png", {88, 39, 134, 197}, {270, 204, 134, 197}, {307, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::fagot
