#pragma once
// Language texts. Every visible text is looked up by key in the language
// file ("Languages/TVL4.blf", XML). A key missing in the current language
// falls back to the default language; missing there too it shows as
// "@" + key, so a missing translation is visible but never fatal.
#include <cstddef>
#include <string>
#include <vector>

struct TLanguage {
    std::string iso;      // code
    std::string language; // English name
    std::string native;   // name in the language itself
    const std::string& getNative() const { return native.empty() ? language : native; }
};

// Reads the bytes of an "incbin::" url into bytes; false when there is no
// such file. The platform layer's registry of embedded files provides it.
using LocaleFileReader = bool (*)(const std::string& url, std::string& bytes);
// Installs the reader (nullptr: none) and returns the previous one.
LocaleFileReader SetLocaleFileReader(LocaleFileReader reader);

// Loads a language file into the texts already loaded; "incbin::" urls are
// read through the installed reader. A missing file is
// fatal: "blf file '" + path + "' not found"; a file that is not XML loads
// nothing. A root attribute "default" sets the default and current language.
void LoadLocaleFile(const std::string& path);
// The text of key in locale (the current language when locale is "").
std::string GetLocaleText(const std::string& key, const std::string& locale = "");
// The "value" attribute of the same text, 0 when absent.
int GetLocaleValue(const std::string& key, const std::string& locale = "");
void AddLocaleText(const std::string& key, const std::string& text, const std::string& locale = "",
                   const std::string& value = "");
void SetCurrentLocale(const std::string& code);
std::string GetCurrentLocale();
void SetDefaultLocale(const std::string& code);
std::string GetDefaultLocale();
// Every language code met in the loaded texts (and the default "en"), sorted.
std::vector<std::string> GetAvailableLocales();
// Every code of the built-in list of language names, sorted.
std::vector<std::string> GetSystemLocales();
// The English name of a language (native != 0: its own name); the code
// itself when the list lacks it.
std::string GetLanguage(const std::string& code, int native = 0);
// Forgets every loaded text and resets both languages to "en".
void ResetLocaleTexts();

// The built-in list of language names.
const TLanguage* EmbeddedLanguages(std::size_t& count);
