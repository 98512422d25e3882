#include "titulos.h"

#include <cstdio>
#include <cstdlib>

namespace tambolo {
namespace {

// "piece - composer" in Spanish and English. Level 29's texts keep their
// leading blank on purpose: it is part of the text as shown.
const TituloPieza kTitulos[40] = {
    {1, "Himno a la alegría - Beethoven", "Ode to Joy - Beethoven", 48, 4},
    {2, "Eine kleine Nachtmusik - Mozart", "Eine kleine Nachtmusik - Mozart", 48, 4},
    {3, "La primavera - Vivaldi", "Spring - Vivaldi", 48, 4},
    {4, "Für Elise - Beethoven", "Für Elise - Beethoven", 48, 4},
    {5, "Obertura de Guillermo Tell - Rossini", "William Tell Overture - Rossini", 44, 4},
    {6, "Danza húngara n.º 5 - Brahms", "Hungarian Dance No. 5 - Brahms", 48, 4},
    {7, "En la gruta del rey de la montaña - Grieg", "In the Hall of the Mountain King - Grieg", 48, 4},
    {8, "Habanera - Bizet", "Habanera - Bizet", 48, 4},
    {9, "Marcha Radetzky - Strauss", "Radetzky March - Strauss", 48, 4},
    {10, "El Danubio azul - Strauss", "The Blue Danube - Strauss", 48, 4},
    {11, "La mañana - Grieg", "Morning Mood - Grieg", 48, 4},
    {12, "Minueto en sol - Bach", "Minuet in G - Bach", 48, 4},
    {13, "Marcha turca - Mozart", "Turkish March - Mozart", 48, 4},
    {14, "Sinfonía n.º 5 (1.er mov.) - Beethoven", "Symphony No. 5 (1st mvt.) - Beethoven", 48, 4},
    {15, "Canon en re - Pachelbel", "Canon in D - Pachelbel", 48, 4},
    {16, "El cascanueces (marcha) - Chaikovski", "The Nutcracker (march) - Tchaikovsky", 48, 4},
    {17, "Marcha nupcial - Mendelssohn", "Wedding March - Mendelssohn", 48, 4},
    {18, "Brindisi - Verdi", "Brindisi - Verdi", 48, 4},
    {19, "Pompa y circunstancia - Elgar", "Pomp and Circumstance - Elgar", 48, 4},
    {20, "Orfeo en los infiernos - Offenbach", "Orpheus in the Underworld - Offenbach", 48, 4},
    {21, "El lago de los cisnes - Chaikovski", "Swan Lake - Tchaikovsky", 48, 6},
    {22, "Aleluya - Händel", "Hallelujah - Händel", 48, 6},
    {23, "Sinfonía n.º 40 - Mozart", "Symphony No. 40 - Mozart", 48, 6},
    {24, "Sinfonía sorpresa - Haydn", "Surprise Symphony - Haydn", 48, 6},
    {25, "La donna è mobile - Verdi", "La donna è mobile - Verdi", 48, 6},
    {26, "Canción del toreador - Bizet", "Toreador Song - Bizet", 48, 6},
    {27, "La danza de las horas - Ponchielli", "Dance of the Hours - Ponchielli", 48, 6},
    {28, "Tocata y fuga en re menor - Bach", "Toccata and Fugue in D minor - Bach", 44, 6},
    {29, " Coro nupcial - Wagner", " Bridal Chorus - Wagner", 48, 6},
    {30, "Barcarola - Offenbach", "Barcarolle - Offenbach", 48, 6},
    {31, "Canción de cuna - Brahms", "Lullaby - Brahms", 48, 6},
    {32, "Marcha militar - Schubert", "Military March - Schubert", 48, 6},
    {33, "Jesús, alegría de los hombres - Bach", "Jesu, Joy of Man's Desiring - Bach", 48, 6},
    {34, "Sonata claro de luna - Beethoven", "Moonlight Sonata - Beethoven", 48, 6},
    {35, "Danza del hada de azúcar - Chaikovski", "Sugar Plum Fairy - Tchaikovsky", 48, 6},
    {36, "Marcha del príncipe danés - Clarke", "Prince of Denmark's March - Clarke", 48, 8},
    {37, "Entrada de los gladiadores - Fučík", "Entry of the Gladiators - Fučík", 48, 8},
    {38, "Sonata para piano n.º 16 - Mozart", "Piano Sonata No. 16 - Mozart", 48, 8},
    {39, "Preludio en do mayor - Bach", "Prelude in C Major - Bach", 48, 8},
    {40, "Sinfonía del Nuevo Mundo - Dvořák", "New World Symphony - Dvořák", 48, 8},
};

}  // namespace

const TituloPieza& tituloPieza(int numeronivel) {
    if (numeronivel < 1 || numeronivel > 40) {
        std::fprintf(stderr, "tituloPieza: no level %d (levels are 1 to 40)\n", numeronivel);
        std::abort();
    }
    return kTitulos[numeronivel - 1];
}

}  // namespace tambolo
