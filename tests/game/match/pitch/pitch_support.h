#pragma once
// The pitch and ball tests: the built data folder, a save folder of their
// own and the hidden match camera the start-up makes.
#include "../core/match_fixture.h"
#include "app/volumes.h"
#include "game/match/core/match_globals.h"
#include "support/test_support.h"

namespace matchtest {

class MatchDataTest : public MatchCoreTest {
protected:
    void SetUp() override
    {
        MatchCoreTest::SetUp();
        oldAppLoc_ = gAppLoc;
        oldSaveLoc_ = gSaveLoc;
        gAppLoc = testsupport::dataDir();
        gSaveLoc = save_.str();
        camera_match = e3d::CreateCamera();
        e3d::HideEntity(camera_match);
    }
    void TearDown() override
    {
        gAppLoc = oldAppLoc_;
        gSaveLoc = oldSaveLoc_;
        MatchCoreTest::TearDown();
    }

private:
    testsupport::TempDir save_;
    std::string oldAppLoc_, oldSaveLoc_;
};

} // namespace matchtest
