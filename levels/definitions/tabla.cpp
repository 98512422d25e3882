// The level table: every fact of every level, one row per level, levels 1
// to 40 in order. The game, the sound pack generator and the tests all read
// these rows; every name that follows from a level's number comes from
// levels/nombres.h. The table is checked as it compiles (see the end).
//
// A row: numeronivel; titulo (Spanish, English: "piece - composer", shown
// exactly as written, level 29's leading blank included); tamanotitulo (font
// size); numeropartes N (4, 6 or 8); imagencubo, the picture 1..4 of parts 1
// to N; ordeninicial, the part in slots 1 to N from the left (a permutation of
// 1..N, never 1, 2, ..., N); presupuestoescucha (hundredths of a second);
// puntosmaximos; pasocontador; nivelsiguiente (level 40 leads back to 1); and
// tutorial for level 1's extras.
#include <cstdio>

#include "levels/definicion.h"

namespace tambolo {
namespace {

// clang-format off
constexpr DefinicionNivel kTabla[] = {
    // Four parts.
    {.numeronivel = 1, .titulo = {"Himno a la alegría - Beethoven", "Ode to Joy - Beethoven"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {4, 1, 2, 3}, .ordeninicial = {2, 1, 4, 3},
     .presupuestoescucha = 10000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 2, .tutorial = true},
    {.numeronivel = 2, .titulo = {"Eine kleine Nachtmusik - Mozart", "Eine kleine Nachtmusik - Mozart"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {2, 4, 3, 1}, .ordeninicial = {3, 4, 2, 1},
     .presupuestoescucha = 17000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 3},
    {.numeronivel = 3, .titulo = {"La primavera - Vivaldi", "Spring - Vivaldi"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {3, 2, 1, 4}, .ordeninicial = {3, 1, 4, 2},
     .presupuestoescucha = 13000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 4},
    {.numeronivel = 4, .titulo = {"Für Elise - Beethoven", "Für Elise - Beethoven"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {2, 4, 3, 1}, .ordeninicial = {2, 4, 1, 3},
     .presupuestoescucha = 39000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 5},
    {.numeronivel = 5, .titulo = {"Obertura de Guillermo Tell - Rossini", "William Tell Overture - Rossini"}, .tamanotitulo = 44,
     .numeropartes = 4, .imagencubo = {3, 1, 4, 2}, .ordeninicial = {4, 2, 3, 1},
     .presupuestoescucha = 21000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 6},
    {.numeronivel = 6, .titulo = {"Danza húngara n.º 5 - Brahms", "Hungarian Dance No. 5 - Brahms"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {1, 2, 3, 4}, .ordeninicial = {4, 1, 2, 3},
     .presupuestoescucha = 16000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 7},
    {.numeronivel = 7, .titulo = {"En la gruta del rey de la montaña - Grieg", "In the Hall of the Mountain King - Grieg"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {3, 4, 2, 1}, .ordeninicial = {1, 4, 3, 2},
     .presupuestoescucha = 23000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 8},
    {.numeronivel = 8, .titulo = {"Habanera - Bizet", "Habanera - Bizet"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {3, 2, 1, 4}, .ordeninicial = {3, 2, 4, 1},
     .presupuestoescucha = 26000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 9},
    {.numeronivel = 9, .titulo = {"Marcha Radetzky - Strauss", "Radetzky March - Strauss"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {1, 4, 2, 3}, .ordeninicial = {3, 2, 4, 1},
     .presupuestoescucha = 18000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 10},
    {.numeronivel = 10, .titulo = {"El Danubio azul - Strauss", "The Blue Danube - Strauss"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {2, 1, 3, 4}, .ordeninicial = {4, 3, 1, 2},
     .presupuestoescucha = 9000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 11},
    {.numeronivel = 11, .titulo = {"La mañana - Grieg", "Morning Mood - Grieg"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {1, 4, 2, 3}, .ordeninicial = {4, 1, 2, 3},
     .presupuestoescucha = 20000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 12},
    {.numeronivel = 12, .titulo = {"Minueto en sol - Bach", "Minuet in G - Bach"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {2, 3, 1, 4}, .ordeninicial = {2, 4, 1, 3},
     .presupuestoescucha = 20000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 13},
    {.numeronivel = 13, .titulo = {"Marcha turca - Mozart", "Turkish March - Mozart"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {3, 4, 1, 2}, .ordeninicial = {4, 1, 3, 2},
     .presupuestoescucha = 12000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 14},
    {.numeronivel = 14, .titulo = {"Sinfonía n.º 5 (1.er mov.) - Beethoven", "Symphony No. 5 (1st mvt.) - Beethoven"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {2, 3, 4, 1}, .ordeninicial = {2, 4, 1, 3},
     .presupuestoescucha = 19000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 15},
    {.numeronivel = 15, .titulo = {"Canon en re - Pachelbel", "Canon in D - Pachelbel"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {4, 2, 1, 3}, .ordeninicial = {4, 2, 3, 1},
     .presupuestoescucha = 25000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 16},
    {.numeronivel = 16, .titulo = {"El cascanueces (marcha) - Chaikovski", "The Nutcracker (march) - Tchaikovsky"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {2, 4, 3, 1}, .ordeninicial = {2, 4, 1, 3},
     .presupuestoescucha = 17000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 17},
    {.numeronivel = 17, .titulo = {"Marcha nupcial - Mendelssohn", "Wedding March - Mendelssohn"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {1, 2, 4, 3}, .ordeninicial = {4, 1, 3, 2},
     .presupuestoescucha = 22000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 18},
    {.numeronivel = 18, .titulo = {"Brindisi - Verdi", "Brindisi - Verdi"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {2, 1, 3, 4}, .ordeninicial = {2, 4, 1, 3},
     .presupuestoescucha = 15000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 19},
    {.numeronivel = 19, .titulo = {"Pompa y circunstancia - Elgar", "Pomp and Circumstance - Elgar"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {3, 2, 4, 1}, .ordeninicial = {3, 2, 4, 1},
     .presupuestoescucha = 27000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 20},
    {.numeronivel = 20, .titulo = {"Orfeo en los infiernos - Offenbach", "Orpheus in the Underworld - Offenbach"}, .tamanotitulo = 48,
     .numeropartes = 4, .imagencubo = {4, 1, 3, 2}, .ordeninicial = {2, 4, 1, 3},
     .presupuestoescucha = 26000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 21},
    // Six parts.
    {.numeronivel = 21, .titulo = {"El lago de los cisnes - Chaikovski", "Swan Lake - Tchaikovsky"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {4, 2, 1, 3, 2, 1}, .ordeninicial = {4, 2, 6, 1, 3, 5},
     .presupuestoescucha = 18000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 22},
    {.numeronivel = 22, .titulo = {"Aleluya - Händel", "Hallelujah - Händel"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {1, 3, 2, 4, 3, 2}, .ordeninicial = {6, 3, 5, 4, 1, 2},
     .presupuestoescucha = 17000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 23},
    {.numeronivel = 23, .titulo = {"Sinfonía n.º 40 - Mozart", "Symphony No. 40 - Mozart"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {4, 1, 3, 4, 2, 1}, .ordeninicial = {4, 1, 6, 3, 5, 2},
     .presupuestoescucha = 17000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 24},
    {.numeronivel = 24, .titulo = {"Sinfonía sorpresa - Haydn", "Surprise Symphony - Haydn"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {1, 4, 2, 3, 1, 2}, .ordeninicial = {2, 5, 4, 3, 1, 6},
     .presupuestoescucha = 19000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 25},
    {.numeronivel = 25, .titulo = {"La donna è mobile - Verdi", "La donna è mobile - Verdi"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {2, 3, 1, 4, 2, 1}, .ordeninicial = {4, 6, 1, 3, 5, 2},
     .presupuestoescucha = 36000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 26},
    {.numeronivel = 26, .titulo = {"Canción del toreador - Bizet", "Toreador Song - Bizet"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {4, 1, 2, 1, 2, 3}, .ordeninicial = {2, 3, 5, 1, 4, 6},
     .presupuestoescucha = 49000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 27},
    {.numeronivel = 27, .titulo = {"La danza de las horas - Ponchielli", "Dance of the Hours - Ponchielli"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {1, 3, 2, 4, 2, 3}, .ordeninicial = {5, 1, 6, 4, 3, 2},
     .presupuestoescucha = 15000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 28},
    {.numeronivel = 28, .titulo = {"Tocata y fuga en re menor - Bach", "Toccata and Fugue in D minor - Bach"}, .tamanotitulo = 44,
     .numeropartes = 6, .imagencubo = {3, 2, 4, 1, 4, 3}, .ordeninicial = {1, 4, 5, 2, 6, 3},
     .presupuestoescucha = 26000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 29},
    {.numeronivel = 29, .titulo = {" Coro nupcial - Wagner", " Bridal Chorus - Wagner"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {1, 4, 3, 1, 2, 4}, .ordeninicial = {2, 5, 6, 3, 1, 4},
     .presupuestoescucha = 24000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 30},
    {.numeronivel = 30, .titulo = {"Barcarola - Offenbach", "Barcarolle - Offenbach"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {2, 4, 1, 4, 3, 2}, .ordeninicial = {6, 2, 5, 1, 4, 3},
     .presupuestoescucha = 20000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 31},
    {.numeronivel = 31, .titulo = {"Canción de cuna - Brahms", "Lullaby - Brahms"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {3, 2, 1, 4, 1, 2}, .ordeninicial = {2, 5, 1, 6, 3, 4},
     .presupuestoescucha = 32000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 32},
    {.numeronivel = 32, .titulo = {"Marcha militar - Schubert", "Military March - Schubert"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {4, 1, 3, 4, 2, 3}, .ordeninicial = {5, 6, 3, 2, 4, 1},
     .presupuestoescucha = 32000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 33},
    {.numeronivel = 33, .titulo = {"Jesús, alegría de los hombres - Bach", "Jesu, Joy of Man's Desiring - Bach"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {1, 2, 4, 3, 4, 3}, .ordeninicial = {6, 2, 3, 5, 1, 4},
     .presupuestoescucha = 26000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 34},
    {.numeronivel = 34, .titulo = {"Sonata claro de luna - Beethoven", "Moonlight Sonata - Beethoven"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {3, 1, 2, 4, 1, 2}, .ordeninicial = {3, 2, 1, 5, 6, 4},
     .presupuestoescucha = 25000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 35},
    {.numeronivel = 35, .titulo = {"Danza del hada de azúcar - Chaikovski", "Sugar Plum Fairy - Tchaikovsky"}, .tamanotitulo = 48,
     .numeropartes = 6, .imagencubo = {2, 3, 1, 2, 4, 3}, .ordeninicial = {5, 3, 4, 6, 1, 2},
     .presupuestoescucha = 28000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 36},
    // Eight parts.
    {.numeronivel = 36, .titulo = {"Marcha del príncipe danés - Clarke", "Prince of Denmark's March - Clarke"}, .tamanotitulo = 48,
     .numeropartes = 8, .imagencubo = {2, 4, 3, 1, 3, 4, 1, 2}, .ordeninicial = {8, 6, 7, 1, 5, 2, 4, 3},
     .presupuestoescucha = 15000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 37},
    {.numeronivel = 37, .titulo = {"Entrada de los gladiadores - Fučík", "Entry of the Gladiators - Fučík"}, .tamanotitulo = 48,
     .numeropartes = 8, .imagencubo = {4, 2, 3, 1, 3, 4, 1, 2}, .ordeninicial = {7, 2, 5, 1, 8, 4, 3, 6},
     .presupuestoescucha = 28000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 38},
    {.numeronivel = 38, .titulo = {"Sonata para piano n.º 16 - Mozart", "Piano Sonata No. 16 - Mozart"}, .tamanotitulo = 48,
     .numeropartes = 8, .imagencubo = {1, 3, 2, 4, 3, 1, 2, 4}, .ordeninicial = {2, 5, 1, 8, 6, 3, 7, 4},
     .presupuestoescucha = 25000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 39},
    {.numeronivel = 39, .titulo = {"Preludio en do mayor - Bach", "Prelude in C Major - Bach"}, .tamanotitulo = 48,
     .numeropartes = 8, .imagencubo = {3, 1, 4, 3, 2, 1, 4, 2}, .ordeninicial = {8, 7, 2, 5, 4, 6, 3, 1},
     .presupuestoescucha = 30000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 40},
    {.numeronivel = 40, .titulo = {"Sinfonía del Nuevo Mundo - Dvořák", "New World Symphony - Dvořák"}, .tamanotitulo = 48,
     .numeropartes = 8, .imagencubo = {1, 2, 3, 4, 4, 3, 2, 1}, .ordeninicial = {2, 5, 1, 3, 6, 8, 7, 4},
     .presupuestoescucha = 40000, .puntosmaximos = 50000, .pasocontador = 1000, .nivelsiguiente = 1},
};
// clang-format on

constexpr std::size_t kFilas = sizeof kTabla / sizeof kTabla[0];
static_assert(kFilas == kNiveles, "the level table holds one row for each of the 40 levels, no more");

// A defective row stops the build here; the error names the level and the
// defect in the template arguments, e.g. FilaDefectuosa<21, Defecto::ordenResuelto>.
template <int Nivel, Defecto D>
struct FilaDefectuosa {
    static_assert(D == Defecto::ninguno, "a row of the level table is defective: see the level and the defect above");
    static constexpr bool kValida = true;
};
constexpr Comprobacion kComprobacion = comprobarTabla(kTabla, kFilas);
static_assert(FilaDefectuosa<kComprobacion.nivel, kComprobacion.defecto>::kValida);

}  // namespace

const DefinicionNivel* definicionnivel(int numeronivel) {
    if (numeronivel < 1 || numeronivel > kNiveles) return nullptr;
    return &kTabla[numeronivel - 1];
}

std::string describir(const Comprobacion& c) {
    const char* que = "";
    switch (c.defecto) {
        case Defecto::ninguno: return "the level table is sound";
        case Defecto::filaQueFalta: que = "the table has no row for it"; break;
        case Defecto::numeroFueraDeRango: que = "numeronivel is outside 1..40"; break;
        case Defecto::partesNoValidas: que = "the part count is not 4, 6 or 8"; break;
        case Defecto::imagenesNoSonN: que = "imagencubo has not one entry per part"; break;
        case Defecto::imagenFueraDeRango: que = "imagencubo names a picture outside 1..4"; break;
        case Defecto::ordenNoSonN: que = "ordeninicial has not one entry per slot"; break;
        case Defecto::ordenNoEsPermutacion: que = "ordeninicial is not a permutation of the parts"; break;
        case Defecto::ordenResuelto: que = "ordeninicial is the solved order"; break;
        case Defecto::tituloQueFalta: que = "a title text is missing"; break;
        case Defecto::tamanoTituloNoValido: que = "tamanotitulo is not positive"; break;
        case Defecto::presupuestoNoValido: que = "presupuestoescucha is not positive"; break;
        case Defecto::puntosNoValidos: que = "puntosmaximos or pasocontador is not positive"; break;
        case Defecto::siguienteFueraDeRango: que = "nivelsiguiente names no level"; break;
    }
    char texto[128];
    std::snprintf(texto, sizeof texto, "level %d: %s", c.nivel, que);
    return texto;
}

}  // namespace tambolo
