// Settings.ini and Engine.ini: every reader over any bytes, and the writer
// reading back what it accepted.
#include "app/settings.h"
#include "app/text.h"
#include "fuzz_support.h"

#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::UseFolders();
    const std::string path = fuzzsupport::WriteInput("Settings/Engine.ini", data, size);
    for (const char* key : {"screenw", "cport", "cGymProgression1", "language", "SaveLoc", "", "=", "a"}) {
        (void)LoadVariable(path, key, 0.0001f, 100000.0f);
        (void)LoadVariable(path, key, -5.0f, 5.0f);
        (void)LoadVariableText(path, key);
        (void)LoadVariableString(path, key);
    }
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
