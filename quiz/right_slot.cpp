#include "quiz/right_slot.h"

#include "quiz/time_seed.h"

namespace pellorim {

int drawRightSlot(std::int64_t wholeSeconds) {
    auto generator = timeSeededGenerator(wholeSeconds);
    // The top two bits of a 32-bit draw: exactly equal odds, and the same slot on every
    // standard library (a distribution object's mapping is the library's own).
    return 1 + static_cast<int>(generator() >> 30);
}

}  // namespace pellorim
