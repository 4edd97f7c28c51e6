/*
 * Parses the line-based note script into a Score, stopping with an exception at the first line it
 * can't accept. Statements are applied in the order they are read: an instrument must be defined
 * before a line plays it, and the grid settings in force at a play line decide where its notes
 * fall. A play line is first laid out as a sequence relative to its own start, then copied into
 * the score's event list at absolute steps, once or repeatedly.
 */
#include "tools/assetgen/music_script.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/params.h"

namespace assetgen {

namespace {

const std::set<std::string>& drumKinds()
{
    static const std::set<std::string> k = {"kick", "snare", "clap", "hat", "openhat", "ride", "shaker",
                                            "brush", "conga", "bongo", "clave", "cowbell", "rim", "castanet"};
    return k;
}

const std::set<std::string>& melodicKinds()
{
    static const std::set<std::string> k = {"bass", "upright", "epiano", "pad", "lead", "brass",
                                            "flute", "vibes", "guitar", "strum", "organ"};
    return k;
}

// Carries the "source:line: " prefix, so the helpers below can report a position without knowing
// about lines. The call operator never returns, which lets callers go on as if the checked
// condition held.
class LineError {
public:
    LineError(const std::string& source, int line) : prefix_(source + ":" + std::to_string(line) + ": ") {}
    [[noreturn]] void operator()(const std::string& why) const { throw std::runtime_error(prefix_ + why); }
private:
    std::string prefix_;
};

double number(const std::string& text, const LineError& fail, const std::string& what)
{
    double v = 0;
    if (!parseNumber(text, v)) fail(what + " is not a number: " + text);
    return v;
}

// "3-6" gives 3, 6 and repeat; "3" gives 3, 3 and no repeat. "3-3" differs from "3": it repeats
// the sequence to the end of bar 3, where "3" plays it once, however long it is.
void parseBars(const std::string& text, int& first, int& last, bool& repeat, const LineError& fail)
{
    auto dash = text.find('-');
    repeat = dash != std::string::npos;
    double a = number(text.substr(0, dash), fail, "bar");
    double b = repeat ? number(text.substr(dash + 1), fail, "bar") : a;
    first = int(a);
    last = int(b);
    // Comparing the converted integers with the originals rejects fractions such as 2.5.
    if (first != a || last != b || first < 1 || last < first) fail("bad bar range: " + text);
}

} // namespace

bool isDrumKind(const std::string& kind) { return drumKinds().count(kind) > 0; }
bool isMelodicKind(const std::string& kind) { return melodicKinds().count(kind) > 0; }

// For "F#3" the letter gives 5, the sharp makes it 6, and (3 + 1) * 12 + 6 is 54. A flat may cross
// the octave: "Cb4" is 59. The output is written before the range test, so it has meaning only
// when the result is true.
bool parseNoteName(const std::string& t, int& midi)
{
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G
    if (t.size() < 2 || t[0] < 'A' || t[0] > 'G') return false;
    int n = base[t[0] - 'A'];
    size_t i = 1;
    if (t[i] == '#') { ++n; ++i; }
    else if (t[i] == 'b') { --n; ++i; }
    // Catches a name that ends after its accidental, such as "C#", before the next character is
    // read.
    if (i >= t.size()) return false;
    bool neg = false;
    if (t[i] == '-') { neg = true; ++i; }
    // Exactly one digit must be left, so "C10" and "C4x" are refused.
    if (i + 1 != t.size() || t[i] < '0' || t[i] > '9') return false;
    int octave = (t[i] - '0') * (neg ? -1 : 1);
    midi = (octave + 1) * 12 + n;
    return midi >= 0 && midi <= 127;
}

Score parseScore(const std::string& text, const std::string& source)
{
    Score s;
    std::map<std::string, int> byName;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        LineError fail(source, lineNo);
        stripComment(raw);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.empty()) continue;
        const std::string& cmd = w[0];
        auto needArgs = [&](size_t n) { if (w.size() < n + 1) fail("\"" + cmd + "\" needs more values"); };
        // Reads words from the given index on. A key given twice keeps its last value, and "=3"
        // fails for want of a key.
        auto keyValues = [&](size_t from, std::map<std::string, double>& out) {
            for (size_t i = from; i < w.size(); ++i) {
                auto eq = w[i].find('=');
                if (eq == std::string::npos || eq == 0) fail("expected key=value, got " + w[i]);
                out[w[i].substr(0, eq)] = number(w[i].substr(eq + 1), fail, w[i].substr(0, eq));
            }
        };
        if (cmd == "title") {
            // Taken from the raw line rather than the split words, so spacing inside the title
            // survives. A bare "title" leaves an empty string, for which buildMusic substitutes
            // the file name.
            s.title = raw.substr(raw.find("title") + 5);
            s.title.erase(0, s.title.find_first_not_of(" \t"));
            s.title.erase(s.title.find_last_not_of(" \t\r") + 1);
        } else if (cmd == "tempo") {
            needArgs(1);
            s.tempo = number(w[1], fail, "tempo");
            if (s.tempo < 20 || s.tempo > 400) fail("tempo out of range 20..400");
        } else if (cmd == "steps" || cmd == "beats" || cmd == "bars") {
            needArgs(1);
            double v = number(w[1], fail, cmd);
            // The grid must be set before the play lines that rely on it: events are stored in
            // absolute steps and aren't moved by a later change.
            if (v != int(v) || v < 1 || v > 256) fail(cmd + " must be a whole number 1..256");
            (cmd == "steps" ? s.stepsPerBeat : cmd == "beats" ? s.beatsPerBar : s.bars) = int(v);
        } else if (cmd == "swing") {
            needArgs(1);
            s.swing = number(w[1], fail, "swing");
            if (s.swing < 0 || s.swing > 0.5) fail("swing out of range 0..0.5");
        } else if (cmd == "seed") {
            needArgs(1);
            s.seed = unsigned(number(w[1], fail, "seed"));
        } else if (cmd == "humanise" || cmd == "reverb") {
            std::map<std::string, double> kv;
            keyValues(1, kv);
            for (auto& [k, v] : kv) {
                if (cmd == "humanise" && k == "time") s.humaniseTime = v;
                else if (cmd == "humanise" && k == "velocity") s.humaniseVelocity = v;
                else if (cmd == "reverb" && k == "wet") s.reverbWet = v;
                else if (cmd == "reverb" && k == "room") s.reverbRoom = v;
                else if (cmd == "reverb" && k == "damp") s.reverbDamp = v;
                else fail("unknown setting " + k);
            }
        } else if (cmd == "inst") {
            needArgs(2);
            Instrument inst;
            inst.name = w[1];
            inst.kind = w[2];
            inst.drum = isDrumKind(inst.kind);
            if (!inst.drum && !isMelodicKind(inst.kind)) fail("unknown instrument kind " + inst.kind);
            if (byName.count(inst.name)) fail("instrument " + inst.name + " defined twice");
            keyValues(3, inst.values);
            // The index is taken before the push, so it names the new element. It is also the
            // number stored in events, which renderScore matches against its loop index.
            byName[inst.name] = int(s.instruments.size());
            s.instruments.push_back(inst);
        } else if (cmd == "play") {
            needArgs(3);
            auto it = byName.find(w[1]);
            if (it == byName.end()) fail("unknown instrument " + w[1]);
            const Instrument& inst = s.instruments[it->second];
            int first = 0, last = 0;
            bool repeat = false;
            parseBars(w[2], first, last, repeat, fail);
            if (last > s.bars) fail("bar " + std::to_string(last) + " is beyond the loop's " + std::to_string(s.bars));
            // One pass over the tokens into events relative to the line's start.
            std::vector<NoteEvent> seq;
            // The length carries over from token to token, rests included; velocity starts again
            // at 1 for each token.
            double pos = 0, len = 1;
            for (size_t i = 3; i < w.size(); ++i) {
                std::string tok = w[i];
                if (tok == "|") continue;
                if (inst.drum) {
                    for (char c : tok) {
                        if (c == 'x' || c == 'o') {
                            NoteEvent e;
                            e.instrument = it->second;
                            e.step = pos;
                            e.velocity = c == 'x' ? 1.0 : 0.55;
                            seq.push_back(e);
                        } else if (c != '.') {
                            fail(std::string("pattern character must be x, o or .: ") + c);
                        }
                        // Hits and dots both take one step: "x..x" hits at 0 and 3 and ends at 4.
                        // The position runs on across tokens, so spaces don't affect timing.
                        pos += 1;
                    }
                    continue;
                }
                double vel = 1.0;
                if (auto at = tok.find('@'); at != std::string::npos) {
                    vel = number(tok.substr(at + 1), fail, "velocity");
                    if (vel < 0 || vel > 1) fail("velocity out of range 0..1: " + tok);
                    tok.erase(at);
                }
                if (auto colon = tok.find(':'); colon != std::string::npos) {
                    len = number(tok.substr(colon + 1), fail, "length");
                    if (len <= 0) fail("length must be above 0: " + w[i]);
                    tok.erase(colon);
                }
                if (tok != "r") {
                    NoteEvent e;
                    e.instrument = it->second;
                    e.step = pos;
                    e.length = len;
                    e.velocity = vel;
                    std::stringstream parts(tok);
                    // "A3+C4+E4" becomes one event holding 57, 60 and 64, so the chord shares its
                    // start, length and velocity.
                    for (std::string name; std::getline(parts, name, '+');) {
                        int midi = 0;
                        if (!parseNoteName(name, midi)) fail("not a note: " + name);
                        e.notes.push_back(midi);
                    }
                    seq.push_back(e);
                }
                pos += len;
            }
            // A line holding nothing but "|" passes the argument count yet has no length. It must
            // stop here, since the position is a divisor below and the stride of the repeat loop.
            if (pos <= 0) fail("play line without tokens");
            // A sequence fills whole bars, or a whole fraction of one: anything
            // else is almost surely a miscounted length.
            double bar = s.stepsPerBar();
            // In a 16-step bar, 32 steps make two bars and 4 steps a quarter of one, so both pass;
            // 24 gives 1.5 and 0.67 and fails.
            double bars = pos / bar, perBar = bar / pos;
            bool whole = std::fabs(bars - std::round(bars)) < 1e-6 && bars >= 1;
            bool fraction = std::fabs(perBar - std::round(perBar)) < 1e-6 && perBar >= 1;
            if (!whole && !fraction)
                fail("the sequence lasts " + std::to_string(pos) + " steps, not a whole number of bars");
            double start = double(first - 1) * s.stepsPerBar();
            double end = repeat ? double(last) * s.stepsPerBar() : start + pos;
            // A single pass may run beyond its named bar but not beyond the loop. A repeated one
            // ends at a bar already checked above.
            if (!repeat && end > double(s.bars) * s.stepsPerBar() + 1e-9)
                fail("the sequence runs past the loop's last bar");
            // Without repeat the end is one sequence length away, so a single pass is made. A
            // 32-step sequence over bars 1-3 of 16 steps starts at 0 and 32, and the second pass
            // is cut at 48. The small margin keeps rounding in summed fractional lengths from
            // adding an extra pass.
            for (double offset = start; offset < end - 1e-9; offset += pos)
                for (NoteEvent e : seq) {
                    // Works on a copy, so the sequence stays relative for the next pass.
                    e.step += offset;
                    // Stopping at the first late event is enough because the sequence is in time
                    // order. A note starting before the end keeps its full length.
                    if (e.step >= end - 1e-9) break;
                    s.events.push_back(e);
                }
        } else {
            fail("unknown statement " + cmd);
        }
    }
    // Reached by scripts without play lines, and by those whose play lines hold only rests.
    if (s.events.empty()) throw std::runtime_error(source + ": the score plays nothing");
    return s;
}

Score loadScore(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    // The path doubles as the source name in error messages.
    return parseScore(ss.str(), path);
}

} // namespace assetgen
