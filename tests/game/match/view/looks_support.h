#pragma once
// The built data folder and a fresh save folder on the null backend, for the
// looks' tests.
#include "engine3d/engine_api.h"
#include "platform/system.h"
#include "support/folder_swap.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

class LooksDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        e3d::InitEngineModule();
        e3d::ClearWorld(1, 1, 1);
        folders_.App(testsupport::dataDir());
        folders_.Save(save_.str());
    }
    void TearDown() override
    {
        e3d::ClearWorld(1, 1, 1);
        folders_.Restore();
    }
    testsupport::TempDir save_;
    testsupport::FolderSwap folders_;
};
