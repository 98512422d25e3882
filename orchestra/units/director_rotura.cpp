// Frame table of the director_rotura sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::director_rotura {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"romper_batuta0001.png", {40, 61, 250, 329}, {252, 332, 250, 329}, {330, 400}, true, false},
        {"romper_batuta0002.png", {40, 62, 250, 328}, {756, 663, 250, 328}, {330, 400}, true, false},
        {"romper_batuta0003.png", {40, 60, 250, 330}, {0, 0, 250, 330}, {330, 400}, true, false},
        {"romper_batuta0004.png", {40, 61, 250, 329}, {504, 332, 250, 329}, {330, 400}, true, false},
        {"romper_batuta0005.png", {40, 62, 250, 328}, {1008, 663, 250, 328}, {330, 400}, true, false},
        {"romper_batuta0006.png", {40, 60, 250, 330}, {252, 0, 250, 330}, {330, 400}, true, false},
        {"romper_batuta0007.png", {40, 61, 250, 329}, {756, 332, 250, 329}, {330, 400}, true, false},
        {"romper_batuta0008.png", {40, 62, 250, 328}, {1260, 663, 250, 328}, {330, 400}, true, false},
        {"romper_batuta0009.png", {40, 60, 250, 330}, {504, 0, 250, 330}, {330, 400}, true, false},
        {"romper_batuta0010.png", {40, 61, 250, 329}, {1008, 332, 250, 329}, {330, 400}, true, false},
        {"romper_batuta0011.png", {40, 62, 250, 328}, {0, 664, 250, 328}, {330, 400}, true, false},
        {"romper_batuta0012.png", {40, 60, 250, 330}, {756, 0, 250, 330}, {330, 400}, true, false},
        {"romper_batuta0013.png", {40, 61, 250, 329}, {1260, 332, 250, 329}, {330, 400}, true, false},
        {"romper_batuta0014.png", {40, 62, 250, 328}, {756, 993, 250, 328}, {330, 400}, true, false},
        {"romper_batuta0015.png", {40, 60, 250, 330}, {1008, 0, 250, 330}, {330, 400}, true, false},
        {"romper_batuta0016.png", {40, 61, 250, 329}, {252, 663, 250, 329}, {330, 400}, true, false},
        {"romper_batuta0017.png", {40, 62, 250, 328}, {1008, 993, 250, 328}, {330, 400}, true, false},
        {"romper_batuta0018.png", {40, 60, 250, 330}, {1260, 0, 250, 330}, {330, 400}, true, false},
        {"romper_batuta0019.png", {40, 61, 250, 329}, {504, 663, 250, 329}, {330, 400}, true, false},
        {"romper_batuta0020.png", {40, 62, 250, 328}, {1260, 993, 250, 328}, {330, 400}, true, false},
        {"romper_batuta0021.png", {40, 60, 250, 330}, {0, 332, 250, 330}, {330, 400}, true, false},
    };
    return t;
}

}  // namespace tambolo::director_rotura
