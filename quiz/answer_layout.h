#pragma once
// Where the four answers stand. The slots run from the top, 50 units apart; the right
// title takes the slot `rightSlot` and the three decoys fill the others from the top down
// in their draw order.
#include <array>

namespace pellorim {

inline constexpr int kAnswerSlots = 4;
/// Titles are placed by the middle of their left edge at this x; the buttons are centred at 160.
inline constexpr float kTitleLeft = 35;
inline constexpr float kButtonCenterX = 160;

/// The y of a slot, 1 to 4: 225, 275, 325, 375.
constexpr float slotY(int slot) { return 175.0f + 50.0f * static_cast<float>(slot); }

/// The answer each slot shows: 0 the right title, 1 to 3 the decoys in draw order.
std::array<int, kAnswerSlots> answersBySlot(int rightSlot);

/// The slot of each answer (index 0 the right title, 1 to 3 the decoys).
std::array<int, kAnswerSlots> slotsByAnswer(int rightSlot);

}  // namespace pellorim
