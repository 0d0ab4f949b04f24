#include "app/command_line.h"

#include "shell/build_config.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace {

constexpr int kMostFrames = 1 << 30;

// Says what a frame count is, where CLI11's own range check would only say "not in range".
const CLI::Validator kFrameCount(
    [](std::string& text) -> std::string {
        int n = 0;
        const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (err == std::errc() && end == text.data() + text.size() && n >= 0 && n <= kMostFrames) return {};
        return "expected a whole number of frames from 0 to " + std::to_string(kMostFrames) + ", not \"" + text +
               "\"";
    },
    "FRAMES");

}  // namespace

std::optional<CommandLine> parseCommandLine(int argc, char** argv, int& exitStatus) {
    CommandLine out;
    std::string window, documents, screenshot;
    CLI::App app{"Pellorim, the movie-tagline quiz", "pellorim"};
    app.set_version_flag("--version", "1.1");
    app.add_option("--documents", documents, "Folder for the player's databases and settings");
    app.add_option("--platform", out.platformName, "Platform name the game sees (Linux, Android, iPhone OS)")
        ->capture_default_str();
    app.add_option("--model", out.model, "Device model the game sees (PC, iPad, ...)")->capture_default_str();
    app.add_option("--window", window, "Window size in points, WxH (e.g. 480x720)");
    app.add_flag("--fullscreen", out.fullscreen, "Fill the screen");
    app.add_option("--frames", out.frames, "Run this many frames, then quit")->check(kFrameCount);
    app.add_option("--screenshot", screenshot, "Save the last frame as a PNG file");
    try {
        app.parse(argc, argv);
        if (!window.empty()) {
            out.window = engine::sdl::parseWindowSize(window);
            if (!out.window) throw CLI::ValidationError("--window", "expected WxH, e.g. 480x720");
        }
    } catch (const CLI::ParseError& e) {
        exitStatus = app.exit(e);
        return std::nullopt;
    }
    out.documents = documents;
    out.screenshot = screenshot;
    exitStatus = 0;
    return out;
}

engine::EngineConfig engineConfig(const CommandLine& options) {
    engine::EngineConfig config;
    config.platform.platformName = options.platformName;
    config.platform.model = options.model;
    config.fps = pellorim::config::sysAdjustedFPS(options.platformName);
    return config;
}
