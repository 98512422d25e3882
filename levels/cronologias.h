// The level's multi-step sequences as tables of (time after the start, what
// happens). The code runs them as they stand; the tests read them.
#pragma once

namespace tambolo {

template <typename Paso>
struct Momento {
    double ms;
    Paso paso;
    const char* nota;  // the name the step's timer is noted under
};

// The moment of `paso` in `tabla`.
template <typename Paso, unsigned long N>
constexpr const Momento<Paso>& en(const Momento<Paso> (&tabla)[N], Paso paso) {
    for (const auto& m : tabla)
        if (m.paso == paso) return m;
    return tabla[0];
}

// The conductor's tap: the curtain opens, the musicians show, the cubes fade
// out over 400 ms; the row is read and its recording starts at 1400 ms.
enum class PasoApertura { Grabacion };
inline constexpr double kFundidoCubosApertura = 400;
inline constexpr Momento<PasoApertura> kApertura[] = {
    {1400, PasoApertura::Grabacion, "playmusic"},
};

// A whole piece in order: the bow and the applause at once, the title shown,
// the results at 3000 ms.
enum class PasoAplauso { Resultados };
inline constexpr Momento<PasoAplauso> kAplauso[] = {
    {3000, PasoAplauso::Resultados, "finalnivel"},
};

// A boo that spends a chance. The baton breaks at 1400 ms (its sound and its
// pictures); on the last chance the Game Over comes at 2000 ms; the conductor
// is back at 2200 ms; the pieces fade from 2300 ms (2200 ms on the last
// chance); otherwise the curtain closes at 2500 ms and the board is back
// 100 ms later.
enum class PasoAbucheo { SonidoBatuta, GameOver, DirectorVuelve, Desaparicion };
enum class Cuando { Siempre, SoloUltimo, NoUltimo };
struct MomentoAbucheo {
    double ms;
    PasoAbucheo paso;
    Cuando cuando;
    const char* nota;
};
inline constexpr double kRoturaBatuta = 1400;
inline constexpr double kRetiradaPiezas = 2300, kRetiradaPiezasUltimo = 2200;
inline constexpr double kReactivacion = 100;
inline constexpr MomentoAbucheo kAbucheo[] = {
    {1400, PasoAbucheo::SonidoBatuta, Cuando::Siempre, "batutarota"},
    {2000, PasoAbucheo::GameOver, Cuando::SoloUltimo, "finyoufailed"},
    {2200, PasoAbucheo::DirectorVuelve, Cuando::Siempre, "directorvuelve"},
    {2500, PasoAbucheo::Desaparicion, Cuando::NoUltimo, "desaparicionorquesta"},
};
// The budget running out on the last chance: the Game Over 2000 ms on.
inline constexpr double kGameOverTrasAgotar = 2000;

// The results, from the moment they start: the counter at 2000 ms and the
// unlock sound at 4500 ms. The counter counts a step every 0.1 ms and the
// final applause comes 1500 ms after it starts.
enum class PasoResultados { Contador, SonidoDesbloqueo };
inline constexpr Momento<PasoResultados> kResultados[] = {
    {2000, PasoResultados::Contador, "puntosyestrellas"},
    {4500, PasoResultados::SonidoDesbloqueo, "sfxdesbloqueomusico"},
};

// What the results panel shows meanwhile, each piece from its moment over
// its time: the frames at once (100 ms), unrolling over 300 ms from 500 ms,
// the background over 225 ms from 675 ms, the unlocked musician's portrait
// from 4500 ms and the notice from 5500 ms (500 ms each), the buttons over
// 300 ms from 6500 ms.
enum class PiezaResultados { Marcos, Despliegue, Fondo, Retrato, Aviso, Botones };
struct TramoResultados {
    double desde;
    double ms;
    PiezaResultados pieza;
};
inline constexpr TramoResultados kPanelResultados[] = {
    {0, 100, PiezaResultados::Marcos},     {500, 300, PiezaResultados::Despliegue},
    {675, 225, PiezaResultados::Fondo},    {4500, 500, PiezaResultados::Retrato},
    {5500, 500, PiezaResultados::Aviso},   {6500, 300, PiezaResultados::Botones},
};
constexpr const TramoResultados& en(PiezaResultados pieza) {
    for (const auto& t : kPanelResultados)
        if (t.pieza == pieza) return t;
    return kPanelResultados[0];
}
inline constexpr double kPasoContador = 0.1, kAplausoFinal = 1500;

}  // namespace tambolo
