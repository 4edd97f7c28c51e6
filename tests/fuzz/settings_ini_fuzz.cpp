// Settings.ini and Engine.ini: the readers over any bytes, and the writer
// reading back what it accepted. The input's first byte picks the keys and
// the range, so each input reads its file twice (every reader opens the
// file anew) and the fuzzer still reaches every key.
#include "app/settings.h"
#include "app/text.h"
#include "fuzz_support.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const kKeys[] = {"screenw", "cport", "cGymProgression1", "language", "SaveLoc", "", "=", "a"};
    constexpr std::size_t kCount = std::size(kKeys);
    fuzzsupport::UseFolders();
    const std::string path = fuzzsupport::WriteInput("Settings/Engine.ini", data, size);
    const unsigned pick = size ? data[0] : 0;
    const bool narrow = (pick / kCount) % 2 != 0;
    (void)LoadVariable(path, kKeys[pick % kCount], narrow ? -5.0f : 0.0001f, narrow ? 5.0f : 100000.0f);
    (void)LoadVariableString(path, kKeys[(pick / (2 * kCount)) % kCount]);
    // The input split into a key and a value: written only when it reads back.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = text.find('\x01');
    const std::string key = cut == std::string::npos ? "k" : text.substr(0, cut);
    const std::string value = cut == std::string::npos ? text : text.substr(cut + 1);
    const std::string out = fuzzsupport::Folder() + "Settings/Settings.ini";
    if (TextLower(TextTrim(key)) != "language" && WriteSettingsFile(out, {{"language", "en"}, {key, value}})) {
        if (LoadVariableText(out, "language") != "en") __builtin_trap();
        if (LoadVariableText(out, key) != value) __builtin_trap();
    }
    return 0;
}
