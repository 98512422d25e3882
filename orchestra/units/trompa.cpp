// Frame table of the trompa sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::trompa {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"trompa0001.png", {18, 52, 118, 171}, {122, 353, 118, 171}, {154, 307}, true, false},
        {"trompa0002.png", {14, 48, 126, 175}, {372, 0, 126, 175}, {154, 307}, true, false},
        {"trompa0003.png", {15, 46, 125, 177}, {0, 0, 125, 177}, {154, 307}, true, false},
        {"trompa0004.png", {16, 46, 122, 177}, {127, 0, 122, 177}, {154, 307}, true, false},
        {"trompa0005.png", {17, 46, 119, 177}, {251, 0, 119, 177}, {154, 307}, true, false},
        {"trompa0006.png", {18, 48, 118, 175}, {372, 177, 118, 175}, {154, 307}, true, false},
        {"trompa0007.png", {18, 49, 120, 174}, {0, 179, 120, 174}, {154, 307}, true, false},
        {"trompa0008.png", {18, 51, 122, 172}, {122, 179, 122, 172}, {154, 307}, true, false},
        {"trompa0009.png", {17, 52, 123, 171}, {242, 353, 123, 171}, {154, 307}, true, false},
        {"trompa0010.png", {16, 52, 122, 171}, {367, 354, 122, 171}, {154, 307}, true, false},
        {"trompa0011.png", {15, 52, 121, 171}, {0, 526, 121, 171}, {154, 307}, true, false},
        {"trompa0012.png", {14, 51, 122, 172}, {246, 179, 122, 172}, {154, 307}, true, false},
    };
    return t;
}

}  // namespace tambolo::trompa
