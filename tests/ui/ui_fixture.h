#pragma once
// A fresh headless engine per test, with a driver for frames, touches and keys.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/captured_console.h"
#include "tests/support/headless_driver.h"

namespace ui_testing {

class UiTest : public ::testing::Test {
protected:
    testing_support::CapturedConsole console;
    engine::Engine e{engine::EngineConfig{}, console};
    testing_support::HeadlessDriver driver{e};
    std::unique_ptr<engine::SceneKit> kit = e.makeKit();

    static engine::Point at(const engine::DisplayObject& o) {
        return testing_support::HeadlessDriver::contentPosition(o);
    }
};

}  // namespace ui_testing
