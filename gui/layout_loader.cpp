#include "gui/layout_loader.h"

#include "app/locale.h"
#include "app/missing_lookups.h"
#include "app/text.h"
#include "gui/button.h"
#include "gui/gui_manager.h"
#include "gui/panel.h"
#include "gui/skin.h"
#include "platform/filesystem.h"

#include <libxml/xmlreader.h>

#include <string_view>

namespace {

constexpr int kElement = XML_READER_TYPE_ELEMENT;          // 1
constexpr int kClosingTag = XML_READER_TYPE_END_ELEMENT;   // 15
// Layout folders are a few levels deep; a deeper walk means a link loop.
constexpr int kMaxFolderDepth = 32;

xmlTextReaderPtr Reader(void* r) { return static_cast<xmlTextReaderPtr>(r); }

std::string LocalName(xmlTextReaderPtr r)
{
    const xmlChar* n = xmlTextReaderConstLocalName(r);
    return n ? std::string(reinterpret_cast<const char*>(n)) : std::string();
}

// libxml2 reports a few problems (a file it cannot open, say) on its generic
// error channel, which prints to standard error: silenced while a layout file
// is read; the reader's own errors are reported by LayoutFile.
class QuietGenericErrors {
public:
    QuietGenericErrors() : context_(xmlGenericErrorContext), handler_(xmlGenericError)
    {
        xmlSetGenericErrorFunc(nullptr, &QuietGenericErrors::Ignore);
    }
    ~QuietGenericErrors() { xmlSetGenericErrorFunc(context_, handler_); }
    QuietGenericErrors(const QuietGenericErrors&) = delete;
    QuietGenericErrors& operator=(const QuietGenericErrors&) = delete;

private:
    static void Ignore(void*, const char*, ...) {}
    void* context_;
    xmlGenericErrorFunc handler_;
};

// One open layout file: the reader and the first error it reported.
class LayoutFile {
public:
    explicit LayoutFile(const std::string& path) : path_(path)
    {
        vek_DebugLog("Parsing file: " + path);
        // No network access for anything the file refers to.
        reader_ = xmlReaderForFile(path.c_str(), nullptr, XML_PARSE_NONET);
        if (reader_) xmlTextReaderSetErrorHandler(reader_, &LayoutFile::OnError, this);
    }
    ~LayoutFile()
    {
        if (reader_) xmlFreeTextReader(reader_);
    }
    LayoutFile(const LayoutFile&) = delete;
    LayoutFile& operator=(const LayoutFile&) = delete;

    xmlTextReaderPtr get() const { return reader_; }
    const std::string& path() const { return path_; }

    // The next node: 1 when one was read, 0 at the end, -1 on an error
    // (which is then reported once).
    int Read()
    {
        int ret = xmlTextReaderRead(reader_);
        if (ret < 0 && !reported_) {
            reported_ = true;
            vek_DebugLog("Layout error: " + path_ + " line " + IntToText(errorLine_) + ": " +
                         (errorText_.empty() ? std::string("unreadable XML") : errorText_));
        }
        return ret;
    }
    int NodeType() const { return xmlTextReaderNodeType(reader_); }
    std::string Name() const { return LocalName(reader_); }
    bool IsEmptyElement() const { return xmlTextReaderIsEmptyElement(reader_) == 1; }

private:
    static void OnError(void* self, const char* msg, xmlParserSeverities severity, xmlTextReaderLocatorPtr locator)
    {
        auto* f = static_cast<LayoutFile*>(self);
        if (severity != XML_PARSER_SEVERITY_ERROR && severity != XML_PARSER_SEVERITY_VALIDITY_ERROR) return;
        if (!f->errorText_.empty()) return;
        f->errorText_ = msg ? TextTrim(msg) : std::string();
        f->errorLine_ = locator ? xmlTextReaderLocatorLineNumber(locator) : 0;
    }

    QuietGenericErrors quiet_;
    std::string path_;
    xmlTextReaderPtr reader_ = nullptr;
    std::string errorText_;
    int errorLine_ = 0;
    bool reported_ = false;
};

bool HasXmlExtension(const std::string& name)
{
    // Exactly "xml": "Panel.XML" is not a layout file.
    return ExtractExt(name) == "xml";
}

void ApplyCommonAttributes(vek_TGadget* g, const vek_TLayoutElement& e)
{
    if (e.Has("colour")) g->HexColour(e.Text("colour"), 0, 0);
    if (e.Has("textcolour")) g->HexTextColour(e.Text("textcolour"), 0, 0);
    if (e.Has("alpha")) g->SetAlpha(e.Float("alpha"), 0, 0);
    if (e.Has("textalpha")) g->SetTextAlpha(e.Float("textalpha"), 0, 0);
    if (e.IsTrue("hide")) g->Hide();
    if (e.Has("font")) g->SetFont(e.Text("font"));
}

bool ParseGadgets(vek_TGadget* parent, LayoutFile& file);

// Reads nodes from the current one up to a closing tag (of the element whose
// content this is, or of the root at the top), making a gadget for every
// known element. False when reading stopped at the end or at an error.
bool ParseNodes(vek_TGadget* parent, LayoutFile& file)
{
    while (file.NodeType() != kClosingTag) {
        if (file.NodeType() == kElement) {
            vek_TLayoutElement e(file.get(), file.path());
            const std::string name = e.Text("name");
            std::string text = e.Text("text");
            if (!text.empty()) text = GetLocaleText(text);
            const std::string kind = file.Name();
            vek_TGadget* made = nullptr;
            // By index: a parser may register further kinds.
            for (size_t i = 0; i < vek_TGadgetType::gTypeList.size(); ++i) {
                if (vek_TGadgetType::gTypeList[i].gName != kind) continue;
                const vek_TParser parser = vek_TGadgetType::gTypeList[i].fFunction;
                if (!parser) continue;
                if (vek_TGadget* g = parser(name, e.Size("x"), e.Size("y"), e.Size("w"), e.Size("h"), text, parent, e))
                    made = g;
            }
            if (made) {
                ApplyCommonAttributes(made, e);
                vek_DebugLog("Created gadget: " + made->gName);
            }
            if (!file.IsEmptyElement() && !ParseGadgets(made, file)) return false;
        }
        if (file.Read() != 1) return false;
    }
    return true;
}

// The content of the element whose start tag was read last.
bool ParseGadgets(vek_TGadget* parent, LayoutFile& file)
{
    if (file.Read() != 1) return false;
    return ParseNodes(parent, file);
}

void WalkFolder(const std::string& folder, void (*parseFile)(const std::string&), int depth)
{
    if (depth > kMaxFolderDepth) {
        vek_DebugLog("Layout folders nested too deeply: " + folder);
        return;
    }
    // LoadDir lists in sorted order, so every machine reads the same order.
    for (const std::string& entry : LoadDir(folder)) {
        const std::string path = folder + "/" + entry;
        const int type = FileType(path);
        if (type == FILETYPE_DIR)
            WalkFolder(path, parseFile, depth + 1);
        else if (type == FILETYPE_FILE && HasXmlExtension(entry))
            parseFile(path);
    }
}

} // namespace

// --- The element being read -------------------------------------------------------------

std::string vek_TLayoutElement::Text(const char* attribute) const
{
    xmlChar* v = xmlTextReaderGetAttribute(Reader(reader_), reinterpret_cast<const xmlChar*>(attribute));
    if (!v) return {};
    std::string out(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return out;
}

bool vek_TLayoutElement::Has(const char* attribute) const
{
    xmlChar* v = xmlTextReaderGetAttribute(Reader(reader_), reinterpret_cast<const xmlChar*>(attribute));
    if (!v) return false;
    xmlFree(v);
    return true;
}

int vek_TLayoutElement::Int(const char* attribute) const { return TextToInt(Text(attribute)); }
float vek_TLayoutElement::Float(const char* attribute) const { return TextToFloat(Text(attribute)); }

// A damaged file's 2e9 would overflow where a place is summed with its
// parents' or a size is multiplied (a table's row pitch) and drawn.
int vek_TLayoutElement::Size(const char* attribute) const
{
    constexpr int kLimit = vek_kGadgetReach;
    const int n = Int(attribute);
    if (n >= -kLimit && n <= kLimit) return n;
    vek_DebugLog("Layout error: " + File() + ": " + attribute + "=" + IntToText(n) + " held to " +
                 IntToText(n < 0 ? -kLimit : kLimit));
    return n < 0 ? -kLimit : kLimit;
}

// --- Parser table and links ----------------------------------------------------------------

void vek_TGadgetType::Create(const std::string& name, vek_TParser parser)
{
    gTypeList.push_back(vek_TGadgetType{name, std::move(parser)});
}

void vek_XML_AddGadget(const std::string& element, vek_TParser parser)
{
    if (element.empty()) return;
    vek_TGadgetType::Create(element, std::move(parser));
}

void vek_Link::Add(vek_TGadget* gadget, const std::string& screen) { Links.push_back(vek_Link{gadget, screen}); }

void vek_Link::CreateAll()
{
    for (const vek_Link& l : Links)
        if (auto* b = dynamic_cast<vek_TButton*>(l.gadget)) b->SetNameLink(l.screen);
    Links.clear();
}

// --- Files ----------------------------------------------------------------------------------

void vek_ParseFontsFile(const std::string& path)
{
    if (!FileExists(path)) return;
    LayoutFile file(path);
    if (!file.get()) return;
    // Stops at the first closing tag: the fonts are empty elements in the root.
    int ret = file.Read();
    while (ret == 1 && file.NodeType() != kClosingTag) {
        if (file.NodeType() == kElement && file.Name() == "font") {
            vek_TLayoutElement e(file.get(), path);
            vek_AddFont(e.Text("name"), e.Text("url"), e.Int("size"));
        }
        ret = file.Read();
    }
}

void vek_ParsePanelFile(const std::string& path)
{
    LayoutFile file(path);
    if (!file.get()) return;
    const int first = file.Read();
    if (first != 1) {
        vek_DebugLog("Problem: VAL = " + IntToText(first));
        return;
    }
    ParseNodes(nullptr, file);
}

void vek_ParseScreenFile(const std::string& path)
{
    LayoutFile file(path);
    if (!file.get()) return;
    if (file.Read() != 1) return;
    // The root element must be the first node (no comment before it).
    if (file.NodeType() != kElement || file.Name() != "screen") return;
    vek_TLayoutElement root(file.get(), path);
    const std::string name = root.Text("name");
    if (name.empty()) return;
    vek_TScreen* screen = vek_CreateScreen(name, root.Text("family"));
    int ret = file.Read();
    while (ret == 1 && file.NodeType() != kClosingTag) {
        if (file.NodeType() == kElement && file.Name() == "panel") {
            vek_TLayoutElement e(file.get(), path);
            if (vek_TPanel* p = vek_GUI::GetPanel(e.Text("name"))) screen->AddPanel(p);
            else ReportMissingLookup(TMissingKind::Gadget, name + ": " + e.Text("name"));
        }
        ret = file.Read();
    }
}

void vek_ParsePanelsFolder(const std::string& path) { WalkFolder(path, &vek_ParsePanelFile, 0); }
void vek_ParseScreensFolder(const std::string& path) { WalkFolder(path, &vek_ParseScreenFile, 0); }

void vek_ParseFonts() { vek_ParseFontsFile(vek_GUI::gSkin + "/Fonts/Fonts.xml"); }
void vek_ParsePanels() { vek_ParsePanelsFolder(vek_GUI::gSkin + "/Panels"); }

void vek_ParseScreens()
{
    vek_ParseScreensFolder(vek_GUI::gSkin + "/Screens");
    vek_Link::CreateAll();
}

void vek_ParseGUI()
{
    if (vek_GUI::gSkin.empty()) {
        // Without a skin folder the paths would point at the file system's root.
        vek_DebugLog("No skin folder: vek_LoadSkin comes before vek_ParseGUI");
        return;
    }
    // Fonts before the gadgets that take them, panels before the screens
    // that list them, links last (a button may lead to any screen).
    vek_ParseFonts();
    vek_ParsePanels();
    vek_ParseScreens();
}
