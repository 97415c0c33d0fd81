#pragma once
// A headless world with a fresh native side and facade, for the bridge tests.
#include <gtest/gtest.h>

#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeSide.h"
#include "support/World.h"

namespace bridgetest {

class BridgeTest : public ::testing::Test {
protected:
    BridgeTest() {
        game::native::NativeSide::Instance().Reset();
        game::VeskoPluginsUtils::Reset();
    }
    ~BridgeTest() override {
        game::VeskoPluginsUtils::Reset();
        game::native::NativeSide::Instance().Reset();
    }
    game::native::NativeSide& native() { return game::native::NativeSide::Instance(); }
    game::VeskoPluginsUtils& facade() { return game::VeskoPluginsUtils::get_getInstance(); }

    engine::testing::World world;
};

}  // namespace bridgetest
