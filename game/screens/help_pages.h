#pragma once
// The help window behind every screen's help button: the text of the shown
// screen's help file (data folder + "Languages/<language>/Help/<screen>.txt",
// UTF-8, one paragraph a line), wrapped at 740 pixels, cut into pages, with a
// small line markup (centre, underline, colours, fillers, page breaks and the
// picture of one of the program's buttons in front of a line). The format is
// written down in data/README.md.
#include "game/model/text_layout.h"

#include <string>
#include <vector>

class vek_TButton;
class vek_TCanvas;
class vek_TLabel;
class vek_TPanel;

// Gadget references, looked up (the canvas made) once by SetUpHelpGlobals;
// null when the layout lacks the panel.
extern vek_TPanel* pan_HelpFore;
extern vek_TLabel* lbl_Help_PageNo;
extern vek_TButton* btn_Help_Prev;
extern vek_TButton* btn_Help_Ok;
extern vek_TButton* btn_Help_Next;
extern vek_TButton* btn_Help_OnlineHelp;
extern vek_TCanvas* can_Help;

// The global set-up of the help window.
void SetUpHelpGlobals();

// Measures help text. The game measures with its medium font; tests give a
// stub.
class IHelpFont : public IFontMeasure {
public:
    virtual int TextHeight(const std::string& text) const = 0;
};

// --- Button pictures in help lines -------------------------------------------------
// A marker "<global name>/" puts the current picture of that program-wide
// image button in front of a line. The screens register their buttons by
// global name when they make them; the reference is read when the line is
// drawn, so a button made again later is still found.
void RegisterHelpIcon(const std::string& globalName, vek_TButton* const* reference);
// The registered button of that name, null when none is (or it is not made).
vek_TButton* HelpIcon(const std::string& globalName);
// The recognised markers' global names, in the order that decides between
// two markers of one line (the later wins).
const std::vector<std::string>& HelpIconNames();

// One line of l_page with its markup taken apart.
struct THelpLine {
    std::string text;      // what is drawn, every marker removed
    bool centred = false;
    bool underlined = false;
    bool drawn = true;     // false for "blank/" and "pagebreak/" lines
    int colour = 0;        // kit colour code, 0 white
    std::string icon;      // global name of the button shown in front, or ""
};
THelpLine ParseHelpLine(const std::string& line);

// The loaded help text; class globals only, no instance is made.
class THelpPage {
public:
    static std::vector<std::string> l_page; // wrapped lines, filler lines included
    static int pagelength;                  // lines per page, at least 1
    static int font;                        // 2: the medium font
    static int totalpages;                  // index of the last page
    static int currentpage;                 // index of the page shown
    static const IHelpFont* measure;        // null: the help font itself

    static constexpr int kWrapWidth = 740;

    // The help file of a screen in the current language.
    static std::string HelpFilePath(const std::string& screen);
    // Loads the help of the shown screen: 1, or 0 when there is no file.
    static int LoadHelp();
    static int LoadHelpFile(const std::string& path);
    // Lines per page for a help panel of that height (at least 1).
    static int PageLengthFor(int panelHeight);
    static int AddToPage(const std::string& line);
    // The canvas's draw callback: the lines of the current page and the
    // page counter.
    static int DrawHelp();
    static int PagePrevious();
    static int PageNext();
    static int UpdateHelpButtons();
    // The lines of one page (for tests and drawing).
    static std::vector<std::string> PageLines(int page);
};

// The modal help window of the shown screen. A screen without a help file
// shows "CMESSAGE_NOHELP" and opens nothing. Closing the program's window
// inside it closes it and keeps the quit request. Returns 0.
int DoHelp();

// Makes DoHelp the shell's help (ShellHooks().doHelp) and registers the
// shell's own buttons for the help lines.
void InstallHelp();
