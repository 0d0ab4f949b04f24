#pragma once
// What the question scene hands to the code that takes the answer and plays its feedback.
// Everything named here belongs to the question's scene and lives as long as it; whatever
// the feedback starts goes through `kit`, so it ends with the question.
#include <functional>
#include <memory>

#include "engine/kit/scene_kit.h"
#include "engine/text/effect_text.h"
#include "engine/ui/paragraph.h"
#include "quiz/question_state.h"
#include "quiz/round_sounds.h"
#include "shell/app.h"

namespace pellorim {

struct QuestionParts {
    App& app;
    engine::SceneKit& kit;
    engine::Group& group;  ///< the scene's root group; feedback goes on top of it
    QuestionState& state;
    const RoundSounds& sounds;
    std::shared_ptr<engine::Rect> blocker;
    engine::EffectText& pointsText;
    engine::EffectText& multiplierText;
    engine::EffectText& revealText;
    const engine::ParagraphStyle& captionStyle;
    float visibleHeight;  ///< H: the visible screen's height as read at the build
    /// Ends the question; acts once, and only while the question's scene is there.
    std::function<void(bool miss)> nextQuestion;
};

}  // namespace pellorim
