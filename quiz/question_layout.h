#pragma once
// The question on screen: the tagline over the tagline panel, fading in, and the four
// titles on their slots (the right one on `rightSlot`, the decoys in draw order on the
// others). A title too long for one line wraps, and the block stays centred on its slot.
#include <array>
#include <memory>

#include "engine/kit/scene_kit.h"
#include "engine/ui/paragraph.h"
#include "quiz/drawn_question.h"
#include "quiz/round_styles.h"

namespace pellorim {

inline constexpr std::size_t kTaglineWrap = 36;
inline constexpr std::size_t kTitleWrap = 33;
inline constexpr double kTaglineFadeMs = 1000;

struct QuestionLayout {
    std::shared_ptr<engine::Paragraph> tagline;
    std::array<std::shared_ptr<engine::Paragraph>, 4> titles;  ///< by slot, top first

    static QuestionLayout make(engine::SceneKit& kit, engine::Group& group, const DrawnQuestion& question,
                               int rightSlot, const RoundStyles& styles);
};

}  // namespace pellorim
