// Kits: the colour table, kits from club rows, the kit texture recoloured
// from the template's markers and the club shield, both made without a window.
#include "game/model/kit.h"
#include "support/folder_swap.h"

#include "app/random.h"
#include "app/volumes.h"
#include "game/model/kit_colours.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/test_support.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

using testsupport::TempDir;

namespace {

uint32_t rgb(uint32_t argb)
{
    // The alpha byte goes, because pixels read from a picture carry one and the table colours
    // built by kitRgb do not.
    return argb & 0xFFFFFFu;
}

// Packs one table colour as 0xRRGGBB, by default through the drawing reader. Both readers leave
// their outputs alone for an unknown code, so such a code gives 0x000000 here, the same as black,
// code 9.
uint32_t kitRgb(int code, bool drawing = true)
{
    int r = 0, g = 0, b = 0;
    drawing ? GetKitDrawingColour(code, r, g, b) : GetKitColour(code, r, g, b);
    return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// The built data folder (with the templates kitgen drew) and a save folder.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the null backend, pictures can be made and saved although no window is open.
        SetNullBackend(true);
        folders_.App(testsupport::dataDir());
        folders_.Save(save_.str());
        // A fixed seed makes each run draw the same random numbers.
        SeedRnd(7);
    }
    void TearDown() override
    {
        // The folders are program-wide settings, so a later test must not inherit this test's
        // temporary folder.
        folders_.Restore();
    }
    void addClub(int id, std::initializer_list<std::pair<const char*, testsupport::DbValue>> kits)
    {
        // The row starts with id and name only; kit columns not listed by the caller keep the
        // table's defaults. Each listed value must hold a long long, or std::get throws, which is
        // why the callers write 1LL.
        world_.insert("club", {{"id", id}, {"name", "Club"}});
        for (const auto& [column, value] : kits)
            world_.exec("UPDATE club SET " + std::string(column) + " = " +
                        std::to_string(std::get<long long>(value)) + " WHERE id = " + std::to_string(id));
    }
    // Members are destroyed in reverse order, so the temporary folder outlives the folder swap and
    // the database below it.
    TempDir save_;
    testsupport::WorldDb world_;
    testsupport::FolderSwap folders_;
};

} // namespace

TEST(KitColours, TableAndItsTwoReaders)
{
    int r = -1, g = -1, b = -1;
    EXPECT_TRUE(GetKitColour(0, r, g, b));
    EXPECT_EQ(kitRgb(0, false), 0xFFFFFFu);
    EXPECT_EQ(kitRgb(1, false), 0xFF0000u);
    EXPECT_EQ(kitRgb(9, false), 0x000000u);
    EXPECT_EQ(kitRgb(30, false), 0xC8A2C8u);
    // Code 24 is the one colour on which the two readers differ, by one step of blue: 0x50 here
    // and 0x4F when drawing. The loop below holds them equal for the other codes.
    EXPECT_EQ(kitRgb(24, false), 0xF0C850u);
    EXPECT_EQ(kitRgb(24, true), 0xF0C84Fu);
    for (int code = 0; code < kKitColourCount; ++code) {
        if (code != 24) {
            EXPECT_EQ(kitRgb(code, false), kitRgb(code, true)) << code;
        }
    }
    // Codes on either side of the range 0 to 30 must fail without touching the outputs, so the
    // three sevens still add up to 21.
    r = g = b = 7;
    EXPECT_FALSE(GetKitColour(31, r, g, b));
    EXPECT_FALSE(GetKitDrawingColour(-1, r, g, b));
    EXPECT_EQ(r + g + b, 21);
}

TEST_F(KitTest, CreateByIdReadsTheKindsColumnsAndZerosWithoutARow)
{
    addClub(4, {{"homekittype", 1LL}, {"homekitshirtcol1", 2LL}, {"homekitshirtcol2", 3LL},
                {"homekitshortscol", 4LL}, {"homekitsockscol", 5LL}, {"awaykittype", 2LL},
                {"awaykitshirtcol1", 6LL}, {"keeperkitsockscol", 9LL}});
    // Kinds 0, 1 and 3 read the home, away and keeper columns. Kind 17 does not exist and falls
    // back to home, while club 99 has no row and yields a kit equal to a default one.
    const TKit home = TKit::CreateById(4, 0), away = TKit::CreateById(4, 1), keeper = TKit::CreateById(4, 3),
               other = TKit::CreateById(4, 17), none = TKit::CreateById(99, 1);
    EXPECT_EQ(home.m_Style, 1);
    EXPECT_EQ(home.m_ShirtCol1, 2);
    EXPECT_EQ(home.m_ShirtCol2, 3);
    EXPECT_EQ(home.m_ShortsCol, 4);
    EXPECT_EQ(home.m_SocksCol, 5);
    EXPECT_EQ(away.m_Style, 2);
    EXPECT_EQ(away.m_ShirtCol1, 6);
    EXPECT_EQ(keeper.m_SocksCol, 9);
    EXPECT_EQ(other.Equals(home), 1);
    EXPECT_EQ(none.Equals(TKit{}), 1);
}

TEST_F(KitTest, KitTextureTakesTheKitColoursAtTheMarkerPixels)
{
    for (int style : {0, 1, 4}) {
        // The four colour codes all differ, so two parts swapped by the recolouring would be
        // noticed.
        const TKit kit{style, 7, 8, 24, 14};
        ASSERT_EQ(kit.CreateKit(5, style), 1);
        const std::string path = save_.str() + "Images/Temp/tempkit5_" + std::to_string(style) + ".png";
        ASSERT_EQ(path, TKit::KitPath(5, style));
        PixmapPtr out = LoadPixmap(path);
        PixmapPtr pattern = LoadPixmap(gAppLoc + "Media/Player/MyKit" + std::to_string(style) + ".png");
        ASSERT_TRUE(out && pattern);
        ASSERT_EQ(PixmapWidth(out), PixmapWidth(pattern));
        // Red and blue markers take the first and second shirt colour, green the shorts, yellow
        // the socks; grey stays as it is. Code 24 is expected in its drawing form, 0xF0C84F,
        // because kitRgb uses that reader by default.
        const std::map<uint32_t, uint32_t> expect = {{0xFF0000u, kitRgb(7)},  {0x0000FFu, kitRgb(8)},
                                                     {0x00FF00u, kitRgb(24)}, {0xFFFF00u, kitRgb(14)},
                                                     {0x808080u, 0x808080u}};
        std::map<uint32_t, int> seen;
        for (int y = 0; y < PixmapHeight(out); y += 3) {
            // Only the left 256 columns hold kit markers. At each sampled pixel the template must
            // have one of the five exact marker colours, so a blended edge colour there would fail
            // the lookup.
            for (int x = 0; x < 256; x += 3) {
                const uint32_t marker = rgb(ReadPixel(pattern, x, y));
                auto it = expect.find(marker);
                ASSERT_NE(it, expect.end()) << x << "," << y;
                ASSERT_EQ(rgb(ReadPixel(out, x, y)), it->second) << x << "," << y;
                ++seen[marker];
            }
        }
        EXPECT_EQ(seen.count(0xFF0000u), 1u);
        EXPECT_EQ(seen.count(0x00FF00u), 1u);
        EXPECT_EQ(seen.count(0xFFFF00u), 1u);
        // Style 0 uses a single shirt colour, so its template has no blue marker at the sampled
        // pixels.
        EXPECT_EQ(seen.count(0x0000FFu), style == 0 ? 0u : 1u);

        // The body half comes from a skin picture; its boot markers become two
        // different accent colours of the table.
        const uint32_t bootA = rgb(ReadPixel(out, 300, 250)), bootB = rgb(ReadPixel(out, 450, 250));
        EXPECT_NE(bootA, bootB);
        std::set<uint32_t> table;
        for (int code = 0; code < kKitColourCount; ++code) table.insert(kitRgb(code, false));
        EXPECT_TRUE(table.count(bootA) && table.count(bootB));
        // These five codes must not turn up as boot accents. Six accents are checked in all, two
        // for each of three styles.
        for (uint32_t never : {kitRgb(3, false), kitRgb(6, false), kitRgb(12, false), kitRgb(15, false),
                               kitRgb(20, false)})
            EXPECT_TRUE(bootA != never && bootB != never);
    }
}

TEST_F(KitTest, MissingTemplateWritesNothing)
{
    const TKit kit{42, 1, 2, 3, 4};
    EXPECT_EQ(kit.CreateKit(1, 0), 0);
    EXPECT_FALSE(std::filesystem::exists(TKit::KitPath(1, 0)));
}

TEST_F(KitTest, ClubShieldIsWrittenAtSixtyByEightyWithoutAWindow)
{
    addClub(12, {});
    // The kit is not const because CreateClubShield may replace its colours. Here 2, 5 and 9
    // already differ, so they are drawn as given.
    TKit kit{0, 2, 5, 9, 1};
    ASSERT_EQ(kit.CreateClubShield(12), 1);
    const std::string path = save_.str() + "Images/Clubs/ClubIm12.png";
    ASSERT_EQ(path, TKit::ShieldPath(12));
    PixmapPtr out = LoadPixmap(path);
    ASSERT_TRUE(out);
    EXPECT_EQ(PixmapWidth(out), 60);
    EXPECT_EQ(PixmapHeight(out), 80);
    EXPECT_EQ(ReadPixel(out, 0, 0) >> 24, 0u);                // outside the shape: clear
    EXPECT_EQ(ReadPixel(out, 40, 60), 0xFF000000u | kitRgb(2)); // the field, where the shine has faded
    const uint32_t band = ReadPixel(out, 30, 10);              // the band: socks colour, lit by the shine
    EXPECT_EQ(band >> 24, 255u);
    EXPECT_GT(band & 0xFFu, 0u);                               // red (255, 0, 0) turned towards white
    EXPECT_EQ((band >> 16) & 0xFFu, 255u);
    EXPECT_EQ(rgb(ReadPixel(out, 29, 46)), kitRgb(9));          // white ball: shorts colour
}

TEST_F(KitTest, ShieldColoursAreMadeDistinctFromTheClubsOtherKits)
{
    addClub(3, {{"awaykitshirtcol1", 4LL}, {"awaykitshirtcol2", 6LL}, {"homekitsockscol", 4LL},
                {"awaykitsockscol", 7LL}, {"thirdkitsockscol", 8LL}});
    // Both shirt colours and the shorts start as 4. The second shirt colour skips the away shirt's
    // 4 and takes its 6; the shorts skip the home socks' 4 and take the away socks' 7, so the
    // third kit's 8 is not needed.
    TKit kit{0, 4, 4, 4, 0};
    ASSERT_EQ(kit.CreateClubShield(3), 1);
    EXPECT_EQ(kit.m_ShirtCol1, 4);
    EXPECT_EQ(kit.m_ShirtCol2, 6); // the away shirt's first colour was the same again
    EXPECT_EQ(kit.m_ShortsCol, 7); // home socks clashed, away socks did not

    // Both away shirt colours are 5 as well, so no candidate differs and the second shirt colour
    // stays equal to the first.
    addClub(8, {{"awaykitshirtcol1", 5LL}, {"awaykitshirtcol2", 5LL}});
    TKit same{0, 5, 5, 1, 0};
    ASSERT_EQ(same.CreateClubShield(8), 1);
    EXPECT_EQ(same.m_ShirtCol1, 5);
    EXPECT_EQ(same.m_ShirtCol2, 5);
}

TEST(KitRules, EqualsAndForceShirtCheck)
{
    TKit a{1, 3, 7, 2, 2}, b = a;
    EXPECT_EQ(a.Equals(a), 1);
    EXPECT_EQ(a.Equals(b), 1);
    b.m_SocksCol = 5;
    EXPECT_EQ(a.Equals(b), 0);

    SeedRnd(11);
    // The new shirt colour is drawn at random, hence the many rounds. It must avoid both of the
    // other kit's shirt colours, 3 and 7, and stay within the table's codes. The shirt becomes
    // style 0 in one colour even though 1 and 2 did not clash.
    for (int i = 0; i < 300; ++i) {
        TKit k{3, 1, 2, 0, 0};
        k.ForceShirtCheck(a);
        EXPECT_EQ(k.m_Style, 0);
        EXPECT_EQ(k.m_ShirtCol1, k.m_ShirtCol2);
        EXPECT_NE(k.m_ShirtCol1, 3);
        EXPECT_NE(k.m_ShirtCol1, 7);
        EXPECT_GE(k.m_ShirtCol1, 0);
        EXPECT_LE(k.m_ShirtCol1, 30);
    }
    // A kit checked against itself must be left alone, otherwise it would be forced away from its
    // own colours.
    TKit self{2, 4, 4, 4, 4};
    self.ForceShirtCheck(self);
    EXPECT_EQ(self.m_Style, 2);
    EXPECT_EQ(self.m_ShirtCol1, 4);
}
