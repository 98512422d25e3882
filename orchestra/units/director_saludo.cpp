// Frame table of the director_saludo sheet: one record per picture, in byte order
// of the names. Written by assets/art/tools/make_frame_tables.py;
// the art generator draws every frame into these rectangles.
#include "orchestra/tablafotogramas.h"

namespace tambolo::director_saludo {

TablaFotogramas getSpriteSheetData() {
    TablaFotogramas t;
    t.frames = {
        {"director_saludo0002.png", {248, 26, 210, 266}, {1, 1, 210, 266}, {550, 330}, true, false},
        {"director_saludo0003.png", {240, 40, 218, 254}, {849, 537, 218, 254}, {550, 330}, true, false},
        {"director_saludo0004.png", {233, 53, 225, 239}, {1, 539, 225, 239}, {550, 330}, true, false},
        {"director_saludo0005.png", {226, 65, 232, 227}, {455, 770, 232, 227}, {550, 330}, true, false},
        {"director_saludo0006.png", {220, 75, 238, 219}, {1, 780, 238, 219}, {550, 330}, true, false},
        {"director_saludo0007.png", {215, 84, 243, 208}, {689, 793, 243, 208}, {550, 330}, true, false},
        {"director_saludo0008.png", {211, 91, 247, 201}, {735, 1003, 247, 201}, {550, 330}, true, false},
        {"director_saludo0009.png", {209, 95, 249, 199}, {984, 1010, 249, 199}, {550, 330}, true, false},
        {"director_saludo0010.png", {208, 96, 250, 196}, {1, 1209, 250, 196}, {550, 330}, true, false},
        {"director_saludo0011.png", {209, 95, 249, 197}, {486, 1208, 249, 197}, {550, 330}, true, false},
        {"director_saludo0012.png", {211, 91, 247, 203}, {486, 1003, 247, 203}, {550, 330}, true, false},
        {"director_saludo0013.png", {215, 84, 243, 208}, {241, 999, 243, 208}, {550, 330}, true, false},
        {"director_saludo0014.png", {220, 75, 238, 217}, {1069, 791, 238, 217}, {550, 330}, true, false},
        {"director_saludo0015.png", {226, 65, 232, 229}, {455, 539, 232, 229}, {550, 330}, true, false},
        {"director_saludo0016.png", {233, 53, 225, 239}, {228, 539, 225, 239}, {550, 330}, true, false},
        {"director_saludo0017.png", {240, 40, 218, 252}, {1069, 537, 218, 252}, {550, 330}, true, false},
        {"director_saludo0018.png", {248, 26, 210, 268}, {213, 1, 210, 268}, {550, 330}, true, false},
        {"director_saludo0019.png", {248, 26, 210, 266}, {1061, 1, 210, 266}, {550, 330}, true, false},
        {"director_saludo0020.png", {248, 26, 210, 266}, {1, 269, 210, 266}, {550, 330}, true, false},
        {"director_saludo0021.png", {248, 26, 210, 268}, {425, 1, 210, 268}, {550, 330}, true, false},
        {"director_saludo0022.png", {248, 26, 210, 266}, {1061, 269, 210, 266}, {550, 330}, true, false},
        {"director_saludo0023.png", {248, 26, 210, 266}, {213, 271, 210, 266}, {550, 330}, true, false},
        {"director_saludo0024.png", {248, 26, 210, 268}, {637, 1, 210, 268}, {550, 330}, true, false},
        {"director_saludo0025.png", {248, 26, 210, 266}, {425, 271, 210, 266}, {550, 330}, true, false},
        {"director_saludo0026.png", {248, 26, 210, 266}, {637, 271, 210, 266}, {550, 330}, true, false},
        {"director_saludo0027.png", {248, 26, 210, 268}, {849, 1, 210, 268}, {550, 330}, true, false},
    };
    return t;
}

}  // namespace tambolo::director_saludo
