/*
 * Exports the data folder's world into TVL3 in the save folder and reads the files back line by
 * line. The expected names and counts come from separate queries on the same world copy, and each
 * nation file is walked by the counts it contains, so a missing or extra line shifts everything
 * after it and is noticed. The other tests check that odd nation names stay inside the folder,
 * that the open career and its loaded lists survive the export, and that a missing world file
 * leads to no output.
 */
#include "devtools_fixture.h"

#include "app/text.h"
#include "game/devtools/tvl3_export.h"
#include "game/world/club_selections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::readFile;

namespace {

// Every line ends with CR LF, and CR and LF appear nowhere else.
void expectCrLfLines(const std::string& bytes, const std::string& name)
{
    // Must stop a shorter file here, because size() - 2 would wrap round and make substr throw.
    ASSERT_GE(bytes.size(), 2u) << name;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The two checks complement each other: a lone LF fails the first and a lone CR the
        // second. The index is tested before the neighbour is read, so neither end of the text is
        // overrun.
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " at " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << name << " at " << i;
        }
    }
}

// The lines of a Latin-1 file, as UTF-8.
std::vector<std::string> fileLines(const fs::path& p)
{
    const std::string bytes = readFile(p);
    std::vector<std::string> out;
    std::size_t start = 0;
    // Steps two bytes past each CR LF. Two ended lines give two entries and no empty third, and
    // text after the last CR LF would be dropped, which is why the line ends are checked
    // separately.
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
        out.push_back(Latin1ToUtf8(bytes.substr(start, at - start)));
    return out;
}

int number(const std::string& s) { return TextToInt(s); }

} // namespace

class Tvl3Export : public DevtoolsWorld {
protected:
    fs::path folder() const { return saveDir_.path() / "TVL3"; }
    std::set<std::string> filesInFolder() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder())) {
            // A directory in here would mean that a nation name had been used as a path.
            EXPECT_TRUE(e.is_regular_file()) << e.path();
            names.insert(e.path().filename().string());
        }
        return names;
    }
    // Squad size as exported: fillers bring a squad without a user to 23.
    int expectedSquad(const std::string& clubId)
    {
        // Counts the club's own players who are not lent out, plus those on loan to it.
        const auto n = column(worldPath(), "SELECT count(*) FROM person WHERE ((club=" + clubId +
                                               " AND onloanto = 0) OR onloanto=" + clubId +
                                               ") AND (classification=0 OR classification=1)");
        // The count is held to 23 to 33: 15 gives 23, 28 stays 28 and 40 gives 33.
        return std::min(std::max(number(n.at(0)), 23), 33);
    }
};

TEST_F(Tvl3Export, WritesNationsLeaguesAndOneFilePerNationWithALeague)
{
    const std::string worldBefore = readFile(worldPath());
    ExportTVL3Data();
    EXPECT_EQ(readFile(worldPath()), worldBefore);

    // Nations with a domestic club competition and a club; the others (the
    // test world has three) are listed in Nations.dat only.
    const std::vector<std::string> allNations = column(worldPath(), "SELECT name FROM nation");
    const std::vector<std::string> exported = column(
        worldPath(), "SELECT name FROM nation n WHERE EXISTS (SELECT 1 FROM competition c WHERE c.locale = 0 AND "
                     "c.level = 0 AND c.based = n.id) AND EXISTS (SELECT 1 FROM club WHERE club.nation = n.id)");
    ASSERT_EQ(allNations.size(), 6u);
    ASSERT_EQ(exported.size(), 3u);

    std::set<std::string> expectedFiles = {"Nations.dat", "Leagues.dat"};
    for (const auto& n : exported) expectedFiles.insert(n + ".dat");
    EXPECT_EQ(filesInFolder(), expectedFiles);
    for (const auto& f : expectedFiles) expectCrLfLines(readFile(folder() / f), f);

    const auto nations = fileLines(folder() / "Nations.dat");
    // One line for the number of nations and 14 for each: 1 + 14 * 6 = 85.
    ASSERT_EQ(nations.size(), 1 + 14 * allNations.size());
    EXPECT_EQ(nations[0], "6");
    std::vector<std::string> nationNames;
    // The name is the first of a nation's 14 lines, so the names stand at 1, 15, 29 and so on,
    // counted from 0.
    for (std::size_t k = 0; k < allNations.size(); ++k) nationNames.push_back(nations[1 + 14 * k]);

    const auto leagues = fileLines(folder() / "Leagues.dat");
    ASSERT_EQ(leagues.size(), 1 + exported.size());
    EXPECT_EQ(leagues[0], "3 Leagues");
    // Compared as sets, because the order of the leagues is not fixed here.
    EXPECT_EQ(std::set<std::string>(leagues.begin() + 1, leagues.end()),
              std::set<std::string>(exported.begin(), exported.end()));

    // Walk each nation file by its own counts; every block must be where the
    // counts say and the file must end after the last one.
    int division = 0, club = 0;
    // The files are taken in the order of Leagues.dat, since the division and club numbers run on
    // from one file to the next. Entry 0 is the count and is passed over.
    for (std::size_t f = 1; f < leagues.size(); ++f) {
        SCOPED_TRACE(leagues[f]);
        const auto lines = fileLines(folder() / (leagues[f] + ".dat"));
        ASSERT_GE(lines.size(), 9u);
        const auto at = std::find(nationNames.begin(), nationNames.end(), lines[0]);
        ASSERT_NE(at, nationNames.end());
        const int nationIndex = static_cast<int>(at - nationNames.begin());
        const std::string nationId = column(worldPath(), "SELECT id FROM nation WHERE name = '" + leagues[f] + "'").at(0);
        EXPECT_EQ(lines[2], "7");
        EXPECT_EQ(lines[3], "4");
        EXPECT_EQ(number(lines[5]), number(nationId) - 1);

        const auto divisions = column(worldPath(), "SELECT name FROM competition WHERE duration > 0 AND rounds > 0 "
                                                   "AND locale=0 AND level=0 AND competitiontype = 0 AND based=" +
                                                       nationId);
        std::size_t pos = 8;
        ASSERT_EQ(number(lines[pos++]), static_cast<int>(divisions.size()));
        for (const auto& divisionName : divisions) {
            EXPECT_EQ(lines[pos++], ReplaceAnsi(divisionName));
            const auto clubs = column(worldPath(), "SELECT id FROM club WHERE division = (SELECT id FROM competition "
                                                   "WHERE name = '" + divisionName + "')");
            ASSERT_EQ(number(lines[pos++]), static_cast<int>(clubs.size()));
            for (const auto& clubId : clubs) {
                EXPECT_EQ(lines[pos], ReplaceAnsi(column(worldPath(), "SELECT name FROM club WHERE id = " + clubId).at(0)));
                // The name just checked is the first of a club's 14 lines, and the squad size
                // comes right after them.
                pos += 14;
                ASSERT_LT(pos, lines.size());
                const int squad = number(lines[pos++]);
                EXPECT_EQ(squad, expectedSquad(clubId)) << clubId;
                // A player takes 51 lines and pos moves along with s, so pos + k is line k of the
                // current player.
                for (int s = 0; s < squad; ++s, pos += 51) {
                    // Equality is allowed, because the last player of the last club ends exactly
                    // at the end of the file.
                    ASSERT_LE(pos + 51, lines.size());
                    // One of the two name lines may be empty, but not both.
                    EXPECT_FALSE(lines[pos].empty() && lines[pos + 1].empty()) << "filler without a name";
                    EXPECT_GT(number(lines[pos + 4]), 0);
                    EXPECT_LT(number(lines[pos + 4]), 60);
                    for (int k = 6; k < 20; ++k) {
                        EXPECT_GE(number(lines[pos + k]), 1);
                        EXPECT_LE(number(lines[pos + k]), 30);
                    }
                    EXPECT_EQ(number(lines[pos + 28]), nationIndex);
                    // Division and club numbers count from 0 through the whole export, not anew in
                    // each file.
                    EXPECT_EQ(number(lines[pos + 29]), division);
                    EXPECT_EQ(number(lines[pos + 30]), club);
                    for (int k = 32; k < 51; ++k) EXPECT_EQ(lines[pos + k], "0");
                }
                ++club;
            }
            ++division;
        }
        EXPECT_EQ(pos, lines.size());
    }
}

TEST_F(Tvl3Export, NationNamesStayInsideTheFolderAndAreWrittenInLatin1)
{
    const std::string england = column(worldPath(), "SELECT name FROM nation WHERE id = 1").at(0);
    ASSERT_EQ(england, "England");
    // Puts parent steps, slashes, a backslash and letters beyond ASCII into one name. As a file
    // name it must turn into .._.._Ñandú_Land_x, with an underscore for each separator.
    worldExecute("UPDATE nation SET name = ? WHERE id = 1", "../../Ñandú/Land\\x");
    ExportTVL3Data();

    // Nothing but the export folder in the save folder, nothing below it.
    std::vector<std::string> everything;
    for (const auto& e : fs::recursive_directory_iterator(saveDir_.path()))
        everything.push_back(fs::relative(e.path(), saveDir_.path()).string());
    for (const auto& p : everything) EXPECT_TRUE(p == "TVL3" || p.rfind("TVL3/", 0) == 0) << p;
    EXPECT_EQ(filesInFolder().count(".._.._Ñandú_Land_x.dat"), 1u);
    // Two steps up from TVL3 lead to the save folder's parent, so an unchanged name would have
    // ended up there.
    EXPECT_FALSE(fs::exists(saveDir_.path().parent_path() / "Ñandú"));

    // The list names the file; the names inside are folded and one byte a letter.
    const std::string leagues = readFile(folder() / "Leagues.dat");
    // The bytes D1 and FA are Ñ and ú in Latin-1. The literal is split after D1 because the a that
    // follows would otherwise be read as part of the hex number.
    EXPECT_NE(leagues.find("\r\n.._.._\xD1" "and\xFA_Land_x\r\n"), std::string::npos);
    const std::string nations = readFile(folder() / "Nations.dat");
    // The nation's own name keeps its separators and has ú folded to u, while Ñ is outside the
    // folding table and stays.
    EXPECT_NE(nations.find("\r\n../../\xD1" "andu/Land\\x\r\n"), std::string::npos);
    // In UTF-8 both Ñ and ú begin with the byte C3, so finding it would mean that the text was not
    // converted.
    EXPECT_EQ(nations.find("\xC3"), std::string::npos) << "UTF-8 written";
}

TEST_F(Tvl3Export, TheCareerConnectionAndItsLoadedListsStay)
{
    const std::string careerFile = db.File();
    const int clubId = value("SELECT id FROM club ORDER BY id LIMIT 1");
    // Loads a club first, so that the shared club and person lists hold something the export could
    // disturb.
    const TClub::Ptr loaded = SelectClub(clubId, SquadMode::Load, 0);
    ASSERT_TRUE(loaded);
    const std::size_t persons = TPerson::list.Count();
    const std::string careerTable = "SELECT count(*) FROM sqlite_master WHERE name = 'personhealth'";
    ASSERT_EQ(value(careerTable), 1);

    ExportTVL3Data();

    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(db.File(), careerFile);
    EXPECT_EQ(value(careerTable), 1); // the world has no such table: still the career
    // A write that succeeds and reads back shows that the career connection is still usable and
    // not left read-only.
    ASSERT_EQ(db.Execute("UPDATE club SET name = ? WHERE id = ?", "Renamed", clubId), SQLITE_OK) << db.LastError();
    EXPECT_EQ(text("SELECT name FROM club WHERE id = " + std::to_string(clubId)), "Renamed");
    ASSERT_EQ(TClub::list.Count(), 1u);
    // The same object is asked for, not just the same club; a list cleared and filled again would
    // fail here.
    EXPECT_EQ(TClub::list.First(), loaded);
    EXPECT_EQ(TPerson::list.Count(), persons);
    EXPECT_TRUE(fs::exists(saveDir_.path() / "TVL3" / "Nations.dat"));
}

TEST_F(Tvl3Export, WithoutAWorldDatabaseNothingIsWrittenAndTheCareerStays)
{
    fs::remove(worldPath());
    const std::string careerFile = db.File();
    ExportTVL3Data();
    // The export has to give up before it creates its folder, so not even an empty one may be
    // left.
    EXPECT_FALSE(fs::exists(saveDir_.path() / "TVL3"));
    EXPECT_FALSE(fs::exists(worldPath())) << "a missing world must not be created";
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(db.File(), careerFile);
    EXPECT_EQ(value("SELECT count(*) FROM sqlite_master WHERE name = 'personhealth'"), 1);
}
