// The run's shared state, the save/load pair, the analytics wrapper, the
// number readers and the raise rules.
#include "shell/juego.h"

#include <cstdio>

namespace tambolo {

namespace {

Juego& estado() {
    static Juego j;
    return j;
}

// Hand-edited files often end in a newline; surrounding blanks are not damage.
std::string recortar(const std::string& t) {
    size_t a = 0, b = t.size();
    while (a < b && (t[a] == ' ' || t[a] == '\t' || t[a] == '\r' || t[a] == '\n')) ++a;
    while (b > a && (t[b - 1] == ' ' || t[b - 1] == '\t' || t[b - 1] == '\r' || t[b - 1] == '\n')) --b;
    return t.substr(a, b - a);
}

// Digits only (no sign, no point, no exponent). Sets *valor, saturating at a
// value no entry can reach so that a huge text still compares above any range.
bool leerDigitos(const std::string& texto, long* valor) {
    const std::string t = recortar(texto);
    if (t.empty()) return false;
    long v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        if (v < 1000000000L) v = v * 10 + (c - '0');
    }
    *valor = v;
    return true;
}

}  // namespace

Juego& juego() { return estado(); }

engine::Engine& motor() { return *estado().engine; }

void saveFile(const std::string& name, long value) {
    motor().storage().save(name, std::to_string(value));
}

std::string loadFile(const std::string& name) { return motor().storage().load(name); }

void _Estadisticas(const std::string& text) {
    motor().console("ESTADISTICAS --> " + text);
    motor().analytics().logEvent(text);
}

bool esDecimalEnRango(const std::string& texto, long minimo, long maximo) {
    long v = 0;
    return leerDigitos(texto, &v) && v >= minimo && v <= maximo;
}

long aNumero(const std::string& texto, long minimo, long maximo, long siAusente) {
    long v = 0;
    if (!leerDigitos(texto, &v)) return siAusente;
    if (v < minimo) return minimo;
    if (v > maximo) return maximo;
    return v;
}

bool enEspanol() { return motor().device().language == "es"; }

void playClick() {
    Juego& j = juego();
    if (j.sfx_button != engine::kNoId) motor().audio().play(j.sfx_button);
}

void inicializarProgreso() {
    Juego& j = juego();
    // An entry that is missing, or that holds anything but a plain decimal of
    // its range (damaged, or edited by hand), starts again from 0.
    auto crear = [](const std::string& nombre, long maximo, std::string* cache) {
        const std::string t = loadFile(nombre);
        if (t == "empty" || !esDecimalEnRango(t, 0, maximo)) {
            cache->assign(1, '0');  // not = "0": GCC 12 warns falsely (-Wrestrict) there
            saveFile(nombre, 0);
        } else {
            *cache = t;
        }
    };
    // The first launch creates every entry: made durable together.
    motor().storage().beginBatch();
    crear(kCurrentLevel, kNiveles, &j.currentLevel);
    crear(kEstrellasTotales, 3 * kNiveles, &j.estrellastotales_st);
    for (int n = 1; n <= kNiveles; ++n) crear(nombreEstrellasNivel(n), 3, &j.estrellasnivel_st[n]);
    motor().storage().endBatch();
}

void reglaProgreso(int nivel) {
    if (nivel < 1 || nivel > kNiveles) return;
    const long p = aNumero(loadFile(kCurrentLevel), 0, kNiveles);
    if (p < nivel) {
        saveFile(kCurrentLevel, nivel);
        juego().currentLevel = std::to_string(nivel);
    } else {
        juego().currentLevel = std::to_string(p);
    }
}

void reglaPuntos(int nivel, long puntos) {
    if (nivel < 1 || nivel > kNiveles) return;
    Score& s = juego().score;
    if (s.puntuacionnivel[nivel] < puntos) {
        s.puntuaciontotal -= s.puntuacionnivel[nivel];
        s.puntuacionnivel[nivel] = puntos;
        s.puntuaciontotal += puntos;
    }
}

bool reglaEstrellas(int nivel, int estrellas, long* mejores, long* total) {
    if (nivel < 1 || nivel > kNiveles || !mejores || !total) return false;
    if (estrellas <= *mejores) return false;
    *total -= *mejores;
    *mejores = estrellas;
    saveFile(nombreEstrellasNivel(nivel), *mejores);
    *total += *mejores;
    saveFile(kEstrellasTotales, *total);
    juego().estrellasnivel_st[nivel] = std::to_string(*mejores);
    juego().estrellastotales_st = std::to_string(*total);
    return true;
}

void vaciarStash() {
    Juego& j = juego();
    for (auto& [nombre, id] : j.timerStash) motor().timers().cancel(id);
    for (auto& [nombre, id] : j.transitionStash) motor().transitions().cancel(id);
    j.timerStash.clear();
    j.transitionStash.clear();
}

}  // namespace tambolo
