/*
 * Holds translated texts in one table, by text key and then by language code, and answers lookups
 * from it. Loading parses an XML file and hands each "trans" element to AddLocaleText, so texts
 * from a file and texts added by code end up in the same place. Both getters share one lookup that
 * tries the wanted language and then the default. Everything sits in a single static State without
 * a lock, so loading or resetting must not overlap with lookups on another thread.
 */
#include "app/locale.h"

#include "app/missing_lookups.h"
#include "app/notify.h"
#include "app/text.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <map>
#include <set>

namespace {

struct TLocalePart {
    std::string text;
    int value = 0;
};

struct State {
    std::map<std::string, std::map<std::string, TLocalePart>> textMap;
    std::string defaultLocale = "en";
    std::string currentLocale = "en";
    std::set<std::string> langMap{"en"};
    LocaleFileReader reader = nullptr;
};

State& state()
{
    static State s;
    return s;
}

const std::map<std::string, const TLanguage*>& languages()
{
    // Built once, on first use. The map stores pointers into the embedded list, so that list must
    // stay in place for the rest of the run.
    static const std::map<std::string, const TLanguage*> m = [] {
        std::map<std::string, const TLanguage*> r;
        std::size_t n = 0;
        const TLanguage* list = EmbeddedLanguages(n);
        for (std::size_t i = 0; i < n; ++i)
            r[list[i].iso] = &list[i];
        return r;
    }();
    return m;
}

std::string attr(xmlNode* node, const char* name)
{
    // libxml2 returns an allocated copy that must be released with xmlFree. An absent attribute
    // comes back as "", the same as an empty one.
    xmlChar* v = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!v) return {};
    std::string s(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

std::string content(xmlNode* node)
{
    xmlChar* v = xmlNodeGetContent(node);
    if (!v) return {};
    std::string s(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

bool named(xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// Makes at most two searches. With current "fr" and default "en", a key that has only an "en" text
// misses under "fr", switches to "en" and is found; a miss under the default ends the loop. The
// returned pointer refers into the table and dies with ResetLocaleTexts.
const TLocalePart* lookup(const std::string& key, std::string locale)
{
    State& s = state();
    const auto it = s.textMap.find(key);
    if (it == s.textMap.end()) return nullptr;
    if (locale.empty()) locale = s.currentLocale;
    for (;;) {
        const auto part = it->second.find(locale);
        if (part != it->second.end()) return &part->second;
        if (locale == s.defaultLocale) return nullptr;
        locale = s.defaultLocale;
    }
}

} // namespace

void AddLocaleText(const std::string& key, const std::string& text, const std::string& locale,
                   const std::string& value)
{
    State& s = state();
    TLocalePart part{text, value.empty() ? 0 : TextToInt(value)};
    // An existing text for the same key and language is replaced, so later files override earlier
    // ones. An empty locale is resolved now: changing the default afterwards does not move the
    // entry.
    s.textMap[key][locale.empty() ? s.defaultLocale : locale] = std::move(part);
    if (!locale.empty()) s.langMap.insert(locale);
}

LocaleFileReader SetLocaleFileReader(LocaleFileReader reader)
{
    LocaleFileReader old = state().reader;
    state().reader = reader;
    return old;
}

void LoadLocaleFile(const std::string& path)
{
    const int parseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDoc* doc = nullptr;
    if (path.rfind("incbin::", 0) == 0) {
        // Embedded files live in the platform layer's registry.
        std::string bytes;
        LocaleFileReader reader = state().reader;
        if (!reader || !reader(path, bytes))
            FatalError("blf file '" + path + "' not found");
        // No network access and no external entities: the file is data only.
        doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), path.c_str(), nullptr, parseOptions);
    } else {
        // The error_code overload turns a failed check into false instead of an exception, so it
        // ends in the same fatal message as a missing file or a directory.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            FatalError("blf file '" + path + "' not found");
        doc = xmlReadFile(path.c_str(), nullptr, parseOptions);
    }
    if (!doc) return;
    xmlNode* root = xmlDocGetRootElement(doc);
    if (root) {
        // The default has to be set before the tags are read, because "trans" elements without
        // "lang" are filed under it: with default="de" they become "de" texts.
        const std::string def = attr(root, "default");
        if (!def.empty()) {
            state().defaultLocale = def;
            state().currentLocale = def;
        }
        for (xmlNode* tag = root->children; tag; tag = tag->next) {
            if (!named(tag, "tag")) continue;
            const std::string name = attr(tag, "name");
            for (xmlNode* tr = tag->children; tr; tr = tr->next) {
                if (!named(tr, "trans")) continue;
                AddLocaleText(name, content(tr), attr(tr, "lang"), attr(tr, "value"));
            }
        }
    }
    xmlFreeDoc(doc);
}

std::string GetLocaleText(const std::string& key, const std::string& locale)
{
    const TLocalePart* p = lookup(key, locale);
    if (p) return p->text;
    // Reached only when the default language lacks the key too; a successful fallback is not
    // reported.
    ReportMissingLookup(TMissingKind::LanguageKey, key);
    return "@" + key;
}

int GetLocaleValue(const std::string& key, const std::string& locale)
{
    const TLocalePart* p = lookup(key, locale);
    return p ? p->value : 0;
}

// The code is not checked against the loaded languages; an unknown one simply makes lookups fall
// back to the default.
void SetCurrentLocale(const std::string& code) { state().currentLocale = code; }
std::string GetCurrentLocale() { return state().currentLocale; }
void SetDefaultLocale(const std::string& code) { state().defaultLocale = code; }
std::string GetDefaultLocale() { return state().defaultLocale; }

std::vector<std::string> GetAvailableLocales()
{
    const auto& m = state().langMap;
    return {m.begin(), m.end()};
}

std::vector<std::string> GetSystemLocales()
{
    std::vector<std::string> out;
    for (const auto& [code, lang] : languages())
        out.push_back(code);
    return out;
}

std::string GetLanguage(const std::string& code, int native)
{
    const auto& m = languages();
    const auto it = m.find(code);
    if (it == m.end()) return code;
    return native ? it->second->getNative() : it->second->language;
}

void ResetLocaleTexts()
{
    // The reader is carried over the reset, so embedded files can still be loaded without
    // installing it again.
    const LocaleFileReader reader = state().reader;
    state() = State{};
    state().reader = reader;
}
