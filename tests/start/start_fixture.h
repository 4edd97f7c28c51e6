#pragma once
// Shared set-up of the start-up's unit tests: the null platform, folders of
// their own, and the program-wide values put back afterwards.
#include "app/applog.h"
#include "app/locale.h"
#include "app/volumes.h"
#include "platform/system.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        oldApp_ = gAppLoc;
        oldSave_ = gSaveLoc;
        gAppLoc = app_.str();
        gSaveLoc = save_.str();
    }
    void TearDown() override
    {
        gAppLoc = oldApp_;
        gSaveLoc = oldSave_;
        ResetLocaleTexts();
    }
    testsupport::TempDir app_, save_;
    std::string oldApp_, oldSave_;
};
