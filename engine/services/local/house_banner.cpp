#include "engine/services/local/house_banner.h"

#include <algorithm>

#include "engine/services/local/fit_text.h"
#include "engine/services/local/house_style.h"

namespace engine {

namespace {
constexpr float kTitleSize = 15, kTextSize = 12, kTextInset = 14;
}

HouseBanner HouseBanner::make(Stage& stage, float x, float y, const std::string& heading) {
    const float ox = stage.screenOriginX(), oy = stage.screenOriginY();
    x = std::clamp(x, ox, std::max(ox, ox + stage.visibleWidth() - kWidth));
    y = std::clamp(y, oy, std::max(oy, oy + stage.visibleHeight() - kHeight));

    HouseBanner banner;
    banner.group = std::make_shared<Group>();
    stage.overlay().insertAt(0, banner.group);
    banner.ground = stage.newRect(*banner.group, x, y, kWidth, kHeight, house::kCharcoal);
    banner.ground->onTouch = [](const TouchEvent&) { return true; };
    banner.ground->onTap = [](const TapEvent&) { return true; };
    stage.newRect(*banner.group, x, y, kWidth, 1, house::kGold);
    stage.newText(*banner.group, heading, x + kTextInset, y + 16, house::kHeadingFont, kTitleSize, TextAlign::Left,
                  house::kGold);
    banner.line = stage.newText(*banner.group, "", x + kTextInset, y + 35, house::kRowFont, kTextSize,
                                TextAlign::Left, house::kRowText);
    for (const auto& child : banner.group->children())
        if (child != banner.ground) child->hitEnabled = false;
    return banner;
}

void HouseBanner::setLine(const Stage& stage, Text& line, const std::string& text) {
    line.setText(fitText(stage.metrics(), text, house::kRowFont, kTextSize, kWidth - 2 * kTextInset));
}

}  // namespace engine
