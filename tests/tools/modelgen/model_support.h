/*
 * Starts the engine and clears its world around each test, and builds data paths by plain
 * concatenation, so TVL_DATA_DIR must end in a separator.
 */
#pragma once
// Loading the generated models into a fresh engine world.
#include "engine3d/engine_api.h"
#include "engine3d/scene/global.h"

#include <gtest/gtest.h>

#include <string>

inline std::string DataFile(const std::string& name) { return std::string(TVL_DATA_DIR) + name; }

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        e3d::TGlobal::InitEngineModule();
        e3d::TGlobal::ClearWorld(1, 1, 1);
    }
    void TearDown() override { e3d::TGlobal::ClearWorld(1, 1, 1); }
};
