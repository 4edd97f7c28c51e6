/*
 * Checks a tool that draws people's values again, by comparing the drawn columns as one text
 * before and after the run. Without a user's career the tool must work on a copy in the save
 * folder and leave the world file unchanged to the byte. With one it must change the open career,
 * spare the user and make no copy. For those redrawn the tests ask only for a difference, not for
 * particular values.
 */
#include "devtools_fixture.h"

#include "game/devtools/auto_stat.h"
#include "game/model/screen_message.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using testsupport::readFile;

namespace {

// The values the tool draws again, of one person.
const std::string kDrawn =
    "tacklingF, shootingF, passingF, dribblingF, headingF, crossingF, setpieceF, controlF, paceF, accelerationF, "
    "strengthF, staminaF, positioningF, visionF, flairF, weakfootF, potentialF, consistency, aggression, "
    "determination, ego, flamboyance, tacticalability, motivation, keepercoaching";

// An id that matches nobody gives an empty text, and two of those compare equal, so the callers
// first make sure that the person exists.
std::string drawnOf(TSQLiter& d, int personId)
{
    TStatement st = d.Prepare("SELECT " + kDrawn + " FROM person WHERE id = ?", personId);
    std::string out;
    if (st.Ok() && st.Next())
        for (int c = 0; c < st.ColumnCount(); ++c) out += st.Text(c) + "|";
    return out;
}

std::string drawnOfAll(TSQLiter& d)
{
    // The fixed order and the leading id make two texts comparable row by row.
    TStatement st = d.Prepare("SELECT id, " + kDrawn + " FROM person ORDER BY id");
    std::string out;
    while (st.Ok() && st.Next()) {
        for (int c = 0; c < st.ColumnCount(); ++c) out += st.Text(c) + "|";
        out += "\n";
    }
    return out;
}

std::string drawnOfAll(const std::string& path)
{
    TSQLiter d;
    // Read-only, so that the comparison can't alter a file whose bytes are checked. Two failed
    // opens give the same marker, which fails a test that expects a difference.
    if (d.Open(path, 1, TSQLiter::OpenMode::ReadOnly) != SQLITE_OK) return "<cannot open>";
    return drawnOfAll(d);
}

} // namespace

class AutoStat : public DevtoolsWorld {};

TEST_F(AutoStat, WithoutACareerTheShippedWorldIsNotWrittenButACopyIs)
{
    const std::string worldBefore = readFile(worldPath());
    const std::string careerFile = db.File();
    const std::string careerBefore = drawnOfAll(db);

    // With a database open but no user, and with none open at all.
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "db open" : "db closed");
        // The open round has to come first, because nothing opens db again after this.
        if (!open) db.Close();
        AutoStatAll();
        EXPECT_EQ(readFile(worldPath()), worldBefore);
        EXPECT_EQ(db.IsOpen(), open);
        if (open) {
            EXPECT_EQ(db.File(), careerFile);
            EXPECT_EQ(drawnOfAll(db), careerBefore);
        }
        const fs::path copy = saveDir_.path() / "AutoStat" / "TVL4.db";
        ASSERT_TRUE(fs::exists(copy));
        // The world was just found unchanged, so a difference here shows that the redraw went into
        // the copy.
        EXPECT_NE(drawnOfAll(copy.string()), drawnOfAll(worldPath())) << "the copy was worked on";
    }
}

TEST_F(AutoStat, WithACareerItRedrawsEveryoneButTheUserAndKeepsTheCareerOpen)
{
    const std::string careerFile = db.File();
    // The user manages his own club as a player-manager: he is in both the
    // squads and the managers.
    PlayerId = value("SELECT id FROM person WHERE classification = 0 AND club > 0 ORDER BY id LIMIT 1");
    PlayerClubId = value("SELECT club FROM person WHERE id = " + std::to_string(PlayerId));
    ASSERT_GT(PlayerId, 0);
    exec("UPDATE person SET classification = 1 WHERE id = " + std::to_string(PlayerId));
    // The user was moved to classification 1 just before, so this query for classification 0 can't
    // pick him as his own team mate.
    const int teamMate = value("SELECT id FROM person WHERE classification = 0 AND club = " +
                               std::to_string(PlayerClubId) + " ORDER BY id LIMIT 1");
    const int manager = value("SELECT id FROM person WHERE classification = 2 ORDER BY id LIMIT 1");
    ASSERT_GT(teamMate, 0);
    ASSERT_GT(manager, 0);

    const std::string user = drawnOf(db, PlayerId), mate = drawnOf(db, teamMate), boss = drawnOf(db, manager);
    const std::string worldBefore = readFile(worldPath());
    // The list is shared, so it is emptied here for the count of 1 below to mean this run alone.
    TScreenMessage::Clear();

    AutoStatAll();

    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(db.File(), careerFile);
    EXPECT_EQ(drawnOf(db, PlayerId), user);
    EXPECT_NE(drawnOf(db, teamMate), mate);
    EXPECT_NE(drawnOf(db, manager), boss);
    EXPECT_EQ(readFile(worldPath()), worldBefore);
    EXPECT_FALSE(fs::exists(saveDir_.path() / "AutoStat"));
    ASSERT_EQ(TScreenMessage::list.Count(), 1u);
    EXPECT_EQ(TScreenMessage::list.First()->message, "Auto-Stat Complete.");
    TScreenMessage::Clear();
}
