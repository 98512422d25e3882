// The frame-table form that every orchestra data unit hands out.
// A table is plain data: the level scene turns it into an engine sprite sheet.
#pragma once

#include <string>
#include <vector>

namespace tambolo {

struct RectFotograma {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectFotograma&) const = default;
};

struct TamanoFotograma {
    int width = 0, height = 0;
    bool operator==(const TamanoFotograma&) const = default;
};

// One frame record. spriteColorRect: where the trimmed picture lies inside the
// untrimmed box (from the box's top-left corner); textureRect: where it lies in
// the atlas; spriteSourceSize: the untrimmed box, the same for every record.
struct RegistroFotograma {
    std::string name;
    RectFotograma spriteColorRect;
    RectFotograma textureRect;
    TamanoFotograma spriteSourceSize;
    bool spriteTrimmed = true;
    bool textureRotated = false;
    bool operator==(const RegistroFotograma&) const = default;
};

struct TablaFotogramas {
    std::vector<RegistroFotograma> frames;  // frame k is frames[k-1]
    bool operator==(const TablaFotogramas&) const = default;
};

// A data unit: loaded by its name, it offers getSpriteSheetData, which builds
// a fresh table on every call.
struct UnidadFotogramas {
    const char* nombre;                       // "arpa", "corno_ingles", "director", ...
    TablaFotogramas (*getSpriteSheetData)();  // never fails
};

// The 26 units (22 instruments, director, director_saludo, and the two that
// no scene loads: director_rotura, vocalone). nullptr for an unknown name.
const UnidadFotogramas* buscarUnidadFotogramas(const std::string& nombre);
const std::vector<UnidadFotogramas>& todasLasUnidadesFotogramas();

}  // namespace tambolo
