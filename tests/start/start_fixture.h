#pragma once
// Shared set-up of the start-up's unit tests: the null platform, folders of
// their own, and the program-wide values put back afterwards.
#include "app/applog.h"
#include "app/locale.h"
#include "app/volumes.h"
#include "platform/system.h"
#include "support/test_support.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        folders_.App(app_.str());
        folders_.Save(save_.str());
    }
    void TearDown() override
    {
        folders_.Restore();
        ResetLocaleTexts();
    }
    testsupport::TempDir app_, save_;
    testsupport::FolderSwap folders_;
};
