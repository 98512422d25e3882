// Sound pack generator: renders the ABC tunes through the General MIDI
// soundfont, cuts each level's piece into its parts at bar lines, and writes
// the parts, the recordings of the correct runs and the effect sounds as MP3.
//
//   tambolo_musicgen nivel NN TUNE.abc OUTDIR WORKDIR SOUNDFONT
//   tambolo_musicgen tema NAME TUNE.abc OUTDIR WORKDIR SOUNDFONT [bucle]
//   tambolo_musicgen efecto NAME OUTDIR
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "efectos.h"
#include "partitura.h"
#include "pcm.h"
#include "levels/definicion.h"
#include "levels/formatablero.h"
#include "levels/nombres.h"

namespace musica {
namespace {

constexpr int kKbps = 128;
constexpr float kPeak = 0.89f;  // about -1 dBFS: loud, with room for the encoder

// Runs abc2midi; any warning about bar lengths or any error fails the build,
// because the cut points are computed from the bars.
void abcAMidi(const std::string& abc, const std::string& midi, const std::string& log) {
    std::string cmd = "abc2midi '" + abc + "' -o '" + midi + "' > '" + log + "' 2>&1";
    int rc = std::system(cmd.c_str());
    std::ifstream in(log);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    bool bad = rc != 0 || text.find("rror") != std::string::npos ||
               text.find("units instead of") != std::string::npos ||
               text.find("Warning") != std::string::npos;
    if (bad) throw std::runtime_error("abc2midi complained about " + abc + ":\n" + text);
    std::ifstream check(midi);
    if (!check) throw std::runtime_error("abc2midi wrote no MIDI file for " + abc);
}

// File names as the level scenes load them.
using tambolo::archivoParte;
using tambolo::archivoTramo;
using tambolo::dosDigitos;

// Makes the tune's MIDI file and reads it back; when the header gives the
// tune's length in bars, the music must end there, which catches a bar that
// is too short.
Midi midiDe(const std::string& abc, const Cabecera& c, const std::string& work, const std::string& base) {
    std::string midi = work + "/" + base + ".mid";
    abcAMidi(abc, midi, work + "/" + base + ".abc2midi.txt");
    Midi m = leeMidi(midi);
    if (!c.cortes.empty()) {
        double esperado = c.finParte(int(c.cortes.size()));
        if (std::fabs(m.fin - esperado) > 0.06)
            throw std::runtime_error(abc + ": the music lasts " + std::to_string(m.fin) + " s but its bars make " +
                                     std::to_string(esperado) + " s; a bar is too short or too long");
    }
    return m;
}

// Renders a tune whole, through the MIDI player.
Pcm renderTune(const std::string& abc, const Cabecera& c, const std::string& work, const std::string& base,
               const std::string& sf2) {
    midiDe(abc, c, work, base);
    return renderMidi(work + "/" + base + ".mid", sf2, c.cola + 3.0);
}

// Loudness of the level music: every whole piece at this RMS (about -20
// dBFS), no part quieter than its piece by more than kHuecoParte, and no
// peak over kPeak.
constexpr double kRmsPieza = 0.1;
constexpr double kHuecoParte = 0.5;  // -6 dB
// Each part but the last lets its notes go this long before its end, so
// that they die away inside it; the last fade catches the reverb's tail.
constexpr double kSuelta = 0.4;
constexpr double kFundidoParte = 0.15;

Pcm unidas(const std::vector<Pcm>& partes, int hasta) {
    Pcm p;
    for (int k = 0; k < hasta; ++k) append(p, partes[k]);
    return p;
}

int nivel(int numero, const std::string& abc, const std::string& out, const std::string& work,
          const std::string& sf2) {
    const tambolo::DefinicionNivel* fila = tambolo::definicionnivel(numero);
    if (!fila) throw std::runtime_error("no level " + std::to_string(numero) + " in the level table");
    Cabecera c = leeCabecera(abc);
    const int n = fila->numeropartes;
    if (int(c.cortes.size()) != n)
        throw std::runtime_error(abc + ": level " + std::to_string(numero) + " has " + std::to_string(n) +
                                 " parts but the tune lists " + std::to_string(c.cortes.size()) + " cuts");
    Midi m = midiDe(abc, c, work, tambolo::nombreEscenaNivel(numero));

    // Each part is rendered on its own, so its own last note decays inside
    // it and nothing of it sounds in the next part; the runs and the whole
    // piece are the parts joined.
    Sintetizador sinte(sf2);
    std::vector<Pcm> partes(n);
    for (int k = 1; k <= n; ++k) {
        double desde = c.finParte(k - 1), hasta = c.finParte(k), largo = hasta - desde;
        if (largo < 2.0 || largo > 8.0)
            throw std::runtime_error(abc + ": part " + std::to_string(k) + " lasts " + std::to_string(largo) +
                                     " s; parts must last 2 to 8 s");
        Pcm& p = partes[k - 1];
        if (k < n) {
            p = sinte.tramo(m, desde, hasta, largo - kSuelta, 0.0);
            fadeOut(p, std::size_t(kFundidoParte * kRate));
        } else {
            // The last part rings out, but no longer than the tune allows.
            p = sinte.tramo(m, desde, hasta, largo, c.cola);
            std::size_t musica = p.frames() - std::size_t(std::llround(c.cola * kRate));
            p.resize(std::max(musica, soundingEnd(p, 0.002f)));
            fadeOut(p, std::size_t(kRate) / 4);
        }
        fadeIn(p, std::size_t(kRate) * 2 / 1000);
    }

    // Even loudness: lift a part that is far quieter than its piece, bring
    // the piece to the common level, then hold the peaks under the ceiling.
    double pieza = rms(unidas(partes, n));
    if (pieza <= 0) throw std::runtime_error(abc + ": the tune is silent");
    for (Pcm& p : partes) {
        double r = rms(p);
        if (r > 0 && r < pieza * kHuecoParte) gain(p, float(std::min(4.0, pieza * kHuecoParte / r)));
    }
    double g = kRmsPieza / rms(unidas(partes, n));
    for (Pcm& p : partes) {
        gain(p, float(g));
        limita(p, kPeak);
    }

    for (int k = 1; k <= n; ++k) writeMp3(partes[k - 1], out + "/" + archivoParte(numero, k), kKbps);
    // The runs the board shape records (a run of one is part 1's file).
    for (int k : tambolo::formaTablero(n)->tramos) {
        if (k == 1) continue;
        writeMp3(unidas(partes, k), out + "/" + archivoTramo(numero, k), kKbps);
    }
    Pcm todo = unidas(partes, n);
    std::printf("nivel%s: %d parts, %.1f s, %.1f dB RMS, peak %.1f dB\n", dosDigitos(numero).c_str(), n, todo.seconds(),
                20 * std::log10(rms(todo)), 20 * std::log10(peak(todo)));
    return 0;
}

// The peak of an orchestral effect. The unlock sound can play twice at
// once (the last level announces two musicians), over the results' other
// sounds, so it stays at -8 dBFS.
float picoTema(const std::string& nombre) { return nombre == "sfx_desbloqueomusico02" ? 0.4f : kPeak; }

int tema(const std::string& nombre, const std::string& abc, const std::string& out, const std::string& work,
         const std::string& sf2, bool bucle) {
    Cabecera c = leeCabecera(abc);
    Pcm todo = renderTune(abc, c, work, nombre, sf2);
    normalise(todo, picoTema(nombre));
    Pcm p;
    if (bucle) {
        // A seamless loop: the loop body ends exactly at its last bar, and the
        // ringing that follows is mixed onto its start, as when it repeats.
        if (c.cortes.empty()) throw std::runtime_error(abc + ": a loop needs its length in bars (% cortes:)");
        std::size_t largo =
            std::size_t(std::llround((c.inicioAnacrusa() + c.cortes.back() * c.segundosCompas()) * kRate));
        if (largo > todo.frames()) throw std::runtime_error(abc + ": the loop is shorter than its bars say");
        p = slice(todo, 0, largo);
        for (std::size_t i = largo; i < todo.frames() && i - largo < largo; ++i) {
            p.l[i - largo] += todo.l[i];
            p.r[i - largo] += todo.r[i];
        }
        float m = peak(p);
        if (m > 0.98f) gain(p, 0.98f / m);
    } else {
        std::size_t fin = soundingEnd(todo, 0.001f);
        if (!c.cortes.empty()) {
            std::size_t finMusica =
                std::size_t(std::llround((c.inicioAnacrusa() + c.cortes.back() * c.segundosCompas()) * kRate));
            fin = std::max(finMusica, std::min(fin, finMusica + std::size_t(c.cola * kRate)));
        }
        p = slice(todo, 0, fin);
        fadeOut(p, std::min<std::size_t>(kRate / 5, p.frames() / 4));
    }
    writeMp3(p, out + "/" + nombre + ".mp3", kKbps);
    std::printf("%s: %.2f s\n", nombre.c_str(), p.seconds());
    return 0;
}

}  // namespace
}  // namespace musica

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    try {
        if (a.size() == 6 && a[0] == "nivel") return musica::nivel(std::stoi(a[1]), a[2], a[3], a[4], a[5]);
        if ((a.size() == 6 || a.size() == 7) && a[0] == "tema")
            return musica::tema(a[1], a[2], a[3], a[4], a[5], a.size() == 7 && a[6] == "bucle");
        if (a.size() == 3 && a[0] == "efecto") {
            musica::Pcm p = musica::sintetiza(a[1]);
            musica::writeMp3(p, a[2] + "/" + a[1] + ".mp3", musica::kKbps);
            std::printf("%s: %.2f s\n", a[1].c_str(), p.seconds());
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tambolo_musicgen: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: tambolo_musicgen nivel NN TUNE.abc OUTDIR WORKDIR SOUNDFONT\n"
                 "       tambolo_musicgen tema NAME TUNE.abc OUTDIR WORKDIR SOUNDFONT [bucle]\n"
                 "       tambolo_musicgen efecto NAME OUTDIR\n");
    return 2;
}
