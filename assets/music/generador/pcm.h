// Stereo float PCM at 44100 Hz and the few operations the sound pack needs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "partitura.h"

namespace musica {

inline constexpr int kRate = 44100;

struct Pcm {
    std::vector<float> l, r;
    std::size_t frames() const { return l.size(); }
    void resize(std::size_t n) { l.resize(n, 0.f); r.resize(n, 0.f); }
    double seconds() const { return double(frames()) / kRate; }
};

// Copy of frames [from, to), clamped to the buffer.
Pcm slice(const Pcm& in, std::size_t from, std::size_t to);
// a followed by b.
void append(Pcm& a, const Pcm& b);
// Linear fades over the first / last `frames` frames.
void fadeIn(Pcm& p, std::size_t frames);
void fadeOut(Pcm& p, std::size_t frames);
// Largest absolute sample value.
float peak(const Pcm& p);
void gain(Pcm& p, float g);
// Scales so that the peak becomes `target` (a silent buffer is left alone).
void normalise(Pcm& p, float target);
// Index one past the last frame louder than `threshold`.
std::size_t soundingEnd(const Pcm& p, float threshold);

// Renders a MIDI file through the General MIDI soundfont: the whole song plus
// `tailSeconds` of ringing after the player stops. Throws std::runtime_error
// naming the file on failure.
Pcm renderMidi(const std::string& midiPath, const std::string& soundfont, double tailSeconds);

// Renders one span of a tune, [desde, hasta) in seconds, on its own: the
// channel settings made before it, the notes that sound at its start struck
// again there, every note let go `soltar` seconds into the span, and
// `cola` seconds of ringing after the span's end. The synthesizer is made
// once per soundfont and reused; it starts each span silent.
class Sintetizador {
public:
    explicit Sintetizador(const std::string& soundfont);
    ~Sintetizador();
    Sintetizador(const Sintetizador&) = delete;
    Sintetizador& operator=(const Sintetizador&) = delete;
    Pcm tramo(const Midi& m, double desde, double hasta, double soltar, double cola);

private:
    struct Estado;
    Estado* e_;
};

// Root mean square of the frames of both channels (0 for an empty buffer).
double rms(const Pcm& p);
// Brings every peak down to `techo` with a gain that eases in over a few
// milliseconds before the peak and recovers slowly after it, so nothing
// clips and nothing under the ceiling is touched.
void limita(Pcm& p, float techo);

// Writes a CBR MP3 with the Info tag so that decoders know the exact length.
// Throws std::runtime_error naming the file on failure.
void writeMp3(const Pcm& p, const std::string& path, int kbps);

}  // namespace musica
