// A driver for the fuzz targets where libFuzzer is not linked in (the GCC
// build): runs every file of the folders given, then feeds mutations of
// them (flipped, inserted, removed and repeated bytes, spliced files) for
// -max_total_time seconds. Deterministic: the mutations follow -seed.
// Takes the same arguments as a libFuzzer program, so ctest passes the same.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The target linked with this driver defines the function declared here. main loads all inputs
// into memory, runs them unchanged, adds the empty input, then passes the output of mutate to run
// until the time is up. The corpus stays as loaded: each mutant starts from a copy, so none builds
// on an earlier one. The target's return value is ignored; a failed check shows by ending the
// process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives an empty input, not an error, because the stream iterators
// meet the end at once.
Bytes readAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void run(const Bytes& b) { LLVMFuzzerTestOneInput(b.data(), b.size()); }

Bytes mutate(const std::vector<Bytes>& corpus, std::mt19937& rng)
{
    // Gives an index from 0 to n - 1. For n == 0 it returns 0 without drawing a number, which is
    // no valid index, so the cases below test for empty buffers themselves.
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
    Bytes b = corpus.empty() ? Bytes{} : corpus[pick(corpus.size())];
    static const char* const tokens[] = {"<", ">", "/>", "</", "=", "\"", "'", "&", "&#0;", "&amp;", "\r\n", "\n",
                                         "\xC2\xA3", "\xEF\xBB\xBF", "$", "-", "1", "0", "99999999999", "-1",
                                         "nan", "1e999", "<!--", "]]>", "<![CDATA[", "\xFF", "\x00"};
    const int steps = 1 + static_cast<int>(rng() % 8);
    for (int s = 0; s < steps; ++s) {
        switch (rng() % 6) {
        case 0: // flip a bit
            if (!b.empty()) b[pick(b.size())] ^= static_cast<uint8_t>(1u << (rng() % 8));
            break;
        case 1: { // insert a token
            const std::string t = tokens[pick(std::size(tokens))];
            // The + 1 makes the end of the buffer a valid place too, so a token can also be
            // appended.
            b.insert(b.begin() + static_cast<long>(pick(b.size() + 1)), t.begin(), t.end());
            break;
        }
        case 2: // remove a run
            if (!b.empty()) {
                const std::size_t at = pick(b.size());
                // Removes 1 to 16 bytes, cut off at the end: with 10 bytes, at = 8 and a pick of
                // 5, min(10, 14) leaves the last two to go.
                b.erase(b.begin() + static_cast<long>(at),
                        b.begin() + static_cast<long>(std::min(b.size(), at + 1 + pick(16))));
            }
            break;
        case 3: // repeat a run
            if (!b.empty() && b.size() < 100000) {
                const std::size_t at = pick(b.size());
                // The run is copied first, since a vector must not insert a range of its own
                // elements.
                const Bytes run(b.begin() + static_cast<long>(at),
                                b.begin() + static_cast<long>(std::min(b.size(), at + 1 + pick(64))));
                b.insert(b.begin() + static_cast<long>(pick(b.size() + 1)), run.begin(), run.end());
            }
            break;
        case 4: // splice another input
            if (!corpus.empty()) {
                const Bytes& o = corpus[pick(corpus.size())];
                // Keeps a head of 0 to all bytes and never grows the buffer; a tail of the other
                // input follows.
                b.resize(pick(b.size() + 1));
                b.insert(b.end(), o.begin() + static_cast<long>(pick(o.size() + 1)), o.end());
            }
            break;
        default: // a random byte
            if (!b.empty()) b[pick(b.size())] = static_cast<uint8_t>(rng());
            break;
        }
    }
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    // Without -max_total_time the loop below does not run, so only the corpus and the empty input
    // are tried.
    double seconds = 0;
    unsigned seed = 1;
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("-max_total_time=", 0) == 0) seconds = std::atof(a.c_str() + 16);
        else if (a.rfind("-seed=", 0) == 0) seed = static_cast<unsigned>(std::atol(a.c_str() + 6));
        else if (a.rfind("-", 0) == 0) continue; // other libFuzzer flags
        else if (std::filesystem::is_directory(a)) {
            std::vector<std::filesystem::path> files;
            for (const auto& e : std::filesystem::directory_iterator(a))
                if (e.is_regular_file()) files.push_back(e.path());
            // A directory is listed in no set order. Sorting fixes the corpus indices, without
            // which the same seed would pick other files.
            std::sort(files.begin(), files.end());
            for (const auto& f : files) corpus.push_back(readAll(f));
        } else {
            corpus.push_back(readAll(a));
        }
    }
    for (const Bytes& b : corpus) run(b);
    run({});
    std::mt19937 rng(seed);
    long long execs = static_cast<long long>(corpus.size()) + 1;
    // The deadline is checked between inputs only, so one slow input can overrun it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        run(mutate(corpus, rng));
        ++execs;
    }
    std::printf("Done %lld runs in %g s (%zu inputs, no coverage guidance)\n", execs, seconds, corpus.size());
    return 0;
}
