#pragma once
// Building blocks of the sound and music builders: oscillators, envelopes,
// filters, noise, plucked strings, a reverb and mixing helpers. Mono signals
// are vectors of floats at kRate samples per second.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "tools/assetgen/random.h"

namespace assetgen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
    Mono left, right;
    explicit Stereo(size_t n = 0) : left(n), right(n) {}
    size_t size() const { return left.size(); }
};

inline size_t samplesFor(double seconds) { return size_t(std::max(0.0, seconds) * kRate + 0.5); }
inline double smoothstepD(double e0, double e1, double x)
{
    double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Attack, decay to a sustain level, release after the note's length.
struct Adsr {
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
    double at(double t, double length) const;
};

// Exponential decay from 1 with a time constant (seconds).
inline double decayEnv(double t, double tau) { return std::exp(-t / tau); }

// Band-limited sawtooth and square (polyBLEP).
double polyBlep(double phase, double inc);
class SawOsc {
public:
    double next(double hz);
private:
    double phase_ = 0;
};

// Zero-delay-feedback state-variable filter; cutoff may change per sample.
class Svf {
public:
    struct Out { double low, band, high; };
    Out process(double x, double cutoffHz, double q);
    double lowpass(double x, double hz, double q = 0.707) { return process(x, hz, q).low; }
    double bandpass(double x, double hz, double q = 0.707) { return process(x, hz, q).band; }
    double highpass(double x, double hz, double q = 0.707) { return process(x, hz, q).high; }
private:
    double ic1_ = 0, ic2_ = 0;
};

// Pink-ish noise (Paul Kellet's economical filter).
class PinkNoise {
public:
    explicit PinkNoise(Rng& rng) : rng_(rng) {}
    double next();
private:
    Rng& rng_;
    double b0_ = 0, b1_ = 0, b2_ = 0;
};

// A plucked string (Karplus-Strong with a damping filter). brightness 0..1
// sets the pluck's tone, sustain (seconds) how long the string rings.
Mono pluck(double hz, double seconds, double brightness, double sustain, Rng& rng);

// Stereo room reverb (Freeverb layout): s becomes dry * s + wet * reverb(s).
void reverb(Stereo& s, double roomSize, double damping, double wet, double dry = 1.0);

// Adds src into dst from sample offset with gain and pan (-1 left .. 1 right).
void mixInto(Stereo& dst, const Mono& src, size_t offset, double gain, double pan);
void mixInto(Mono& dst, const Mono& src, size_t offset, double gain);

// Scales so that the largest absolute sample is `peak`; silence stays silent.
void normalise(Mono& m, double peak);
void normalise(Stereo& s, double peak);
// Gentle limiter: leaves quiet samples alone and rounds off peaks above knee.
void softLimit(Stereo& s, double knee);
// Linear fades at the ends (seconds).
void fadeEnds(Mono& m, double fadeIn, double fadeOut);

double peakOf(const Mono& m);

} // namespace assetgen
