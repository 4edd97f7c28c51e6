/*
 * Shows a newspaper page made either from the day's match report or from a story passed in as
 * text. NewsPaper opens the screen, and closes it when it is already showing.
 * SetUpScreen_NewsPaper puts the content into gMatchReport, and the canvas then calls DoNewsPaper,
 * which draws from that report whenever the canvas is painted. The layout in DrawNewsPaper goes
 * through the INewsPainter interface and so does not depend on the real drawing calls. A story
 * borrows gMatchReport, so FreeNewspaper has to run on closing to put the day's report back.
 */
#include "game/screens/newspaper.h"

#include "app/applog.h"
#include "app/datetime.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/text.h"
#include "game/model/currency.h"
#include "game/model/match_report.h"
#include "game/model/text_placeholders.h"
#include "game/screens/help_pages.h"
#include "game/season/day_loop.h"
#include "game/shell/frame_display.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/home_screen.h"
#include "game/shell/loaders.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/title_bar.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/person_selections.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"
#include "platform/filesystem.h"
#include "platform/pixmap.h"

vek_TPanel* pan_NewsPaper = nullptr;
vek_TPanel* pan_NewsPaperNav = nullptr;
vek_TButton* btn_PlayNewsPaper = nullptr;
vek_TCanvas* can_NewsPaper = nullptr;
// Null when there is no picture; the page then fills that space with grey bars.
ImagePtr imgNewspaper;

namespace {

// The screen the newspaper was opened from.
std::string gNewsPaperReturnScreen = "homescreen";

// The report's fonts, and their measures for the write-up's wrapping.
class TFontMeasure : public IFontMeasure {
public:
    FontPtr font;
    int TextWidth(const std::string& text) const override { return ::TextWidth(font, text); }
};
// The report keeps pointers to these two, so they live as long as the program. Loading a new font
// changes what they measure without the report being told.
TFontMeasure gNewsFont1, gNewsFont2;

void LoadNewsFonts(const std::string& url)
{
    gNewsFont1.font = LoadMyImageFont(url, 48, SMOOTHFONT);
    gNewsFont2.font = LoadMyImageFont(url, 16, SMOOTHFONT);
    // gMatchReport must be set before this method is called, as it is used here without a test.
    gMatchReport->m_NewsFont1 = &gNewsFont1;
    gMatchReport->m_NewsFont2 = &gNewsFont2;
}

// Word widths of the filler bars; 0 ends the list.
constexpr int kFillerWidths[] = {42, 13, 56, 37, 29, 55, 23, 52, 11, 42, 34, 66, 27, 26, 42, 23, 34, 15, 47,
                                 29, 41, 66, 37, 12, 23, 43, 31, 25, 43, 19, 50, 16, 24, 23, 52, 11, 42, 31,
                                 25, 43, 19, 50, 23, 52, 11, 42, 34, 66, 34, 15, 47, 29, 41, 66, 37, 0};

class TFillerWords {
public:
    int Next()
    {
        // The end mark is tested before reading, so 0 is never returned. FillerBar relies on that:
        // its loop ends only because the sum keeps growing.
        if (kFillerWidths[index_] == 0) index_ = 0;
        return kFillerWidths[index_++];
    }

private:
    int index_ = 0;
};

// A grey bar of text-like words: white gaps where the words end.
void FillerBar(INewsPainter& p, TFillerWords& words, int x, int y, int width, int grey)
{
    p.Rect(x, y, width, 14, grey, grey, grey);
    int sum = 0;
    for (;;) {
        // The sums mark where gaps start, so a word's width includes the gap before it. From the
        // list's start, a bar 200 wide gets gaps at 42, 55, 111 and 148; the next sum, 177, is
        // past 170 and ends it. That last word is used up, so the next bar begins further on and
        // looks different.
        sum += words.Next();
        if (sum > width - 30) break;
        p.Rect(x + sum, y, 6, 14, 255, 255, 255);
    }
}

class TScreenPainter : public INewsPainter {
public:
    void Rect(int x, int y, int w, int h, int r, int g, int b) override
    {
        // Drawing state carries over between calls, so the scale is reset or the rectangle would
        // be stretched like the text before it.
        SetScale(1, 1);
        SetColor(r, g, b);
        DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
    }
    void Text(const std::string& text, int x, int y, bool big, float sx, float sy, int r, int g, int b) override
    {
        SetImageFont(FontOf(big));
        SetColor(r, g, b);
        SetScale(sx, sy);
        DrawText(text, static_cast<float>(x), static_cast<float>(y));
        SetScale(1, 1);
    }
    void Picture(const ImagePtr& image, int x, int y) override
    {
        // White at full alpha shows the picture in its own colours, not tinted by the last text.
        SetDrawing(255, 255, 255, 1, ALPHABLEND, 1);
        DrawImage(image, static_cast<float>(x), static_cast<float>(y));
    }
    // The leading :: calls the global function; without it the method would find its own name.
    int TextWidth(const std::string& text, bool big) override { return ::TextWidth(FontOf(big), text); }
    int TextHeight(bool big) override { return ::TextHeight(FontOf(big)); }

private:
    static const FontPtr& FontOf(bool big) { return big ? gNewsFont1.font : gNewsFont2.font; }
};

} // namespace

void SetUpNewspaperGlobals()
{
    AppLog("Include Newspaper");
    pan_NewsPaper = vek_GetGadgetAs<vek_TPanel>("pan_NewsPaper");
    pan_NewsPaperNav = vek_GetGadgetAs<vek_TPanel>("newspapernavpanel");
    // Without the panels the button and the canvas stay null, and the page is simply not drawn.
    btn_PlayNewsPaper = pan_NewsPaperNav ? vek_CreateImageButton("btn_Play", ButtonPictureFolder() + "Play.png", 596,
                                                                 10, 64, 32, pan_NewsPaperNav)
                                         : nullptr;
    RegisterImageButton(btn_PlayNewsPaper);
    RegisterHelpIcon("btn_PlayNewsPaper", &btn_PlayNewsPaper);
    AddToolTip(&btn_PlayNewsPaper, "Continue");
    SetToolTips();
    can_NewsPaper = pan_NewsPaper ? vek_CreateCanvas("can_NewsPaper", 0, 0, static_cast<int>(pan_NewsPaper->gW),
                                                     static_cast<int>(pan_NewsPaper->gH), pan_NewsPaper)
                                  : nullptr;
    if (can_NewsPaper) {
        can_NewsPaper->SetBackground(0);
        can_NewsPaper->SetDraw([] { DoNewsPaper(); });
    }
}

namespace {

// While a story's page stands, the day's match report it replaced: the
// story owns no file, and the user's paper is still his to read after it.
std::unique_ptr<TMatchReport> gDaysReport;
// A flag of its own is needed because gDaysReport is also null when a story opens on a day without
// a match report.
bool gStoryShown = false;

} // namespace

int NewsPaper(const std::string& text)
{
    // While the paper is open any call closes it, and the text passed in is ignored. The Play
    // button depends on this.
    if (vek_ScreenName() == "newspaperscreen") {
        FreeNewspaper();
        vek_SetScreen(gNewsPaperReturnScreen, 1);
        SetUpTitleBar();
        return 0;
    }
    // Tested before anything changes, so a missing screen leaves the user and the return screen as
    // they were.
    if (!vek_GUI::GetScreen("newspaperscreen")) {
        AppLog("Screen not available: newspaperscreen");
        return 0;
    }
    // Has to be read before the switch, or the paper would return to itself.
    gNewsPaperReturnScreen = vek_ScreenName();
    vek_SetScreen("newspaperscreen", 1);
    SetUpScreen_NewsPaper(text);
    return 0;
}

int SetUpScreen_NewsPaper(const std::string& text)
{
    SetUpTitleBar();
    UpdatePanel_Date();
    PlayMySound(2);
    ViewPerson = SelectPerson(PlayerId, 0, 0);
    // Drops the last page's picture, which a story or a report without one would otherwise show.
    imgNewspaper = nullptr;
    if (!text.empty()) {
        // If a second story comes while one stands, gMatchReport holds the first story; moving it
        // again would overwrite the day's report.
        if (!gStoryShown) gDaysReport = std::move(gMatchReport);
        gStoryShown = true;
        gMatchReport = TMatchReport::CreateMatchReport(PlayerClubId, 0);
        LoadNewsFonts("incbin::Inc/ariblk.ttf");
        // The first slash parts headline from body: "Star signs/Fee/wages agreed" gives "Star
        // signs" and "Fee/wages agreed". Without a slash the whole text is the headline and the
        // body stays empty.
        const std::size_t slash = text.find('/');
        gMatchReport->m_HeadLine = WithTextModifiers(text.substr(0, slash), 1);
        // The body keeps any further "/"; the summary fills its placeholders.
        if (slash != std::string::npos) gMatchReport->AddToSummary(text.substr(slash + 1));
        gMatchReport->m_MediaRelationship = GetDatabaseFloat("relationship", "relations", 8);
        return 0;
    }
    if (!gMatchReport) {
        AppLog("No match report to show");
        return 0;
    }
    // The fonts come before the write-up, which needs their measures to wrap its lines.
    LoadNewsFonts("incbin::Inc/times.ttf");
    gMatchReport->WriteUpMatchReport();
    const std::string picture = TMatchReport::MatchPicturePath();
    if (FileType(picture) == 1) imgNewspaper = GetGreyScaleImage(picture);
    return 0;
}

int GreyOf(int r, int g, int b)
{
    // The weights add up to 1, so the result stays within 0 to 255, and the fraction is cut off.
    // Pure red, 255, gives 76.245 and so 76.
    return static_cast<int>(0.299 * r + 0.587 * g + 0.114 * b);
}

// Despite the name the picture keeps its colours when the club's strength is 90 or more. Null when
// it cannot be loaded.
ImagePtr GetGreyScaleImage(const std::string& path)
{
    PixmapPtr pix = NewspaperPicturePixmap(path);
    return pix ? LoadImage(pix) : nullptr;
}

PixmapPtr NewspaperPicturePixmap(const std::string& path)
{
    PixmapPtr pix = LoadMyPixmapPNG(path);
    if (!pix) return nullptr;
    if (GetDatabaseInt("strength", "club", PlayerClubId) < 90) {
        // Greyed in memory only: the colour picture on disk stays as it is.
        pix = ConvertPixmap(pix, PF_RGB888);
        for (int y = 0; y < pix->Height(); ++y)
            for (int x = 0; x < pix->Width(); ++x) {
                const uint32_t argb = pix->ReadPixel(x, y);
                const uint32_t grey = static_cast<uint32_t>(
                    GreyOf(static_cast<int>((argb >> 16) & 255), static_cast<int>((argb >> 8) & 255),
                           static_cast<int>(argb & 255)));
                // The same grey goes into all three channels with full opacity: 76, or 0x4C,
                // becomes 0xFF4C4C4C.
                pix->WritePixel(x, y, 0xFF000000u | grey << 16 | grey << 8 | grey);
            }
    }
    return pix;
}

// Exactly 0 gives the green sports title, above 75 the national one. Everything else is local,
// including 75 itself and a negative value.
TMasthead MastheadFor(float media)
{
    // lang-keys
    if (media == 0) return {"NEWSPAPER_TITLE_SPORT", 0, 128, 0};
    if (media > 75) return {"NEWSPAPER_TITLE_SCANDAL_NATIONAL", 230, 0, 0};
    return {"NEWSPAPER_TITLE_SCANDAL_LOCAL", 0, 0, 198};
}

void DrawNewsPaper(INewsPainter& p, int w, int h)
{
    // Six white sheets, each two pixels further down and right, with a grey one between each pair,
    // look like the edges of stacked pages.
    for (int i = 0; i <= 10; i += 2) {
        p.Rect(i, i, w, h, 255, 255, 255);
        if (i < 10) p.Rect(i + 1, i + 1, w, h, 200, 200, 200);
    }
    // From here on w is the printed width: a panel 800 wide leaves 770, so the masthead runs from
    // 20 to 790.
    w -= 30;
    if (!gMatchReport) return;
    const TMatchReport& report = *gMatchReport;

    const TMasthead head = MastheadFor(report.m_MediaRelationship);
    p.Rect(20, 20, w, 100, head.r, head.g, head.b);
    const std::string title = TextUpper(GetLocaleText(head.key));
    const int titleW = p.TextWidth(title, true), titleH = p.TextHeight(true);
    // The title is stretched to fill the masthead with 10 pixels free on each side. With w at 770
    // and a title 500 wide the scale is 750 / 500 = 1.5. An empty or unmeasured title is skipped,
    // as it would divide by zero.
    if (titleW > 0 && titleH > 0)
        p.Text(title, 30, 20, true, static_cast<float>(w - 20) / static_cast<float>(titleW),
               100.0f / static_cast<float>(titleH), 255, 255, 255);

    const int headlineW = p.TextWidth(report.m_HeadLine, true);
    if (headlineW > 0)
        p.Text(report.m_HeadLine, 20, 137, true, static_cast<float>(w) / static_cast<float>(headlineW), 1, 0, 0, 0);

    const std::string price = TCurrency::GetString(OpCurrency, 1);
    // The price is right-aligned: it ends at w + 20, the masthead's right edge.
    p.Text(price, w + 20 - p.TextWidth(price, false), 120, false, 1, 1, 0, 0, 0);
    TDateTime date;
    TDateTime::Conv_Julian2Date(report.m_DateJulian, date);
    // The day of the month too: a paper's date names its day.
    p.Text(TDateTime::Get_String(date, "DDDD DD MMMM YYYY"), 22, 120, false, 1, 1, 0, 0, 0);

    const int lines = static_cast<int>(report.l_Summary.size());
    for (int i = 0; i < lines; ++i) {
        const int x = i < 12 ? 20 : w / 2 + 25;
        p.Text(report.l_Summary[static_cast<std::size_t>(i)], x, 200 + 20 * (i < 12 ? i : i - 12), false, 1, 1, 0,
               0, 0);
    }

    TFillerWords words; // from the list's start on every page drawn
    // Bars fill the rows the text leaves free: with 5 lines, rows 5 to 11, from y 310 to 430. The
    // first four rows are a darker grey.
    if (lines <= 12)
        for (int k = lines; k <= 11; ++k) FillerBar(p, words, 20, 210 + 20 * k, w / 2 - 10, k < 4 ? 210 : 228);
    if (imgNewspaper) {
        // The picture moves down 20 pixels for each line in the right column: 15 lines put it at y
        // 262.
        p.Picture(imgNewspaper, w / 2 + 23, 202 + (lines > 12 ? 20 * (lines - 12) : 0));
        return;
    }
    // Without a picture the right column is filled below its text: 15 lines leave rows 3 to 11.
    // The word list goes on from the left column's bars.
    for (int k = lines - 12 > 0 ? lines - 12 : 0; k <= 11; ++k)
        FillerBar(p, words, w / 2 + 20, 210 + 20 * k, w / 2 - 10, 228);
}

int DoNewsPaper()
{
    if (!pan_NewsPaper) return 0;
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    TScreenPainter painter;
    DrawNewsPaper(painter, static_cast<int>(pan_NewsPaper->gW), static_cast<int>(pan_NewsPaper->gH));
    return 0;
}

int FreeNewspaper()
{
    imgNewspaper = nullptr;
    if (gStoryShown) {
        // Freeing the story as a match report would delete the day's report
        // and picture unread and hide their button.
        gStoryShown = false;
        // The move destroys the story and leaves gDaysReport empty, ready for the next one. The
        // day's report may be null here.
        gMatchReport = std::move(gDaysReport);
        return 0;
    }
    if (gMatchReport) {
        gMatchReport->FreeMatchReport();
        gMatchReport.reset();
    }
    if (btn_Newspaper) btn_Newspaper->Hide();
    return 0;
}

void AddNewspaperDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    // Both rows pass empty text and call the same method: the first button opens the paper, the
    // second, shown on it, closes it.
    AddDispatchRows({
        DispatchRow(kSelect, btn_Newspaper, true, [](TFixture*) { NewsPaper(""); }),
        DispatchRow(kSelect, btn_PlayNewsPaper, true, [](TFixture*) { NewsPaper(""); }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// A gadget pointer added to this unit belongs in this list too, or it would still point at a freed
// gadget after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_NewsPaper, pan_NewsPaperNav, btn_PlayNewsPaper, can_NewsPaper);
} // namespace
