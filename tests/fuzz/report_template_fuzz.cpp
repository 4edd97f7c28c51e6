// The newspaper's report templates: any bytes, any section asked for.
#include "app/locale.h"
#include "app/text_file.h"
#include "fuzz_support.h"
#include "game/model/text_placeholders.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::UseFolders();
    SetCurrentLocale("en");
    const std::string path = fuzzsupport::WriteInput("Languages/en/Newspaper/Fuzz.txt", data, size);
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines, TextEncoding::Utf8)) return 0;
    // Sections as the callers ask for them, and the file's own first lines.
    std::vector<std::string> sections{"", "rating<5", "age<18", "/"};
    for (std::size_t i = 0; i < lines.size() && i < 3; ++i) sections.push_back(lines[i]);
    const std::string subsections[] = {std::string(), std::string("age<18")};
    for (const std::string& a : sections)
        for (const std::string& b : subsections) (void)SelectTemplateLines(lines, a, b);
    // The file read as the newspaper reads it: once, for a pair the input's
    // first byte picks (each read opens the file anew).
    const unsigned pick = size ? data[0] : 0;
    (void)GetRandomLine("Fuzz.txt", 1, sections[pick % sections.size()], subsections[(pick / 16) % 2]);
    return 0;
}
