#pragma once
// Every engine test starts and ends with an empty world.
#include "engine3d/scene/global.h"

#include <gtest/gtest.h>

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        e3d::TGlobal::InitEngineModule();
        e3d::TGlobal::ClearWorld(1, 1, 1);
    }
    void TearDown() override
    {
        e3d::TGlobal::ClearWorld(1, 1, 1);
        e3d::TGlobal::width = e3d::TGlobal::height = 0;
    }
};
