#include "shell/pop_in_bounce.h"

namespace pellorim {

namespace {

void startStep(engine::SceneKit& kit, std::shared_ptr<std::vector<BounceRow>> rows,
               double rowDelayMs, size_t step) {
    if (step >= std::size(kBounceSteps) || rows->empty() || rows->front().empty()) return;
    const auto [scale, ms] = kBounceSteps[step];
    for (size_t r = 0; r < rows->size(); ++r) {
        for (size_t i = 0; i < (*rows)[r].size(); ++i) {
            const bool leader = r == 0 && i == 0;
            engine::TweenSpec spec{.time = ms, .delay = static_cast<double>(r) * rowDelayMs,
                                   .xScale = scale, .yScale = scale};
            if (leader)
                spec.onComplete = [&kit, rows, rowDelayMs, step] { startStep(kit, rows, rowDelayMs, step + 1); };
            kit.tween((*rows)[r][i], std::move(spec));
        }
    }
}

}  // namespace

void popInBounce(engine::SceneKit& kit, const std::vector<BounceRow>& rows,
                 double rowDelayMs) {
    for (const auto& row : rows)
        for (const auto& element : row) {
            element->xScale = 0.1f;
            element->yScale = 0.1f;
        }
    startStep(kit, std::make_shared<std::vector<BounceRow>>(rows), rowDelayMs, 0);
}

}  // namespace pellorim
