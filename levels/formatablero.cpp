#include "levels/formatablero.h"

#include "engine/types.h"

namespace tambolo {
namespace {

FormaTablero construir(int partes) {
    FormaTablero f;
    f.partes = partes;
    f.retratoViolin = partes > 4;
    f.sonidoGameOver = partes < 8;
    f.tramos.push_back(partes);
    for (int k = partes - 2; k >= 1; --k) f.tramos.push_back(k);
    f.ultimoTotalConLuz2 = partes <= 4 ? 60 : 59;
    if (partes == 4) {
        f.gruposBrillo.emplace_back();
        for (int i = 1; i <= partes; ++i)
            for (int j = i + 1; j <= partes; ++j) f.gruposBrillo[0].push_back({i, j});
        f.nombresBrillo = {"brillos"};
        return f;
    }
    f.gruposBrillo.resize(4);
    for (int i = 1; i <= partes; ++i)
        for (int j = i + 1; j <= partes; ++j) f.gruposBrillo[i < 4 ? i - 1 : 3].push_back({i, j});
    f.nombresBrillo = {"brillos01", "brillos02", "brillos03", "brillos04"};
    return f;
}

}  // namespace

const FormaTablero* formaTablero(int partes) {
    static const FormaTablero cuatro = construir(4), seis = construir(6), ocho = construir(8);
    switch (partes) {
        case 4: return &cuatro;
        case 6: return &seis;
        case 8: return &ocho;
        default: return nullptr;
    }
}

float xCasilla(int partes, int casilla) {
    return static_cast<float>(engine::kCanvasWidth) / partes * (casilla - 0.5f);
}
float yCasilla() { return static_cast<float>(engine::kCanvasHeight) / 3; }

int tramoCorrecto(const std::vector<float>& x) {
    const int n = static_cast<int>(x.size());
    int k = 0;
    while (k < n) {
        bool izquierda = true;
        for (int j = k + 1; j < n; ++j)
            if (!(x[k] < x[j])) izquierda = false;
        if (!izquierda) break;
        ++k;
    }
    return k;
}

}  // namespace tambolo
