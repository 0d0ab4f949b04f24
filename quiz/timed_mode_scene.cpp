#include "quiz/timed_mode_scene.h"

#include "quiz/question_end.h"
#include "shell/click_button.h"

namespace pellorim {

std::shared_ptr<engine::Group> TimedModeScene::create() {
    auto group = std::make_shared<engine::Group>();
    app_.newObject(*group, "background_menu_new.png", 360, 570, 160, 240);
    app_.newRetinaText(*group, "Timed Mode", 160, 60, "MarkerFelt-Wide", 24, engine::TextAlign::Center,
                       engine::Color::white());
    click_.emplace(app_.audio);
    newClickButton(app_, kit(), *group, *click_,
                   {.defaultFile = "playButton.png", .overFile = "playButton.png", .width = 191, .height = 50,
                    .x = 160, .y = 100, .id = "bt01"},
                   [this] {
                       changeScene(kOddQuestionScene,
                                   engine::Transition::of(engine::SceneEffect::Fade, engine::Color::rgb255(255, 255, 255)));
                   });
    // At x 450 the button lies beyond the phone's screen, so no player ever meets it.
    newClickButton(app_, kit(), *group, *click_,
                   {.defaultFile = "backButton.png", .overFile = "backButton.png", .width = 100, .height = 26,
                    .x = 450, .y = 25, .id = "bt01"},
                   [this] { changeScene("menu", engine::SceneEffect::OverFromTop); });
    return group;
}

}  // namespace pellorim
