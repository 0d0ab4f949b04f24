#pragma once
// A banner in the house look of the local stand-ins: 320 by 50 content units with its
// top-left corner at the given place, charcoal with a thin gold rule, a gold heading over
// one line of text. A place that would put part of it off the visible screen is moved just
// inside it. It lies behind every other overlay piece (alerts, boards, adverts) and takes
// the touches and taps that land on it.
#include <memory>
#include <string>

#include "engine/display/stage.h"

namespace engine {

struct HouseBanner {
    static constexpr float kWidth = 320, kHeight = 50;

    std::shared_ptr<Group> group;
    std::shared_ptr<Rect> ground;  ///< the one piece that takes touches and taps
    std::shared_ptr<Text> line;

    static HouseBanner make(Stage& stage, float x, float y, const std::string& heading);
    /// Shows a text on a banner's line, shortened to the banner's width.
    static void setLine(const Stage& stage, Text& line, const std::string& text);
};

}  // namespace engine
