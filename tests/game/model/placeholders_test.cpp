/*
 * Checks how placeholders, money markers and template files turn into finished text. The
 * PlaceholdersTest cases call WithTextModifiers on short templates and compare the whole result,
 * with names, clubs and goals read from the small career that ReportTest puts in the database.
 * Tests change rows through world->exec between calls, so one test can follow a value through
 * several states, and the order of its steps matters. The TemplateLines tests need no career: they
 * pick lines out of a section list, then read files from a temporary application folder.
 */
#include "game/model/text_placeholders.h"

#include "app/locale.h"
#include "app/random.h"
#include "app/volumes.h"
#include "report_fakes.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

namespace {

class PlaceholdersTest : public ReportTest {};

} // namespace

TEST_F(PlaceholdersTest, FillsPlayerBossClubAndStatistics)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Person 30 has an empty known name, so $bossname_int falls back to his last name "Soto",
    // while person 20 shows his known name "Harry Brenn". The longer placeholders also prove that
    // $playernamefull is not taken for $playername followed by "full".
    const Case cases[] = {
        {"$playernamefull scores", "Daniel Okafor scores"}, // not the known name + "full"
        {"$playernamefirst and $playername", "Daniel and Danny Okafor"},
        {"for $yourcountry", "for Freedonia"},
        {"$bossnamefull_int/$bossname_int", "Miguel Soto/Soto"},
        {"$bossnamefull/$bossname", "Harold Brenn/Harry Brenn"},
        {"$clubname win", "Rovers win"},
        {"$goals goals, $yellowcards yellows, $motm", "12 goals, 3 yellows, 0"},
        {"your $girlfriend", "your girlfriend"},
        {"no placeholders here", "no placeholders here"},
    };
    for (const Case& c : cases) EXPECT_EQ(WithTextModifiers(c.in), c.out) << c.in;
    // With 1 as second argument the finished text is put in capitals, the template's own "of" as
    // well as the filled-in names.
    EXPECT_EQ(WithTextModifiers("$playername of $clubname", 1), "DANNY OKAFOR OF ROVERS");
}

TEST_F(PlaceholdersTest, MissingBossesReadAsBossAndMarriedPlayersHaveWives)
{
    // With both manager rows gone, the club and the national placeholder fall back to the plain
    // word "Boss", in the short and the full form.
    world->exec("DELETE FROM person WHERE id IN (20, 30)");
    people.married = true;
    EXPECT_EQ(WithTextModifiers("$bossname, $bossnamefull_int, your $girlfriend"), "Boss, Boss, your wife");
}

TEST_F(PlaceholdersTest, MoneyBetweenPoundSignsUsesTheUsersCurrency)
{
    // The closing sign is dropped and the number gets its thousands separator. The literals are
    // split after the sign because a hex escape takes in the hex digits that follow it: "\xA3" and
    // "25000" in one literal would be read as one oversized escape.
    EXPECT_EQ(WithTextModifiers("A fee of \xC2\xA3" "25000\xC2\xA3 today"), "A fee of \xC2\xA3" "25,000 today");
    // One sign alone stays; only the first pair is an amount.
    EXPECT_EQ(WithTextModifiers("\xC2\xA3" "5 only"), "\xC2\xA3" "5 only");
    // The second pair keeps both its signs and its bare number, which shows that the search for an
    // amount stops after one pair.
    EXPECT_EQ(WithTextModifiers("\xC2\xA3" "1000\xC2\xA3 and \xC2\xA3" "2\xC2\xA3"),
              "\xC2\xA3" "1,000 and \xC2\xA3" "2\xC2\xA3");
}

TEST_F(PlaceholdersTest, VehicleIsTheBestCarOwned)
{
    // Nothing is owned yet, so the plain word "Car" stands in. The cars bought below stay owned,
    // so each later answer shows the new one outranking the earlier ones; two of id 14 still lose
    // to one of id 15.
    EXPECT_EQ(WithTextModifiers("my $vehicle"), "my Car");
    world->exec("UPDATE shopitems SET owned = 1 WHERE id = 11");
    EXPECT_EQ(WithTextModifiers("my $vehicle"), "my Power Car");
    world->exec("UPDATE shopitems SET owned = 2 WHERE id = 14");
    EXPECT_EQ(WithTextModifiers("my $vehicle"), "my 4x4 Offroad");
    world->exec("UPDATE shopitems SET owned = 1 WHERE id = 15");
    EXPECT_EQ(WithTextModifiers("my $vehicle"), "my Super Car");
}

TEST_F(PlaceholdersTest, RandomNamesAreDrawnOnlyWhenUsedAndOncePerText)
{
    // The fake numbers its last names as they are drawn, so a count of 0 proves that no draw was
    // made, and a second draw in one text would read "Lastname2".
    EXPECT_EQ(WithTextModifiers("nothing random"), "nothing random");
    EXPECT_EQ(people.lastNameCalls, 0);
    // Sammy is the only other player at Rovers; the manager is no teammate.
    EXPECT_EQ(WithTextModifiers("$girlname and $girlname met $randomteammate"),
              "Maria Lastname1 and Maria Lastname1 met Sammy");
    // A player on loan is a teammate of the loan club's players.
    world->exec("UPDATE person SET onloanto = 2 WHERE id = 10");
    // Person 10 now counts for club 2, where 1234 is the one other player, so the random pick has
    // a single possible result.
    EXPECT_EQ(GetRandomTeammateName(10, 1), "Varga");
    world->exec("UPDATE person SET knownname = '' WHERE id = 1234");
    // An empty known name gives first and last name here, unlike the fake's KnownName, which falls
    // back to the last name alone.
    EXPECT_EQ(GetRandomTeammateName(10, 1), "Leo Varga");
}

TEST_F(PlaceholdersTest, NothingChangesWithoutACareerOrWithoutThePlayer)
{
    // The input string is left alone; the filled text is a new one.
    const std::string templ = "$clubname";
    EXPECT_EQ(WithTextModifiers(templ), "Rovers");
    EXPECT_EQ(templ, "$clubname");
    // An empty short name falls back to the club's long name.
    world->exec("UPDATE club SET shortname = '' WHERE id = 1");
    EXPECT_EQ(WithTextModifiers(templ), "Rovers FC");
    PlayerId = 77; // no such person: his own names stay, the bosses are not looked for
    EXPECT_EQ(WithTextModifiers("$playername $bossname"), "$playername Boss");
    // This step has to stay last, because the earlier ones still write through world.
    world.reset(); // no career open
    EXPECT_EQ(WithTextModifiers("$playername $bossname"), "$playername $bossname");
}

TEST_F(PlaceholdersTest, TextPutInByAPlaceholderIsNeverReadAgain)
{
    // Names the user types (known name, first name) that look like placeholders
    // or money stay exactly as typed.
    const char* const hostile[] = {"$clubname", "$bossname", "\xC2\xA3" "123456\xC2\xA3", "$playername",
                                   "$playernamefull", "$girlname $vehicle", "$$goals$", "\xC2\xA3", "%s%n{0}"};
    // Both name columns take the same text, so one pass covers $playername and $playernamefirst.
    // The names are pasted into a quoted SQL text, so a new entry with a single quote would need
    // doubling first.
    for (const char* name : hostile) {
        world->exec("UPDATE person SET knownname = '" + std::string(name) + "', firstname = '" + name +
                    "' WHERE id = 10");
        EXPECT_EQ(WithTextModifiers("[$playername] [$playernamefirst]"),
                  "[" + std::string(name) + "] [" + name + "]")
            << name;
        // The template's own money marker still works after such a name.
        EXPECT_EQ(WithTextModifiers("$playername \xC2\xA3" "7\xC2\xA3"), std::string(name) + " \xC2\xA3" "7")
            << name;
    }
    world->exec("UPDATE club SET shortname = '$bossname' WHERE id = 1");
    // The $bossname that came out of the club name stays, while the template's own $bossname is
    // filled in the same call.
    EXPECT_EQ(WithTextModifiers("$clubname/$bossname"), "$bossname/Harry Brenn");
}

TEST(TemplateLines, SectionsSubsectionsAndComments)
{
    // A lone "/" closes the running block and the line after it names the next one. Lines before
    // the first "/" belong to the section with the empty name; blank lines and those starting with
    // an apostrophe are left out.
    const std::vector<std::string> lines = {"' a comment", "first",   "/",        "rating>4", "",
                                            "' note",      "steady",  "solid",    "/",        "age<18",
                                            "young",       "/",       "rating>8", "' only comments", "/"};
    using V = std::vector<std::string>;
    EXPECT_EQ(SelectTemplateLines(lines, "", ""), V{"first"});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(SelectTemplateLines(lines, "rating>4", ""), (V{"steady", "solid"}));
    EXPECT_EQ(SelectTemplateLines(lines, "rating>4", "age<18"), V{"young"});
    // A section holding nothing but comments gives the same empty result as a section that does
    // not exist.
    EXPECT_TRUE(SelectTemplateLines(lines, "rating>8", "").empty());
    EXPECT_TRUE(SelectTemplateLines(lines, "missing", "").empty());
}

TEST(TemplateLines, RandomLineFromTheLanguageFolderAndMissingFiles)
{
    testsupport::TempDir dir;
    testsupport::FolderSwap folders;
    folders.App(dir.str());
    SetCurrentLocale("xx");
    testsupport::writeFile(dir.path() / "Languages/xx/Newspaper/T.txt", "only line\r\n");
    // The line end is stripped. With 1 as second argument "... " is added to a line that was
    // found, but a missing file still gives an empty text without the dots.
    EXPECT_EQ(GetRandomLine("T.txt", 0), "only line");
    EXPECT_EQ(GetRandomLine("T.txt", 1), "only line... ");
    EXPECT_EQ(GetRandomLine("Missing.txt", 1), "");

    // Newspaper names: the nation's list, else the general one, else "News".
    EXPECT_EQ(GetRandomNewspaper(3), "News");
    // The files appear from the general to the specific, and each new one changes the next answer,
    // so an earlier miss must not be remembered between calls.
    testsupport::writeFile(dir.path() / "Media/Newspapers/NewspaperNames.txt", "The General\r\n");
    EXPECT_EQ(GetRandomNewspaper(3), "The General");
    testsupport::writeFile(dir.path() / "Media/Newspapers/NewspaperNames_3.txt", "The Local\r\n");
    EXPECT_EQ(GetRandomNewspaper(3), "The Local");
    // This test has no fixture to clean up after it, so it puts the folder and the language back
    // itself.
    folders.Restore();
    SetCurrentLocale("en");
}
