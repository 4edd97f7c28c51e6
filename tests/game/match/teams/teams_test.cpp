// Both sides of a match on the pitch, headless on a career of the small test
// world: clubs or nations by the fixture's level, kit pictures copied or
// made, line-ups of training matches and challenges, the challenge's time,
// the radar colours and the live squads with the user's footballer.
#include "app/globals.h"
#include "app/random.h"
#include "engine3d/scene/global.h"
#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_fixture.h"
#include "game/match/play/ball.h"
#include "game/match/replay/replay_file.h"
#include "game/match/teams/teams.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/kit.h"
#include "game/model/match_report.h"
#include "game/model/person.h"
#include "platform/filesystem.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/career_db.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace {

using matchtest::TLogCapture;
namespace fs = std::filesystem;

constexpr int kOtherClub = 1; // Ashford Athletic; the user plays for Easterby Town (5)
constexpr int kEngland = 1, kSpain = 2;

// Each test gets a fresh career and builds its engines through Engine(), which keeps one alive at
// a time. Kit pictures go through real files: the helpers write ready kits where the game looks
// for them and list the temporary ones a set-up leaves for each side.
class TeamsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        e3d::TGlobal::InitEngineModule();
        e3d::TGlobal::ClearWorld(1, 1, 1);
        ASSERT_TRUE(career_.Create());
    }
    // The engine goes first, while the hooks, objects and world it may still use are there. The
    // hooks are cleared because a test's hook can hold references to that test's local variables,
    // which are gone by now.
    void TearDown() override
    {
        engine_.reset();
        TeamsHooks() = {};
        TGameObject::FreeObjectsAll();
        e3d::TGlobal::ClearWorld(1, 1, 1);
    }
    // A new engine for a fixture of that kind and level between the two ids.
    TMatchEngine& Engine(int kind, int level, int home, int away, int teammode = 0, int quick = 0, int challenge = 0)
    {
        // The old engine was given a pointer to fixture_, so it is destroyed before the fixture is
        // overwritten. A reference returned by an earlier call is dead from here on.
        engine_.reset();
        fixture_ = TFixture();
        fixture_.m_MatchType = kind;
        fixture_.m_Level = level;
        fixture_.m_HomeTeam = home;
        fixture_.m_AwayTeam = away;
        engine_ = std::make_unique<TMatchEngine>();
        engine_->SetUpEngine(&fixture_, teammode, quick, challenge);
        return *engine_;
    }
    // Gives the kit numbers, 0 to 3 in rising order, that have a picture file for this side. A kit
    // that was skipped is simply absent from the list, so {0, 3} means that 1 and 2 were not made.
    static std::vector<int> Kits(int side)
    {
        std::vector<int> present;
        for (int k = 0; k < 4; ++k)
            if (FileExists(TKit::KitPath(side, k))) present.push_back(k);
        return present;
    }
    static int TempKitFiles()
    {
        int n = 0;
        for (int side = 1; side <= 2; ++side) n += static_cast<int>(Kits(side).size());
        return n;
    }
    // A small picture of one colour, saved where a ready kit is looked for.
    static void WriteReadyKit(bool nation, int id, int kit, uint32_t argb)
    {
        const std::string path = teams::ReadyKitPath(nation, id, kit);
        CreateDir(ExtractDir(path), true);
        // The 8 x 8 size is a marker. A made kit is wider than 8 pixels, so the width alone tells
        // a copied picture from a made one.
        PixmapPtr pix = CreatePixmap(8, 8, PF_RGBA8888);
        ClearPixels(pix, argb);
        ASSERT_TRUE(SavePixmapPNG(pix, path, 5));
    }

    testsupport::TestCareer career_;
    TFixture fixture_;
    std::unique_ptr<TMatchEngine> engine_;
};

// ---- which side is which ---------------------------------------------------------------------

TEST_F(TeamsTest, LevelsGiveClubsOrNationsWithAFlagOrALogo)
{
    struct Case {
        int level;
        bool nation1, nation2;
    };
    // Level 0 is club against club and 1 nation against nation. At 2 only the home side is a
    // nation, at 3 only the away side.
    for (const Case c : {Case{0, false, false}, Case{1, true, true}, Case{2, true, false}, Case{3, false, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        std::vector<int> flags;
        // The hook records which sides ask for a flag and checks the picture's path. Only side 1's
        // flag is at the front. It refers to this pass's list, so every pass installs a new one
        // before its engine is built.
        TeamsHooks().createFlag = [&flags](TMatchEngine&, int side, const std::string& path, int front) {
            flags.push_back(side);
            EXPECT_NE(path.find("Media/Nations/NationIm_"), std::string::npos);
            EXPECT_EQ(front, side == 1 ? 1 : 0);
            return 0;
        };
        // Club and nation ids overlap: 1 is both England and the other club. The level decides
        // which table an id belongs to, which is why the checks below look at m_NationalTeam as
        // well as at the id.
        const int home = c.nation1 ? kEngland : PlayerClubId, away = c.nation2 ? kSpain : kOtherClub;
        TMatchEngine& e = Engine(1, c.level, home, away);
        e.SetUpSides();
        ASSERT_NE(e.Club1, nullptr);
        ASSERT_NE(e.Club2, nullptr);
        EXPECT_EQ(e.Club1->m_Id, home);
        EXPECT_EQ(e.Club2->m_Id, away);
        EXPECT_EQ(e.Club1->m_NationalTeam, c.nation1 ? 1 : 0);
        EXPECT_EQ(e.Club2->m_NationalTeam, c.nation2 ? 1 : 0);
        EXPECT_FALSE(e.Club1->l_Squad.Empty());
        EXPECT_FALSE(e.Club2->l_Squad.Empty());
        // A nation gets a flag and never a logo, a club a logo and never a
        // flag. A nation's shield is its flag's picture (a club of the same
        // id has another logo), a club's its 60 x 80 logo.
        std::vector<int> wantFlags;
        if (c.nation1) wantFlags.push_back(1);
        if (c.nation2) wantFlags.push_back(2);
        EXPECT_EQ(flags, wantFlags);
        for (const auto& [shield, nation, id] :
             {std::tuple{e.imgShield1, c.nation1, home}, std::tuple{e.imgShield2, c.nation2, away}}) {
            ASSERT_NE(shield, nullptr) << id;
            PixmapPtr want = nation ? LoadPixmapPNG(gAppLoc + "Media/Nations/NationIm_" + std::to_string(id) + ".png")
                                    : LoadPixmapPNG(TKit::ShieldPath(id));
            ASSERT_NE(want, nullptr) << id;
            // The shield is compared with its source picture by size only. That is enough to tell
            // the two kinds apart, since a flag is wider than high and a logo is upright.
            EXPECT_EQ(ImageWidth(shield), PixmapWidth(want)) << id;
            EXPECT_EQ(ImageHeight(shield), PixmapHeight(want)) << id;
            if (!nation) EXPECT_EQ(ImageWidth(shield), 60);
            else EXPECT_GT(PixmapWidth(want), PixmapHeight(want)) << "a flag, not a club's upright shield";
        }
        EXPECT_FALSE(Kits(1).empty());
        EXPECT_FALSE(Kits(2).empty());
    }
}

TEST_F(TeamsTest, TheComputerPicksAllButTheManagedOwnClubInARealMatch)
{
    struct Case {
        const char* what;
        int id, kind, quick, playerClass;
        bool picks;
    };
    const int own = PlayerClubId;
    // The user picks only when all four conditions hold: his own club, a real match, not a quick
    // match, and a class other than 0. Each row below the first two breaks one of them.
    for (const Case c : {Case{"own club, player-manager", own, 1, 0, 1, false},
                         Case{"own club, manager", own, 1, 0, 2, false},
                         Case{"other club", kOtherClub, 1, 0, 1, true},
                         Case{"training", own, 6, 0, 1, true},
                         Case{"challenge", own, 8, 0, 2, true},
                         Case{"quick match", own, 1, 1, 1, true},
                         Case{"pure player", own, 1, 0, 0, true}}) {
        PlayerClass = c.playerClass;
        EXPECT_EQ(teams::ComputerPicks(c.id, c.kind, c.quick), c.picks) << c.what;
    }
    // PlayerClass is a global, so it is put back for the tests that run after this one.
    PlayerClass = 0;
}

// ---- kits ---------------------------------------------------------------------------------------

TEST_F(TeamsTest, AReadyKitIsCopiedForSideOneAndForSideTwoOnlyInRealMatches)
{
    struct Case {
        int kind;
        bool side2Copied;
    };
    for (const Case c : {Case{1, true}, Case{6, false}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // The two clubs get different colours, so a picture copied to the wrong side would not
        // match its ready file.
        WriteReadyKit(false, PlayerClubId, 1, 0xFF102030u);
        WriteReadyKit(false, kOtherClub, 1, 0xFF405060u);
        TMatchEngine& e = Engine(c.kind, 0, PlayerClubId, kOtherClub);
        e.SetUpSides();
        const std::string ready1 = testsupport::readFile(teams::ReadyKitPath(false, PlayerClubId, 1));
        const std::string ready2 = testsupport::readFile(teams::ReadyKitPath(false, kOtherClub, 1));
        ASSERT_TRUE(FileExists(TKit::KitPath(1, 1)));
        ASSERT_TRUE(FileExists(TKit::KitPath(2, 1)));
        EXPECT_EQ(testsupport::readFile(TKit::KitPath(1, 1)), ready1);
        // This checks both directions: in a real match side 2's file must equal the ready one byte
        // for byte, and in training it must differ, although a ready kit lies there for it.
        EXPECT_EQ(testsupport::readFile(TKit::KitPath(2, 1)) == ready2, c.side2Copied);
        // The others are made: the full picture of a footballer.
        for (int side = 1; side <= 2; ++side) {
            PixmapPtr made = LoadPixmap(TKit::KitPath(side, 0));
            ASSERT_NE(made, nullptr);
            EXPECT_GT(PixmapWidth(made), 8);
        }
        // Freeing the engine deletes the temporary pictures of both sides, so the next kind starts
        // without files left over from this one.
        e.FreeEngine();
        EXPECT_EQ(TempKitFiles(), 0);
    }
}

TEST_F(TeamsTest, AnAwayKitLikeTheHomeKitIsNotMadeAndAThirdLikeEitherNeither)
{
    // The away and third kits become exact copies of the home kit. This has to be in the database
    // before SetUpSides loads the club.
    ASSERT_EQ(db.Execute("UPDATE club SET awaykittype=homekittype, awaykitshirtcol1=homekitshirtcol1, "
                         "awaykitshirtcol2=homekitshirtcol2, awaykitshortscol=homekitshortscol, "
                         "awaykitsockscol=homekitsockscol, thirdkittype=homekittype, "
                         "thirdkitshirtcol1=homekitshirtcol1, thirdkitshirtcol2=homekitshirtcol2, "
                         "thirdkitshortscol=homekitshortscol, thirdkitsockscol=homekitsockscol WHERE id=?",
                         kOtherClub),
              0);
    TMatchEngine& e = Engine(1, 0, PlayerClubId, kOtherClub);
    e.SetUpSides();
    // Kits 1 and 2 look like kit 0 and get no picture; kit 3 is still made. The club's kit data
    // keeps the equal away kit, as the last check shows, so a missing file does not mean missing
    // data.
    EXPECT_EQ(Kits(2), (std::vector<int>{0, 3}));
    ASSERT_NE(e.Club2, nullptr);
    ASSERT_TRUE(e.Club2->m_Kit[1].Equals(e.Club2->m_Kit[0]));
}

TEST_F(TeamsTest, InAChallengeSideTwosKitsNeverLookLikeSideOnesHomeKit)
{
    // Side 2's ready kits are ignored: it plays in made kits.
    for (int k = 0; k < 4; ++k) WriteReadyKit(false, kOtherClub, k, 0xFF000000u);
    TMatchEngine& e = Engine(8, 0, PlayerClubId, kOtherClub, 0, 0, 3);
    e.SetUpSides();
    ASSERT_NE(e.Club1, nullptr);
    ASSERT_NE(e.Club2, nullptr);
    const TKit home1 = e.Club1->m_Kit[0];
    for (int k = 0; k < 4; ++k) {
        const TKit& kit = e.Club2->m_Kit[size_t(k)];
        SCOPED_TRACE("kit " + std::to_string(k));
        // A challenge kit is plain: style 0 with one colour for the whole shirt. That colour must
        // differ from both shirt colours of side 1's home kit, since a match with only one of them
        // would still confuse the sides.
        EXPECT_EQ(kit.m_Style, 0);
        EXPECT_EQ(kit.m_ShirtCol1, kit.m_ShirtCol2);
        EXPECT_NE(kit.m_ShirtCol1, home1.m_ShirtCol1);
        EXPECT_NE(kit.m_ShirtCol1, home1.m_ShirtCol2);
    }
    EXPECT_NE(testsupport::readFile(TKit::KitPath(2, 0)),
              testsupport::readFile(teams::ReadyKitPath(false, kOtherClub, 0)));
}

TEST_F(TeamsTest, BadKitFilesAndAMissingTempFolderStillGiveKits)
{
    // A zero-byte ready kit, and no Images/Temp at all.
    const std::string ready = teams::ReadyKitPath(false, PlayerClubId, 0);
    CreateDir(ExtractDir(ready), true);
    // An empty file exists but cannot be read as a picture, so a check for existence alone would
    // accept it. The set-up has to notice this, log it once and make the kit instead.
    testsupport::writeFile(ready, "");
    // With the folder gone, the set-up must create it again before it can write any kit.
    fs::remove_all(gSaveLoc + "Images/Temp");
    TLogCapture log;
    TMatchEngine& e = Engine(1, 0, PlayerClubId, kOtherClub);
    e.SetUpSides();
    PixmapPtr made = LoadPixmap(TKit::KitPath(1, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_GT(PixmapWidth(made), 8);
    EXPECT_EQ(log.Count("Kit picture unreadable"), 1);
}

TEST_F(TeamsTest, AMissingSideIsLoggedAndItsKitsStillGoAtTheFree)
{
    TLogCapture log;
    // No club has the id 9999, so side 2 stays null. The set-up must go on without it: side 1
    // still gets its kits, and the free below still removes them.
    TMatchEngine& e = Engine(1, 0, PlayerClubId, 9999);
    e.SetUpSides();
    EXPECT_EQ(e.Club2, nullptr);
    EXPECT_EQ(log.Count("SetUpClub: no club 9999"), 1);
    EXPECT_FALSE(Kits(1).empty());
    engine_.reset(); // the destructor frees what was not freed
    EXPECT_EQ(TempKitFiles(), 0);
}

TEST_F(TeamsTest, ReadyOrMadeKitsLeaveTheGamesNumbersAlone)
{
    // A first set-up generates what the world needs; the two after it only differ in the kits.
    Engine(1, 0, PlayerClubId, kOtherClub).SetUpSides();
    // Returns the next random number after a seeded set-up. It acts as a fingerprint of how far
    // the sequence has moved: one draw more or less during the set-up would shift it.
    auto run = [this] {
        SeedRnd(99);
        Engine(1, 0, PlayerClubId, kOtherClub).SetUpSides();
        return Rand(1, 1000000000);
    };
    const int made = run();
    // Now all eight kits have a ready file, so the second run copies where the first one made. If
    // making a kit drew from the game's random numbers, the two results would differ.
    for (int side = 1; side <= 2; ++side)
        for (int k = 0; k < 4; ++k) WriteReadyKit(false, side == 1 ? PlayerClubId : kOtherClub, k, 0xFF808080u);
    const int copied = run();
    EXPECT_EQ(made, copied);
}

// ---- line-ups -----------------------------------------------------------------------------------

class TeamsLineUpTest : public TeamsTest {
protected:
    // The selection numbers of a side's persons with a footballer.
    static std::set<int> OnThePitch(const TClub& club)
    {
        std::set<int> out;
        for (const auto& p : club.l_Squad)
            if (p->m_Player) out.insert(p->m_SelectionNo);
        return out;
    }
    // False both when the user is not in the squad and when he is in it without a footballer.
    static bool UserOnThePitch(const TClub& club)
    {
        const TClub::PersonPtr user = club.SelectPersonFromSquadById(PlayerId);
        return user && user->m_Player;
    }
    static void ExpectNoFootballerAt99(const TClub& club)
    {
        for (const auto& p : club.l_Squad)
            if (p->m_SelectionNo == 99) EXPECT_EQ(p->m_Player, nullptr) << p->m_LastName;
    }
    // The squads come last, once pitch and sides exist. A failed ASSERT here leaves only this
    // function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop before they use a null
    // club.
    void Load(TMatchEngine& e)
    {
        e.SetUpPitch();
        e.SetUpSides();
        ASSERT_NE(e.Club1, nullptr);
        ASSERT_NE(e.Club2, nullptr);
        e.LoadSquads();
    }
};

TEST_F(TeamsLineUpTest, TrainingMatchesLeaveTheirSidesOfSixOrThree)
{
    const std::set<int> six{0, 2, 3, 5, 7, 9}, eleven{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        int kind;
        bool keeper;
        std::set<int> side1, side2;
    };
    // The user takes the place of his position: the goalkeeper's, or a midfielder's.
    for (const Case c : {Case{6, false, six, six}, Case{6, true, {0, 2, 3}, six}, Case{7, false, eleven, eleven},
                         Case{7, true, {0, 2, 3}, eleven}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.keeper ? " keeper" : ""));
        // The position is changed in the database before the engine loads the squads: 1 makes the
        // user the goalkeeper, 5 a midfielder.
        ASSERT_EQ(db.Execute("UPDATE person SET position=? WHERE id=?", c.keeper ? 1 : 5, PlayerId), 0);
        TMatchEngine& e = Engine(c.kind, 0, PlayerClubId, kOtherClub);
        ASSERT_NO_FATAL_FAILURE(Load(e));
        EXPECT_EQ(OnThePitch(*e.Club1), c.side1);
        EXPECT_EQ(OnThePitch(*e.Club2), c.side2);
        EXPECT_TRUE(UserOnThePitch(*e.Club1));
        // As goalkeeper he must have taken number 0, or the three who remain would not include him
        // in goal.
        if (c.keeper) EXPECT_EQ(e.Club1->SelectPersonFromSquadById(PlayerId)->m_SelectionNo, 0);
        ExpectNoFootballerAt99(*e.Club1);
        ExpectNoFootballerAt99(*e.Club2);
        e.FreeEngine();
    }
}

TEST_F(TeamsLineUpTest, ChallengesLeaveTheUserAloneOrAgainstAFew)
{
    ASSERT_EQ(db.Execute("UPDATE person SET position=5 WHERE id=?", PlayerId), 0);
    struct Case {
        int type;
        std::set<int> side2;
    };
    // Challenge 4 leaves five opponents, numbers 0 to 4. In 2, 7 and 12 side 2 is empty and the
    // user is alone on the pitch.
    for (const Case c : {Case{4, {0, 1, 2, 3, 4}}, Case{2, {}}, Case{7, {}}, Case{12, {}}}) {
        SCOPED_TRACE("challenge " + std::to_string(c.type));
        TMatchEngine& e = Engine(8, 0, PlayerClubId, kOtherClub, 0, 0, c.type);
        ASSERT_NO_FATAL_FAILURE(Load(e));
        EXPECT_EQ(OnThePitch(*e.Club1).size(), 1u);
        EXPECT_TRUE(UserOnThePitch(*e.Club1));
        EXPECT_EQ(OnThePitch(*e.Club2), c.side2);
        ExpectNoFootballerAt99(*e.Club1);
        ExpectNoFootballerAt99(*e.Club2);
        // The countdown follows his ability in the challenge's skill.
        ASSERT_NE(e.localPlayer, nullptr);
        // The expected value comes from the same two functions the rules tests check with fixed
        // numbers. Here it only matters that the engine feeds them the steered footballer's person
        // and this challenge's type.
        EXPECT_EQ(e.challenge_time,
                  teams::ChallengeTime(c.type, teams::ChallengeAbility(c.type, *e.localPlayer->m_Person)));
        e.FreeEngine();
    }
}

TEST(TeamsRules, TheChallengeTimeFallsWithAbilityAndIsHalvedForTackling)
{
    struct Case {
        float ability;
        int time, tackling;
    };
    // The time falls by 10 for each started band of ten: 110 less 10 times the ability divided by
    // 10 and rounded up. So 65 and 70 both give 110 - 70 = 40, 70.5 already gives 30, and 11 gives
    // 90. Types 7 and 8 get half.
    for (const Case c : {Case{65, 40, 20}, Case{5, 100, 50}, Case{70, 40, 20}, Case{70.5f, 30, 15}, Case{10, 100, 50},
                         Case{11, 90, 45}}) {
        EXPECT_EQ(teams::ChallengeTime(3, c.ability), c.time) << c.ability;
        for (int type : {7, 8}) EXPECT_EQ(teams::ChallengeTime(type, c.ability), c.tackling) << c.ability;
    }
    TPerson p;
    // Each ability has its own value, 1 to 6, so the result names the one that was used. The types
    // go in pairs: 7 and 8 both give (type + 1) / 2 = 4, tackling. Type 13 belongs to no pair and
    // gives 0.
    p.m_AbSetPieceF = 1, p.m_AbShootingF = 2, p.m_AbHeadingF = 3, p.m_AbTacklingF = 4, p.m_AbPassingF = 5,
    p.m_AbDribblingF = 6;
    for (int type = 1; type <= 12; ++type) EXPECT_EQ(teams::ChallengeAbility(type, p), (type + 1) / 2) << type;
    EXPECT_EQ(teams::ChallengeAbility(13, p), 0);
}

TEST(TeamsRules, SideTwoTriesItsOtherColoursUntilNoneClashesEndingWithBlack)
{
    using Kits = std::array<std::array<int, 2>, 3>;
    struct Case {
        const char* what;
        int colour1, colour2;
        Kits kits;
        int want;
    };
    // The first row keeps side 2's own colour, since 3 does not clash with 0. In the third row
    // white clashes, and the home kit's second colour 3 is free. With every kit white the search
    // ends at black, 9; if side 1 is black itself, white is the way out.
    for (const Case c : {Case{"no clash", 0, 3, {{{3, 3}, {3, 3}, {3, 3}}}, 3},
                         Case{"all white against white", 0, 0, {{{0, 0}, {0, 0}, {0, 0}}}, 9},
                         Case{"home second colour first", 0, 0, {{{0, 3}, {4, 4}, {6, 6}}}, 3},
                         // 5 clashes with 5 and with white (0): away's first colour 0 clashes too, third's 7 not.
                         Case{"third kit's first colour", 5, 5, {{{5, 5}, {0, 1}, {7, 1}}}, 7},
                         Case{"white when black would be next", 9, 9, {{{9, 9}, {9, 9}, {9, 9}}}, 0}}) {
        EXPECT_EQ(teams::RadarColour2(c.colour1, c.colour2, c.kits), c.want) << c.what;
    }
}

TEST(TeamsRules, WhoSitsOutOfTrainingAndChallenges)
{
    // Collects the starting numbers that stay in when none of them is the user. That is why side 1
    // comes out empty in a challenge: its only footballer is the one this leaves out.
    auto playing = [](int kind, int type, int side, bool keeper) {
        std::set<int> in;
        for (int n = 0; n <= 10; ++n)
            if (!teams::SitsOut(kind, type, side, keeper, n, false)) in.insert(n);
        return in;
    };
    EXPECT_EQ(playing(6, 0, 1, false), (std::set<int>{0, 2, 3, 5, 7, 9}));
    EXPECT_EQ(playing(6, 0, 1, true), (std::set<int>{0, 2, 3}));
    EXPECT_EQ(playing(7, 0, 1, true), (std::set<int>{0, 2, 3}));
    EXPECT_EQ(playing(7, 0, 1, false).size(), 11u);
    EXPECT_EQ(playing(8, 1, 2, false).size(), 11u);
    EXPECT_EQ(playing(8, 3, 2, false), (std::set<int>{0}));
    EXPECT_EQ(playing(8, 6, 1, false), (std::set<int>{}));
    EXPECT_EQ(playing(8, 6, 2, false), (std::set<int>{0, 1, 2, 3, 4}));
    for (int type : {2, 7, 9, 12}) EXPECT_EQ(playing(8, type, 2, false), (std::set<int>{})) << type;
    // The user stays in whatever his number is, even 14, outside the starting eleven. The same
    // number without the user flag sits out.
    for (int type = 1; type <= 12; ++type) EXPECT_FALSE(teams::SitsOut(8, type, 1, false, 14, true)) << type;
    // Substitutes sit out with the rest when everybody but the user does.
    EXPECT_TRUE(teams::SitsOut(8, 2, 1, false, 14, false));
}

// ---- the live squads ------------------------------------------------------------------------------

class TeamsLiveTest : public TeamsLineUpTest {
protected:
    // The user in the starting eleven of his side.
    static void SelectUser(TClub& club)
    {
        const TClub::PersonPtr user = club.SelectPersonFromSquadById(PlayerId);
        ASSERT_NE(user, nullptr);
        // Numbers 0 to 10 are the starting eleven, so he already plays and nothing needs to
        // change.
        if (user->m_SelectionNo <= 10) return;
        // The holder of 9 takes the user's old number before the user becomes 9. This keeps the
        // numbers unique; the other way round, the search for 9 could find the user himself.
        if (const TClub::PersonPtr nine = club.SelectPersonFromSquadBySelectionNo(9)) nine->m_SelectionNo = user->m_SelectionNo;
        user->m_SelectionNo = 9;
    }
    static int Count(int type)
    {
        int n = 0;
        for (TGameObject* o : TGameObject::List()) n += o->obType == type;
        return n;
    }
};

TEST_F(TeamsLiveTest, ALiveMatchPutsBallAndTwentyTwoOnThePitchWithTheUserSteered)
{
    TMatchEngine& e = Engine(1, 0, PlayerClubId, kOtherClub);
    e.SetUpSides();
    ASSERT_NE(e.Club1, nullptr);
    // The choice has to fall between SetUpSides, which loads the squad, and LoadSquads, which
    // turns selection numbers into footballers.
    ASSERT_NO_FATAL_FAILURE(SelectUser(*e.Club1));
    e.SetUpPitch();
    e.LoadSquads();
    EXPECT_EQ(Count(TGameObject::kBall), 1);
    EXPECT_EQ(Count(TGameObject::kPlayer), 22);
    // The first kick-off is set up: side 1 kicks off.
    EXPECT_EQ(e.m_PlayStatus, 7);
    EXPECT_EQ(e.m_iAttackingTeam, 1);
    ASSERT_NE(TBall::SelectActiveBall(), nullptr);
    EXPECT_NE(TBall::SelectActiveBall()->m_iSetPieceTaker, 0);
    ASSERT_NE(e.localPlayer, nullptr);
    EXPECT_EQ(e.localPlayer->m_Person->m_Id, PlayerId);
    EXPECT_EQ(e.localPlayer->m_controller, TPlayer::kHuman);
    EXPECT_EQ(e.localPlayer->m_team, 1);
    EXPECT_EQ(e.astar_tsx, 27);
    EXPECT_EQ(e.astar_tsy, 20);
    // The path finder works on the engine's grid, diagonals on, no random costs.
    EXPECT_EQ(e.pathfinder.Diagonals, 1);
    EXPECT_EQ(e.pathfinder.Randomity, 0.0f);
    // Before kick-off everyone heads for the tunnel of the first half.
    for (TGameObject* o : TGameObject::List())
        if (o->obType == TGameObject::kPlayer) {
            auto* p = static_cast<TPlayer*>(o);
            float x = 0, z = 0;
            // Fills x and z with the footballer's place in the tunnel; the 1 stands for the first
            // half. His target must be that place, not his position for the kick-off.
            p->GetTunnelPosition(x, z, 1);
            EXPECT_FLOAT_EQ(p->m_desX, x);
            EXPECT_FLOAT_EQ(p->m_desZ, z);
        }
    ASSERT_NE(e.matchreport, nullptr);
    // The engine object itself lives on after this, so the test can see that the free also took
    // the game objects, the clubs and the kit files.
    e.FreeEngine();
    EXPECT_EQ(TGameObject::Count(), 0);
    EXPECT_EQ(e.Club1, nullptr);
    EXPECT_EQ(TempKitFiles(), 0);
}

TEST_F(TeamsLiveTest, TeamModeWithNoneOfTheUsersSideOnThePitchSteersNobody)
{
    TMatchEngine& e = Engine(1, 0, PlayerClubId, kOtherClub, 1);
    e.SetUpSides();
    ASSERT_NE(e.Club1, nullptr);
    // With 99 nobody on side 1 gets a footballer, so only the other side's eleven stand on the
    // pitch. Team mode then finds no one to steer: localPlayer stays null, and this is logged once
    // instead of stopping the match.
    for (const auto& p : e.Club1->l_Squad) p->m_SelectionNo = 99;
    TLogCapture log;
    e.SetUpPitch();
    e.LoadSquads();
    EXPECT_EQ(e.localPlayer, nullptr);
    EXPECT_EQ(Count(TGameObject::kPlayer), 11);
    EXPECT_EQ(log.Count("SetUpLocalPlayer: no footballer of the user's side"), 1);
}

TEST_F(TeamsLiveTest, TeamModeGivesTheUserTheFirstFootballerOfHisSide)
{
    // The user is not playing: one of his team-mates is steered instead.
    TMatchEngine& e = Engine(1, 0, PlayerClubId, kOtherClub, 1);
    e.SetUpSides();
    ASSERT_NE(e.Club1, nullptr);
    // A user outside the squad is fine too, so he is only taken off if he is there.
    if (const TClub::PersonPtr user = e.Club1->SelectPersonFromSquadById(PlayerId)) user->m_SelectionNo = 99;
    e.SetUpPitch();
    e.LoadSquads();
    ASSERT_NE(e.localPlayer, nullptr);
    EXPECT_EQ(e.localPlayer->m_team, 1);
    EXPECT_EQ(e.localPlayer->m_controller, TPlayer::kHuman);
    EXPECT_EQ(e.localPlayer->m_Person->m_Club, PlayerClubId);
}

TEST_F(TeamsLiveTest, AReplaysFootballersTakeTheirSideFromTheirPersons)
{
    // Level 3: the home side a club, the away side a nation.
    TMatchEngine& e = Engine(1, 3, PlayerClubId, kSpain);
    e.SetUpSides();
    ASSERT_NE(e.Club2, nullptr);
    // The file's footballers, one frame each: only their looks and sides.
    TReplay replay;
    int id = 900;
    // The home side is matched by club and the away side by nationality. The first has club 5 and
    // goes to side 1; the second has nationality 2, Spain, and goes to side 2. The third fits
    // neither and gets side 0.
    for (auto [club, nationality] : {std::pair{5, 1}, std::pair{7, 2}, std::pair{1, 1}}) {
        TReplayFrameData f;
        f.obType = TGameObject::kPlayer, f.obId = ++id, f.clubid = club, f.nationid = nationality;
        replay.objects.push_back({f.obType, f.obId, {f}});
    }
    // Both the file and the replaying flag are set before LoadSquads, which then builds the
    // footballers from the file and leaves out the match report.
    e.replayfile = &replay;
    e.replaying = true;
    e.LoadSquads();
    std::vector<int> sides;
    for (TGameObject* o : TGameObject::List())
        if (auto* p = dynamic_cast<TPlayer*>(o)) sides.push_back(p->m_team);
    EXPECT_EQ(sides, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(e.matchreport, nullptr);
    // The replay is a local variable, while the engine lives until TearDown. The objects are freed
    // and the pointer is cleared here, so nothing refers to the replay once it is gone.
    TGameObject::FreeObjectsAll();
    e.replayfile = nullptr;
}

} // namespace
