// Frame table of the timbal sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::timbal {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"timbal0001.png", {12, 8, 130, 144}, {136, 301, 130, 144}, {154, 154}, true, false},
        {"timbal0002.png", {8, 4, 138, 148}, {410, 2, 138, 148}, {154, 154}, true, false},
        {"timbal0003.png", {9, 2, 137, 150}, {2, 2, 137, 150}, {154, 154}, true, false},
        {"timbal0004.png", {10, 2, 134, 150}, {141, 2, 134, 150}, {154, 154}, true, false},
        {"timbal0005.png", {11, 2, 131, 150}, {277, 2, 131, 150}, {154, 154}, true, false},
        {"timbal0006.png", {12, 4, 130, 148}, {410, 152, 130, 148}, {154, 154}, true, false},
        {"timbal0007.png", {12, 5, 132, 147}, {2, 154, 132, 147}, {154, 154}, true, false},
        {"timbal0008.png", {12, 7, 134, 145}, {136, 154, 134, 145}, {154, 154}, true, false},
        {"timbal0009.png", {11, 8, 135, 144}, {268, 301, 135, 144}, {154, 154}, true, false},
        {"timbal0010.png", {10, 8, 134, 144}, {405, 302, 134, 144}, {154, 154}, true, false},
        {"timbal0011.png", {9, 8, 133, 144}, {2, 447, 133, 144}, {154, 154}, true, false},
        {"timbal0012.png", {8, 7, 134, 145}, {272, 154, 134, 145}, {154, 154}, true, false},
    };
    return t;
}

}  // namespace tambolo::timbal
