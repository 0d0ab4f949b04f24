#include "engine/services/local/social_board.h"

#include "engine/services/local/fit_text.h"
#include "engine/services/local/house_style.h"

namespace engine {

namespace {

constexpr float kPanelLeft = 14, kPanelTop = 28, kPanelWidth = 292, kPanelHeight = 424;
constexpr float kTitleY = 60, kTitleSize = 28;
constexpr float kSubtitleY = 86, kSubtitleSize = 11;
constexpr float kRuleY = 100;
constexpr float kFirstLineY = 118, kLineStep = 21;
constexpr float kHeadingX = 30, kHeadingSize = 17;
constexpr float kRowX = 40, kRowRight = 290, kRowSize = 13, kNoteSize = 12, kRowGap = 12;
constexpr float kFooterY = 436, kFooterSize = 11;

}  // namespace

std::shared_ptr<SocialBoard> SocialBoard::show(SceneKit& owner, BoardPage page) {
    auto board = std::make_shared<SocialBoard>(owner.child(), std::move(page));
    board->build();
    return board;
}

SocialBoard::SocialBoard(std::unique_ptr<SceneKit> kit, BoardPage page)
    : ModalOverlay(std::move(kit)), page_(std::move(page)) {
    if (page_.lines.size() > kMaxLines) {
        const size_t hidden = page_.lines.size() - (kMaxLines - 1);
        page_.lines.resize(kMaxLines - 1);
        page_.lines.push_back({BoardLine::Kind::Note, "... and " + std::to_string(hidden) + " more", ""});
    }
}

void SocialBoard::build() {
    Stage& stage = this->stage();
    openOverlay(house::kDim);
    const auto dim = children().back();

    auto panel = stage.newRect(*this, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, house::kCharcoal);
    panel->cornerRadius = 10;
    panel->stroke = house::kGold;
    panel->strokeWidth = 1.5f;
    panel->hitEnabled = false;  // the dim layer under it takes the board's touches

    const float cx = kPanelLeft + kPanelWidth / 2;
    stage.newText(*this, page_.title, cx, kTitleY, house::kHeadingFont, kTitleSize, TextAlign::Center, house::kGold);
    if (!page_.subtitle.empty())
        stage.newText(*this, page_.subtitle, cx, kSubtitleY, house::kRowFont, kSubtitleSize, TextAlign::Center,
                      house::kQuietText);
    stage.newRect(*this, kPanelLeft + 16, kRuleY, kPanelWidth - 32, 1, house::kGold)->hitEnabled = false;

    float y = kFirstLineY;
    for (const auto& line : page_.lines) {
        addLine(line, y);
        y += kLineStep;
    }
    stage.newText(*this, "Tap anywhere to close", cx, kFooterY, house::kRowFont, kFooterSize, TextAlign::Center,
                  house::kQuietText);
    for (const auto& child : children())
        if (child != dim) child->hitEnabled = false;
}

void SocialBoard::addLine(const BoardLine& line, float y) {
    Stage& stage = this->stage();
    const auto& metrics = stage.metrics();
    switch (line.kind) {
        case BoardLine::Kind::Heading:
            stage.newText(*this, fitText(metrics, line.left, house::kHeadingFont, kHeadingSize, kRowRight - kHeadingX),
                          kHeadingX, y, house::kHeadingFont, kHeadingSize, TextAlign::Left, house::kGold);
            break;
        case BoardLine::Kind::Row: {
            float leftRoom = kRowRight - kRowX;
            if (!line.right.empty()) {
                auto right = stage.newText(*this, line.right, kRowRight, y, house::kRowFont, kRowSize,
                                           TextAlign::Right, house::kRowText);
                leftRoom -= right->width() + kRowGap;
            }
            stage.newText(*this, fitText(metrics, line.left, house::kRowFont, kRowSize, leftRoom), kRowX, y,
                          house::kRowFont, kRowSize, TextAlign::Left, house::kRowText);
            break;
        }
        case BoardLine::Kind::Note:
            stage.newText(*this, fitText(metrics, line.left, house::kRowFont, kNoteSize, kRowRight - kRowX), kRowX, y,
                          house::kRowFont, kNoteSize, TextAlign::Left, house::kQuietText);
            break;
    }
}

}  // namespace engine
