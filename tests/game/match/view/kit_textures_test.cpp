// The footballers' kit textures on the null backend: the boot, number
// colour, keeper clash and eye rules, and textures composed from a kit
// picture of the save folder with the data folder's digits, skins and hair.
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "engine3d/engine_api.h"
#include "engine3d/scene/brush.h"
#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/tuning.h"
#include "game/match/view/match_looks.h"
#include "looks_support.h"
#include "game/model/club.h"
#include "game/model/kit.h"
#include "game/model/person.h"
#include "game/model/player_layout.h"
#include "game/shell/colours.h"
#include "game/shell/loaders.h"
#include "platform/filesystem.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/folder_swap.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace playerlayout;

// Rows 1 to 6 are consistent with A being picked from id + flamboyance and B from id + ego. In the
// first, 1 + 2 = 3 gives boot code 0 and 1 + 4 = 5 gives 5. When both come out equal, B moves to
// 9, and if A is 9 as well it drops to 0, so a computer player's two codes differ.
TEST(LooksRules, BootCodes)
{
    struct Case {
        int id, flamboyance, ego;
        bool user;
        int bootCol, hairStyle, a, b;
    };
    const Case cases[] = {
        {1, 2, 4, false, 0, 0, 0, 5},   // 3 -> 0
        {0, 6, 15, false, 0, 0, 1, 5},  // 6 -> 1, 15 -> 5
        {10, 2, 2, false, 0, 0, 2, 9},  // equal: B = 9
        {9, 0, 0, false, 0, 0, 0, 9},   // equal at 9: B = 9, then A = 0
        {20, 0, 24, false, 0, 0, 0, 9}, // 20 -> 9 both
        {3, 9, 0, false, 0, 0, 2, 0},   // 12 -> 2, 3 -> 0
        {5, 1, 2, true, 4, 7, 4, 7},    // the user: his boots and hair style's value
    };
    for (const Case& c : cases) {
        // Both start at -1, which no row expects, so an output the rule left unset would fail the
        // comparison.
        int a = -1, b = -1;
        looks::BootCodes(c.id, c.flamboyance, c.ego, c.user, c.bootCol, c.hairStyle, a, b);
        EXPECT_EQ(a, c.a) << c.id;
        EXPECT_EQ(b, c.b) << c.id;
    }
}

// The candidate shorts colour is compared with the two shirt colours of the worn kit, not of the
// kit that supplied the shorts. With kit 0 worn (shirt 5 and 6) and shorts 5, 6, 9, the first two
// are rejected and 9 is taken.
TEST(LooksRules, NumberColourChain)
{
    struct Case {
        int worn;
        std::array<int, 4> shorts;
        int expected;
    };
    // Kit k: shirt colours 5 and 6 for kit 0, 1 and 2 for the others.
    const Case cases[] = {
        {0, {7, 1, 2, 3}, 7},  // the worn kit's shorts
        {0, {5, 8, 2, 3}, 8},  // clashes: kit 1's
        {0, {5, 6, 9, 3}, 9},  // kit 1's clashes too: kit 2's
        {0, {5, 6, 5, 4}, 4},  // and kit 3's
        {0, {5, 6, 5, 6}, 6},  // the chain ends at kit 3 whatever it is
        {1, {1, 2, 3, 4}, 3},  // kit 1 worn: its shorts clash, kit 1's again, then kit 2's
    };
    for (const Case& c : cases) {
        std::array<TKit, 4> kits{};
        for (int k = 0; k < 4; ++k) {
            // Kit 0 has a shirt pair of its own, so a lookup that used the wrong kit's shirt would
            // give a different answer when kit 1 is worn.
            kits[size_t(k)].m_ShirtCol1 = k == 0 ? 5 : 1;
            kits[size_t(k)].m_ShirtCol2 = k == 0 ? 6 : 2;
            kits[size_t(k)].m_ShortsCol = c.shorts[size_t(k)];
        }
        EXPECT_EQ(looks::NumberColourCode(kits, c.worn), c.expected);
    }
}

// A keeper in one plain colour that equals the other shirt's first colour is changed in place and
// the call returns true. A two-coloured shirt sharing only one colour does not count as a clash,
// so it must come back false and unaltered.
TEST(LooksRules, KeeperClashAndEyes)
{
    TKit keeper;
    keeper.m_Style = 4;
    keeper.m_ShirtCol1 = keeper.m_ShirtCol2 = 3;
    TKit other;
    other.m_ShirtCol1 = 3;
    ASSERT_TRUE(looks::ResolveKeeperClash(keeper, other));
    EXPECT_EQ(keeper.m_Style, 1);
    EXPECT_EQ(keeper.m_ShirtCol1, 23);
    EXPECT_EQ(keeper.m_ShirtCol2, 13);
    TKit striped;
    striped.m_ShirtCol1 = 3;
    striped.m_ShirtCol2 = 4;
    EXPECT_FALSE(looks::ResolveKeeperClash(striped, other));
    EXPECT_EQ(striped.m_ShirtCol1, 3);
    // Codes 2, 7 and 11 pass through unchanged, while 5, 0 and the negative -1 all fall back to
    // 11.
    for (auto [in, out] : {std::pair{5, 11}, {2, 2}, {7, 7}, {11, 11}, {0, 11}, {-1, 11}})
        EXPECT_EQ(looks::TextureEyeCode(in), out);
}

// Builds a match with two clubs, one footballer on side 1 and plain kit pictures on disk, so each
// test changes only the field it is about. The clubs and the person are members of the fixture;
// the engine and the player merely point at them.
class KitTextureTest : public LooksDataTest {
protected:
    void SetUp() override
    {
        LooksDataTest::SetUp();
        CreateDir(gSaveLoc + "Images/Temp", true);
        // The detail level is a global that one test changes, so it is kept here and put back in
        // TearDown.
        oldDetail_ = gDetail;
        engine_ = std::make_unique<TMatchEngine>(TEngineIni::FromLines({}));
        for (TClub* c : {&club1_, &club2_})
            for (int k = 0; k < 4; ++k) {
                // Shirts take colours 2 to 5 and shorts 10 to 13, so no shorts clash with any
                // shirt and the number takes the worn kit's own shorts colour, 10 for kit 0. A
                // test that needs a clash has to set it up itself.
                c->m_Kit[size_t(k)].m_ShirtCol1 = 2 + k;
                c->m_Kit[size_t(k)].m_ShirtCol2 = 2 + k;
                c->m_Kit[size_t(k)].m_ShortsCol = 10 + k;
            }
        club1_.m_Id = 40;
        club2_.m_Id = 41;
        engine_->Club1 = &club1_;
        engine_->Club2 = &club2_;
        // Plain kit pictures at the temporary paths of both sides.
        PixmapPtr kit = CreatePixmap(kTextureW, kTextureH, PF_RGBA8888);
        // All eight pictures share one opaque colour, so any body pixel that is not 0x204080 was
        // painted on top, whichever side or kit was chosen.
        kit->ClearPixels(0xFF204080);
        for (int side = 1; side <= 2; ++side)
            for (int k = 0; k < 4; ++k) SavePixmapPNG(kit, TKit::KitPath(side, k), 5);
        person_.m_Id = 77;
        person_.m_SelectionNo = 4;
        person_.m_SquadNumber = 7;
        person_.m_SkinCol = 0;
        person_.m_HairCol = 0;
        person_.m_HairStyle = 0;
        person_.m_EyeCol = 5;
        player_ = TGameObject::Make<TPlayer>();
        player_->m_Person = &person_;
        player_->m_team = 1;
    }
    void TearDown() override
    {
        // The borrowed pointers are cleared before the objects holding them are freed, as the
        // person and the clubs belong to the fixture and outlive both player and engine.
        player_->m_Person = nullptr;
        TGameObject::FreeObjectsAll();
        engine_->Club1 = engine_->Club2 = nullptr;
        engine_.reset();
        gDetail = oldDetail_;
        LooksDataTest::TearDown();
    }
    // The colour sources are worked out first and then painted into a picture. Composing also
    // leaves the texture in the player's m_KitTex, which is why tests reset that field before
    // composing again.
    PixmapPtr Compose() { return looks::CreatePlayerColours(*player_, looks::SetUpColours(*engine_, *player_)); }
    // Every white pixel of the digit picture shows at (left, top) in the colour.
    static void ExpectDigit(const PixmapPtr& tex, int digit, int left, uint32_t rgb)
    {
        const PixmapPtr d = LoadMyPixmapPNG("Media/Player/Num" + std::to_string(digit) + ".png");
        ASSERT_TRUE(d);
        int white = 0;
        for (int j = 0; j < d->Height(); ++j)
            for (int i = 0; i < d->Width(); ++i)
                if ((d->ReadPixel(i, j) & 0xFFFFFF) == 0xFFFFFF) {
                    ++white;
                    ASSERT_EQ(tex->ReadPixel(left + i, kNumberTop + j) & 0xFFFFFF, rgb) << digit << " " << i << "," << j;
                }
        // Without this count a digit picture holding no white at all would pass with nothing
        // compared.
        EXPECT_GT(white, 20);
    }
    // Packs the colour as 0xRRGGBB, the same layout as a pixel masked with 0xFFFFFF, so the two
    // compare directly.
    static uint32_t Rgb(int code)
    {
        int r = 0, g = 0, b = 0;
        GetColour(code, r, g, b);
        return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    }

    std::unique_ptr<TMatchEngine> engine_;
    TClub club1_, club2_;
    TPerson person_;
    TPlayer* player_ = nullptr;
    int oldDetail_ = 1;
};

// A single digit sits at its own left edge, kNumberLeft1, while longer numbers use two places
// starting at kNumberLeft2 and kNumberGap apart.
TEST_F(KitTextureTest, NumbersArePaintedInTheNumberColour)
{
    const uint32_t colour = Rgb(10); // kit 0's shorts: no clash with its shirt
    PixmapPtr t = Compose();
    ASSERT_TRUE(t);
    ExpectDigit(t, 7, kNumberLeft1, colour);
    struct Case {
        int number, first, last;
    };
    // For 123 the places are expected to hold 1 and 3, the first and last digits; the middle one
    // has no place.
    for (const Case& c : {Case{23, 2, 3}, Case{123, 1, 3}}) {
        player_->m_KitTex.reset();
        person_.m_SquadNumber = c.number;
        t = Compose();
        ASSERT_TRUE(t);
        ExpectDigit(t, c.first, kNumberLeft2, colour);
        ExpectDigit(t, c.last, kNumberLeft2 + kNumberGap, colour);
    }
}

TEST_F(KitTextureTest, ANationalKeeperWearsNoNumber)
{
    club1_.m_NationalTeam = 1;
    // Selection number 0 makes him the keeper, who is dressed from kit 3. Every kit picture is the
    // same plain colour, so the expected pixel does not depend on that choice.
    person_.m_SelectionNo = 0;
    const PixmapPtr t = Compose();
    ASSERT_TRUE(t);
    for (int y = 0; y < kShortsTop; ++y)
        for (int x = 0; x < kBodyLeft; ++x) ASSERT_EQ(t->ReadPixel(x, y) & 0xFFFFFF, 0x204080u) << x << "," << y;
}

TEST_F(KitTextureTest, HairSkinAndMarkersOfTheDataFolder)
{
    // Skin and hair codes count from 0 but the pictures from 1, so code 0 in the fixture means
    // Skin1 and Hair1.
    const PixmapPtr skin = LoadMyPixmapPNG("Media/Player/Skin1.png");
    const PixmapPtr hair = LoadMyPixmapPNG("Media/Player/Hair1.png");
    ASSERT_TRUE(skin && hair);
    const looks::TKitSources s = looks::SetUpColours(*engine_, *player_);
    const uint32_t eye = uint32_t(s.parts.eyeR) << 16 | uint32_t(s.parts.eyeG) << 8 | uint32_t(s.parts.eyeB);
    const uint32_t bootA = uint32_t(s.parts.bootAR) << 16 | uint32_t(s.parts.bootAG) << 8 | uint32_t(s.parts.bootAB);
    const uint32_t bootB = uint32_t(s.parts.bootBR) << 16 | uint32_t(s.parts.bootBG) << 8 | uint32_t(s.parts.bootBB);
    // Three exact colours in the skin picture are placeholders: 0x000080 for the eyes, 0xFF00FF
    // for boot colour A and 0x00FFFF for boot colour B. Any other colour is kept as it is.
    const auto marker = [&](uint32_t rgb) -> uint32_t {
        return rgb == 0x000080 ? eye : rgb == 0xFF00FF ? bootA : rgb == 0x00FFFF ? bootB : rgb;
    };
    for (int style : {0, 1}) {
        person_.m_HairStyle = style;
        player_->m_KitTex.reset();
        const PixmapPtr t = Compose();
        ASSERT_TRUE(t);
        int hairLaid = 0, markers = 0;
        for (int x = kBodyLeft; x < t->Width(); ++x)
            for (int y = 0; y < t->Height(); ++y) {
                const uint32_t sk = skin->ReadPixel(x, y) & 0xFFFFFF, h = hair->ReadPixel(x, y) & 0xFFFFFF;
                // One channel at 255 is enough to make a hair pixel transparent, so 0x40FF20 would
                // let the skin through although it is not white.
                const bool hairPixel = (h >> 16) != 255 && (h >> 8 & 255) != 255 && (h & 255) != 255;
                const uint32_t got = t->ReadPixel(x, y) & 0xFFFFFF;
                if (style == 0 && hairPixel) {
                    ++hairLaid;
                    ASSERT_EQ(got, h);
                } else {
                    // Style 1, or a hair pixel with a 255 channel: the skin shows.
                    ASSERT_EQ(got, marker(sk)) << style << " " << x << "," << y;
                    if (marker(sk) != sk) ++markers;
                }
            }
        // Style 0 must lay at least one hair pixel, which keeps the hair branch from passing
        // untested; style 1 must lay none.
        EXPECT_EQ(hairLaid > 0, style == 0);
        EXPECT_GT(markers, 0) << "eyes and boots take their colours";
    }
}

// The fixture's eye code 5 is not among those kept, so the texture uses colour 11.
TEST_F(KitTextureTest, EyeCodeIsCorrectedForTheTextureOnly)
{
    const looks::TKitSources s = looks::SetUpColours(*engine_, *player_);
    int r = 0, g = 0, b = 0;
    GetColour(11, r, g, b);
    EXPECT_EQ(s.parts.eyeR, r);
    EXPECT_EQ(s.parts.eyeG, g);
    EXPECT_EQ(s.parts.eyeB, b);
    EXPECT_EQ(person_.m_EyeCol, 5) << "the person record is not changed";
}

TEST_F(KitTextureTest, AClashingKeeperKitIsRebuiltPlain)
{
    // Side 2 wears kit 1 in colour 3 (kit 1's shirt colours of every side).
    engine_->Kit1 = 0;
    engine_->Kit2 = 1;
    // Kit 3, the keeper's, normally has colour 5 here and would not clash, so it is set to the 3
    // of side 2's shirt.
    club1_.m_Kit[3].m_ShirtCol1 = club1_.m_Kit[3].m_ShirtCol2 = 3;
    person_.m_SelectionNo = 0;
    const looks::TKitSources s = looks::SetUpColours(*engine_, *player_);
    // The change lands in the club's own kit record, not in a copy, so later readers of that kit
    // see the new style and colours.
    EXPECT_EQ(club1_.m_Kit[3].m_Style, 1);
    EXPECT_EQ(club1_.m_Kit[3].m_ShirtCol1, 23);
    EXPECT_EQ(club1_.m_Kit[3].m_ShirtCol2, 13);
    EXPECT_EQ(s.kitNumber, 3);
    EXPECT_EQ(s.kitPath, TKit::KitPath(1, 3)) << "the rebuilt picture";
}

TEST_F(KitTextureTest, DetailZeroLoadsNoGlossLayerAndNoFileIsWritten)
{
    gDetail = 0;
    ASSERT_TRUE(Compose());
    EXPECT_TRUE(player_->m_KitTex);
    EXPECT_FALSE(player_->m_KitTex2);
    gDetail = 1;
    // Undresses the player so that the second composing starts afresh at the higher detail.
    player_->m_KitTex.reset();
    ASSERT_TRUE(Compose());
    EXPECT_TRUE(player_->m_KitTex2);
    for (const std::string& name : LoadDir(gSaveLoc + "Images/Temp/"))
        EXPECT_EQ(name.find("tempkitP"), std::string::npos) << name;
}

TEST_F(KitTextureTest, AllFootballersWithoutTextureAreDressedAndCursorsTinted)
{
    TPerson other;
    other.m_Id = 78;
    other.m_SelectionNo = 2;
    TPlayer* second = TGameObject::Make<TPlayer>();
    second->m_Person = &other;
    second->m_team = 2;
    // Only this footballer is given a cursor here, and being on side 2 he should take the engine's
    // second colour.
    second->cursor = e3d::CreateSprite();
    looks::SetUpColoursAll(*engine_);
    EXPECT_TRUE(player_->m_KitTex);
    EXPECT_TRUE(second->m_KitTex);
    const e3d::TexturePtr kept = player_->m_KitTex;
    looks::SetUpColoursAll(*engine_);
    EXPECT_EQ(player_->m_KitTex, kept) << "a dressed footballer is left as he is";
    looks::SetUpCursorColourAll(*engine_);
    const e3d::BrushPtr brush = e3d::GetEntityBrush(second->cursor);
    int r = 0, g = 0, b = 0;
    GetColour(engine_->m_Colour2, r, g, b);
    ASSERT_TRUE(brush);
    // Brush channels run from 0 to 1. The tolerance is far below one colour step (1/255, about
    // 0.004), so a channel off by one would fail.
    EXPECT_NEAR(brush->red, r / 255.0f, 1e-4);
    EXPECT_NEAR(brush->green, g / 255.0f, 1e-4);
    EXPECT_NEAR(brush->blue, b / 255.0f, 1e-4);
    // The person is local to this test, while the player lives until TearDown, so the pointer is
    // cleared before it would dangle.
    second->m_Person = nullptr;
}

} // namespace
