// The newspaper page headless: the story text, the masthead by media
// standing, the grey match picture, the columns and filler bars as drawn
// through a recording painter, and the toggle of the screen.
#include "modal_test_support.h"

#include "app/sqliter.h"
#include "app/text.h"
#include "app/volumes.h"
#include "game/model/match_report.h"
#include "game/screens/newspaper.h"
#include "game/season/day_loop.h"
#include "game/shell/home_screen.h"
#include "game/shell/shell_gadgets.h"
#include "platform/pixmap.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace {

using namespace modaltest;
namespace fs = std::filesystem;

// One recorded painter call. The kinds share the struct, so fields a call does not have stay at
// fixed values: text and pictures keep w and h at 0, and a picture keeps its colour at 0 as well.
// A test that builds an expected TDrawn must use the same zeros.
struct TDrawn {
    enum Kind { Rect, Text, Picture } kind;
    int x, y, w, h, r, g, b;
    std::string text;
    // Compares all nine fields, since both std::find for a single rectangle and the comparison of
    // two whole pages rest on it. A field added to the struct must be added here too, or
    // differences in it go unnoticed.
    bool operator==(const TDrawn& o) const
    {
        return std::tie(kind, x, y, w, h, r, g, b, text) == std::tie(o.kind, o.x, o.y, o.w, o.h, o.r, o.g, o.b, o.text);
    }
};

// Records what the page draws; every character is 10 pixels wide.
class TRecorder : public INewsPainter {
public:
    std::vector<TDrawn> drawn;
    void Rect(int x, int y, int w, int h, int r, int g, int b) override
    {
        drawn.push_back({TDrawn::Rect, x, y, w, h, r, g, b, ""});
    }
    // The font flag and the two floats are dropped, so no test here can tell a big text from a
    // small one by the recording.
    void Text(const std::string& text, int x, int y, bool, float, float, int r, int g, int b) override
    {
        drawn.push_back({TDrawn::Text, x, y, 0, 0, r, g, b, text});
    }
    void Picture(const ImagePtr&, int x, int y) override { drawn.push_back({TDrawn::Picture, x, y, 0, 0, 0, 0, 0, ""}); }
    int TextWidth(const std::string& text, bool) override { return static_cast<int>(text.size()) * 10; }
    int TextHeight(bool big) override { return big ? 50 : 18; }

    const TDrawn* textAt(const std::string& text) const
    {
        for (const TDrawn& d : drawn)
            if (d.kind == TDrawn::Text && d.text == text) return &d;
        return nullptr;
    }
    const TDrawn* picture() const
    {
        for (const TDrawn& d : drawn)
            if (d.kind == TDrawn::Picture) return &d;
        return nullptr;
    }
};

class NewspaperTest : public ::testing::Test {
protected:
    // Each test starts with no open database and with player and club 0. PlayerId is reset only
    // here, not in TearDown, so a test may leave its own value behind for the next SetUp to clear.
    void SetUp() override
    {
        LoadModalLayouts();
        MakeWindowHomeGlobals();
        SetUpHomeScreenGlobals();
        SetUpNewspaperGlobals();
        db.Close();
        PlayerId = 0;
        PlayerClubId = 0;
    }
    void TearDown() override
    {
        // The report and the picture are globals that the page reads, so they are dropped here; a
        // picture left over would change the right column in the next test.
        gMatchReport.reset();
        imgNewspaper = nullptr;
        db.Close();
        PlayerClubId = 0;
        vek_GUI::Reset();
        // The globals looked up again find nothing: none is left dangling.
        MakeWindowHomeGlobals();
        SetUpHomeScreenGlobals();
        SetUpNewspaperGlobals();
    }
    // A report with the given summary lines and media standing.
    void report(int lines, float media = 0)
    {
        gMatchReport = TMatchReport::CreateMatchReport(1, 2);
        gMatchReport->m_HeadLine = "HEADLINE";
        gMatchReport->m_MediaRelationship = media;
        for (int i = 0; i < lines; ++i) gMatchReport->l_Summary.push_back("line " + std::to_string(i + 1));
    }
    // 780 - 30 = 750 is the width of the masthead. Half of it, 375, is the base for the columns:
    // the left one starts at x 20, and the right one's bars at 375 + 20 = 395.
    static constexpr int kW = 780 - 30; // the page panel less the edge
};

TEST_F(NewspaperTest, AStoryIsAHeadlineAndABody)
{
    struct Case {
        const char* text;
        const char* headline;
        std::vector<std::string> body;
    };
    // Only the first slash splits, so "A/B/C" gives the headline "A" and the single body entry
    // "B/C". Without a slash the whole text is the headline and the summary stays empty.
    const Case cases[] = {
        {"Head/Body", "Head", {"Body"}},
        {"Only a headline", "Only a headline", {}},
        {"A/B/C", "A", {"B/C"}},
    };
    for (const Case& c : cases) {
        SetUpScreen_NewsPaper(c.text);
        ASSERT_TRUE(gMatchReport) << c.text;
        EXPECT_EQ(gMatchReport->m_HeadLine, c.headline) << c.text;
        EXPECT_EQ(gMatchReport->l_Summary, c.body) << c.text;
        EXPECT_NE(gMatchReport->m_NewsFont1, nullptr);
        // Drops this case's report, so the next round's check for a report cannot pass on an old
        // one.
        FreeNewspaper();
    }
}

TEST_F(NewspaperTest, TheMastheadFollowsTheMedia)
{
    struct Case {
        float media;
        const char* key;
        int r, g, b;
    };
    // The cases sit on both sides of each limit: exactly 0 is the sport paper, anything above it
    // up to and including 75 the local one, and 75.5 already the national one.
    const Case cases[] = {
        {0, "NEWSPAPER_TITLE_SPORT", 0, 128, 0},
        {75, "NEWSPAPER_TITLE_SCANDAL_LOCAL", 0, 0, 198},
        {0.5f, "NEWSPAPER_TITLE_SCANDAL_LOCAL", 0, 0, 198},
        {75.5f, "NEWSPAPER_TITLE_SCANDAL_NATIONAL", 230, 0, 0},
    };
    for (const Case& c : cases) {
        report(3, c.media);
        TRecorder rec;
        DrawNewsPaper(rec, 780, 470);
        EXPECT_TRUE(std::find(rec.drawn.begin(), rec.drawn.end(),
                              TDrawn{TDrawn::Rect, 20, 20, kW, 100, c.r, c.g, c.b, ""}) != rec.drawn.end())
            << c.media;
        const TDrawn* title = rec.textAt(TextUpper(GetLocaleText(c.key)));
        ASSERT_NE(title, nullptr) << c.media;
        EXPECT_EQ(std::tie(title->x, title->y, title->r, title->g, title->b), std::make_tuple(30, 20, 255, 255, 255));
        EXPECT_EQ(GetLocaleText(c.key).front() == '@', false) << c.key;
    }
}

TEST_F(NewspaperTest, ALesserClubsPictureIsGreyInMemoryAndTheFileIsKept)
{
    testsupport::TempDir dir;
    const std::string path = dir.str() + "MatchPix1.png";
    PixmapPtr pix = CreatePixmap(4, 3, PF_RGB888);
    // The pixel value holds alpha in the top byte, then red, green and blue: C8, 64, 32 are 200,
    // 100, 50.
    pix->ClearPixels(0xFFC86432); // (200, 100, 50)
    ASSERT_TRUE(SavePixmapPNG(pix, path));
    const std::string before = testsupport::readFile(path);

    ASSERT_EQ(db.Open(":memory:", 1), SQLITE_OK);
    // The two strengths lie on either side of the limit: 90 keeps the colours, 89 turns the
    // picture grey.
    db.Query("CREATE TABLE club (id INTEGER PRIMARY KEY, strength INTEGER); INSERT INTO club VALUES (1, 90), (2, 89);");
    EXPECT_EQ(GreyOf(200, 100, 50), 124);
    for (int club : {1, 2}) {
        PlayerClubId = club;
        PixmapPtr shown = NewspaperPicturePixmap(path);
        ASSERT_TRUE(shown);
        // The mask removes the alpha byte before comparing. Grey 124 is 7C in hex, and it stands
        // in all three channels.
        EXPECT_EQ(shown->ReadPixel(2, 1) & 0xFFFFFFu, club == 1 ? 0xC86432u : 0x7C7C7Cu) << club;
        EXPECT_TRUE(GetGreyScaleImage(path));
        // The file must hold the same bytes after both calls; had the grey version been written
        // back, the stronger club could no longer get its colours from it.
        EXPECT_EQ(testsupport::readFile(path), before);
    }
    EXPECT_FALSE(GetGreyScaleImage(dir.str() + "missing.png"));
}

TEST_F(NewspaperTest, ThirteenLinesStartTheRightColumnAndPushThePictureDown)
{
    report(13);
    imgNewspaper = CreateImage(10, 10);
    TRecorder rec;
    DrawNewsPaper(rec, 780, 470);
    const TDrawn* first = rec.textAt("line 1");
    const TDrawn* twelfth = rec.textAt("line 12");
    const TDrawn* thirteenth = rec.textAt("line 13");
    ASSERT_TRUE(first && twelfth && thirteenth);
    EXPECT_EQ(std::tie(first->x, first->y), std::make_tuple(20, 200));
    // Rows are 20 apart, so the twelfth stands at 200 + 11 * 20 = 420, the last row of the left
    // column.
    EXPECT_EQ(std::tie(twelfth->x, twelfth->y), std::make_tuple(20, 420));
    EXPECT_EQ(std::tie(thirteenth->x, thirteenth->y), std::make_tuple(kW / 2 + 25, 200));
    ASSERT_TRUE(rec.picture());
    // One line of text in the right column moves the picture down by one row, from 202 to 222.
    EXPECT_EQ(std::tie(rec.picture()->x, rec.picture()->y), std::make_tuple(kW / 2 + 23, 222));

    // Twelve lines: the picture at the top, no bars either side.
    report(12);
    TRecorder twelve;
    DrawNewsPaper(twelve, 780, 470);
    EXPECT_EQ(twelve.picture()->y, 202);
}

TEST_F(NewspaperTest, FillerBarsTakeTheWordWidthsFromTheStartOnEveryPage)
{
    report(2);
    TRecorder first, second;
    DrawNewsPaper(first, 780, 470);
    DrawNewsPaper(second, 780, 470);
    // Equal recordings show that the bar widths start afresh for each page; a position in the list
    // carried over from the first page would shift the gaps in the second.
    EXPECT_EQ(first.drawn, second.drawn);

    // The left column's first bar: rows 2.. at y 210 + 20 k, grey 210 for
    // rows below 4, then 228; gaps where the words end.
    auto at = [&](int x, int y, int w, int grey) {
        return std::find(first.drawn.begin(), first.drawn.end(),
                         TDrawn{TDrawn::Rect, x, y, w, 14, grey, grey, grey, ""}) != first.drawn.end();
    };
    // Row 2 lies at 210 + 20 * 2 = 250 and is still the darker grey, while row 4 at 290 is the
    // first lighter one. The width is 375 - 10 = 365.
    EXPECT_TRUE(at(20, 250, kW / 2 - 10, 210));
    EXPECT_TRUE(at(20, 290, kW / 2 - 10, 228));
    EXPECT_FALSE(at(20, 230, kW / 2 - 10, 210)); // row 1 holds text
    // No picture: the right column is all bars.
    EXPECT_TRUE(at(kW / 2 + 20, 210, kW / 2 - 10, 228));
    // The twelfth and last row: 210 + 20 * 11 = 430.
    EXPECT_TRUE(at(kW / 2 + 20, 430, kW / 2 - 10, 228));
    // Collects the gaps of one bar by relying on the drawing order: the wide bar at y 250 comes
    // first, then its 6 pixel gaps, and the next wider rectangle ends the search. Positions are
    // kept relative to the column's left edge at 20.
    std::vector<int> gaps;
    bool inBar = false;
    for (const TDrawn& d : first.drawn) {
        if (d.kind != TDrawn::Rect) continue;
        if (d.y == 250 && d.x == 20 && d.w > 6) inBar = true;
        else if (inBar && d.w == 6) gaps.push_back(d.x - 20);
        else if (inBar) break;
    }
    // The first bar of the page starts the list: 42, 42 + 13, ...
    ASSERT_GE(gaps.size(), 3u);
    EXPECT_EQ(gaps[0], 42);
    EXPECT_EQ(gaps[1], 55);
    // The third word adds 56 to the gap before it: 55 + 56 = 111.
    EXPECT_EQ(gaps[2], 111);
    // No gap may start within the last 30 pixels of the bar, so 335 is the furthest one allowed.
    EXPECT_LE(gaps.back(), kW / 2 - 10 - 30);
}

TEST_F(NewspaperTest, WithoutAReportOnlyThePaperEdgeIsDrawn)
{
    TRecorder rec;
    DrawNewsPaper(rec, 780, 470);
    // Ten rectangles form the edge and the white sheet is the eleventh. It has to come last, as it
    // would otherwise be painted over by them.
    ASSERT_EQ(rec.drawn.size(), 11u);
    for (const TDrawn& d : rec.drawn) EXPECT_EQ(d.kind, TDrawn::Rect);
    EXPECT_EQ(rec.drawn.back(), (TDrawn{TDrawn::Rect, 10, 10, 780, 470, 255, 255, 255, ""}));
}

TEST_F(NewspaperTest, TheToggleRemembersTheScreenAndFreesThePage)
{
    vek_SetScreen("tournamentscreen", 1);
    btn_Newspaper->Show();
    NewsPaper("Head/Body");
    EXPECT_EQ(vek_ScreenName(), "newspaperscreen");
    EXPECT_TRUE(gMatchReport);
    NewsPaper("");
    EXPECT_EQ(vek_ScreenName(), "tournamentscreen");
    EXPECT_FALSE(gMatchReport);
    EXPECT_FALSE(btn_Newspaper->gHidden) << "a story leaves the day's paper button";
    // An empty text means two things: with the page closed it opens the day's paper, and with the
    // page open it goes back to the remembered screen.
    NewsPaper("");
    EXPECT_EQ(vek_ScreenName(), "newspaperscreen");
    NewsPaper("");
    EXPECT_EQ(vek_ScreenName(), "tournamentscreen");
    EXPECT_TRUE(btn_Newspaper->gHidden) << "the paper read";
    ASSERT_TRUE(btn_PlayNewsPaper && can_NewsPaper);
    EXPECT_EQ(btn_PlayNewsPaper->gX, 596);
    EXPECT_EQ(can_NewsPaper->gW, pan_NewsPaper->gW);
}

// An incident's or a relation's story the day after his match: his match
// report and picture stay unread on disk, and his paper comes after it.
TEST_F(NewspaperTest, AStoryLeavesTheDaysMatchReportForHisPaper)
{
    testsupport::TempDir dir;
    // Puts the global save folder back even when an assertion leaves the test early. It is
    // declared after dir and so is destroyed before it, which means gSaveLoc is restored first.
    struct Restore {
        std::string saveLoc = gSaveLoc;
        ~Restore() { gSaveLoc = saveLoc; }
    } restore;
    gSaveLoc = dir.str();
    PlayerId = 7;
    report(2);
    ASSERT_EQ(gMatchReport->SaveMatchReport(), 0);
    ASSERT_TRUE(SavePixmapPNG(CreatePixmap(4, 3, PF_RGB888), TMatchReport::MatchPicturePath()));
    gMatchReport = TMatchReport::LoadMatchReport();
    ASSERT_TRUE(gMatchReport);
    // Kept to compare addresses later: after a story the very same report object must be back in
    // gMatchReport, not a fresh one read from the file.
    const TMatchReport* days = gMatchReport.get();
    vek_SetScreen("incidentscreen", 1);
    btn_Newspaper->Show();

    // Two stories in a row show that the day's report survives more than one. "Twice" has no
    // slash, so find gives npos and substr returns the whole text as the expected headline.
    for (const std::string story : {"Bins/They print it", "Twice"}) {
        NewsPaper(story);
        EXPECT_EQ(vek_ScreenName(), "newspaperscreen");
        EXPECT_EQ(gMatchReport->m_HeadLine, story.substr(0, story.find('/')));
        NewsPaper("");
        EXPECT_EQ(vek_ScreenName(), "incidentscreen");
        EXPECT_TRUE(fs::exists(TMatchReport::ReportPath())) << story;
        EXPECT_TRUE(fs::exists(TMatchReport::MatchPicturePath())) << story;
        EXPECT_FALSE(btn_Newspaper->gHidden) << story;
        EXPECT_EQ(gMatchReport.get(), days) << story;
    }
    // His paper's page, when left, takes both files and the button.
    FreeNewspaper();
    EXPECT_FALSE(gMatchReport);
    EXPECT_FALSE(fs::exists(TMatchReport::ReportPath()));
    EXPECT_FALSE(fs::exists(TMatchReport::MatchPicturePath()));
    EXPECT_TRUE(btn_Newspaper->gHidden);
}

} // namespace
