#pragma once
// The entrance bounce of buttons and pop-ups: from a tenth of full size up to full size in
// 300 ms, down to 0.8 in 150, back in 150, to 0.9 in 75 and back in 75 — never above full
// size. Row r runs (r - 1) x rowDelay behind the first; every step starts, for all rows at
// once (each with its delay), when the first element of row 1 finishes the step before.
#include <memory>
#include <vector>

#include "engine/kit/scene_kit.h"

namespace pellorim {

using BounceRow = std::vector<std::shared_ptr<engine::DisplayObject>>;

struct BounceStep {
    float scale;
    double ms;
};
inline constexpr BounceStep kBounceSteps[] = {{1.0f, 300}, {0.8f, 150}, {1.0f, 150}, {0.9f, 75}, {1.0f, 75}};

/// Sets every element to scale 0.1 at once and starts the bounce; it ends with the scope.
void popInBounce(engine::SceneKit& kit, const std::vector<BounceRow>& rows,
                 double rowDelayMs);

}  // namespace pellorim
