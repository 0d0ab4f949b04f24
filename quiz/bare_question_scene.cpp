#include "quiz/bare_question_scene.h"

#include "engine/ui/paragraph.h"
#include "quiz/prototype_question.h"
#include "quiz/reload_scene.h"
#include "quiz/time_seed.h"
#include "shell/click_button.h"

namespace pellorim {

namespace {

constexpr std::size_t kLineWrap = 41;
constexpr float kLineX = 25, kTaglineY = 20, kFirstAnswerY = 220, kAnswerPitch = 20;
constexpr float kBarY = 417, kMarkerStartX = 318, kMarkerEndX = 2;

engine::ParagraphStyle lineStyle() {
    return {.font = "native.systemFont", .size = 14, .lineHeight = 1.4f, .align = engine::TextAlign::Left,
            .color = engine::Color::hex("ffffff")};
}

}  // namespace

std::shared_ptr<engine::Group> BareQuestionScene::create() {
    group_ = std::make_shared<engine::Group>();
    kit().game().isActive = true;
    app_.newObject(*group_, "tagline_menu.png", 320, 480, 160, 240);
    app_.newObject(*group_, "countdownBar.png", 320, 10, 160, kBarY);
    marker_ = app_.newObject(*group_, "countdownTimer.png", 5, 20, kMarkerStartX, kBarY);

    click_.emplace(app_.audio);
    newClickButton(app_, kit(), *group_, *click_,
                   {.defaultFile = "backButton.png", .overFile = "backButton.png", .width = 100, .height = 26,
                    .x = 60, .y = 360, .id = "bt01"},
                   [this] {
                       kit().game().isActive = false;
                       changeScene(kReloadScene, engine::SceneEffect::OverFromTop);
                   });
    showQuestion();

    // The marker's move is frame-counted and stands still while the active flag is down;
    // it arrives on its last frame and nothing follows.
    kit().after(kMarkerDelayMs, [this] {
        kit().moveTo(marker_, kMarkerEndX, kBarY, static_cast<double>(kMarkerFrames) / kit().fps());
    });
    kit().onSystemEvent([this](const engine::SystemEvent& e) {
        if (e.type == engine::SystemEventType::ApplicationExit) taglines_.reset();
    });
    return group_;
}

void BareQuestionScene::showQuestion() {
    auto generator = timeSeededGenerator(static_cast<std::int64_t>(kit().now() / 1000));
    const auto ids = PrototypeQuestion::drawIds(generator);
    // The shipped copy: this screen never touches the player's own.
    taglines_ = engine::Database::open(app_.storage.pathFor("taglines.sqlite", engine::Folder::Resources),
                                       app_.console, engine::DatabaseOptions::resources());
    if (!taglines_) return;
    const auto question = PrototypeQuestion::read(*taglines_, ids);
    auto& stage = kit().stage();
    if (question.tagline) engine::Paragraph::make(stage, *group_, *question.tagline, kLineWrap, lineStyle(), kLineX, kTaglineY);
    for (std::size_t i = 0; i < question.answerLines.size(); ++i)
        if (question.answerLines[i])
            engine::Paragraph::make(stage, *group_, *question.answerLines[i], kLineWrap, lineStyle(), kLineX,
                                    kFirstAnswerY + kAnswerPitch * static_cast<float>(i));
}

}  // namespace pellorim
