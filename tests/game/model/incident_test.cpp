/*
 * Follows an incident from its XML definition to the changes a choice makes in the career. Parsing
 * sorts definitions into two static lists; choosing one weighs its requirements, the player's
 * situation and the days since it was last shown; making a choice then draws an outcome, applies
 * its effects to the tables and updates the screen. The lists, the current incident and the
 * registered screen and career are shared by the whole program, so the fixture sets them up and
 * clears them around each test. Requirement rules are tested without a database, on a subject
 * filled in by hand.
 */
#include "game/model/incident.h"

#include "app/datetime.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/volumes.h"
#include "game/model/contract_offer.h"
#include "game/model/sponsor.h"
#include "game/model/text_placeholders.h"
#include "report_fakes.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

// Records what the incident code shows. Choice numbers start at 1 and index the arrays directly,
// so slot 0 stays unused and numbers up to 4 fit.
class FakeIncidentScreen : public IIncidentScreen {
public:
    std::string description;
    std::string choices[5];
    bool shown[5] = {};
    bool play = false;
    int refreshes = 0;
    void SetDescription(const std::string& t) override { description = t; }
    void SetChoice(int n, const std::string& t) override { choices[n] = t; }
    void ShowChoice(int n, bool v) override { shown[n] = v; }
    void ShowPlayButton(bool v) override { play = v; }
    void Refresh() override { ++refreshes; }
};

class FakeIncidentCareer : public IIncidentCareer {
public:
    std::vector<std::pair<int, int>> relationships;
    std::vector<std::string> newspapers;
    float rank = 0;
    void UpdateRelationship(int row, int amount) override { relationships.push_back({row, amount}); }
    void NewsPaper(const std::string& text) override { newspapers.push_back(text); }
    float GlobalRank() override { return rank; }
};

// Each oddity here has a check: an element to skip, a bound and an effect that are not numbers,
// two texts in one incident, a line break inside a text, a choice without outcomes and an incident
// without a type. Three incidents result, two for the ordinary list and one for newgirllist.
const char* const kSample = R"(<?xml version="1.0" encoding="UTF-8"?>
<incidents>
  <note>ignored</note>
  <incident type="money">
    <requirement type="cash" greaterthan="100" lessthan="x">needs money</requirement>
    <requirement type="boss" greaterthanorequals="20" equals="30"/>
    <incident_text>first</incident_text>
    <incident_text>A   text
        over two lines for $clubname</incident_text>
    <choice>
      <choice_text>Pay</choice_text>
      <outcome><outcome_text>Paid</outcome_text><effect type="cash">-50</effect><effect type="fans">abc</effect></outcome>
      <outcome><outcome_text>Other</outcome_text></outcome>
    </choice>
    <choice><choice_text>Leave</choice_text></choice>
  </incident>
  <incident type="newgirlfriend"><incident_text>Hello $girlname</incident_text></incident>
  <incident><incident_text>No type</incident_text></incident>
</incidents>
)";

class IncidentTest : public ReportTest {
protected:
    void SetUp() override
    {
        // The base comes first because SetUpIncidentDatabase needs the open database. The seed
        // makes the drawn outcomes repeatable.
        ReportTest::SetUp();
        SetIncidentScreen(&screen);
        SetIncidentCareer(&career);
        SeedRnd(11);
        TIncident::list.clear();
        TIncident::newgirllist.clear();
        TIncident::SetUpIncidentDatabase();
    }
    void TearDown() override
    {
        // The fakes are members of this fixture and die with it, so the global pointers to them
        // are cleared first. The base goes last, after the incident state is gone.
        SetIncidentScreen(nullptr);
        SetIncidentCareer(nullptr);
        TIncident::list.clear();
        TIncident::newgirllist.clear();
        gCurrentIncident.reset();
        ReportTest::TearDown();
    }
    std::string writeXml(const std::string& name, const std::string& text)
    {
        testsupport::writeFile(dir.path() / name, text);
        return (dir.path() / name).string();
    }
    // The career tables incidents read and write, for player 10.
    void makeCareerTables()
    {
        for (int row = 1; row <= 11; ++row)
            db.Execute("INSERT OR REPLACE INTO relations (id, relationship) VALUES (?, 50)", row);
        TSponsor::SetUpSponsorDatabase();
        // The values lie close enough to their limits for the effects in the tests to cross them,
        // such as alcohol at 95 and an injury of 2 days.
        world->exec("UPDATE personhealth SET energy = 50, freetime = 40, confidence = 50, gambling = 0, "
                    "alcohol = 95, drugs = 0, injurylength = 2 WHERE id = 10");
    }
    // Returns the first column of the first row, or -1 when there is no row, so a missing row does
    // not pass for a stored 0.
    int value(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Next() ? st.Int(0) : -1;
    }
    testsupport::TempDir dir;
    FakeIncidentScreen screen;
    FakeIncidentCareer career;
};

// Builds an incident without requirements, so nothing but rest days and the player's relationship
// can hold it back. Its one choice has one outcome without effects; tests that need effects put
// them in afterwards.
TIncident::Ptr simpleIncident(int id, const std::string& type = "test")
{
    auto inc = std::make_shared<TIncident>();
    inc->m_Id = id;
    inc->m_Type = type;
    inc->m_Description = "Incident " + std::to_string(id);
    TIncidentChoice c{"Go", {}};
    c.m_OutComeList.push_back({0, "Went", {}});
    inc->m_ChoiceList.push_back(c);
    return inc;
}

} // namespace

TEST_F(IncidentTest, SampleFileParses)
{
    // The second argument is the first id to give out and the result is the number of incidents
    // read. Ids run on in file order across both lists: 5 for the money incident, 6 for the
    // girlfriend one and 7 for the one without a type.
    EXPECT_EQ(TIncident::ParseIncidentsFile(writeXml("sample.xml", kSample), 5), 3);
    ASSERT_EQ(TIncident::list.size(), 2u);
    ASSERT_EQ(TIncident::newgirllist.size(), 1u);
    const TIncident& a = *TIncident::list[0];
    EXPECT_EQ(a.m_Id, 5);
    EXPECT_EQ(a.m_Type, "money");
    EXPECT_EQ(a.m_Description, "A text over two lines for $clubname"); // the later text wins
    ASSERT_EQ(a.m_RequirementList.size(), 2u);
    const TIncidentRequirement& r0 = a.m_RequirementList[0];
    EXPECT_EQ(r0.m_Type, "cash");
    EXPECT_EQ(r0.m_Content, "needs money");
    EXPECT_EQ(r0.m_GreaterThan, 100);
    EXPECT_EQ(r0.m_LessThan, 0); // not a number
    EXPECT_EQ(a.m_RequirementList[1].m_GreaterThanOrEquals, 20);
    EXPECT_EQ(a.m_RequirementList[1].m_Equals, 30);
    ASSERT_EQ(a.m_ChoiceList.size(), 2u);
    EXPECT_EQ(a.m_ChoiceList[0].m_Description, "Pay");
    ASSERT_EQ(a.m_ChoiceList[0].m_OutComeList.size(), 2u);
    const TIncidentOutcome& o = a.m_ChoiceList[0].m_OutComeList[0];
    EXPECT_EQ(o.m_OutCome, "Paid");
    EXPECT_GE(o.m_RandNo, 1);
    EXPECT_LE(o.m_RandNo, 1000);
    ASSERT_EQ(o.m_EffectList.size(), 2u);
    EXPECT_EQ(o.m_EffectList[0].m_Type, "cash");
    EXPECT_EQ(o.m_EffectList[0].m_Effect, -50);
    EXPECT_EQ(o.m_EffectList[1].m_Effect, 0);
    EXPECT_TRUE(a.m_ChoiceList[1].m_OutComeList.empty());
    EXPECT_EQ(TIncident::newgirllist[0]->m_Id, 6);
    EXPECT_EQ(TIncident::list[1]->m_Id, 7);
    EXPECT_EQ(TIncident::list[1]->m_Type, "");

    // A broken file adds nothing.
    EXPECT_EQ(TIncident::ParseIncidentsFile(writeXml("broken.xml", "<incidents><incident>"), 1), -1);
    EXPECT_EQ(TIncident::list.size(), 2u);
}

TEST(IncidentRequirement, TruthTable)
{
    TIncidentSubject s;
    s.cash = 500;
    // Relationship values are cut to whole numbers, so 0.5 counts as 0 and the "girlfriend"
    // requirement fails even without a bound.
    s.relationship[7] = 0.5; // girlfriend below 1
    s.relationship[4] = 10;
    s.owned[9] = 1;
    s.leagueRank = 3;
    s.leagueRows = 20;
    s.averageRatingClub = 7.5;
    s.leagueStarted = 4;
    struct Case {
        const char* keyword;
        int gt, gte, lt, eq;
        bool passes;
    };
    // A bound of 0 means that it is not set, so "none owned" has to be written as "lessthan 1".
    // Both lower bounds include their own value: 500 in cash passes 500 and fails 501. The upper
    // bound excludes it. League position is scaled to a table of ten, which puts rank 3 of 20 at
    // 1.5, below 2. An unknown keyword passes "lessthan 1", as a value of 0 would.
    const Case cases[] = {
        {"cash", 0, 0, 0, 0, true},       // no bound: never fails on its value
        {"cash", 500, 0, 0, 0, true},     // "greaterthan" is an at-least bound
        {"cash", 501, 0, 0, 0, false},
        {"cash", 0, 500, 0, 0, true},
        {"cash", 0, 0, 500, 0, false},    // equal to "lessthan" fails
        {"cash", 0, 0, 501, 0, true},
        {"cash", 0, 0, 0, 500, true},
        {"cash", 0, 0, 0, 499, false},
        {"cash", 100, 0, 1000, 0, true},
        {"girlfriend", 0, 0, 0, 0, false}, // no girlfriend at all
        {"sponsors", 0, 0, 0, 0, true},
        {"vehicle", 1, 0, 0, 0, true},
        {"jet", 0, 0, 1, 0, true},         // "lessthan 1": not owned
        {"leagueposition", 0, 0, 2, 0, true}, // 10 x 3 / 20 = 1.5
        {"averagematchrating", 7, 0, 0, 0, false}, // fewer than five starts
        {"no_such_keyword", 0, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        TIncidentRequirement r;
        r.m_Type = c.keyword;
        r.m_GreaterThan = c.gt;
        r.m_GreaterThanOrEquals = c.gte;
        r.m_LessThan = c.lt;
        r.m_Equals = c.eq;
        EXPECT_EQ(RequirementPasses(r, s), c.passes) << c.keyword << " " << c.gt << c.gte << c.lt << c.eq;
    }
}

TEST(IncidentRequirement, ValuesOfTheSubject)
{
    TIncidentSubject s;
    s.gameYear = 2008;
    s.startYear = 2008;
    s.contractEndYear = 2010;
    s.contractEndMonth = 5;
    s.gameMonth = 9;
    s.alcohol = 41.9;
    s.league["sub"] = 6;
    s.sponsorAmount[11] = 7000;
    s.owned[22] = 1;
    EXPECT_EQ(RequirementValue("contract_monthsleft", s), 99); // the career's first year
    // Away from the first year the months are counted to the contract's end: one year is 12, and
    // from month 9 to month 5 takes off 4, leaving 8.
    s.gameYear = 2009;
    EXPECT_EQ(RequirementValue("contract_monthsleft", s), 8);
    EXPECT_EQ(RequirementValue("alcohol", s), 41);
    EXPECT_EQ(RequirementValue("substitutions", s), 6);
    EXPECT_EQ(RequirementValue("sponsortype11", s), 7000);
    EXPECT_EQ(RequirementValue("jet", s), 1);
    EXPECT_EQ(RequirementValue("vehicle", s), 0);
    EXPECT_EQ(ShopItemForKeyword("hangglider"), 5);
    EXPECT_EQ(ShopItemForKeyword("jetski"), 7);
    // Sponsor types run up to 11, so 12 gives 0, the answer for no match. The "_length" form is
    // recognised when the flag is passed and otherwise also gives 0.
    EXPECT_EQ(SponsorTypeForKeyword("sponsortype3"), 3);
    EXPECT_EQ(SponsorTypeForKeyword("sponsortype3_length", true), 3);
    EXPECT_EQ(SponsorTypeForKeyword("sponsortype3_length"), 0);
    EXPECT_EQ(SponsorTypeForKeyword("sponsortype12"), 0);
}

TEST_F(IncidentTest, NinetyDayRestAndTenDayGap)
{
    makeCareerTables();
    const int today = IncidentToday();
    EXPECT_FALSE(TIncident::RestedLongEnough(today - 90, today));
    EXPECT_TRUE(TIncident::RestedLongEnough(today - 91, today));

    TIncident::list.push_back(simpleIncident(1));
    TIncidentSubject s;
    // With a relationship of 50 the newgirllist is left out, so the rest period alone decides
    // between null and Incident 1.
    s.relationship[7] = 50; // has a girlfriend: ordinary incidents only
    TIncident::RecordShown(1, today - 90);
    EXPECT_EQ(TIncident::ChooseIncident(s, today), nullptr);
    TIncident::RecordShown(1, today - 91);
    auto chosen = TIncident::ChooseIncident(s, today);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(TIncident::LastOccurred(1), today); // recorded when shown
    EXPECT_EQ(screen.description, "Incident 1");
    EXPECT_TRUE(screen.shown[1]);
    EXPECT_FALSE(screen.shown[2]);

    // The day check: nothing within nine days of the latest incident.
    TIncident::list.push_back(simpleIncident(2));
    // The history is emptied because Incident 1 was just recorded for today. Incident 7 is in
    // neither list, which shows that the gap counts from the latest record of any incident: 9 days
    // ago blocks, 10 days ago does not.
    db.Query("DELETE FROM incidents");
    TIncident::RecordShown(7, today - 9);
    EXPECT_EQ(TIncident::CheckForIncident(), 0);
    TIncident::RecordShown(7, today - 10);
    EXPECT_EQ(TIncident::CheckForIncident(), 1);
    ASSERT_NE(gCurrentIncident, nullptr);
    // No club, no incident.
    PlayerClubId = 0;
    // Without this the record from the successful check above would block a new incident by
    // itself, and the club test would prove nothing.
    db.Query("DELETE FROM incidents");
    EXPECT_EQ(TIncident::CheckForIncident(), 0);
}

TEST_F(IncidentTest, NewGirlfriendIncidentsComeWithoutRestButOnlyWhenSingle)
{
    auto girl = simpleIncident(3, "newgirlfriend");
    TIncident::newgirllist.push_back(girl);
    const int today = IncidentToday();
    TIncident::RecordShown(3, today);
    TIncidentSubject single;
    int shown = 0;
    // The incident was recorded for today, so each hit shows that the rest period does not apply
    // to this list. At one in five, 50 tries without a hit, or with nothing but hits, are very
    // unlikely.
    for (int i = 0; i < 50; ++i)
        if (TIncident::ChooseIncident(single, today)) ++shown;
    EXPECT_GT(shown, 0);  // one check in five on average
    EXPECT_LT(shown, 50);
    TIncidentSubject taken;
    taken.relationship[7] = 10;
    // The ordinary list is empty, so a player who has a girlfriend is left with nothing to choose
    // from.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(TIncident::ChooseIncident(taken, today), nullptr);
}

TEST_F(IncidentTest, SecondCareerLoadAddsNoDuplicatesAndIdsDoNotCollide)
{
    testsupport::FolderSwap folders;
    folders.App(dir.str());
    SetCurrentLocale("en");
    testsupport::writeFile(dir.path() / "Languages/en/Incidents/a.xml", kSample);
    testsupport::writeFile(dir.path() / "Languages/en/Incidents/b.xml", kSample);
    testsupport::writeFile(dir.path() / "Languages/en/Incidents/c.XML", kSample); // not "xml"
    testsupport::writeFile(dir.path() / "Languages/en/Incidents/d.xml", "not xml");
    // Two readable files with three incidents each give four ordinary and two girlfriend
    // incidents. The second call must leave that unchanged, and six different ids over six entries
    // show that numbering continues from file to file.
    TIncident::SetUpIncidents();
    TIncident::SetUpIncidents();
    // Restored before the first ASSERT, since a failing ASSERT leaves the function at once.
    folders.Restore();
    ASSERT_EQ(TIncident::list.size(), 4u);
    ASSERT_EQ(TIncident::newgirllist.size(), 2u);
    std::set<int> ids;
    for (const auto& p : TIncident::list) ids.insert(p->m_Id);
    for (const auto& p : TIncident::newgirllist) ids.insert(p->m_Id);
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(IncidentTest, PreparedCopiesLeaveTheDefinitionAlone)
{
    TIncident::ParseIncidentsFile(writeXml("sample.xml", kSample), 1);
    const TIncident& def = *TIncident::list[0];
    // Prepared() fills in the placeholders at the time of the call. Renaming the club between two
    // calls therefore changes the second text, while the definition keeps $clubname for later use.
    EXPECT_NE(def.Prepared()->m_Description.find("for Rovers"), std::string::npos);
    world->exec("UPDATE club SET shortname = 'United' WHERE id = 1");
    EXPECT_NE(def.Prepared()->m_Description.find("for United"), std::string::npos);
    EXPECT_NE(def.m_Description.find("$clubname"), std::string::npos);
    EXPECT_EQ(TIncident::newgirllist[0]->Prepared()->m_Description, "Hello Maria Lastname1");
}

TEST_F(IncidentTest, ChoicesApplyEffectsWithinBounds)
{
    makeCareerTables();
    TContractOffer::SetUpContractOfferDatabase();
    db.Query("UPDATE shopitems SET owned = 1 WHERE id = 7");
    auto inc = simpleIncident(4);
    // For shop items a positive effect takes away and a negative one adds: 1 jetski less 3 stops
    // at 0, and -2 skateboards gives 2. Health values are held to their limits: alcohol 95 + 20
    // stops at 100, energy 50 - 80 and injury 2 - 9 stop at 0. "fans" and "boss_int" reach the
    // career as rows 3 and 9, and the unknown type is passed over.
    inc->m_ChoiceList[0].m_OutComeList[0].m_EffectList = {
        {"jetski", 3},  {"skateboard", -2}, {"alcohol", 20}, {"energy", -80},
        {"injurydays", -9}, {"fans", 5},   {"boss_int", -4}, {"renewcontract", 1},
        {"unknown", 9}};
    inc->MakeChoice(1);
    EXPECT_EQ(value("SELECT owned FROM shopitems WHERE id = 7"), 0); // never below none
    EXPECT_EQ(value("SELECT owned FROM shopitems WHERE id = 2"), 2);
    EXPECT_EQ(value("SELECT alcohol FROM personhealth WHERE id = 10"), 100);
    EXPECT_EQ(value("SELECT energy FROM personhealth WHERE id = 10"), 0);
    EXPECT_EQ(value("SELECT injurylength FROM personhealth WHERE id = 10"), 0);
    EXPECT_EQ(career.relationships, (std::vector<std::pair<int, int>>{{3, 5}, {9, -4}}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM contractoffer WHERE playerid = 10"), 1);
    EXPECT_EQ(screen.description, "Went");
    EXPECT_TRUE(screen.play);
    EXPECT_EQ(screen.refreshes, 1);

    // A choice that does not exist changes nothing but still ends the incident.
    screen.description.clear();
    inc->MakeChoice(3);
    EXPECT_EQ(screen.description, "");
    EXPECT_TRUE(screen.play);

    // A headline opens the newspaper instead of refreshing the screen.
    inc->m_ChoiceList[0].m_OutComeList[0].m_EffectList = {{"newsheadline", 1}};
    inc->MakeChoice(1);
    EXPECT_EQ(career.newspapers, std::vector<std::string>{"Went"});
    // The two refreshes come from the first choice and from the missing one; the headline adds
    // none.
    EXPECT_EQ(screen.refreshes, 2);
}

TEST_F(IncidentTest, NewGirlfriendOutcomeFollowsHisHabitsWithoutRewritingTheFile)
{
    makeCareerTables(); // alcohol 95: outcome 3 may apply
    auto inc = simpleIncident(5, "newgirlfriend");
    // This is a reference to the incident's own list, so the checks at the end would notice if a
    // draw had removed or reordered outcomes.
    auto& outcomes = inc->m_ChoiceList[0].m_OutComeList;
    outcomes.clear();
    for (int i = 1; i <= 10; ++i) outcomes.push_back({0, "Outcome " + std::to_string(i), {}});
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        const TIncidentOutcome* o = inc->DrawOutcome(1, LoadIncidentSubject());
        ASSERT_NE(o, nullptr);
        seen.insert(o->m_OutCome);
    }
    EXPECT_TRUE(seen.count("Outcome 1"));
    EXPECT_TRUE(seen.count("Outcome 3"));
    EXPECT_EQ(outcomes.size(), 10u);
    EXPECT_EQ(outcomes[0].m_OutCome, "Outcome 1");
}

TEST_F(IncidentTest, SponsorOfferAmounts)
{
    makeCareerTables();
    SetCurrentLocale("en");
    // The two inputs are multiplied by each other and by 100: 52 x 50 gives 260,000. The third
    // case comes to 4,100 and is raised to the minimum of 10,000.
    EXPECT_EQ(TIncident::SponsorYearlyAmount(52, 50.0), 260000);
    EXPECT_EQ(TIncident::SponsorYearlyAmount(41, 75.4), 300000); // 309,140 rounded down
    EXPECT_EQ(TIncident::SponsorYearlyAmount(41, 1.0), 10000);
    EXPECT_EQ(TIncident::SponsorYearlyAmount(100, 100.0), 1000000);

    auto offer = TIncident::MakeSponsorOffer(3, 260000, 2);
    EXPECT_EQ(offer->m_Type, "newsponsor");
    EXPECT_EQ(offer->m_Id, 0);
    EXPECT_NE(offer->m_Description.find("Sports Clothing"), std::string::npos);
    // The literal is split because a hex escape takes in all hex digits that follow, and the 5
    // would become part of it. 520,000 is two years at 260,000, and 5,000 is one year divided by
    // 52. The pound sign in front keeps the smaller amount from matching the end of a larger one.
    EXPECT_NE(offer->m_Description.find("\xC2\xA3" "520,000"), std::string::npos);
    EXPECT_NE(offer->m_Description.find("\xC2\xA3" "5,000"), std::string::npos);
    EXPECT_NE(offer->m_Description.find(" 2 years"), std::string::npos);
    ASSERT_EQ(offer->m_ChoiceList.size(), 2u);
    EXPECT_EQ(offer->m_ChoiceList[0].m_Description, GetLocaleText("CSPONSORS_ACCEPT"));

    // Starting from 0 makes the rise visible: accepting moves the relationship halfway to 50, to
    // 25. The sponsor table receives the yearly 260,000, not the total over two years.
    world->exec("UPDATE relations SET relationship = 0 WHERE id = 4");
    offer->DisplayIncident();
    EXPECT_EQ(value("SELECT COUNT(*) FROM incidents"), 0); // offers are not recorded
    offer->MakeChoice(1);
    EXPECT_EQ(value("SELECT amount FROM sponsor WHERE id = 3"), 260000);
    EXPECT_EQ(value("SELECT exp_year FROM sponsor WHERE id = 3"), dateGame.Year + 2);
    EXPECT_EQ(value("SELECT relationship FROM relations WHERE id = 4"), 25); // halfway to 50
    EXPECT_EQ(screen.description, GetLocaleText("CSPONSORS_ACCEPTED"));
}

// The shipped incidents about drink, gambling, drugs, nights out and
// meeting somebody new come only to a player of 18 or more: each carries the
// age requirement, and it holds from his eighteenth birthday on.
TEST_F(IncidentTest, AdultThemesOfTheShippedIncidentsAreGatedByAge)
{
    testsupport::FolderSwap folders;
    folders.App(testsupport::dataDir());
    SetCurrentLocale("en");
    TIncident::SetUpIncidents();
    folders.Restore();
    // The copy holds both lists, since the girlfriend incidents are kept apart. Without the size
    // check below, a failed load would leave the loop with nothing to test.
    std::vector<TIncident::Ptr> all = TIncident::list;
    all.insert(all.end(), TIncident::newgirllist.begin(), TIncident::newgirllist.end());
    ASSERT_GT(all.size(), 20u);
    // Sorts an incident by its type or by phrases in its English text, so the locale must be "en"
    // and a reworded text needs its phrase changed here as well.
    auto adult = [](const TIncident& inc) {
        if (inc.m_Type == "newgirlfriend" || inc.m_Type == "vices") return true;
        for (const char* night : {"quiet drink", "go for a drink", "party on your yacht"})
            if (inc.m_Description.find(night) != std::string::npos) return true;
        return false;
    };
    struct Case {
        int age;
        bool passes;
    };
    const Case cases[] = {{15, false}, {16, false}, {17, false}, {18, true}, {21, true}, {34, true}};
    int gated = 0;
    for (const TIncident::Ptr& inc : all) {
        const auto age = std::find_if(inc->m_RequirementList.begin(), inc->m_RequirementList.end(),
                                      [](const TIncidentRequirement& r) { return r.m_Type == "age"; });
        // The rule works both ways: an incident outside these themes must carry no age
        // requirement, or younger players would miss it.
        if (!adult(*inc)) {
            EXPECT_EQ(age, inc->m_RequirementList.end()) << inc->m_Description;
            continue;
        }
        // This has to be an ASSERT because the iterator is dereferenced in the loop below.
        ASSERT_NE(age, inc->m_RequirementList.end()) << inc->m_Description;
        ++gated;
        for (const Case& c : cases) {
            TIncidentSubject s;
            s.age = c.age;
            EXPECT_EQ(RequirementPasses(*age, s), c.passes) << c.age << ": " << inc->m_Description;
        }
    }
    EXPECT_GE(gated, 10);
}

// The subject's age is the player's on the game's date.
TEST_F(IncidentTest, TheSubjectsAgeIsThePlayersOnTheGamesDate)
{
    makeCareerTables();
    // The game date is shared, so it is put back at the end. The EXPECTs in between do not leave
    // the function, so that line is reached even when one fails.
    const TDateTime was = dateGame;
    dateGame = TDateTime::FromDate(2008, 7, 1);
    world->exec("UPDATE person SET dobyear = 1993, dobmonth = 7, dobday = 2 WHERE id = 10");
    // On 1 July 2008 a player born on 2 July 1993 is one day short of 15. Moving the birthday to
    // the 1st makes him 15, so the birthday itself counts as completed.
    EXPECT_EQ(LoadIncidentSubject().age, 14);
    world->exec("UPDATE person SET dobday = 1 WHERE id = 10");
    EXPECT_EQ(LoadIncidentSubject().age, 15);
    EXPECT_EQ(RequirementValue("age", LoadIncidentSubject()), 15);
    dateGame = was;
}
