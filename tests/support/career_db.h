#pragma once
// A real career for tests, made by the game's own creation from the small
// test world (TVL_TEST_WORLD): a data folder of its own in a temporary folder
// (the built data folder's files, the test world as Database/TVL4.db and the
// test world's IntComps.ini and RunOnceComps.ini), a save folder beside it,
// and the career open in `db`. Link tvl_career to use it.
//
//   testsupport::TestCareer career;             // default footballer
//   ASSERT_TRUE(career.Create());               // or Create(myNewCareer), CreateAndStart()
//   ... db, PlayerId, PlayerClubId, dateGame are the career's ...
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/career/career_database.h"
#include "game/career/career_files.h"
#include "game/ports.h"
#include "game/career/composition_root.h"
#include "game/career/save_game.h"
#include "game/model/club.h"
#include "game/model/competition.h"
#include "game/model/fixture.h"
#include "game/model/person.h"
#include "game/season/day_loop.h"
#include "game/season/season_services.h"
#include "support/test_support.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testsupport {

// A footballer at Easterby Town (England) in the test world; England and
// Spain simulated.
inline TNewCareer DefaultNewCareer()
{
    TNewCareer c;
    c.firstName = "Alex";
    c.lastName = "Testman";
    c.placeOfBirth = "Ashford";
    c.nationId = 1;
    c.clubId = 5;
    c.favouriteClubId = 1;
    c.dislikedClubId = 2;
    c.dobDayIndex = 14;  // 15th
    c.dobMonthIndex = 3; // April
    c.ageIndex = 3;      // born 1990
    c.includeNations = {1, 2};
    c.saveName = "TestCareer";
    return c;
}

// A data folder for the small test world at `data`: the built data
// folder's files read in place, its settings copied with the test world's
// IntComps.ini and RunOnceComps.ini, the test world as Database/TVL4.db and
// the built database folder's text files (Corrections.txt). The menu globe
// is off unless asked for, so that pixel checks of the menus see the 2D
// background.
// Sets key=value in the data folder's Settings/Engine.ini (a copy the test
// made), in place of the key's line.
inline void SetEngineKey(const std::filesystem::path& data, const std::string& key, const std::string& value)
{
    const std::filesystem::path engine = data / "Settings" / "Engine.ini";
    std::string text = readFile(engine);
    const auto at = text.find("\n" + key + "=");
    ASSERT_NE(at, std::string::npos) << key << " is not in " << engine;
    text.replace(at + 1, text.find_first_of("\r\n", at + 1) - at - 1, key + "=" + value);
    writeFile(engine, text);
}

inline void MakeTestWorldDataFolder(const std::filesystem::path& data, bool globe = false)
{
    namespace fs = std::filesystem;
    fs::create_directories(data / "Database");
    fs::create_directories(data / "Settings");
    for (const auto& entry : fs::directory_iterator(dataDir()))
        if (entry.path().filename() != "Database" && entry.path().filename() != "Settings")
            fs::create_directory_symlink(entry.path(), data / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(fs::path(dataDir()) / "Settings"))
        fs::copy_file(entry.path(), data / "Settings" / entry.path().filename());
    for (const char* file : {"IntComps.ini", "RunOnceComps.ini"})
        fs::copy_file(std::string(TVL_TEST_WORLD_SOURCES) + file, data / "Settings" / file,
                      fs::copy_options::overwrite_existing);
    fs::copy_file(TVL_TEST_WORLD, data / "Database" / "TVL4.db");
    for (const auto& entry : fs::directory_iterator(fs::path(dataDir()) / "Database"))
        if (entry.path().extension() == ".txt") fs::copy_file(entry.path(), data / "Database" / entry.path().filename());
    if (!globe) SetEngineKey(data, "cGlobeActive", "0");
}

// The first column of a query's first row on the open database; -1 when
// there is no row.
inline int CareerValue(const std::string& sql)
{
    TStatement st = db.Prepare(sql);
    return st.Ok() && st.Next() ? st.Int(0) : -1;
}

// Every row of a query on the open database: columns joined with "|", one
// line per row.
inline std::string CareerRows(const std::string& sql)
{
    std::string out;
    TStatement st = db.Prepare(sql);
    while (st.Ok() && st.Next()) {
        for (int c = 0; c < st.ColumnCount(); ++c) out += (c ? "|" : "") + st.Text(c);
        out += "\n";
    }
    return out;
}

class TestCareer {
public:
    // seed: the game's generator is seeded with it before creation.
    explicit TestCareer(unsigned seed = 7)
    {
        namespace fs = std::filesystem;
        oldDbGame_ = dbGame;
        const fs::path data = dir_.path() / "Data";
        MakeTestWorldDataFolder(data);
        folders_.App(data.string() + "/");
        // A space in the path, as "Torvalo 4" has.
        folders_.Save((dir_.path() / "Save Folder").string() + "/");
        fs::create_directories(gSaveLoc + "Save");
        gCareerFileWait = 0;
        // The services the game and torvalo-sim install, with the headless
        // day-loop host.
        InstallLogicServices();
        SeedRnd(seed);
    }
    ~TestCareer()
    {
        db.Close();
        ViewPerson.reset();
        ViewClub.reset();
        TClub::list.Drop();
        TPerson::list.Drop();
        TFixture::list.Drop();
        TCompetition::list.Drop();
        PlayerId = 0;
        PlayerClubId = 0;
        PlayerClass = 0;
        dbGame = oldDbGame_;
        folders_.Restore();
        gCareerFileWait = 3000;
    }
    TestCareer(const TestCareer&) = delete;
    TestCareer& operator=(const TestCareer&) = delete;

    // Makes the career through StartNewCareer without its first days (no
    // season start, no day played) and leaves it open on 1 June 2008. True
    // when it was made.
    bool Create(TNewCareer career = DefaultNewCareer())
    {
        career.playFirstDays = false;
        return StartNewCareer(career) == TNewCareerResult::Ok;
    }
    // The whole creation as the game runs it: with the season start and the
    // first PlayTime(1) (headless day-loop host).
    bool CreateAndStart(TNewCareer career = DefaultNewCareer())
    {
        career.playFirstDays = true;
        return StartNewCareer(career) == TNewCareerResult::Ok;
    }

    // The folders of this test career.
    std::string DataFolder() const { return gAppLoc; }
    std::string SaveFolder() const { return gSaveLoc; }
    std::string CareerFile(const std::string& name = "TestCareer") const { return CareerFilePath(name); }

private:
    TempDir dir_;
    std::string oldDbGame_;
    testsupport::FolderSwap folders_;
};

} // namespace testsupport
