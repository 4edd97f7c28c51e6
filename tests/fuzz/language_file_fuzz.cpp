// The language file (.blf, XML): any bytes load or are skipped, and every
// text read comes back through the lookups.
#include "app/locale.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzsupport::WriteInput("Languages/TVL4.blf", data, size);
    ResetLocaleTexts();
    LoadLocaleFile(path);
    for (const std::string& code : GetAvailableLocales()) {
        (void)GetLanguage(code);
        (void)GetLocaleText("Boss", code);
        (void)GetLocaleValue("Boss", code);
    }
    (void)GetLocaleText("");
    return 0;
}
