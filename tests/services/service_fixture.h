#pragma once
// What every local-service test needs: a quiet console it can read, a headless engine with
// its driver, a documents folder of its own and a clock stopped at a known time.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/services/local/utc_timestamp.h"
#include "engine/storage/storage.h"
#include "tests/support/captured_console.h"
#include "tests/support/headless_driver.h"
#include "tests/support/temp_dir.h"

namespace services_tests {

/// 2026-12-27T15:44:29Z.
inline std::chrono::system_clock::time_point knownTime() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1798386269));
}

class ServiceTest : public ::testing::Test {
protected:
    ServiceTest() { console.capture(false); }

    engine::WallClock clock() const {
        return [] { return knownTime(); };
    }
    std::vector<std::string> lines(const std::string& name) const {
        std::vector<std::string> out;
        std::ifstream in(dir / "documents" / name, std::ios::binary);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    std::string contents(const std::string& name) const {
        std::ifstream in(dir / "documents" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    size_t overlayPieces() const { return e.stage.overlay().numChildren(); }

    testing_support::CapturedConsole console;
    testing_support::TempDir dir;
    engine::Storage storage{dir / "documents", dir / "resources", console};
    engine::Engine e{engine::EngineConfig{}, console};
    testing_support::HeadlessDriver driver{e};
};

}  // namespace services_tests
