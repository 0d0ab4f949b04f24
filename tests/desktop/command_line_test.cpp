#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Parsed {
    std::optional<CommandLine> options;
    int status = -1;
    std::string said;  ///< what the parser wrote to stderr
};

Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "pellorim");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    Parsed p;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    p.options = parseCommandLine(static_cast<int>(argv.size()), argv.data(), p.status);
    testing::internal::GetCapturedStdout();
    p.said = testing::internal::GetCapturedStderr();
    return p;
}

TEST(CommandLine, DefaultsAreTheRealDesktop) {
    const auto p = parse({});
    ASSERT_TRUE(p.options);
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.options->platformName, "Linux");
    EXPECT_TRUE(p.options->documents.empty());
    EXPECT_FALSE(p.options->window);
    EXPECT_EQ(p.options->frames, 0);
    const auto config = engineConfig(*p.options);
    EXPECT_EQ(config.fps, 60);
}

TEST(CommandLine, EveryOptionArrives) {
    const auto p = parse({"--documents", "/tmp/d", "--platform", "Android", "--model", "iPad", "--window", "480x720",
                          "--fullscreen", "--frames", "120", "--screenshot", "shot.png"});
    ASSERT_TRUE(p.options);
    EXPECT_EQ(p.options->documents, "/tmp/d");
    EXPECT_EQ(p.options->model, "iPad");
    EXPECT_EQ(p.options->window, (engine::sdl::WindowSize{480, 720}));
    EXPECT_TRUE(p.options->fullscreen);
    EXPECT_EQ(p.options->frames, 120);
    EXPECT_EQ(p.options->screenshot, "shot.png");
    const auto config = engineConfig(*p.options);
    EXPECT_EQ(config.fps, 30) << "Android runs at 30 frames per second";
    EXPECT_EQ(config.platform.platformName, "Android");
    EXPECT_EQ(config.platform.model, "iPad");
    EXPECT_EQ(parse({"--platform", "iPhone OS"}).options->platformName, "iPhone OS");
    EXPECT_EQ(engineConfig(*parse({"--platform", "iPhone OS"}).options).fps, 60);
}

TEST(CommandLine, HelpAndVersionEndAtOnceWithSuccess) {
    for (const char* flag : {"--help", "-h", "--version"}) {
        const auto p = parse({flag});
        EXPECT_FALSE(p.options) << flag;
        EXPECT_EQ(p.status, 0) << flag;
    }
}

TEST(CommandLine, BadOptionsEndWithFailure) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--window", "12"}, {"--window", "0x0"}, {"--frames", "-3"}, {"--frames", "many"}, {"--bogus"},
             {"--documents"}}) {
        const auto p = parse(args);
        EXPECT_FALSE(p.options) << args.front();
        EXPECT_NE(p.status, 0) << args.front();
    }
}

TEST(CommandLine, ABadFrameCountSaysWhatIsExpected) {
    for (const char* bad : {"abc", "-3", "1073741825", "12x", ""}) {
        const auto p = parse({"--frames", bad});
        EXPECT_FALSE(p.options) << bad;
        EXPECT_NE(p.said.find("--frames: expected a whole number of frames from 0 to 1073741824, not \"" +
                              std::string(bad) + "\""),
                  std::string::npos)
            << p.said;
    }
    EXPECT_EQ(parse({"--frames", "1073741824"}).options->frames, 1073741824);
}

}  // namespace
