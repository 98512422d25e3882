// The game context's save/load pair, the analytics wrapper, the
// number readers and the raise rules.
#include "shell/juego.h"

#include <cstdio>

namespace tambolo {

namespace {

// Hand-edited files often end in a newline; surrounding blanks are not damage.
std::string recortar(const std::string& t) {
    size_t a = 0, b = t.size();
    while (a < b && (t[a] == ' ' || t[a] == '\t' || t[a] == '\r' || t[a] == '\n')) ++a;
    while (b > a && (t[b - 1] == ' ' || t[b - 1] == '\t' || t[b - 1] == '\r' || t[b - 1] == '\n')) --b;
    return t.substr(a, b - a);
}

// A number: surrounding blanks, an optional minus sign, then decimal digits
// (leading zeros allowed). Sets *valor, saturating at a value no entry can
// reach, so that a digit string too long for an integer still lies out of
// every range (and clamps to its end).
bool leerNumero(const std::string& texto, long* valor) {
    const std::string t = recortar(texto);
    const bool negativo = !t.empty() && t[0] == '-';
    const size_t desde = negativo ? 1 : 0;
    if (t.size() == desde) return false;
    long v = 0;
    for (size_t i = desde; i < t.size(); ++i) {
        const char c = t[i];
        if (c < '0' || c > '9') return false;
        if (v < 1000000000L) v = v * 10 + (c - '0');
    }
    *valor = negativo ? -v : v;
    return true;
}

}  // namespace

void Juego::saveFile(const std::string& name, long value) {
    // An entry that is there but cannot be read may hold progress this run
    // cannot see: it is never stored over.
    const engine::StoredText antes = engine.storage().read(name);
    if (antes.state == engine::StoredText::State::Unreadable) {
        engine.console("progress: " + name + " cannot be read (" + antes.reason + "); " +
                        std::to_string(value) + " is not stored over it");
        return;
    }
    engine.storage().save(name, std::to_string(value));
}

std::string Juego::loadFile(const std::string& name) { return engine.storage().load(name); }

void Juego::estadisticas(const std::string& text) {
    engine.print("ESTADISTICAS --> " + text);
    engine.analytics().logEvent(text);
}

bool esNumero(const std::string& texto) {
    long v = 0;
    return leerNumero(texto, &v);
}

bool esNumeroEnRango(const std::string& texto, long minimo, long maximo) {
    long v = 0;
    return leerNumero(texto, &v) && v >= minimo && v <= maximo;
}

long aNumero(const std::string& texto, long minimo, long maximo, long siAusente) {
    long v = 0;
    if (!leerNumero(texto, &v)) return siAusente;
    if (v < minimo) return minimo;
    if (v > maximo) return maximo;
    return v;
}

bool Juego::enEspanol() const { return engine.device().language == "es"; }

void Juego::playClick() {
    if (sfx_button != engine::kNoId) engine.audio().play(sfx_button);
}

std::vector<std::string> nombresProgreso() {
    std::vector<std::string> r = {kCurrentLevel, kEstrellasTotales};
    for (int n = 1; n <= kNiveles; ++n) r.push_back(nombreEstrellasNivel(n));
    return r;
}

void Juego::inicializarProgreso() {
    Juego& j = *this;
    // Only a missing entry is created with 0. One that is there but cannot be
    // read is left as it is and counts as 0 for this run; one that holds a
    // number out of its range is kept (its readers clamp it); only a text
    // that is no number at all is stored over with 0.
    // True when the entry read cleanly as a number of its range.
    auto preparar = [this](const std::string& nombre, long maximo, std::string* cache) {
        const engine::StoredText t = engine.storage().read(nombre);
        switch (t.state) {
            case engine::StoredText::State::Missing:
                cache->assign(1, '0');  // not = "0": GCC 12 warns falsely (-Wrestrict) there
                saveFile(nombre, 0);
                return true;
            case engine::StoredText::State::Unreadable:
                cache->assign(1, '0');
                engine.console("progress: cannot read " + nombre + " (" + t.reason +
                                "); it counts as 0 for this run and is left as it is");
                return false;
            case engine::StoredText::State::Stored:
                if (esNumero(t.text)) {
                    *cache = t.text;
                    return esNumeroEnRango(t.text, 0, maximo);
                }
                cache->assign(1, '0');
                saveFile(nombre, 0);
                engine.console("progress: " + nombre + " held no number; it starts again from 0");
                return false;
        }
        return false;
    };
    // The first launch creates every entry: made durable together.
    engine.storage().beginBatch();
    preparar(kCurrentLevel, kNiveles, &j.currentLevel);
    bool todasLimpias = preparar(kEstrellasTotales, 3 * kNiveles, &j.estrellastotales_st);
    for (int n = 1; n <= kNiveles; ++n)
        todasLimpias = preparar(nombreEstrellasNivel(n), 3, &j.estrellasnivel_st[n]) && todasLimpias;
    engine.storage().endBatch();

    // The total is the one entry the game can rebuild: a win stores a level's
    // stars and then the total, and a crash between the two leaves the total
    // short. It only ever rises, so a total above the sum is left alone.
    if (!todasLimpias) return;
    long suma = 0;
    for (int n = 1; n <= kNiveles; ++n) suma += aNumero(j.estrellasnivel_st[n], 0, 3);
    const long total = aNumero(j.estrellastotales_st, 0, 3 * kNiveles);
    if (total < suma) {
        engine.console("progress: " + std::string(kEstrellasTotales) + " held " + std::to_string(total) +
                        ", below the sum of the level stars; it is set to " + std::to_string(suma));
        saveFile(kEstrellasTotales, suma);
        j.estrellastotales_st = std::to_string(suma);
    }
}

void Juego::reglaProgreso(int nivel) {
    if (nivel < 1 || nivel > kNiveles) return;
    const long p = aNumero(loadFile(kCurrentLevel), 0, kNiveles);
    if (p < nivel) {
        saveFile(kCurrentLevel, nivel);
        currentLevel = std::to_string(nivel);
    } else {
        currentLevel = std::to_string(p);
    }
}

void Juego::reglaPuntos(int nivel, long puntos) {
    if (nivel < 1 || nivel > kNiveles) return;
    Score& s = score;
    if (s.puntuacionnivel[nivel] < puntos) {
        s.puntuaciontotal -= s.puntuacionnivel[nivel];
        s.puntuacionnivel[nivel] = puntos;
        s.puntuaciontotal += puntos;
    }
}

bool Juego::reglaEstrellas(int nivel, int estrellas, long* mejores, long* total) {
    if (nivel < 1 || nivel > kNiveles || !mejores || !total) return false;
    if (estrellas <= *mejores) return false;
    *total -= *mejores;
    *mejores = estrellas;
    saveFile(nombreEstrellasNivel(nivel), *mejores);
    *total += *mejores;
    saveFile(kEstrellasTotales, *total);
    estrellasnivel_st[nivel] = std::to_string(*mejores);
    estrellastotales_st = std::to_string(*total);
    return true;
}

void Juego::vaciarStash() {
    for (auto& [nombre, id] : timerStash) engine.timers().cancel(id);
    for (auto& [nombre, id] : transitionStash) engine.transitions().cancel(id);
    timerStash.clear();
    transitionStash.clear();
}

}  // namespace tambolo
