#pragma once

#include <gtest/gtest.h>

#include <string>

#include "media/FileLocations.h"
#include "media/HeadlessKit.h"

namespace vantrell {

// A headless window and the built application folder's file locations: what the catalogues
// need to load their pictures.
class CatalogFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(kit.createWindow(800, 600, 32, true, "t")); }

    HeadlessKit kit;
    FileLocations paths = FileLocations::build(std::string(VANTRELL_APP_DIR) + "/", "");
};

}  // namespace vantrell
