// blfbuild: assembles the language file from per-topic sources.
//
//   blfbuild <sources folder> <output file> [default language]
//
// The sources folder holds one folder per language code, each holding topic
// files (*.xml) of the form
//   <texts><text key="January">January</text> ...</texts>
// The output is the language file: <blf default="en"> with one
// <tag name="key"> per key (sorted) holding one <trans lang="code"> per
// language (sorted). A key given twice for one language with different texts
// is an error, so two topics cannot silently overwrite each other.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One language's entry for a key; value is the optional attribute, and file is kept to name the
// source when two topics clash.
struct Text {
    std::string text, value, file;
};

// Copies the attribute and frees libxml2's own string. A missing attribute and an empty one both
// come back as "", so callers can't tell them apart.
std::string prop(xmlNode* n, const char* name)
{
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
    if (!v) return {};
    std::string s(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

// Adds one topic file's entries to texts, which maps key to language to Text. It stops at the
// file's first fault, prints it and returns false; entries read before that stay in the map, which
// does no harm because main writes nothing after a failure.
bool readTopic(const fs::path& file, const std::string& lang,
               std::map<std::string, std::map<std::string, Text>>& texts)
{
    xmlDoc* doc = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET);
    if (!doc) {
        std::fprintf(stderr, "blfbuild: %s is not well-formed XML\n", file.c_str());
        return false;
    }
    bool ok = true;
    xmlNode* root = xmlDocGetRootElement(doc);
    if (!root || xmlStrcmp(root->name, BAD_CAST "texts") != 0) {
        std::fprintf(stderr, "blfbuild: %s: the root element must be <texts>\n", file.c_str());
        ok = false;
    }
    // Testing ok here skips the loop when the root element was wrong.
    for (xmlNode* n = root ? root->children : nullptr; ok && n; n = n->next) {
        // Skips the white space and comments between elements, which are nodes too.
        if (n->type != XML_ELEMENT_NODE) continue;
        if (xmlStrcmp(n->name, BAD_CAST "text") != 0) {
            std::fprintf(stderr, "blfbuild: %s:%ld: unknown element <%s>\n", file.c_str(),
                         xmlGetLineNo(n), reinterpret_cast<const char*>(n->name));
            ok = false;
            break;
        }
        const std::string key = prop(n, "key");
        if (key.empty()) {
            std::fprintf(stderr, "blfbuild: %s:%ld: <text> without key\n", file.c_str(), xmlGetLineNo(n));
            ok = false;
            break;
        }
        xmlChar* c = xmlNodeGetContent(n);
        Text t{c ? reinterpret_cast<const char*>(c) : "", prop(n, "value"), file.string()};
        xmlFree(c);
        auto& byLang = texts[key];
        // Both text and value must match for a repeat to pass: the same text with another value
        // counts as a clash. The first entry is the one kept.
        if (const auto it = byLang.find(lang); it != byLang.end()) {
            // Two topics agreeing on a text (work done side by side) overwrite nothing.
            if (it->second.text == t.text && it->second.value == t.value) continue;
            std::fprintf(stderr, "blfbuild: key \"%s\" (%s) is in both %s and %s\n", key.c_str(),
                         lang.c_str(), it->second.file.c_str(), file.c_str());
            ok = false;
            break;
        }
        byLang.emplace(lang, std::move(t));
    }
    // Faults found after parsing break out of the loop rather than return, so the document is
    // freed here on each of those paths.
    xmlFreeDoc(doc);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: blfbuild <sources folder> <output file> [default language]\n");
        return 2;
    }
    const fs::path sources = argv[1];
    const fs::path out = argv[2];
    const std::string def = argc > 3 ? argv[3] : "en";

    std::vector<fs::path> langs;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(sources, ec))
        if (e.is_directory()) langs.push_back(e.path());
    if (ec) {
        std::fprintf(stderr, "blfbuild: cannot read %s\n", sources.c_str());
        return 1;
    }
    std::sort(langs.begin(), langs.end());

    std::map<std::string, std::map<std::string, Text>> texts;
    bool ok = true;
    for (const auto& dir : langs) {
        std::vector<fs::path> topics;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() == ".xml") topics.push_back(e.path());
        // Directory order is unspecified. Sorting keeps the messages, and which of two clashing
        // files is named first, the same from run to run.
        std::sort(topics.begin(), topics.end());
        // readTopic stands left of && so that it still runs after an earlier failure, and one run
        // reports the faulty files of all languages.
        for (const auto& t : topics)
            ok = readTopic(t, dir.filename().string(), texts) && ok;
    }
    if (!ok) return 1;

    xmlDoc* doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNode* root = xmlNewNode(nullptr, BAD_CAST "blf");
    xmlDocSetRootElement(doc, root);
    xmlNewProp(root, BAD_CAST "default", BAD_CAST def.c_str());
    // The nested maps iterate in key order, which gives the sorted tags and languages. A tag gets
    // a trans only for the languages that have the key.
    for (const auto& [key, byLang] : texts) {
        xmlNode* tag = xmlNewChild(root, nullptr, BAD_CAST "tag", nullptr);
        xmlNewProp(tag, BAD_CAST "name", BAD_CAST key.c_str());
        for (const auto& [lang, t] : byLang) {
            // xmlNewTextChild escapes characters such as & in the text; xmlNewChild would take
            // them as the start of an entity reference.
            xmlNode* tr = xmlNewTextChild(tag, nullptr, BAD_CAST "trans", BAD_CAST t.text.c_str());
            xmlNewProp(tr, BAD_CAST "lang", BAD_CAST lang.c_str());
            if (!t.value.empty()) xmlNewProp(tr, BAD_CAST "value", BAD_CAST t.value.c_str());
        }
    }
    // The result isn't checked here: a bare file name has an empty parent path and needs no
    // folder, and a folder that couldn't be made shows up as a failed save.
    fs::create_directories(out.parent_path(), ec);
    // Saving under a temporary name in the same folder and renaming at the end means a failed save
    // leaves an existing output file as it was.
    const fs::path tmp = out.string() + ".tmp";
    const int written = xmlSaveFormatFileEnc(tmp.c_str(), doc, "UTF-8", 1);
    xmlFreeDoc(doc);
    if (written < 0) {
        std::fprintf(stderr, "blfbuild: cannot write %s\n", out.c_str());
        return 1;
    }
    fs::rename(tmp, out, ec);
    if (ec) {
        std::fprintf(stderr, "blfbuild: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
