#include "quiz/answer_layout.h"

namespace pellorim {

std::array<int, kAnswerSlots> answersBySlot(int rightSlot) {
    std::array<int, kAnswerSlots> answers{};
    int decoy = 1;
    for (int slot = 1; slot <= kAnswerSlots; ++slot) answers[slot - 1] = slot == rightSlot ? 0 : decoy++;
    return answers;
}

std::array<int, kAnswerSlots> slotsByAnswer(int rightSlot) {
    std::array<int, kAnswerSlots> slots{};
    const auto answers = answersBySlot(rightSlot);
    for (int slot = 1; slot <= kAnswerSlots; ++slot) slots[answers[slot - 1]] = slot;
    return slots;
}

}  // namespace pellorim
