// The level definition record and the one level table that holds every row
// (levels/definitions/tabla.cpp). A row is constant data; every name that
// follows from a level's number comes from levels/nombres.h.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

namespace tambolo {

inline constexpr int kNiveles = 40;
inline constexpr int kPartesMaximas = 8;

struct TextoIdiomas {
    const char* es = nullptr;  // shown when the interface language is "es"
    const char* en = nullptr;  // shown otherwise
};

// One number per part (or per slot), as many as the level has parts. Written
// as a brace list in the table; it keeps how many entries the list had, also
// beyond kPartesMaximas, so that the table's check can tell a short or a long
// list from a right one.
class PorParte {
public:
    constexpr PorParte() = default;
    constexpr PorParte(std::initializer_list<int> lista) : n_(static_cast<int>(lista.size())) {
        int i = 0;
        for (int v : lista)
            if (i < kPartesMaximas) v_[i++] = v;
    }
    constexpr int size() const { return n_ < kPartesMaximas ? n_ : kPartesMaximas; }
    constexpr int entradas() const { return n_; }  // as written, even past the capacity
    constexpr int operator[](int i) const { return v_[i]; }
    constexpr const int* begin() const { return v_; }
    constexpr const int* end() const { return v_ + size(); }

private:
    int v_[kPartesMaximas] = {};
    int n_ = 0;
};

struct DefinicionNivel {
    int numeronivel = 0;          // 1..40
    TextoIdiomas titulo;          // "piece - composer"
    int tamanotitulo = 0;         // font size of the title
    int numeropartes = 0;         // N: 4, 6 or 8
    PorParte imagencubo;          // per part k (index k-1): picture 1..4 of its cube and highlight
    PorParte ordeninicial;        // per slot s (index s-1): the part standing there at the start
    long presupuestoescucha = 0;  // listening budget, hundredths of a second
    long puntosmaximos = 0;       // points of a win with the whole budget left
    long pasocontador = 0;        // points per step of the results counter
    int nivelsiguiente = 0;       // the level the next button opens
    // The first level's extras: the tutorial overlay, the Game Over that plays
    // its sound and offers a retry, the exit question "Salir del juego?" set
    // 25 higher, and the black cover 1360 x 780 wider than the canvas.
    bool tutorial = false;
};

// The row of a level, 1..40; nullptr for any other number.
const DefinicionNivel* definicionnivel(int numeronivel);

// What can be wrong with a row. The table is checked when it is compiled: a
// defective row stops the build naming the level and the defect.
enum class Defecto {
    ninguno,
    filaQueFalta,            // the table has no row for this level (rows go 1..40 in order)
    numeroFueraDeRango,      // numeronivel outside 1..40
    partesNoValidas,         // the part count is not 4, 6 or 8
    imagenesNoSonN,          // imagencubo has not exactly N entries
    imagenFueraDeRango,      // a picture number outside 1..4
    ordenNoSonN,             // ordeninicial has not exactly N entries
    ordenNoEsPermutacion,    // ordeninicial is not a permutation of 1..N
    ordenResuelto,           // ordeninicial is the solved order 1, 2, ..., N
    tituloQueFalta,          // a title text is missing or empty
    tamanoTituloNoValido,    // the title size is not positive
    presupuestoNoValido,     // the listening budget is not positive
    puntosNoValidos,         // puntosmaximos or pasocontador not positive
    siguienteFueraDeRango,   // nivelsiguiente names no level
};

struct Comprobacion {
    int nivel = 0;  // the level the defect belongs to (0: none)
    Defecto defecto = Defecto::ninguno;
    constexpr bool valida() const { return defecto == Defecto::ninguno; }
};

// The first defect of one row (Defecto::ninguno when it is sound).
constexpr Defecto defectoDeFila(const DefinicionNivel& d) {
    if (d.numeronivel < 1 || d.numeronivel > kNiveles) return Defecto::numeroFueraDeRango;
    const int n = d.numeropartes;
    if (n != 4 && n != 6 && n != 8) return Defecto::partesNoValidas;
    if (d.imagencubo.entradas() != n) return Defecto::imagenesNoSonN;
    for (int v : d.imagencubo)
        if (v < 1 || v > 4) return Defecto::imagenFueraDeRango;
    if (d.ordeninicial.entradas() != n) return Defecto::ordenNoSonN;
    bool visto[kPartesMaximas + 1] = {};
    bool resuelto = true;
    for (int s = 0; s < n; ++s) {
        const int p = d.ordeninicial[s];
        if (p < 1 || p > n || visto[p]) return Defecto::ordenNoEsPermutacion;
        visto[p] = true;
        resuelto = resuelto && p == s + 1;
    }
    if (resuelto) return Defecto::ordenResuelto;
    if (!d.titulo.es || !d.titulo.en || !*d.titulo.es || !*d.titulo.en) return Defecto::tituloQueFalta;
    if (d.tamanotitulo <= 0) return Defecto::tamanoTituloNoValido;
    if (d.presupuestoescucha <= 0) return Defecto::presupuestoNoValido;
    if (d.puntosmaximos <= 0 || d.pasocontador <= 0) return Defecto::puntosNoValidos;
    if (d.nivelsiguiente < 1 || d.nivelsiguiente > kNiveles) return Defecto::siguienteFueraDeRango;
    return Defecto::ninguno;
}

// The first defect of a whole table: row i must be level i + 1, for every
// level 1..40, and each row sound.
constexpr Comprobacion comprobarTabla(const DefinicionNivel* filas, std::size_t cuantas) {
    for (int nivel = 1; nivel <= kNiveles; ++nivel) {
        if (static_cast<std::size_t>(nivel) > cuantas || filas[nivel - 1].numeronivel != nivel)
            return {nivel, Defecto::filaQueFalta};
        if (const Defecto d = defectoDeFila(filas[nivel - 1]); d != Defecto::ninguno) return {nivel, d};
    }
    return {};
}

// "level 21: ordeninicial is the solved order", for messages and tests.
std::string describir(const Comprobacion& c);

}  // namespace tambolo
