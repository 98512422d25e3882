// Stereo float PCM at 44100 Hz and the few operations the sound pack needs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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

// Writes a CBR MP3 with the Info tag so that decoders know the exact length.
// Throws std::runtime_error naming the file on failure.
void writeMp3(const Pcm& p, const std::string& path, int kbps);

}  // namespace musica
