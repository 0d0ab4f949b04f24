/*
 * Builds one of three picker screens from its spec and carries the player's choices to the round
 * through the session. The build writes the default mode fields first, then adds the controls that
 * may change them: a settled pager overwrites the length, a tap on the switch flips the clock.
 * Play reads the session at the moment of the tap, logs the event and leaves either for the
 * instructions or, behind the veil, for the round. The click sound and the Play highlight are
 * shared members that must exist before the parts that use them.
 */
#include "quiz/picker_scene.h"

#include "engine/ui/image_button.h"
#include "engine/ui/paragraph.h"
#include "quiz/highlight_pulse.h"
#include "shell/back_arrow.h"
#include "shell/click_button.h"
#include "shell/touch_blocker.h"

namespace pellorim {

namespace {

constexpr float kButtonY = 369;
constexpr std::size_t kRulesWrap = 30;

engine::ParagraphStyle rulesStyle(float size) {
    return {"Verdana-Bold", size, 1.4f, engine::TextAlign::Center, engine::Color::hex("000000")};
}

}  // namespace

PickerScene::PickerScene(App& app, engine::SceneKit& kit, Picker picker) : GameScene(app, kit), picker_(picker) {}

// True for exactly the pickers whose build makes a pager, since both tests look at the same
// `pagerY`; survival has nothing to clean up.
bool PickerScene::hasCleanUp() const { return pickerSpec(picker_).pagerY.has_value(); }

void PickerScene::cleanUp() {
    if (pager_) pager_->cleanUp();
}

std::shared_ptr<engine::Group> PickerScene::create() {
    const PickerSpec& spec = pickerSpec(picker_);
    group_ = std::make_shared<engine::Group>();
    // Must come before the controls: the clock switch, the back arrow and Play all dereference it.
    click_.emplace(app_.audio);

    // Idle at the back; Play raises both to the front.
    blocker_ = newTouchBlocker(kit(), *group_);
    veilText_ = newVeilText(kit(), *group_);
    buildFixedArt();

    listenForKeys({.back = [this] { changeScene("gameSelect", engine::SceneEffect::MoveFromLeft); },
                   .menu = [this] { changeScene("menu", engine::SceneEffect::MoveFromLeft); }});
    // Runs before the pager and the switch are built, so that the session already holds length 10
    // when page 1 shows. For casual it leaves `gameTimer` alone, and the switch then draws the
    // player's earlier choice.
    writePickerFields(app_.session, picker_);
    // Casual makes sure of the file too, though it never shows the how-to-play screen.
    howToPlay_ = readFlagFile(app_.storage, kHowToPlayFile);

    if (spec.pagerY) buildLengthPager(*spec.pagerY);
    if (picker_ == Picker::Arcade)
        app_.newRetinaText(*group_, "SLIDE LEFT & RIGHT", 160, 410, "Impact", 16, engine::TextAlign::Center,
                           engine::Color::white());
    if (picker_ == Picker::Casual) buildClockSwitch();

    auto backArrow = [this] {
        newBackArrow(app_, kit(), *group_, *click_, kButtonY,
                     [this] { changeScene("gameSelect", engine::SceneEffect::MoveFromLeft); });
    };
    if (picker_ == Picker::Survival) {
        backArrow();
        buildSurvivalRules();
        buildPlay();
    } else {
        buildPlay();
        backArrow();
    }
    // Needs the highlight that `buildPlay` has just made, so it follows both branches.
    startPulse();
    return group_;
}

void PickerScene::buildFixedArt() {
    const PickerSpec& spec = pickerSpec(picker_);
    if (picker_ == Picker::Survival) {
        // Survival's blocker and veil text lie lower still, under the background.
        app_.newObject(*group_, "background_menu_new.png", 360, 570, 160, 240);
        app_.newObject(*group_, std::string(spec.cardFrame), 300, 373, 160, 210);
        app_.newObject(*group_, "ArcadeModeBlock2.png", 250, 213, 160, 205);
        return;
    }
    // Sent to the back one after the other, so the background ends lowest.
    if (picker_ == Picker::Casual) app_.newObject(*group_, "TimerText.png", 110, 83, 160, 320)->toBack();
    // Each object sent to the back slides under those already there. In casual the order from the
    // bottom is background, card, timer text, then the blocker and veil text made earlier.
    app_.newObject(*group_, std::string(spec.cardFrame), 300, 373, 160, 210)->toBack();
    app_.newObject(*group_, "background_menu_new.png", 360, 570, 160, 240)->toBack();
}

void PickerScene::buildLengthPager(float y) {
    std::vector<std::shared_ptr<engine::Group>> pages;
    // Pages are pushed in the order of `kRoundLengths`, which lets `roundLengthOfPage` turn a page
    // index back into the number drawn on that page.
    for (const std::int64_t length : kRoundLengths) {
        auto page = SlidePager::newPage(kit());
        app_.newObject(*page, "ArcadeModeBlock.png", 125, 107, 160, y);
        app_.newRetinaText(*page, std::to_string(length), 160, y, "Impact", 64, engine::TextAlign::Center,
                           engine::Color::white());
        pages.push_back(std::move(page));
    }
    // Starts on page 1, the length 10 that the build wrote.
    pager_ = std::make_unique<SlidePager>(kit(), *group_, std::move(pages), y, [this] { onLengthSettled(); });
}

// Coming to rest on index 2 stores 50 in the session and prints "Total Questions: 50"; Play later
// builds its event from that stored value, not from the pager.
void PickerScene::onLengthSettled() {
    const std::int64_t length = roundLengthOfPage(pager_->pageIndex());
    app_.session.gameQuestionsTotal = length;
    app_.console.line(totalQuestionsLine(length));
}

void PickerScene::buildClockSwitch() {
    // Anything but 1 counts as off, here and in the tap handler, so the picture and the first tap
    // agree.
    const bool on = app_.session.gameTimer == 1;
    clockSwitch_ = app_.newObject(*group_, on ? "toggleOn.png" : "toggleOff.png", 90, 46, 160, 331);
    kit().onTap(*clockSwitch_, [this](const engine::TapEvent&) {
        onClockTap();
        return true;
    });
}

void PickerScene::onClockTap() {
    click_->play(app_.session);  // on every tap
    // The session value, not the picture shown, decides the direction; both are changed together
    // so they cannot drift apart.
    if (app_.session.gameTimer == 1) {
        app_.logEvent("Timer Off");
        app_.session.gameTimer = 0;
        clockSwitch_->setFile("toggleOff.png");
    } else {
        app_.logEvent("Timer On");
        app_.session.gameTimer = 1;
        clockSwitch_->setFile("toggleOn.png");
    }
}

void PickerScene::buildSurvivalRules() {
    auto& stage = app_.stage();
    engine::Paragraph::make(stage, *group_, "PLAY IF YOU DARE", kRulesWrap, rulesStyle(20), 160, 100);
    engine::Paragraph::make(stage, *group_,
                            "Survive as long as possible in an endless number of rounds, but player beware as "
                            "one wrong answer will end the game.",
                            kRulesWrap, rulesStyle(12), 160, 160);
    engine::Paragraph::make(stage, *group_, "How long can you last?", kRulesWrap, rulesStyle(12), 160, 260);
}

void PickerScene::buildPlay() {
    newClickButton(app_, kit(), *group_, *click_,
                   {.defaultFile = "PlayButton.png", .overFile = "PlayButton.png", .width = 45, .height = 42,
                    .x = 281, .y = kButtonY, .id = "bt01"},
                   [this] { onPlay(); });
    // Directly above the button; it has no touch handler, so touches go on to the button.
    highlight_ = app_.newObject(*group_, "PlayButton2.png", 45, 42, 281, kButtonY);
    // Invisible until the pulse fades it in.
    highlight_->alpha = 0;
}

void PickerScene::startPulse() {
    // The pulse gets its waits and fades from this scene's kit, and `then` is handed on as the
    // completion callback, so each step starts only when the one before it has finished.
    startHighlightPulse({.after = [this](double ms, std::function<void()> then) { kit().after(ms, std::move(then)); },
                         .fade = [this](float alpha, double ms, std::function<void()> then) {
                             kit().tween(highlight_, {.time = ms, .alpha = alpha, .onComplete = std::move(then)});
                         }});
}

void PickerScene::onPlay() {
    // A length that no page offers skips only the logging; Play still goes ahead.
    if (auto event = playEventFor(picker_, app_.session.gameQuestionsTotal)) app_.logEvent(*event);
    // Removed before either exit, so a back or menu key cannot ask for a second scene change
    // during the 200 ms wait below.
    removeKeyListener();
    // Uses the flag as read when the scene was built; a change to the file since then is not seen
    // here.
    if (playShowsInstructions(picker_, howToPlay_)) {
        changeScene("instructions", engine::SceneEffect::MoveFromRight);
        return;
    }
    showLoadingVeil(*blocker_, *veilText_);
    // All three modes enter by the same scene; `gameTypeValue`, written at the build, is what
    // tells them apart.
    kit().after(200, [this] { changeScene("playArcade", engine::SceneEffect::MoveFromRight); });
}

}  // namespace pellorim
