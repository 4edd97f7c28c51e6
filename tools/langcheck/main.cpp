// langcheck: every language key the program can ask for has an English text.
//
//   langcheck <source root> [<default language folder>]
//
// The default language folder defaults to data/Languages/Sources/en under the
// root. Keys are collected from
//  - the C++ sources (every folder of the root but tests, bench, data and
//    build trees): string literals passed to GetLocaleText or to one of the
//    look-ups named in the key list below (a literal alone, or the branches of
//    a ?: of literals);
//  - the statement after a comment beginning "lang-keys": every non-empty
//    literal in it (tables of keys, functions returning keys), and each also
//    with every text quoted in the comment in front (// lang-keys, also "tla_");
//  - the layouts (data/Skin/**/*.xml): the "text" and "heading" attributes;
//  - data/Languages/Sources/key_list.txt: keys made at run time, ranges of
//    numbered keys, the names of further look-ups and data files naming keys.
// Each key without an English text is reported with the file and line that
// uses it; the exit code is then 1.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Use {
    std::string file;
    long line = 0;
    std::string how;
};

// key -> where it is used (first use per file is enough to act on).
using Uses = std::map<std::string, std::vector<Use>>;

void addUse(Uses& uses, const std::string& key, const std::string& file, long line, const std::string& how)
{
    if (key.empty()) return;
    auto& list = uses[key];
    for (const Use& u : list)
        if (u.file == file) return;
    list.push_back({file, line, how});
}

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// --- The key list --------------------------------------------------------------------------------

// A look-up whose argument number `arg` (from 1) is a key; `qualifier` is the
// class or namespace written before "::" when the name alone is too common.
struct Lookup {
    std::string qualifier, name;
    int arg = 1;
};

// A data file whose lines name keys: field `field` (from 1) of each
// comma-separated line that is not empty or a ";" or "#" comment.
struct DataFile {
    std::string path;
    int field = 1;
};

struct KeyList {
    std::vector<Lookup> lookups{{"", "GetLocaleText", 1}};
    std::vector<std::pair<std::string, long>> keys; // key, line
    std::vector<DataFile> dataFiles;
};

// Lines: "# comment", "lookup [Qualifier::]Name <argument number>",
// "range <prefix> <first> <last> [<suffix>]" (numbers or single letters),
// "datafile <path> <field number>", or a key.
bool readKeyList(const fs::path& file, KeyList& list, std::string& error)
{
    std::ifstream in(file);
    if (!in) return true; // no list: nothing more to check
    std::string line;
    long n = 0;
    while (std::getline(in, line)) {
        ++n;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        std::istringstream w(t);
        std::string word;
        w >> word;
        if (word == "lookup") {
            std::string name;
            int arg = 0;
            if (!(w >> name >> arg) || arg < 1) {
                error = file.string() + ":" + std::to_string(n) + ": expected \"lookup <name> <argument number>\"";
                return false;
            }
            Lookup l;
            l.arg = arg;
            if (const auto q = name.rfind("::"); q != std::string::npos) {
                l.qualifier = name.substr(0, q);
                l.name = name.substr(q + 2);
            } else {
                l.name = name;
            }
            list.lookups.push_back(l);
        } else if (word == "datafile") {
            DataFile d;
            if (!(w >> d.path >> d.field) || d.field < 1) {
                error = file.string() + ":" + std::to_string(n) + ": expected \"datafile <path> <field number>\"";
                return false;
            }
            list.dataFiles.push_back(d);
        } else if (word == "range") {
            std::string prefix, first, last, suffix;
            if (!(w >> prefix >> first >> last)) {
                error = file.string() + ":" + std::to_string(n) + ": expected \"range <prefix> <first> <last> [<suffix>]\"";
                return false;
            }
            w >> suffix;
            const bool letters = first.size() == 1 && last.size() == 1 && std::isalpha(static_cast<unsigned char>(first[0]))
                && std::isalpha(static_cast<unsigned char>(last[0]));
            if (letters) {
                for (char c = first[0]; c <= last[0]; ++c) list.keys.push_back({prefix + c + suffix, n});
            } else {
                try {
                    const long a = std::stol(first), b = std::stol(last);
                    if (b < a || b - a > 100000) throw std::out_of_range("range");
                    for (long i = a; i <= b; ++i) list.keys.push_back({prefix + std::to_string(i) + suffix, n});
                } catch (const std::exception&) {
                    error = file.string() + ":" + std::to_string(n) + ": bad range bounds";
                    return false;
                }
            }
        } else {
            list.keys.push_back({t, n});
        }
    }
    return true;
}

// --- C++ sources ---------------------------------------------------------------------------------

struct Token {
    enum Kind { Ident, String, Punct, Other } kind;
    std::string text; // identifier, punctuation, or the literal's value
    long line;
};

struct Marker {
    long line;
    size_t token;                      // index of the first token after the comment
    std::vector<std::string> prefixes; // quoted in the comment: each key also with it in front
};

Marker makeMarker(long line, size_t token, const std::string& comment)
{
    Marker m{line, token, {}};
    for (size_t q = comment.find('"'); q != std::string::npos;) {
        const size_t e = comment.find('"', q + 1);
        if (e == std::string::npos) break;
        m.prefixes.push_back(comment.substr(q + 1, e - q - 1));
        q = comment.find('"', e + 1);
    }
    return m;
}

// A comment whose text begins with "lang-keys" marks the statement after it.
bool isMarker(const std::string& comment)
{
    const auto b = comment.find_first_not_of(" \t*/");
    return b != std::string::npos && comment.compare(b, 9, "lang-keys") == 0;
}

// A small C++ lexer: enough to tell code from comments and literals.
void lex(const std::string& s, std::vector<Token>& out, std::vector<Marker>& markers)
{
    long line = 1;
    size_t i = 0;
    size_t stringTokens = 0; // token count right after the last literal
    const size_t n = s.size();
    auto countLines = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (s[k] == '\n') ++line;
    };
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            const size_t e = s.find('\n', i);
            const size_t end = e == std::string::npos ? n : e;
            if (isMarker(s.substr(i + 2, end - i - 2))) markers.push_back(makeMarker(line, out.size(), s.substr(i, end - i)));
            i = end;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            size_t e = s.find("*/", i + 2);
            e = e == std::string::npos ? n : e + 2;
            if (isMarker(s.substr(i + 2, e - i - 2))) markers.push_back(makeMarker(line, out.size(), s.substr(i, e - i)));
            countLines(i, e);
            i = e;
        } else if (c == 'R' && i + 1 < n && s[i + 1] == '"') {
            // Raw string R"delim( ... )delim"
            const size_t open = s.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            size_t e = s.find(close, open + 1);
            e = e == std::string::npos ? n : e + close.size();
            out.push_back({Token::String, s.substr(open + 1, e - open - 1 - close.size()), line});
            countLines(i, e);
            i = e;
        } else if (c == '"' || c == '\'') {
            std::string value;
            size_t k = i + 1;
            while (k < n && s[k] != c && s[k] != '\n') {
                if (s[k] == '\\' && k + 1 < n) {
                    const char x = s[k + 1];
                    value += x == 'n' ? '\n' : x == 't' ? '\t' : x;
                    k += 2;
                } else {
                    value += s[k++];
                }
            }
            if (c == '"') {
                // "a" "b" is one literal.
                if (!out.empty() && out.back().kind == Token::String && out.size() == stringTokens) {
                    out.back().text += value;
                } else {
                    out.push_back({Token::String, value, line});
                }
                stringTokens = out.size();
            } else {
                out.push_back({Token::Other, value, line});
            }
            i = k + 1;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t k = i;
            while (k < n && (std::isalnum(static_cast<unsigned char>(s[k])) || s[k] == '_')) ++k;
            const std::string word = s.substr(i, k - i);
            // Prefixes of literals (u8"", L"") belong to the literal.
            if (k < n && s[k] == '"' && (word == "u8" || word == "u" || word == "U" || word == "L")) {
                i = k;
                continue;
            }
            out.push_back({Token::Ident, word, line});
            i = k;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t k = i;
            while (k < n && (std::isalnum(static_cast<unsigned char>(s[k])) || s[k] == '.' || s[k] == '\'')) ++k;
            out.push_back({Token::Other, s.substr(i, k - i), line});
            i = k;
        } else if (c == ':' && i + 1 < n && s[i + 1] == ':') {
            out.push_back({Token::Punct, "::", line});
            i += 2;
        } else if (c == '#') {
            // Preprocessor line: skip (include paths are not keys).
            size_t e = i;
            while (e < n && s[e] != '\n') {
                if (s[e] == '\\' && e + 1 < n && s[e + 1] == '\n') ++line, ++e;
                ++e;
            }
            i = e;
        } else {
            out.push_back({Token::Punct, std::string(1, c), line});
            ++i;
        }
    }
}

bool isOpen(const Token& t) { return t.kind == Token::Punct && (t.text == "(" || t.text == "[" || t.text == "{"); }
bool isClose(const Token& t) { return t.kind == Token::Punct && (t.text == ")" || t.text == "]" || t.text == "}"); }
bool isPunct(const Token& t, const char* p) { return t.kind == Token::Punct && t.text == p; }

// Literals that make up the argument [b, e) as a whole: a literal alone or
// the branches of a ?: at the argument's own level.
void argumentKeys(const std::vector<Token>& t, size_t b, size_t e, std::vector<const Token*>& keys)
{
    int depth = 0;
    for (size_t i = b; i < e; ++i) {
        if (isOpen(t[i])) ++depth;
        else if (isClose(t[i])) --depth;
        if (depth != 0 || t[i].kind != Token::String) continue;
        const bool startOk = i == b || isPunct(t[i - 1], "?") || isPunct(t[i - 1], ":");
        const bool endOk = i + 1 == e || isPunct(t[i + 1], ":");
        if (startOk && endOk) keys.push_back(&t[i]);
    }
}

void scanSource(const fs::path& file, const std::string& shown, const KeyList& list, Uses& uses)
{
    std::vector<Token> t;
    std::vector<Marker> markers;
    lex(readAll(file), t, markers);

    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i].kind != Token::Ident || !isPunct(t[i + 1], "(")) continue;
        for (const Lookup& l : list.lookups) {
            if (t[i].text != l.name) continue;
            if (!l.qualifier.empty()
                && !(i >= 2 && isPunct(t[i - 1], "::") && t[i - 2].kind == Token::Ident && t[i - 2].text == l.qualifier))
                continue;
            // Find argument number l.arg.
            int depth = 0, arg = 1;
            size_t start = i + 2;
            for (size_t k = i + 2; k < t.size(); ++k) {
                const bool atEnd = depth == 0 && (isPunct(t[k], ",") || isPunct(t[k], ")"));
                if (atEnd) {
                    if (arg == l.arg) {
                        std::vector<const Token*> keys;
                        argumentKeys(t, start, k, keys);
                        for (const Token* key : keys) addUse(uses, key->text, shown, key->line, t[i].text);
                        break;
                    }
                    if (isPunct(t[k], ")")) break;
                    ++arg;
                    start = k + 1;
                    continue;
                }
                if (isOpen(t[k])) ++depth;
                else if (isClose(t[k])) --depth;
            }
        }
    }

    // The statement after a "lang-keys" comment: up to its ";", or to the
    // "}" that ends a function body.
    for (const Marker& m : markers) {
        int depth = 0;
        for (size_t k = m.token; k < t.size(); ++k) {
            if (isOpen(t[k])) ++depth;
            else if (isClose(t[k])) {
                --depth;
                if (depth == 0 && isPunct(t[k], "}") && !(k + 1 < t.size() && (isPunct(t[k + 1], ";") || isPunct(t[k + 1], ","))))
                    break;
            }
            if (depth <= 0 && isPunct(t[k], ";")) break;
            if (t[k].kind != Token::String || t[k].text.empty()) continue;
            addUse(uses, t[k].text, shown, t[k].line, "lang-keys");
            for (const std::string& p : m.prefixes) addUse(uses, p + t[k].text, shown, t[k].line, "lang-keys");
        }
    }
}

// --- Layouts -------------------------------------------------------------------------------------

void scanLayoutNode(xmlNode* n, const std::string& shown, Uses& uses)
{
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        for (const char* attr : {"text", "heading"}) {
            xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(attr));
            if (v) {
                addUse(uses, reinterpret_cast<const char*>(v), shown, xmlGetLineNo(n), std::string("layout ") + attr);
                xmlFree(v);
            }
        }
        scanLayoutNode(n->children, shown, uses);
    }
}

bool scanLayout(const fs::path& file, const std::string& shown, Uses& uses)
{
    xmlDoc* doc = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        std::fprintf(stderr, "langcheck: %s is not well-formed XML\n", shown.c_str());
        return false;
    }
    scanLayoutNode(xmlDocGetRootElement(doc), shown, uses);
    xmlFreeDoc(doc);
    return true;
}

// --- The default language ------------------------------------------------------------------------

bool readTexts(const fs::path& folder, std::set<std::string>& keys)
{
    std::error_code ec;
    bool ok = true;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".xml") continue;
        xmlDoc* doc = xmlReadFile(e.path().c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (!doc) {
            std::fprintf(stderr, "langcheck: %s is not well-formed XML\n", e.path().c_str());
            ok = false;
            continue;
        }
        xmlNode* root = xmlDocGetRootElement(doc);
        for (xmlNode* n = root ? root->children : nullptr; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE || xmlStrcmp(n->name, BAD_CAST "text") != 0) continue;
            if (xmlChar* k = xmlGetProp(n, BAD_CAST "key")) {
                keys.insert(reinterpret_cast<const char*>(k));
                xmlFree(k);
            }
        }
        xmlFreeDoc(doc);
    }
    if (ec) {
        std::fprintf(stderr, "langcheck: cannot read %s\n", folder.c_str());
        return false;
    }
    return ok;
}

bool skippedFolder(const fs::path& p)
{
    const std::string name = p.filename().string();
    if (name.empty() || name[0] == '.') return true;
    if (name == "tests" || name == "bench" || name == "data" || name.rfind("build", 0) == 0) return true;
    return fs::exists(p / "CMakeCache.txt");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: langcheck <source root> [<default language folder>]\n");
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path langFolder = argc > 2 ? fs::path(argv[2]) : root / "data/Languages/Sources/en";
    const fs::path listFile = root / "data/Languages/Sources/key_list.txt";

    KeyList list;
    std::string error;
    if (!readKeyList(listFile, list, error)) {
        std::fprintf(stderr, "langcheck: %s\n", error.c_str());
        return 1;
    }
    std::set<std::string> texts;
    bool ok = readTexts(langFolder, texts);

    Uses uses;
    size_t files = 0;
    std::vector<fs::path> sources;
    std::error_code ec;
    for (const auto& top : fs::directory_iterator(root, ec)) {
        if (!top.is_directory() || skippedFolder(top.path())) continue;
        for (auto it = fs::recursive_directory_iterator(top.path(), ec); it != fs::recursive_directory_iterator(); ++it) {
            if (it->is_directory() && skippedFolder(it->path())) {
                it.disable_recursion_pending();
                continue;
            }
            const std::string ext = it->path().extension().string();
            if (it->is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".hpp" || ext == ".cc"))
                sources.push_back(it->path());
        }
    }
    std::sort(sources.begin(), sources.end());
    for (const auto& f : sources) {
        scanSource(f, fs::relative(f, root).string(), list, uses);
        ++files;
    }

    std::vector<fs::path> layouts;
    const fs::path skin = root / "data/Skin";
    if (fs::is_directory(skin))
        for (const auto& e : fs::recursive_directory_iterator(skin, ec))
            if (e.is_regular_file() && e.path().extension() == ".xml") layouts.push_back(e.path());
    std::sort(layouts.begin(), layouts.end());
    for (const auto& f : layouts) {
        ok = scanLayout(f, fs::relative(f, root).string(), uses) && ok;
        ++files;
    }

    for (const DataFile& d : list.dataFiles) {
        std::ifstream in(root / d.path);
        if (!in) {
            std::fprintf(stderr, "langcheck: cannot read %s (named in the key list)\n", d.path.c_str());
            ok = false;
            continue;
        }
        std::string line;
        long n = 0;
        while (std::getline(in, line)) {
            ++n;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == ';' || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string field;
            for (int i = 0; i < d.field && std::getline(fields, field, ','); ++i) {
                if (i + 1 == d.field) addUse(uses, trim(field), d.path, n, "data file");
            }
        }
        ++files;
    }

    const std::string listShown = fs::relative(listFile, root).string();
    for (const auto& [key, line] : list.keys) addUse(uses, key, listShown, line, "key list");

    size_t missing = 0;
    for (const auto& [key, where] : uses) {
        if (texts.count(key)) continue;
        ++missing;
        for (const Use& u : where)
            std::fprintf(stderr, "%s:%ld: language key \"%s\" (%s) has no English text in %s\n", u.file.c_str(), u.line,
                         key.c_str(), u.how.c_str(), langFolder.string().c_str());
    }
    if (missing) {
        std::fprintf(stderr, "langcheck: %zu key(s) without an English text; add them to a topic file of %s\n", missing,
                     langFolder.string().c_str());
        return 1;
    }
    std::printf("langcheck: %zu keys in %zu files have English texts\n", uses.size(), files);
    return ok ? 0 : 1;
}
