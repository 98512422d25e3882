// Frame table of the oboe sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::oboe {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"oboe0001.png", {22, 62, 112, 176}, {116, 363, 112, 176}, {154, 307}, true, false},
        {"oboe0002.png", {18, 58, 120, 180}, {354, 0, 120, 180}, {154, 307}, true, false},
        {"oboe0003.png", {19, 56, 119, 182}, {0, 0, 119, 182}, {154, 307}, true, false},
        {"oboe0004.png", {20, 56, 116, 182}, {121, 0, 116, 182}, {154, 307}, true, false},
        {"oboe0005.png", {21, 56, 113, 182}, {239, 0, 113, 182}, {154, 307}, true, false},
        {"oboe0006.png", {22, 58, 112, 180}, {354, 182, 112, 180}, {154, 307}, true, false},
        {"oboe0007.png", {22, 59, 114, 179}, {0, 184, 114, 179}, {154, 307}, true, false},
        {"oboe0008.png", {22, 61, 116, 177}, {116, 184, 116, 177}, {154, 307}, true, false},
        {"oboe0009.png", {21, 62, 117, 176}, {230, 363, 117, 176}, {154, 307}, true, false},
        {"oboe0010.png", {20, 62, 116, 176}, {349, 364, 116, 176}, {154, 307}, true, false},
        {"oboe0011.png", {19, 62, 115, 176}, {0, 541, 115, 176}, {154, 307}, true, false},
        {"oboe0012.png", {18, 61, 116, 177}, {234, 184, 116, 177}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::oboe
