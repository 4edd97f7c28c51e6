/*
 * Provides the signal building blocks for the generator: envelope, oscillator, filter, noise,
 * plucked string, reverb, and in-place mixing and level tools. The oscillator, filter and noise
 * source carry state from sample to sample, so a separate signal needs its own instance, called
 * once per sample in order. Arithmetic is done in double and stored as float.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>

namespace assetgen {

double Adsr::at(double t, double length) const
{
    if (t < 0) return 0;
    auto held = [&](double u) {
        if (u < attack) return attack > 0 ? u / attack : 1.0;
        u -= attack;
        if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
        return sustain;
    };
    if (t < length) return held(t);
    // Release starts from the level reached at the note's end, not from sustain. With an attack of
    // 0.1 and a length of 0.05, it falls from 0.5. The check on r comes before the division, so a
    // release of 0 is fine.
    double level = held(length);
    double r = t - length;
    if (r >= release) return 0;
    return level * (1.0 - r / release);
}

// Correction that rounds off a sawtooth's jump to reduce aliasing. It acts within one step dt on
// either side of the wrap, from 0 up to 1 before it and from -1 back to 0 after it.
double polyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double SawOsc::next(double hz)
{
    double inc = hz / kRate;
    double v = 2.0 * phase_ - 1.0 - polyBlep(phase_, inc);
    phase_ += inc;
    // One subtraction is enough while hz stays below the sample rate.
    if (phase_ >= 1.0) phase_ -= 1.0;
    return v;
}

Svf::Out Svf::process(double x, double cutoffHz, double q)
{
    // The tangent below shoots up near half the sample rate, so the cutoff stops at 0.45 of the
    // rate. Coefficients are recomputed on each call, which lets callers sweep the cutoff per
    // sample.
    double fc = std::clamp(cutoffHz, 10.0, kRate * 0.45);
    double g = std::tan(kPi * fc / kRate);
    double k = 1.0 / std::max(q, 0.05);
    double a1 = 1.0 / (1.0 + g * (g + k));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = x - ic2_;
    double v1 = a1 * ic1_ + a2 * v3;
    double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    // Low-pass, band-pass and high-pass, in that order. The band-pass value has a gain of q at the
    // cutoff, so raising q also makes it louder.
    return {v2, v1, x - k * v1 - v2};
}

double PinkNoise::next()
{
    double white = rng_.bipolar();
    // Three smoothing filters with long, medium and short memory add up to a spectrum that falls
    // gently with frequency.
    b0_ = 0.99765 * b0_ + white * 0.0990460;
    b1_ = 0.96300 * b1_ + white * 0.2965164;
    b2_ = 0.57000 * b2_ + white * 1.0526913;
    return (b0_ + b1_ + b2_ + white * 0.1848) * 0.25;
}

Mono pluck(double hz, double seconds, double brightness, double sustain, Rng& rng)
{
    size_t n = samplesFor(seconds);
    Mono out(n);
    double period = kRate / hz;
    size_t len = std::max<size_t>(2, size_t(period));
    double frac = period - double(len);
    std::vector<double> line(len + 1);
    // Excitation: noise softened by a one-pole filter (darker for low brightness).
    double lp = 0, coef = 0.15 + 0.8 * brightness;
    for (double& v : line) {
        lp += coef * (rng.bipolar() - lp);
        v = lp;
    }
    // Removes the constant offset, which the averaging in the loop below would not damp.
    double mean = 0;
    for (double v : line) mean += v;
    mean /= double(line.size());
    for (double& v : line) v -= mean;
    // Loop gain per period so the string falls by 60 dB over `sustain`.
    double loss = std::pow(0.001, 1.0 / (sustain * hz));
    size_t pos = 0;
    double prev = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t next = (pos + 1) % line.size();
        double cur = line[pos] * (1 - frac) + line[next] * frac;
        // Averaging neighbouring samples dulls the high overtones a little on each pass, so the
        // note mellows as it rings.
        double avg = 0.5 * (cur + prev);
        prev = cur;
        out[i] = float(cur);
        line[pos] = avg * loss;
        pos = next;
    }
    return out;
}

namespace {

// A delay line with feedback. store_ smooths what is fed back, so a higher damp makes the echoes
// lose treble faster.
class Comb {
public:
    explicit Comb(size_t n) : buf_(n) {}
    double process(double x, double feedback, double damp)
    {
        double y = buf_[i_];
        store_ = y * (1 - damp) + store_ * damp;
        buf_[i_] = x + store_ * feedback;
        if (++i_ == buf_.size()) i_ = 0;
        return y;
    }
private:
    std::vector<double> buf_;
    size_t i_ = 0;
    double store_ = 0;
};

class Allpass {
public:
    explicit Allpass(size_t n) : buf_(n) {}
    double process(double x)
    {
        double b = buf_[i_];
        buf_[i_] = x + b * 0.5;
        if (++i_ == buf_.size()) i_ = 0;
        return b - x;
    }
private:
    std::vector<double> buf_;
    size_t i_ = 0;
};

} // namespace

void reverb(Stereo& s, double roomSize, double damping, double wet, double dry)
{
    static const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int alls[4] = {556, 441, 341, 225};
    const int spread = 23;
    std::vector<Comb> cl, cr;
    std::vector<Allpass> al, ar;
    for (int c : combs) { cl.emplace_back(c); cr.emplace_back(c + spread); }
    for (int a : alls) { al.emplace_back(a); ar.emplace_back(a + spread); }
    // A roomSize from 0 to 1 gives 0.7 to 0.98. The feedback must stay below 1 or the echoes would
    // grow.
    double feedback = 0.7 + 0.28 * roomSize;
    for (size_t i = 0; i < s.size(); ++i) {
        double in = (s.left[i] + s.right[i]) * 0.015;
        double l = 0, r = 0;
        for (size_t k = 0; k < cl.size(); ++k) {
            l += cl[k].process(in, feedback, damping);
            r += cr[k].process(in, feedback, damping);
        }
        for (size_t k = 0; k < al.size(); ++k) {
            l = al[k].process(l);
            r = ar[k].process(r);
        }
        // Works in place and never lengthens the buffer, so callers must leave silence at the end
        // for the tail.
        s.left[i] = float(dry * s.left[i] + wet * l);
        s.right[i] = float(dry * s.right[i] + wet * r);
    }
}

void mixInto(Stereo& dst, const Mono& src, size_t offset, double gain, double pan)
{
    // Constant-power panning: the centre gives a gain of 1 on both sides, hard left about 1.414
    // and 0.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1) * kPi / 4;
    double gl = gain * std::cos(angle) * std::sqrt(2.0), gr = gain * std::sin(angle) * std::sqrt(2.0);
    for (size_t i = 0; i < src.size() && offset + i < dst.size(); ++i) {
        dst.left[offset + i] += float(src[i] * gl);
        dst.right[offset + i] += float(src[i] * gr);
    }
}

void mixInto(Mono& dst, const Mono& src, size_t offset, double gain)
{
    for (size_t i = 0; i < src.size() && offset + i < dst.size(); ++i)
        dst[offset + i] += float(src[i] * gain);
}

double peakOf(const Mono& m)
{
    double p = 0;
    for (float v : m) p = std::max(p, double(std::fabs(v)));
    return p;
}

void normalise(Mono& m, double peak)
{
    double p = peakOf(m);
    if (p <= 0) return;
    for (float& v : m) v = float(v * peak / p);
}

void normalise(Stereo& s, double peak)
{
    // Both channels share one factor, which keeps the stereo balance.
    double p = std::max(peakOf(s.left), peakOf(s.right));
    if (p <= 0) return;
    for (float& v : s.left) v = float(v * peak / p);
    for (float& v : s.right) v = float(v * peak / p);
}

void softLimit(Stereo& s, double knee)
{
    auto f = [knee](float v) {
        double a = std::fabs(v);
        if (a <= knee) return v;
        double over = (a - knee) / (1 - knee);
        // Continues smoothly from the knee and levels off at 1: with a knee of 0.8, an input of
        // 1.0 becomes about 0.952. The knee must be below 1.
        double shaped = knee + (1 - knee) * std::tanh(over);
        return float(v < 0 ? -shaped : shaped);
    };
    for (float& v : s.left) v = f(v);
    for (float& v : s.right) v = f(v);
}

void fadeEnds(Mono& m, double fadeIn, double fadeOut)
{
    // Fades longer than the buffer are shortened to it, and a zero fade skips its loop, so nothing
    // is divided by zero.
    size_t fi = std::min(samplesFor(fadeIn), m.size()), fo = std::min(samplesFor(fadeOut), m.size());
    for (size_t i = 0; i < fi; ++i) m[i] = float(m[i] * double(i) / fi);
    for (size_t i = 0; i < fo; ++i) m[m.size() - 1 - i] = float(m[m.size() - 1 - i] * double(i) / fo);
}

} // namespace assetgen
