#include "shell/template_scene.h"

#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"

namespace {

/// An empty screen no change of the game leads to.
struct TemplateScreen : testing_support::GameFixture {};

TEST_F(TemplateScreen, MakesAFreshEmptyGroupEachTime) {
    launch();
    pellorim::TemplateScene scene(app(), kit());
    const auto first = scene.create();
    const auto second = scene.create();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->numChildren(), 0u);
    EXPECT_EQ(second->numChildren(), 0u);
}

TEST_F(TemplateScreen, ShownByNameStaysEmptyAndLeavesTheKeysAlone) {
    launch();
    drive->advanceMs(1100);
    eng->scenes.gotoScene("template");
    drive->advanceMs(500);
    ASSERT_EQ(eng->scenes.currentName(), "template");
    const auto& view = *eng->scenes.view();
    ASSERT_EQ(view.numChildren(), 1u);
    EXPECT_EQ(static_cast<const engine::Group&>(*view.childAt(0)).numChildren(), 0u);
    EXPECT_EQ(eng->keys.listenerCount(), 0u);
    EXPECT_FALSE(drive->pressKey(engine::Key::Back));
    EXPECT_FALSE(eng->scenes.current()->hasCleanUp());
    drive->advanceMs(2000);
    EXPECT_EQ(eng->scenes.currentName(), "template") << "it asks for no change";
}

TEST_F(TemplateScreen, TheUnreachedScreensAreRegistered) {
    launch();
    for (const char* scene : {"template", "creditsMenu", "options"}) EXPECT_TRUE(app().isSceneRegistered(scene)) << scene;
}

}  // namespace
