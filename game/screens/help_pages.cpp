/*
 * Shows the current screen's help text in a modal window. DoHelp loads a text file named after the
 * screen, wraps it into l_page and runs the window until OK or Escape, while the canvas callback
 * parses and draws the lines of currentpage. Pages are not stored: a line's page is its index in
 * l_page divided by pagelength, so page breaks are made by padding the list as it fills.
 * SetUpHelpGlobals has to find the gadgets before the window opens; InstallHelp hooks DoHelp into
 * the shell and registers buttons whose pictures help lines can show.
 */
#include "game/screens/help_pages.h"
#include "game/screens/web_links.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/missing_lookups.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/text.h"
#include "app/text_file.h"
#include "app/volumes.h"
#include "game/screens/message_box.h"
#include "game/screens/modal_frame.h"
#include "game/shell/colours.h"
#include "game/shell/navigation.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"
#include "platform/input.h"

#include <map>
#include <utility>

vek_TPanel* pan_HelpFore = nullptr;
vek_TLabel* lbl_Help_PageNo = nullptr;
vek_TButton* btn_Help_Prev = nullptr;
vek_TButton* btn_Help_Ok = nullptr;
vek_TButton* btn_Help_Next = nullptr;
vek_TButton* btn_Help_OnlineHelp = nullptr;
vek_TCanvas* can_Help = nullptr;

std::vector<std::string> THelpPage::l_page;
// Lines per page. It must stay at 1 or more because page numbers come from dividing by it.
int THelpPage::pagelength = 1;
int THelpPage::font = 2;
// Index of the last page, counted from 0 like currentpage: 45 lines at 20 a page give 2, which the
// counter shows as 3.
int THelpPage::totalpages = 0;
int THelpPage::currentpage = 0;
// When set, replaces the medium font for wrapping, page length and layout alike, so the three
// agree. Just the pointer is kept, so the object must outlive its use here.
const IHelpFont* THelpPage::measure = nullptr;

namespace {

// The help font itself: the medium font of the 2D layer (the built-in one
// while the shared fonts are not loaded). Measuring needs no window.
class TMediumFont : public IHelpFont {
public:
    int TextWidth(const std::string& text) const override { return ::TextWidth(FontMedium, text); }
    int TextHeight(const std::string&) const override { return ::TextHeight(FontMedium); }
};

const IHelpFont& Measure()
{
    static const TMediumFont medium;
    return THelpPage::measure ? *THelpPage::measure : medium;
}

std::map<std::string, vek_TButton* const*>& IconRegistry()
{
    // Built on first use, so a registration works whatever the order of static initialisation. The
    // map holds the address of the variable that points to a button, not the button itself.
    static std::map<std::string, vek_TButton* const*> registry;
    return registry;
}

// Removes every occurrence; true when there was one.
bool TakeMarker(std::string& line, const std::string& marker)
{
    if (line.find(marker) == std::string::npos) return false;
    line = TextReplace(line, marker, "");
    return true;
}

// Tested and removed in this order, so "skyblue/" and "lblue/" go before
// "blue/" is looked for; of several, the last here wins.
struct TColourWord {
    const char* marker;
    int code;
};
// A word that ends in another must stand before it: with "blue/" tested first, "skyblue/Goal"
// would become "skyGoal" in colour 2.
constexpr TColourWord kColourWords[] = {
    {"skyblue/", 15}, {"lblue/", 3}, {"blue/", 2},  {"red/", 1},    {"green/", 7},
    {"yellow/", 5},   {"grey/", 13}, {"purple/", 4}, {"orange/", 8},
};

void UpdatePageCounter()
{
    if (lbl_Help_PageNo)
        lbl_Help_PageNo->SetText(GetLocaleText("Page") + " " + IntToText(THelpPage::currentpage + 1) + "/" +
                                 IntToText(THelpPage::totalpages + 1));
}

void SetAlphaOf(vek_TButton* button, float alpha)
{
    if (button) button->SetAlpha(alpha);
}

} // namespace

void SetUpHelpGlobals()
{
    AppLog("Include Help");
    pan_HelpFore = vek_GetGadgetAs<vek_TPanel>("pan_helpfore");
    lbl_Help_PageNo = vek_GetGadgetAs<vek_TLabel>("pan_helpfore/lbl_page");
    btn_Help_Prev = vek_GetGadgetAs<vek_TButton>("pan_helpfore/btn_prev");
    btn_Help_Ok = vek_GetGadgetAs<vek_TButton>("pan_helpfore/btn_ok");
    btn_Help_Next = vek_GetGadgetAs<vek_TButton>("pan_helpfore/btn_next");
    btn_Help_OnlineHelp = vek_GetGadgetAs<vek_TButton>("pan_helpfore/btn_onlinehelp");
    // Without the panel there is no help window; the canvas is not made.
    can_Help = pan_HelpFore ? vek_CreateCanvas("can_Help", 10, 10, static_cast<int>(pan_HelpFore->gW) - 20,
                                               static_cast<int>(pan_HelpFore->gH) - 60, pan_HelpFore)
                            : nullptr;
    if (can_Help) {
        can_Help->SetBackground(0);
        can_Help->SetDraw([] { THelpPage::DrawHelp(); });
    }
    // The canvas then has nothing to draw until LoadHelpFile fills the list again.
    THelpPage::l_page.clear();
}

void RegisterHelpIcon(const std::string& globalName, vek_TButton* const* reference)
{
    IconRegistry()[globalName] = reference;
}

// Reads the registered variable at the time of the call, so a button created after its
// registration is found and a cleared one gives null. "imgJoypad" is looked up under the name of
// the button that carries its picture.
vek_TButton* HelpIcon(const std::string& globalName)
{
    auto it = IconRegistry().find(globalName == "imgJoypad" ? "btn_JoyControl1" : globalName);
    return it == IconRegistry().end() || !it->second ? nullptr : *it->second;
}

const std::vector<std::string>& HelpIconNames()
{
    static const std::vector<std::string> names{
        "btn_Exit",          "btn_Home",          "btn_Awards",
        "btn_Tournaments",   "btn_Club",          "btn_Casino",
        "btn_Training",      "btn_Finances",      "btn_Relations",
        "btn_Play",          "btn_Mail",          "btn_Contract",
        "btn_Newspaper",     "btn_PlayNewsPaper", "btn_CasinoHome",
        "btn_Roulette",      "btn_BlackJack",     "btn_SlotMachine",
        "btn_Stable",        "btn_StableHome",    "btn_StablePlay",
        "btn_TVL4",          "btn_Search",        "btn_Options",
        "btn_Help",          "btn_Quit",          "btn_PlayOption",
        "btn_MatchPlay",     "btn_Cancel",        "btn_MatchQuit",
        "btn_MatchOptions",  "btn_MatchReplay",   "btn_MatchRematch",
        "btn_MatchHelp",     "btn_Person_ProfView", "btn_Person_ProfClub",
        "btn_Squad_ProfPerson", "btn_Club_Fixtures", "btn_Club_Stadium",
        "btn_GlobeStadium_Home", "btn_IncidentPlay", "btn_Training_Outdoor",
        "btn_Training_Indoor", "imgJoypad",
    };
    return names;
}

// Strips the markers from a stored line and turns them into drawing attributes:
// "c/u/red/Transfers" becomes the text "Transfers", centred, underlined, in colour 1. Markers are
// found anywhere in the line, not just at its start.
THelpLine ParseHelpLine(const std::string& line)
{
    THelpLine out;
    std::string text = line;
    // These two words stay in the text, but DrawHelp neither paints such a line nor moves down for
    // it. It just takes up a slot in l_page.
    out.drawn = text.find("blank/") == std::string::npos && text.find("pagebreak/") == std::string::npos;
    out.centred = TakeMarker(text, "c/");
    out.underlined = TakeMarker(text, "u/");
    // The slash is part of the match, so "btn_Play/" is not found inside "btn_PlayOption/". Each
    // icon name found is removed from the text, and the last one in list order is kept.
    for (const std::string& name : HelpIconNames())
        if (TakeMarker(text, name + "/")) out.icon = name;
    for (const TColourWord& word : kColourWords)
        if (TakeMarker(text, word.marker)) out.colour = word.code;
    out.text = std::move(text);
    return out;
}

std::string THelpPage::HelpFilePath(const std::string& screen)
{
    return gAppLoc + "Languages/" + gLanguageStr + "/Help/" + screen + ".txt";
}

int THelpPage::PageLengthFor(int panelHeight)
{
    // A line takes its height plus 2 pixels. A font 20 high in a panel of 520 gives (520 - 80) /
    // 22 = 20 lines, which run from y 10 to 450 on a canvas 460 high.
    const int line = Measure().TextHeight("I") + 2;
    const int length = line > 0 ? (panelHeight - 80) / line : 1;
    // A small panel or a huge font still shows one line a page.
    return length < 1 ? 1 : length;
}

int THelpPage::LoadHelp()
{
    const std::string screen = vek_ScreenName();
    if (!LoadHelpFile(HelpFilePath(screen))) {
        AppLog("Could not open file: " + screen + ".txt");
        ReportMissingLookup(TMissingKind::HelpPage, screen);
        return 0;
    }
    return 1;
}

int THelpPage::LoadHelpFile(const std::string& path)
{
    // Cleared before the file is read, so a failed load leaves no lines of another screen's help
    // behind.
    l_page.clear();
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines, TextEncoding::Utf8)) return 0;
    // A UTF-8 byte order mark would otherwise be measured and drawn as part of the first line.
    if (!lines.empty() && lines[0].rfind("\xEF\xBB\xBF", 0) == 0) lines[0].erase(0, 3);
    // Must be set before the first AddToPage, whose padding depends on it. Without a panel a
    // height of 520 is assumed.
    pagelength = PageLengthFor(pan_HelpFore ? static_cast<int>(pan_HelpFore->gH) : 520);
    for (const std::string& line : lines) AddToPage(line);
    totalpages = static_cast<int>(l_page.size()) / pagelength;
    currentpage = 0;
    UpdateHelpButtons();
    return 1;
}

int THelpPage::AddToPage(const std::string& line)
{
    // One line of the file can fill several slots, and each wrapped piece is checked for markers
    // and placed on its own.
    for (const std::string& out : WrapWords(line, kWrapWidth, Measure())) {
        if (!l_page.empty()) {
            // With 20 lines a page and 19 stored, the filler takes index 19 and the heading index
            // 20, the first of the next page.
            const bool heading = out.find("c/") != std::string::npos || out.find("u/") != std::string::npos;
            // A heading never ends a page: it starts the next one.
            if (heading && static_cast<int>(l_page.size()) % pagelength == pagelength - 1) l_page.push_back(" ");
            // The page is filled up to its last slot, which the marker line itself takes. With 20
            // lines a page and 5 stored, blanks go to indexes 5 to 18, the marker to 19, and the
            // next text starts a page at 20.
            if (out.find("pagebreak/") != std::string::npos)
                while (static_cast<int>(l_page.size()) % pagelength != pagelength - 1) l_page.push_back("blank/");
        }
        l_page.push_back(out);
    }
    return 0;
}

std::vector<std::string> THelpPage::PageLines(int page)
{
    std::vector<std::string> out;
    // At 20 lines a page, page 1 is indexes 20 to 39. A page past the end gives an empty list, so
    // nothing is drawn for it.
    for (int i = 0; i < static_cast<int>(l_page.size()); ++i)
        if (i / pagelength == page) out.push_back(l_page[static_cast<std::size_t>(i)]);
    return out;
}

int THelpPage::DrawHelp()
{
    SetDrawing(255, 255, 255, 1, ALPHABLEND, font);
    UpdatePageCounter();
    const IHelpFont& m = Measure();
    int y = 10;
    for (const std::string& raw : PageLines(currentpage)) {
        const THelpLine line = ParseHelpLine(raw);
        const int textW = m.TextWidth(line.text);
        const int textH = m.TextHeight(line.text);
        // Centred text lies around x 380: 100 pixels of text start at 330. With a picture 40 wide,
        // the picture moves to 310 and the text follows it at 360.
        int x = line.centred ? 380 - textW / 2 : 10;
        const vek_TButton* icon = line.icon.empty() ? nullptr : HelpIcon(line.icon);
        const ImagePtr picture = icon ? icon->gButtonImage : nullptr;
        if (picture) {
            const int iw = ImageWidth(picture), ih = ImageHeight(picture);
            if (line.centred) x -= iw / 2;
            SetColor(255, 255, 255);
            DrawImage(picture, static_cast<float>(x), static_cast<float>(y));
            x += iw + 10;
            // Moves the text down to about the middle of the picture: 40 high beside text 20 high
            // gives 20 - 10 - 2 = 8 pixels.
            y += ih / 2 - textH / 2 - 2;
        }
        if (line.drawn) {
            // The text is drawn twice, first in black and then in its colour one pixel right and
            // down, which leaves a dark edge that keeps it readable on the picture behind.
            SetColor(0, 0, 0);
            DrawText(line.text, static_cast<float>(x), static_cast<float>(y));
            if (line.underlined)
                DrawLine(static_cast<float>(x), static_cast<float>(y + textH), static_cast<float>(x + textW),
                         static_cast<float>(y + textH));
            SetColor(255, 255, 255);
            SetColour(line.colour);
            DrawText(line.text, static_cast<float>(x + 1), static_cast<float>(y + 1));
            if (line.underlined)
                DrawLine(static_cast<float>(x + 1), static_cast<float>(y + textH + 1), static_cast<float>(x + textW),
                         static_cast<float>(y + textH + 1));
            y += textH + 2;
        }
        if (picture) y += 4;
    }
    return 0;
}

int THelpPage::PagePrevious()
{
    // The limit is kept here because DoHelp passes on a click without looking at the button's
    // alpha; the dimming alone stops nothing.
    if (currentpage > 0) --currentpage;
    UpdateHelpButtons();
    return 0;
}

int THelpPage::PageNext()
{
    // Less than one full page of lines means there is nowhere to go, so the buttons and counter
    // stay as they are.
    if (static_cast<int>(l_page.size()) < pagelength) {
        AppLog("No more pages");
        return 0;
    }
    if (currentpage < totalpages) ++currentpage;
    UpdateHelpButtons();
    return 0;
}

int THelpPage::UpdateHelpButtons()
{
    // Half alpha marks the end of the range on either side. A help text of one page dims both
    // buttons.
    SetAlphaOf(btn_Help_Prev, currentpage == 0 ? 0.5f : 1.0f);
    SetAlphaOf(btn_Help_Next, currentpage == totalpages ? 0.5f : 1.0f);
    UpdatePageCounter();
    return 0;
}

int DoHelp()
{
    // Drops keys pressed earlier, so that an old Escape does not close the window on its first
    // frame.
    FlushKeys();
    if (!THelpPage::LoadHelp()) {
        // No window behind the notice: there is nothing to show.
        DoMessage("CMESSAGE_NOHELP", "", "", 0);
        return 0;
    }
    // Shared by the callbacks below: Escape and the OK button set it, and decided reports it to
    // RunModalBox. They capture it by reference, so it has to live until that call returns.
    bool done = false;
    TModalBox box;
    box.fore = pan_HelpFore;
    box.backAlpha = 0.75f;
    box.foreAlpha = 0.75f;
    box.openSound = false;
    box.afterFrame = [&] {
        if (KeyHit(KEY_ESCAPE)) done = true;
    };
    box.onSelect = [&](vek_TGadget* source) {
        if (!source) return;
        if (source == btn_Help_Ok) {
            done = true;
            AppLog("Done");
        } else if (source == btn_Help_Prev) {
            THelpPage::PagePrevious();
        } else if (source == btn_Help_Next) {
            THelpPage::PageNext();
        } else if (source == btn_Help_OnlineHelp) {
            OpenWeb(gOnlineHelpURL);
        }
    };
    box.decided = [&] { return done; };
    RunModalBox(box);
    AppLog("Returning");
    return 0;
}

// Registers the addresses of the shell's button variables, so it can run before the buttons
// themselves exist.
void InstallHelp()
{
    ShellHooks().doHelp = [] { DoHelp(); };
    // The shell's buttons; each screen registers its own when it makes them.
    const std::pair<const char*, vek_TButton* const*> shellButtons[] = {
        {"btn_Home", &btn_Home},         {"btn_Awards", &btn_Awards},     {"btn_Tournaments", &btn_Tournaments},
        {"btn_Club", &btn_Club},         {"btn_Casino", &btn_Casino},     {"btn_Training", &btn_Training},
        {"btn_Finances", &btn_Finances}, {"btn_Relations", &btn_Relations}, {"btn_Play", &btn_Play},
        {"btn_Mail", &btn_Mail},         {"btn_Contract", &btn_Contract}, {"btn_Newspaper", &btn_Newspaper},
        {"btn_Stable", &btn_Stable},     {"btn_TVL4", &btn_TVL4},         {"btn_Search", &btn_Search},
        {"btn_Options", &btn_Options},   {"btn_Help", &btn_Help},         {"btn_Quit", &btn_Quit},
        {"btn_Cancel", &btn_Cancel},     {"btn_GlobeStadium_Home", &btn_GlobeStadium_Home},
    };
    for (const auto& [name, reference] : shellButtons) RegisterHelpIcon(name, reference);
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The constant is there just so that its initialiser makes the call at start-up. A gadget pointer
// added to this unit belongs in the list too, or it would keep its old value after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_HelpFore, lbl_Help_PageNo, btn_Help_Prev, btn_Help_Ok, btn_Help_Next, btn_Help_OnlineHelp, can_Help);
} // namespace
