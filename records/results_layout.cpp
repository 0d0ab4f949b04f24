#include "records/results_layout.h"

#include "records/high_score_store.h"

namespace pellorim {

ResultsLayout resultsLayoutFor(std::int64_t gameType, bool stored) {
    if (gameType == kCasualGame) return ResultsLayout::Casual;
    return stored ? ResultsLayout::NewHighScore : ResultsLayout::GameOver;
}

std::optional<float> shareRowFor(ResultsLayout layout, std::int64_t totalScore) {
    if (totalScore <= 0) return std::nullopt;
    switch (layout) {
        case ResultsLayout::NewHighScore: return 145.0f;
        case ResultsLayout::GameOver: return 165.0f;
        case ResultsLayout::Casual: return std::nullopt;
    }
    return std::nullopt;
}

NameFieldPlace nameFieldPlaceFor(const std::string& platformName, const std::string& model) {
    NameFieldPlace place;
    if (platformName == "Android") {
        place.top = 213;
        place.fontSize = 20;
    } else if (model == "iPad") {
        // 46 is the iPad's size in its own points, which are 480/1024 of a content unit
        // there; the engine's field is sized in content units, where that is about 21.6.
        place.fontSize = 46.0f * 480.0f / 1024.0f;
    }
    return place;
}

}  // namespace pellorim
