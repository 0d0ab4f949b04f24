/*
 * Chains the given timer and fade into a cycle in which each step starts the next on completion;
 * the pending callbacks share one copy of the steps and keep it alive.
 */
#include "quiz/highlight_pulse.h"

#include <memory>

namespace pellorim {

namespace {

using Steps = std::shared_ptr<const PulseSteps>;

void fadeIn(const Steps& s) {
    s->fade(1, kPulseFadeMs, [s] {
        s->after(kPulseLitMs, [s] {
            s->fade(0, kPulseFadeMs, [s] { s->after(kPulseDarkMs, [s] { fadeIn(s); }); });
        });
    });
}

}  // namespace

void startHighlightPulse(PulseSteps steps) {
    auto s = std::make_shared<const PulseSteps>(std::move(steps));
    s->after(kPulseFirstWaitMs, [s] { fadeIn(s); });
}

}  // namespace pellorim
