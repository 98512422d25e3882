// Finds the orchestra data units by name.
#include "orchestra/tablafotogramas.h"

namespace tambolo::arpa { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::bombo { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::celesta { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::chelo { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::clarinete { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::clavecin { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::contrabajo { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::contrafagot { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::corno_ingles { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::fagot { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::flauta { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::flautin { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::oboe { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::platos { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::timbal { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::triangulo { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::trombon { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::trompa { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::trompeta { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::tuba { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::viola { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::violin { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::director { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::director_saludo { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::director_rotura { TablaFotogramas getSpriteSheetData(); }
namespace tambolo::vocalone { TablaFotogramas getSpriteSheetData(); }

namespace tambolo {

const std::vector<UnidadFotogramas>& todasLasUnidadesFotogramas() {
    static const std::vector<UnidadFotogramas> unidades = {
        {"arpa", &arpa::getSpriteSheetData},
        {"bombo", &bombo::getSpriteSheetData},
        {"celesta", &celesta::getSpriteSheetData},
        {"chelo", &chelo::getSpriteSheetData},
        {"clarinete", &clarinete::getSpriteSheetData},
        {"clavecin", &clavecin::getSpriteSheetData},
        {"contrabajo", &contrabajo::getSpriteSheetData},
        {"contrafagot", &contrafagot::getSpriteSheetData},
        {"corno_ingles", &corno_ingles::getSpriteSheetData},
        {"fagot", &fagot::getSpriteSheetData},
        {"flauta", &flauta::getSpriteSheetData},
        {"flautin", &flautin::getSpriteSheetData},
        {"oboe", &oboe::getSpriteSheetData},
        {"platos", &platos::getSpriteSheetData},
        {"timbal", &timbal::getSpriteSheetData},
        {"triangulo", &triangulo::getSpriteSheetData},
        {"trombon", &trombon::getSpriteSheetData},
        {"trompa", &trompa::getSpriteSheetData},
        {"trompeta", &trompeta::getSpriteSheetData},
        {"tuba", &tuba::getSpriteSheetData},
        {"viola", &viola::getSpriteSheetData},
        {"violin", &violin::getSpriteSheetData},
        {"director", &director::getSpriteSheetData},
        {"director_saludo", &director_saludo::getSpriteSheetData},
        {"director_rotura", &director_rotura::getSpriteSheetData},
        {"vocalone", &vocalone::getSpriteSheetData},
    };
    return unidades;
}

const UnidadFotogramas* buscarUnidadFotogramas(const std::string& nombre) {
    for (const UnidadFotogramas& u : todasLasUnidadesFotogramas()) {
        if (nombre == u.nombre) return &u;
    }
    return nullptr;
}

}  // namespace tambolo
