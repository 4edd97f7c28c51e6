/*
 * Checks that persons survive the trip from database rows to objects and back, and that names,
 * values and statistics are worked out correctly from them. The fixture writes known rows, loads
 * them into the shared TPerson::list and dumps the tables as text, so a test can compare the
 * database before and after saving. Some tests skip the full load and call CreateFromRow directly;
 * that reads the person row, while health, contract and statistics need their own calls.
 */
#include "model_test_support.h"

#include "game/model/currency.h"
#include "game/worldcore/player_value.h"

using namespace modeltest;

namespace {

// The tables that make up one person. dumpAll compares just these, so a table missing here could
// change on saving without a test noticing.
const char* const kPersonTables[] = {"person", "personhealth", "personcontract", "personstatsleague",
                                     "personstatscup", "personstatscontinent", "personstatsinternational",
                                     "personstatscareer"};

// Fixture for tests on real rows. Call addPerson first, then loadAll or a statement of your own;
// take dumpAll before the step whose effect on the tables is to be checked.
class PersonTest : public ModelTest {
protected:
    // A full person row with a distinct value in every column.
    void addPerson(int id, const std::string& first, const std::string& last, const std::string& known,
                   float base = 55.5f)
    {
        // The whole-number columns such as tackling and the matching ones ending in F are separate
        // values: 11 goes to the coach's figure, base to the real ability. Only tacklingF and
        // shootingF follow base, so a base of 0 gives one faulty and one lowest valid ability.
        w.insert("person", {{"id", (long long)id}, {"firstname", first}, {"lastname", last}, {"knownname", known},
                            {"classification", 0LL}, {"nationality", 7LL}, {"secondnationality", 8LL},
                            {"club", 12LL}, {"favouriteclub", 13LL}, {"dislikedclub", 14LL}, {"dobyear", 1985LL},
                            {"dobmonth", 11LL}, {"dobday", 30LL}, {"joinedclubyear", 2005LL},
                            {"joinedclubmonth", 7LL}, {"joinedclubday", 1LL}, {"contractstartyear", 2005LL},
                            {"contractstartmonth", 7LL}, {"contractstartday", 2LL}, {"contractendyear", 2010LL},
                            {"contractendmonth", 6LL}, {"contractendday", 30LL}, {"foot", 1LL}, {"position", 5LL},
                            {"secondposition", 6LL}, {"side", 4LL}, {"tackling", 11LL}, {"shooting", 12LL},
                            {"passing", 13LL}, {"heading", 14LL}, {"crossing", 15LL}, {"dribbling", 16LL},
                            {"setpiece", 17LL}, {"weakfoot", 18LL}, {"flair", 19LL}, {"control", 20LL},
                            {"pace", 21LL}, {"acceleration", 22LL}, {"strength", 23LL}, {"stamina", 24LL},
                            {"positioning", 25LL}, {"vision", 26LL}, {"potential", 70LL}, {"consistency", 61LL},
                            {"aggression", 62LL}, {"determination", 63LL}, {"height", 181LL}, {"weight", 77LL},
                            {"haircol", 3LL}, {"hairstyle", 4LL}, {"skincol", 2LL}, {"eyecol", 12LL},
                            {"bootcol", 5LL}, {"ego", 64LL}, {"flamboyance", 65LL}, {"intelligence", 66LL},
                            {"loyalty", 67LL}, {"tacticalability", 68LL}, {"motivation", 69LL},
                            {"preferredformation", 7LL}, {"keepercoaching", 9LL}, {"intcaps", 31LL},
                            {"intgoals", 4LL}, {"squadno", 8LL}, {"prefsquadno", 10LL},
                            {"placeofbirth", std::string("Saint-Étienne")}, {"joinedas", 1LL},
                            {"squadstatus", 2LL}, {"internationalstatus", 1LL}, {"onloanto", 0LL},
                            {"loanlength", 0LL}, {"modified", 733000LL}, {"tacklingF", double(base)},
                            {"shootingF", double(base + 1)}, {"passingF", 57.25}, {"dribblingF", 58.75},
                            {"headingF", 59.0}, {"crossingF", 60.5}, {"setpieceF", 61.3}, {"controlF", 62.0},
                            {"paceF", 63.0}, {"accelerationF", 64.0}, {"strengthF", 65.0}, {"staminaF", 66.0},
                            {"positioningF", 67.0}, {"visionF", 68.0}, {"flairF", 69.0}, {"weakfootF", 70.0},
                            {"potentialF", 81.5}, {"selectionno", 4LL}, {"globalrankF", 1234.5},
                            {"desiredclub", 0LL}, {"freekickorder", 2LL}, {"cornerorder", 3LL},
                            {"penaltyorder", 99LL}, {"simulate", 1LL}});
        // The rows in the other tables must exist before the updates below, because an UPDATE that
        // matches no row changes nothing and reports no error.
        w.addPersonRows(id);
        w.exec("UPDATE personhealth SET energy = 87.5, confidence = 64.25, gambling = 3.5, injurytype = 2, "
               "injurylength = 9 WHERE id = " + std::to_string(id));
        w.exec("UPDATE personcontract SET minfee = 500000, transferlisted = 2 WHERE id = " + std::to_string(id));
        // The order is that of the statistics arrays in TPerson: league, cup, continental,
        // international, career.
        const char* stats[] = {"personstatsleague", "personstatscup", "personstatscontinent",
                               "personstatsinternational", "personstatscareer"};
        // The index is worked into the values so that a mix-up between kinds shows. International,
        // i = 3, gets 13 starts, 3 games as substitute, a rating of 73 and a last form value of 8.
        for (int i = 0; i < 5; ++i)
            w.exec(std::string("UPDATE ") + stats[i] + " SET started = " + std::to_string(10 + i) + ", sub = " +
                   std::to_string(i) + ", goals = 3, currentban = " + std::to_string(i) + ", averagerating = " +
                   std::to_string(70 + i) + ", form3 = 6, form4 = " + std::to_string(5 + i) + " WHERE id = " +
                   std::to_string(id));
        // The day of the international selection is kept with the international statistics, not in
        // the person row.
        w.exec("UPDATE personstatsinternational SET selected = 733100 WHERE id = " + std::to_string(id));
    }

    // Gives all tables as one text, with the table name in front of each part so that a failed
    // comparison shows where the difference lies.
    std::string dumpAll()
    {
        std::string out;
        for (const char* t : kPersonTables) out += std::string(t) + ":\n" + w.dump(t);
        return out;
    }

    // Replaces the contents of the list, so it can be called again after a save. Fetch persons
    // from the list anew afterwards instead of using references from before.
    void loadAll()
    {
        TPerson::list.Clear();
        // The order by id lets tests rely on list[0] being person 1 and list[1] being person 2.
        TStatement st(db, "SELECT * FROM person ORDER BY id");
        const TRowReader row(st);
        while (st.Next()) TPerson::CreateFromRow(row);
        // A second pass, after the person rows have been read, fills in health, contract and
        // statistics.
        for (const auto& p : TPerson::list) p->SelectPersonExtraTables(0);
    }
};

} // namespace

TEST_F(PersonTest, PersonsLoadWithEveryValueAndSaveBackUnchanged)
{
    addPerson(1, "Seán", "O'Neil", "");
    addPerson(2, "Zoë", "Müller-Lüdenscheidt", "Ñandú", 40.0f);
    // Taken before loading, so that a repair written back while loading would show as a difference
    // too.
    const std::string before = dumpAll();

    loadAll();
    ASSERT_EQ(TPerson::list.Count(), 2u);
    const TPerson& p = *TPerson::list[0];
    EXPECT_EQ(p.m_LastName, "O'Neil");
    EXPECT_EQ(p.m_FirstName, "Seán");
    EXPECT_EQ(p.m_PlaceOfBirth, "Saint-Étienne");
    EXPECT_EQ(TPerson::list[1]->m_KnownName, "Ñandú");
    EXPECT_EQ(std::tuple(p.m_Nationality, p.m_SecondaryNationality, p.m_Club, p.m_FavouriteClub, p.m_DislikedClub),
              std::tuple(7, 8, 12, 13, 14));
    EXPECT_EQ(std::tuple(p.m_DateOfBirth.Year, p.m_DateOfBirth.Month, p.m_DateOfBirth.Day), std::tuple(1985, 11, 30));
    EXPECT_EQ(p.m_ContractExpires.Year, 2010);
    EXPECT_EQ(std::tuple(p.m_Foot, p.m_Position, p.m_SecondPosition, p.m_Side), std::tuple(1, 5, 6, 4));
    // These come from the whole-number columns; the abilities compared next come from the columns
    // ending in F.
    EXPECT_EQ(std::tuple(p.m_CoachAbTackling, p.m_CoachAbVision), std::tuple(11, 26));
    EXPECT_EQ(std::tuple(p.m_AbTacklingF, p.m_AbPassingF, p.m_AbSetPieceF, p.m_AbWeakFootF),
              std::tuple(55.5f, 57.25f, 61.3f, 70.0f));
    EXPECT_EQ(p.m_AbPotentialF, 81.5f);
    EXPECT_EQ(std::tuple(p.m_AbConsistency, p.m_AbAggression, p.m_AbDetermination), std::tuple(61, 62, 63));
    EXPECT_EQ(std::tuple(p.m_Height, p.m_Weight, p.m_EyeCol, p.m_Ego, p.m_Intelligence), std::tuple(181, 77, 12, 64, 66));
    EXPECT_EQ(std::tuple(p.m_SquadNumber, p.m_PreferredSquadNumber, p.m_SquadStatus), std::tuple(8, 10, 2));
    EXPECT_EQ(std::tuple(p.m_SelectionNo, p.m_FreeKickOrder, p.m_CornerOrder, p.m_PenaltyOrder),
              std::tuple(4, 2, 3, 99));
    EXPECT_EQ(p.m_GlobalRankF, 1234.5f);
    EXPECT_EQ(std::tuple(p.m_EnergyF, p.m_Confidence, p.m_Gambling), std::tuple(87.5f, 64.25f, 3.5f));
    EXPECT_EQ(std::tuple(p.m_InjuryType, p.m_InjuryLength), std::tuple(2, 9));
    EXPECT_EQ(std::tuple(p.m_Wage, p.m_ClauseMinFee, p.m_TransferListed), std::tuple(1000, 500000, 2));
    EXPECT_EQ(std::tuple(p.m_AppStarted[3], p.m_AppOnAsSub[4], p.m_CurrentBan[2]), std::tuple(13, 4, 2));
    // The first index is the kind of statistics, the second the form slot: career has 5 + 4 = 9 in
    // its last slot, league has 6 in the one before.
    EXPECT_EQ(std::tuple(p.m_Form[4][4], p.m_Form[0][3]), std::tuple(9, 6));
    EXPECT_EQ(p.m_InternationalSelection, 733100);
    // Not among the inserted columns, so there is no exact value to expect, just a lower bound.
    EXPECT_GE(p.m_RandNo, 1);

    // Nothing was changed in memory, so writing all parts must leave the tables as they were. A
    // value such as 61.3 has no exact float form, which makes this a check of the conversion back
    // to the column as well.
    for (const auto& person : TPerson::list) {
        person->UpdateDatabase(1);
        person->UpdateHealth(1);
        person->UpdateContract(1);
        person->UpdateStats(1, 0);
        person->UpdateSelectionNo(1);
        person->UpdateConsistencyAggression(1);
    }
    EXPECT_EQ(dumpAll(), before);
    // The same check for the call that saves the whole list at once.
    TPerson::UpdateDatabaseAll();
    EXPECT_EQ(dumpAll(), before);

    // Changes reach the rows, quotes and accents intact.
    TPerson& o = *TPerson::list[0];
    // Quotes inside the value would end an SQL text early if the name were pasted into the
    // statement as it is.
    o.m_KnownName = "O'Neil 'the Wall'";
    o.m_AbVisionF = 71.5f;
    o.UpdateDatabase(1);
    loadAll();
    EXPECT_EQ(TPerson::list[0]->m_KnownName, "O'Neil 'the Wall'");
    EXPECT_EQ(TPerson::list[0]->m_AbVisionF, 71.5f);
    EXPECT_EQ(GetDatabaseFloat("globalrankF", "person", 1), 1234.5f) << "the rank is not written by the person";
}

TEST_F(PersonTest, StatisticsLoadAndSaveByKind)
{
    addPerson(1, "A", "B", "");
    TStatement st(db, "SELECT * FROM person");
    const TRowReader row(st);
    ASSERT_TRUE(st.Next());
    auto p = TPerson::CreateFromRow(row);
    // Loading one kind also brings in the career figures: slots 2 and 4 are filled, the others
    // stay 0.
    p->SelectPersonStats(2);
    EXPECT_EQ(p->m_AppStarted, (TPerson::StatArray{0, 0, 12, 0, 14}));
    // Kind 3 also fetches the selection day, which the kind loaded before does not test.
    p->SelectPersonStats(3);
    EXPECT_EQ(p->m_AppStarted[3], 13);
    EXPECT_EQ(p->m_InternationalSelection, 733100);

    // All five slots change in memory, so any table written beyond the requested kind would show a
    // new number.
    p->m_AppStarted = {50, 51, 52, 53, 54};
    p->m_InternationalSelection = 1;
    p->UpdateStats(0, 3);
    EXPECT_EQ(GetDatabaseInt("started", "personstatsinternational", 1), 53);
    EXPECT_EQ(GetDatabaseInt("selected", "personstatsinternational", 1), 1);
    // Saving the international kind leaves league and career alone, although both differ in memory
    // by now.
    EXPECT_EQ(GetDatabaseInt("started", "personstatsleague", 1), 10);
    EXPECT_EQ(GetDatabaseInt("started", "personstatscareer", 1), 14);
    // A club kind behaves differently: the league figures take the career row with them.
    p->UpdateStats(0, 0);
    EXPECT_EQ(GetDatabaseInt("started", "personstatsleague", 1), 50);
    EXPECT_EQ(GetDatabaseInt("started", "personstatscareer", 1), 54);
}

TEST_F(PersonTest, FaultyRowsAreRepairedOnLoading)
{
    // A base of 0 puts tackling at 0, which is not a valid ability, and shooting at 1, which is.
    addPerson(1, "A", "B", "", 0.0f);
    w.exec("UPDATE person SET eyecol = 5, squadno = -2, potentialF = -3 WHERE id = 1;");
    TStatement st(db, "SELECT * FROM person");
    const TRowReader row(st);
    ASSERT_TRUE(st.Next());
    // The repairs happen inside CreateFromRow; no further call is needed.
    const auto p = TPerson::CreateFromRow(row);
    EXPECT_GE(p->m_AbTacklingF, 1.0f) << "an ability of 0 is drawn anew";
    EXPECT_EQ(p->m_AbShootingF, 1.0f) << "1 is kept";
    EXPECT_EQ(p->m_EyeCol, 11);
    EXPECT_EQ(p->m_SquadNumber, 0);
    // Unlike the abilities, a negative potential is raised to 0 and not drawn anew.
    EXPECT_EQ(p->m_AbPotentialF, 0.0f);
    EXPECT_EQ(GetDatabaseFloat("tacklingF", "person", 1), p->m_AbTacklingF) << "the repair was written back";
}

TEST_F(PersonTest, LightPersonsAndFillers)
{
    // Made before person 3 is added, to get the columns a light person is read from. The later
    // INSERT names no target columns and matches by position, so both lists must keep the same
    // order.
    w.exec("CREATE TEMP TABLE tempperson2 AS SELECT id, classification, club, foot, position, secondposition, side, "
           "consistency, aggression, determination, ego, flamboyance, intelligence, squadstatus, onloanto, "
           "tacklingF, shootingF, passingF, headingF, crossingF, dribblingF, setpieceF, weakfootF, flairF, "
           "controlF, paceF, accelerationF, strengthF, staminaF, positioningF, visionF, selectionno, globalrankF, "
           "freekickorder, cornerorder, penaltyorder FROM person;");
    addPerson(3, "Light", "Weight", "");
    // The squad status goes in as 2.7 on purpose: it must arrive as 2, cut and not rounded to 3.
    w.exec("INSERT INTO tempperson2 SELECT id, classification, club, foot, position, secondposition, side, "
           "consistency, aggression, determination, ego, flamboyance, intelligence, 2.7, onloanto, tacklingF, "
           "shootingF, passingF, headingF, crossingF, dribblingF, setpieceF, weakfootF, flairF, controlF, paceF, "
           "accelerationF, strengthF, staminaF, positioningF, visionF, selectionno, globalrankF, freekickorder, "
           "cornerorder, penaltyorder FROM person;");
    TStatement st(db, "SELECT * FROM tempperson2");
    const TRowReader row(st);
    ASSERT_TRUE(st.Next());
    const auto q = TPerson::CreateQuickFromRow(row);
    EXPECT_EQ(q->m_QuickPlayer, 1);
    EXPECT_EQ(std::tuple(q->m_Id, q->m_Club, q->m_Position, q->m_SquadStatus), std::tuple(3, 12, 5, 2));
    EXPECT_EQ(q->m_Foot, 1) << "the row's foot is kept";
    // The person row holds 7, but this column is not in the light table, so the member stays at 0.
    // The empty first name below has the same cause.
    EXPECT_EQ(q->m_PreferredFormation, 0);
    EXPECT_EQ(q->m_AbPassingF, 57.25f);
    EXPECT_EQ(q->m_FirstName, "");
    EXPECT_EQ(TPerson::list.Count(), 1u);
    const std::string before = w.dump("person");
    // A changed value is needed here, since saving an unchanged one would leave the dump equal in
    // any case.
    q->m_AbPassingF = 99.0f;
    q->UpdateDatabase(1);
    EXPECT_EQ(w.dump("person"), before) << "a light person never writes its row";

    const auto filler = TPerson::CreateDummy(5);
    // The count is still that of the light person: a filler is not put into the list.
    EXPECT_EQ(TPerson::list.Count(), 1u);
    EXPECT_EQ(filler->m_Id, 0);
    for (const float* a : filler->Abilities()) {
        EXPECT_GE(*a, 1.0f);
        EXPECT_LE(*a, 100.0f);
        // Very low abilities must be whole numbers; the double cast drops the fraction, so 2.5
        // would be compared with 2 and fail.
        if (*a <= 4.0f) EXPECT_EQ(*a, static_cast<float>(static_cast<int>(*a)));
    }
}

TEST_F(PersonTest, Names)
{
    TPerson p;
    // One row for each situation: no known name, the placeholders "None" and a single space, a
    // real known name, and a missing first or last name. Placeholders are ignored for the full
    // name and initials, yet GetKnownName returns them as stored. The accented initials take two
    // bytes in UTF-8, so cutting after one byte would break them.
    struct Case {
        const char *first, *last, *known, *full, *firstName, *initialDot, *knownName, *initials;
    } cases[] = {
        {"Seán", "O'Neil", "", "Seán O'Neil", "Seán", "S.O'Neil", "O'Neil", "S O"},
        {"Seán", "O'Neil", "None", "Seán O'Neil", "Seán", "S.O'Neil", "None", "S O"},
        {"Seán", "O'Neil", " ", "Seán O'Neil", "Seán", "S.O'Neil", " ", "S O"},
        {"Edson", "Nascimento", "Pelé", "Pelé", "Pelé", "Pelé", "Pelé", "P"},
        {"", "Ólafsson", "", "Ólafsson", "Ólafsson", "Ólafsson", "Ólafsson", "Ó"},
        {"Íñigo", "", "", "Íñigo", "Íñigo", "Íñigo", "Íñigo", "Í"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        p.m_FirstName = c.first;
        p.m_LastName = c.last;
        p.m_KnownName = c.known;
        EXPECT_EQ(p.GetFullName(), c.full);
        EXPECT_EQ(p.GetFirstName(), c.firstName);
        EXPECT_EQ(p.GetInitialDotLastName(), c.initialDot);
        EXPECT_EQ(p.GetKnownName(), c.knownName);
        EXPECT_EQ(p.GetInitials(), c.initials);
    }
    p.m_Position = 1;
    // Without a second position there is no slash in the text.
    p.m_SecondPosition = 0;
    EXPECT_EQ(p.GetPosString(), "GK");
    p.m_Position = 5;
    p.m_SecondPosition = 6;
    EXPECT_EQ(p.GetPosString(), "M/AM");
    // Side 4 stands for two sides, so both names are joined.
    p.m_Side = 4;
    EXPECT_EQ(p.GetSideString(), "sla_Left/sla_Center");
    // A status without a text of its own, such as 9, falls back to "Not Listed".
    for (const auto& [status, text] : std::vector<std::pair<int, const char*>>{
             {0, "Not Listed"}, {2, "Listed For Loan"}, {4, "Retiring"}, {9, "Not Listed"}}) {
        p.m_TransferListed = status;
        EXPECT_EQ(p.GetStringTransferStatus(), text);
    }
    // 812 of a best 1000: 81 per cent, the 175,000 band, rounded to 100,000s.
    p.m_GlobalRankF = 812.9f;
    // The rank is cut to 812, and 812 of 1000 gives 81 per cent. 81 x 175,000 = 14,175,000, which
    // goes down to 14,100,000; rounding to the nearest would give 14,200,000.
    gTopGlobalRank = 1000.0f;
    EXPECT_EQ(p.GetStringPlayerValue(), TCurrency::GetStringShort(OpCurrency, 14100000));
    // Put back so that the invented best rank does not carry over into other tests.
    gTopGlobalRank = 0.0f;
}

TEST_F(PersonTest, StatisticsFiguresAndAge)
{
    addPerson(1, "A", "B", "");
    TStatement st(db, "SELECT * FROM person");
    const TRowReader row(st);
    ASSERT_TRUE(st.Next());
    const auto p = TPerson::CreateFromRow(row);
    // League 10+0, cup 11+1, continental 12+2 games; ratings 70+71+72.
    EXPECT_FLOAT_EQ(p->GetAverageRatingClub(), 213.0f / 36.0f);
    // 213 / 36 = 5.916..., shown with one decimal. No statistics have been loaded into the person
    // yet, so these figures are taken from the tables.
    EXPECT_EQ(p->GetAverageRatingClubString(), "5.9");
    EXPECT_FLOAT_EQ(p->GetAverageRatingInternational(), 73.0f / 16.0f);
    // 13 starts and 3 games as substitute; the intcaps column, which holds 31, plays no part.
    EXPECT_EQ(p->GetInternationalCaps(), 16);
    // The 9 at the end is the career row's value; the league row would end in 5.
    EXPECT_EQ(p->GetClubFormString(), "0-0-0-6-9");
    p->SelectPersonStats(0);
    // The career row, with 14 and 4, is left out of the total, which is 52.
    EXPECT_EQ(p->GetAppearancesTotal(), 10 + 11 + 12 + 13 + 0 + 1 + 2 + 3);
    // 2008 - 1985 is 23, but the birthday in November is still to come.
    EXPECT_EQ(p->GetAge(), 22); // born 30 Nov 1985, game date 1 Jun 2008

    // The ratings stay at 70, 71 and 72 while the games drop to none, so the 0 expected below
    // shows that the division is skipped.
    w.exec("UPDATE personstatsleague SET started = 0, sub = 0; UPDATE personstatscup SET started = 0, sub = 0;"
           "UPDATE personstatscontinent SET started = 0, sub = 0;");
    EXPECT_EQ(p->GetAverageRatingClub(), 0.0f);
    EXPECT_EQ(p->GetAverageRatingClubString(), "0.0");
}
