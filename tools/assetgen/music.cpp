/*
 * Turns a parsed score into a stereo loop and writes it as an Ogg file. Instruments are rendered
 * one after another, each into its own mono bus, which then feeds both a dry mix and a reverb
 * send. The buffers run four seconds past the loop, and that tail is folded back onto the start
 * before the level is set.
 */
#include "tools/assetgen/music.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tools/assetgen/instruments.h"
#include "tools/assetgen/ogg_writer.h"

namespace assetgen {

Stereo renderScore(const Score& score)
{
    Rng rng(score.seed);
    double stepSec = score.secondsPerStep();
    size_t loop = samplesFor(score.loopSeconds());
    size_t tail = samplesFor(4.0);
    Stereo dry(loop + tail), send(loop + tail);

    for (size_t idx = 0; idx < score.instruments.size(); ++idx) {
        const Instrument& inst = score.instruments[idx];
        Mono bus(loop + tail);
        for (const NoteEvent& e : score.events) {
            if (e.instrument != int(idx)) continue;
            double t = e.step * stepSec;
            // Swing: steps in odd positions of the grid come late.
            double whole = std::floor(e.step + 1e-9);
            // With swing 0.3, step 3 starts 0.3 of a step late, while steps 2 and 2.5 stay put.
            if (std::fabs(e.step - whole) < 1e-9 && (long(whole) % 2) == 1) t += score.swing * stepSec;
            t += score.humaniseTime * rng.bipolar();
            double vel = std::clamp(e.velocity * (1 + score.humaniseVelocity * rng.bipolar()), 0.0, 1.0);
            Mono note = inst.drum ? renderDrum(inst, vel, rng)
                                  : renderMelodic(inst, e.notes, e.length * stepSec * inst.value("legato", 0.95), vel, rng);
            // Humanising can push a note at step 0 before the loop's start; a negative time has no
            // sample index.
            size_t at = samplesFor(std::max(0.0, t));
            mixInto(bus, note, at, 1.0);
        }
        double gain = inst.value("gain", 0.5), pan = inst.value("pan", 0.0);
        if (std::getenv("ASSETGEN_LEVELS")) {
            double sum = 0, peak = 0;
            for (float v : bus) { sum += double(v) * v; peak = std::max(peak, double(std::fabs(v))); }
            std::fprintf(stderr, "%-8s rms %.4f peak %.3f\n", inst.name.c_str(), gain * std::sqrt(sum / double(loop)), gain * peak);
        }
        mixInto(dry, bus, 0, gain, pan);
        mixInto(send, bus, 0, gain * inst.value("rev", 0.25), pan);
    }
    reverb(send, score.reverbRoom, score.reverbDamp, score.reverbWet * 4.0, 0.0);
    Stereo out(loop);
    // Sample loop + 5 lands on sample 5. Parsed scores last at least 0.15 s (one beat at tempo
    // 400), so the modulo has a divisor.
    for (size_t i = 0; i < loop + tail; ++i) {
        size_t j = i % loop;
        out.left[j] += dry.left[i] + send.left[i];
        out.right[j] += dry.right[i] + send.right[i];
    }
    normalise(out, 0.95);
    softLimit(out, 0.8);
    normalise(out, 0.89);
    return out;
}

void buildMusic(const std::string& scriptPath, const std::string& outPath)
{
    Score score = loadScore(scriptPath);
    Stereo s = renderScore(score);
    // An untitled score written to "x/lobby.ogg" is titled "lobby".
    std::string title = score.title.empty() ? std::filesystem::path(outPath).stem().string() : score.title;
    writeOgg(outPath, s, 0.3, title);
}

} // namespace assetgen
