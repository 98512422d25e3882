// A tune as the sound pack sees it: the generator's header lines of an ABC
// tune (metre, tempo, cut bars), the notes of the MIDI file abc2midi makes of
// it, and the melody of a span of it. Shared by the generator and the pack's
// tests, so both cut a tune at the same moments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace musica {

// What the generator reads from a tune's header. Besides the standard fields
// it reads comment lines of its own:
//   % cortes: 4 8 12 16    the bar (counted from the first full bar) at which each part ends
//   % anacrusa: 1/8        length of the pickup before the first full bar, in whole notes
//   % cola: 1.5            seconds the last part may ring after the last bar
struct Cabecera {
    double compas = 1.0;    // bar length in whole notes
    double pulso = 0.25;    // the note value the tempo counts, in whole notes
    double bpm = 120.0;
    double anacrusa = 0.0;  // whole notes
    double cola = 1.5;
    std::vector<int> cortes;
    double segundosCompas() const { return compas / pulso * 60.0 / bpm; }
    double inicioAnacrusa() const { return anacrusa / pulso * 60.0 / bpm; }
    // Seconds from the start of the tune to the end of part k (1-based);
    // part 0 "ends" at 0.
    double finParte(int k) const;
};

// Throws std::runtime_error naming the file when it cannot be read or lacks M: or Q:.
Cabecera leeCabecera(const std::string& abc);

// One MIDI channel event with its time in seconds (tempo map applied).
struct EventoMidi {
    double t = 0;
    std::uint8_t estado = 0, d1 = 0, d2 = 0;  // status byte (with channel) and data
    int canal() const { return estado & 0x0f; }
    int tipo() const { return estado & 0xf0; }
};

struct Nota {
    double inicio = 0, fin = 0;  // seconds
    int tono = 0;                // MIDI note number
    int canal = 0;
    int velocidad = 0;
};

struct Midi {
    std::vector<EventoMidi> eventos;  // in time order
    std::vector<Nota> notas;          // by start, then pitch
    double fin = 0;                   // seconds to the last note event
};

// Reads a standard MIDI file (format 0 or 1, metrical time). Throws
// std::runtime_error naming the file when it is not one.
Midi leeMidi(const std::string& path);

// The notes that start at one moment.
struct Golpe {
    double inicio = 0;
    std::vector<int> tonos;  // MIDI note numbers, rising
};

// The top voice of the notes that start in [desde, hasta): at each onset
// the highest note, kept only when no higher note is still sounding.
// Percussion (channel 10) is not melody.
std::vector<Golpe> melodia(const Midi& m, double desde, double hasta);
// Every note that starts in [desde, hasta), grouped by onset; no percussion.
std::vector<Golpe> textura(const Midi& m, double desde, double hasta);

// How much of two spans is the same music: the largest share of onsets that
// follow one another in both, in runs of at least `tramo` onsets, under one
// transposition, over the shorter span's count (0..1). Two onsets match when
// their pitches differ by the transposition and the time to the next onset
// is the same (within a tenth); the last onset of a span may be cut short.
// A span shorter than `tramo` must be found whole; a single onset matches
// nothing.
// finA and finB are the ends of the spans, in seconds.
double parecido(const std::vector<Golpe>& a, double finA, const std::vector<Golpe>& b, double finB,
                std::size_t tramo);

}  // namespace musica
