#pragma once
// The slot of the right answer: the generator is seeded with the current time in whole
// seconds and its first draw is thrown away, so two questions built in the same second
// put the right title in the same slot.
#include <cstdint>

namespace pellorim {

/// 1 to 4, each equally likely over the seeds.
int drawRightSlot(std::int64_t wholeSeconds);

}  // namespace pellorim
