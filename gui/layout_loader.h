#pragma once
// Layout files: every screen and almost every panel of the game is written in
// XML below the skin folder and read once at start-up:
//   Fonts/Fonts.xml        <fonts><font name="" url="" size=""/>...</fonts>
//   Panels/**/*.xml        gadget elements, nested elements make children
//   Screens/**/*.xml       <screen name="" family=""><panel name=""/>...</screen>
// The files are streamed node by node with libxml2's text reader. Element
// and attribute names are matched exactly; a file whose extension is not
// exactly "xml" is not read. Folders are walked depth first in sorted order.
// Missing files and folders are skipped silently; malformed XML ends that
// file where the error is (what was made stays) and is reported, with the
// file and line, on the developer's debug output.
#include "gui/gadget.h"

#include <functional>
#include <string>
#include <vector>

// The element being read, as the element parsers see it.
class vek_TLayoutElement {
public:
    vek_TLayoutElement(void* reader, std::string file) : reader_(reader), file_(std::move(file)) {}
    // The attribute's text; "" when absent.
    std::string Text(const char* attribute) const;
    bool Has(const char* attribute) const;
    // The program's text-to-number rule ("" and text without digits give 0).
    int Int(const char* attribute) const;
    // A place or size: Int held to +-vek_kGadgetReach (logged when held).
    int Size(const char* attribute) const;
    // A decimal fraction; 0 for text that is not a number.
    float Float(const char* attribute) const;
    // Exactly "true" (or "false").
    bool IsTrue(const char* attribute) const { return Text(attribute) == "true"; }
    bool IsFalse(const char* attribute) const { return Text(attribute) == "false"; }
    // The layout file being read.
    const std::string& File() const { return file_; }

private:
    void* reader_;   // xmlTextReaderPtr
    std::string file_;
};

// An element parser: makes the gadget of one element from the common
// attributes (text already replaced by its language text), the parent (the
// gadget of the enclosing element, or none) and the element's own attributes.
// Returns the new gadget, or none.
using vek_TParser = std::function<vek_TGadget*(const std::string& name, int x, int y, int w, int h,
                                               const std::string& text, vek_TGadget* parent,
                                               const vek_TLayoutElement& element)>;

// One entry of the parser table.
class vek_TGadgetType {
public:
    std::string gName;   // element name
    vek_TParser fFunction;
    static std::vector<vek_TGadgetType> gTypeList;   // in registration order
    static void Create(const std::string& name, vek_TParser parser);
};
inline std::vector<vek_TGadgetType> vek_TGadgetType::gTypeList;

// Buttons wait for their screens: a link may name a screen of any file.
class vek_Link {
public:
    vek_TGadget* gadget = nullptr;
    std::string screen;
    static std::vector<vek_Link> Links;
    static void Add(vek_TGadget* gadget, const std::string& screen);
    // Links every pending button to its screen (an unknown screen leaves the
    // button without a link), then forgets the pending links.
    static void CreateAll();
};
inline std::vector<vek_Link> vek_Link::Links;

// Registers the element parsers of the toolkit (again from scratch when
// called a second time): panel, button, imagebutton, textfield, scrollbar,
// label, checkbox, progressbar, combobox, comboitem, image, table,
// tablecolumn, searchbox, canvas, date, slider, group.
void vek_Initialise_XML();
// A further element kind; an empty element name is ignored.
void vek_XML_AddGadget(const std::string& element, vek_TParser parser);

// Reads the font list, the panel files, the screen files and links the
// buttons, from the skin folder set by vek_LoadSkin.
void vek_ParseGUI();
void vek_ParseFonts();
void vek_ParsePanels();
// Also links the buttons.
void vek_ParseScreens();

// The single steps, for a given file or folder.
void vek_ParseFontsFile(const std::string& path);
void vek_ParsePanelsFolder(const std::string& path);
void vek_ParsePanelFile(const std::string& path);
void vek_ParseScreensFolder(const std::string& path);
void vek_ParseScreenFile(const std::string& path);

// The element parsers.
vek_TGadget* vek_Parse_Panel(const std::string& name, int x, int y, int w, int h, const std::string& text,
                             vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_Button(const std::string& name, int x, int y, int w, int h, const std::string& text,
                              vek_TGadget* parent, const vek_TLayoutElement& element);
// A relative url is taken from the folder of the layout file.
vek_TGadget* vek_Parse_ImageButton(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                   vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_TextField(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                 vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_ScrollBar(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                 vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_Label(const std::string& name, int x, int y, int w, int h, const std::string& text,
                             vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_Checkbox(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_ProgressBar(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                   vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_ComboBox(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                vek_TGadget* parent, const vek_TLayoutElement& element);
// Adds an item to the enclosing combo box; makes no gadget.
vek_TGadget* vek_Parse_ComboItem(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                 vek_TGadget* parent, const vek_TLayoutElement& element);
// The url is a file below the skin folder.
vek_TGadget* vek_Parse_Image(const std::string& name, int x, int y, int w, int h, const std::string& text,
                             vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_Table(const std::string& name, int x, int y, int w, int h, const std::string& text,
                             vek_TGadget* parent, const vek_TLayoutElement& element);
// Adds a column to the enclosing table; makes no gadget.
vek_TGadget* vek_Parse_TableColumn(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                   vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_SearchBox(const std::string& name, int x, int y, int w, int h, const std::string& text,
                                 vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_Canvas(const std::string& name, int x, int y, int w, int h, const std::string& text,
                              vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_Date(const std::string& name, int x, int y, int w, int h, const std::string& text,
                            vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_Slider(const std::string& name, int x, int y, int w, int h, const std::string& text,
                              vek_TGadget* parent, const vek_TLayoutElement& element);
vek_TGadget* vek_Parse_Group(const std::string& name, int x, int y, int w, int h, const std::string& text,
                             vek_TGadget* parent, const vek_TLayoutElement& element);
