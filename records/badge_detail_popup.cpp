#include "records/badge_detail_popup.h"

#include "quiz/badge_catalogue.h"
#include "records/badge_grid_layout.h"
#include "records/text_fit.h"
#include "shell/pop_in_bounce.h"

namespace pellorim {

namespace {

void putAtRest(engine::DisplayObject& piece) {
    piece.x = kPopupCentre.x;
    piece.y = kPopupCentre.y;
    piece.xScale = piece.yScale = kPopupRestScale;
}

}  // namespace

BadgeDetailPopup::BadgeDetailPopup(App& app, engine::SceneKit& kit, engine::Group& group,
                                   std::shared_ptr<engine::Rect> veil)
    : app_(app), kit_(kit), group_(group), veil_(std::move(veil)) {
    frame_ = app_.newObject(group_, "backDropGrayBorderXmark.png", kFrameWidth, kFrameHeight, kFramePlace.x,
                            kFramePlace.y);
    closeArea_ = app_.newObject(group_, "empty.png", kCloseAreaSize, kCloseAreaSize, kPopupCentre.x, kPopupCentre.y);
    // Taps reach the close area only while it shows (opacity 1), from an opening to the
    // end of its close.
    kit_.onTap(*closeArea_, [this](const engine::TapEvent&) {
        close();
        return true;
    });
    std::vector<std::string> files;
    for (const BadgeEntry& badge : badgeCatalogue) files.emplace_back(badge.art);
    files.emplace_back(kLockedBadgeArt);
    for (const std::string& file : files)
        arts_[file] = app_.newObject(group_, file, kBigArtSize, kBigArtSize, kPopupCentre.x, kPopupCentre.y);
    for (auto& [file, art] : arts_) {
        art->alpha = 0;
        art->xScale = art->yScale = kPopupRestScale;
    }
    frame_->alpha = closeArea_->alpha = 0;
    frame_->xScale = frame_->yScale = closeArea_->xScale = closeArea_->yScale = kPopupRestScale;

    const auto white = engine::Color::white();
    title_ = app_.newRetinaText(group_, "", kPopupCentre.x, kPopupCentre.y, "Impact", kTitleSize,
                                engine::TextAlign::Center, white);
    status_ = app_.newRetinaText(group_, "", kPopupCentre.x, kPopupCentre.y, "Verdana", kStatusSize,
                                 engine::TextAlign::Center, white);
    putAtRest(*title_);
    putAtRest(*status_);
}

void BadgeDetailPopup::open(const BadgeDetail& detail) {
    veil_->toFront();
    open_ = true;
    auto art = arts_.find(detail.unlocked ? detail.art : std::string(kLockedBadgeArt));
    shownArt_ = art != arts_.end() ? art->second : arts_.find(kLockedBadgeArt)->second;

    // A new text comes back to the centre at half its size and grows from there.
    title_->setText(detail.name);
    title_->setSize(kTitleSize);
    fitToRoom(*title_, kDescriptionRoom);
    status_->setText(detail.unlocked ? "Status: Unlocked" : "Status: Locked");
    for (auto* text : {title_.get(), status_.get()}) {
        putAtRest(*text);
        text->xScale = text->yScale = 0.5f;
    }
    if (description_) description_->removeSelf();
    description_ = makeDescription(detail.description, kDescriptionSize);
    const engine::Box box = description_->bounds();
    if (const float width = box.right - box.left; width > kDescriptionRoom) {
        description_->removeSelf();
        description_ = makeDescription(detail.description, fittedSize(kDescriptionSize, width, kDescriptionRoom));
    }
    description_->xScale = description_->yScale = kPopupRestScale;

    const double ms = kBounceSteps[0].ms;
    scaleTo(*frame_, 1, ms, [this] { bounce(1); });
    kit_.tween(closeArea_, {.time = ms, .x = kCloseAreaPlace.x, .y = kCloseAreaPlace.y, .xScale = 1, .yScale = 1});
    scaleTo(*shownArt_, 1, ms);
    scaleTextTo(*title_, kTitleY, 1, ms);
    scaleTextTo(*description_, kDescriptionY, 1, ms);
    scaleTextTo(*status_, kStatusY, 1, ms);
    kit_.tween(veil_, {.time = kVeilRiseMs, .alpha = kVeilOpacity});
    frame_->alpha = closeArea_->alpha = shownArt_->alpha = 1;

    for (auto* piece : std::initializer_list<engine::DisplayObject*>{frame_.get(), closeArea_.get(), shownArt_.get(),
                                                                     title_.get(), description_.get(), status_.get()})
        piece->toFront();
}

std::shared_ptr<engine::Paragraph> BadgeDetailPopup::makeDescription(const std::string& text, float size) {
    return engine::Paragraph::make(app_.stage(), group_, text, kDescriptionWidthChars,
                                   {.font = "Verdana-Bold", .size = size, .lineHeight = kDescriptionLineHeight},
                                   kPopupCentre.x, kPopupCentre.y);
}

void BadgeDetailPopup::bounce(std::size_t step) {
    if (step >= std::size(kBounceSteps)) return;
    const auto [scale, ms] = kBounceSteps[step];
    scaleTo(*frame_, scale, ms, [this, step] { bounce(step + 1); });
    scaleTo(*shownArt_, scale, ms);
    scaleTextTo(*title_, kTitleY, scale, ms);
    scaleTextTo(*description_, kDescriptionY, scale, ms);
    scaleTextTo(*status_, kStatusY, scale, ms);
}

void BadgeDetailPopup::close() {
    if (!open_) return;
    stopTweens();
    scaleTo(*frame_, kPopupRestScale, kCloseMs, [this] { finishClose(); });
    kit_.tween(veil_, {.time = kCloseMs, .alpha = 0.0f});
    for (auto* piece : std::initializer_list<engine::DisplayObject*>{closeArea_.get(), shownArt_.get(), title_.get(),
                                                                     description_.get(), status_.get()})
        kit_.tween(*piece, {.time = kCloseMs, .x = kPopupCentre.x, .y = kPopupCentre.y, .xScale = kPopupRestScale,
                            .yScale = kPopupRestScale});
}

void BadgeDetailPopup::finishClose() {
    open_ = false;
    frame_->alpha = closeArea_->alpha = shownArt_->alpha = 0;
    title_->setText("");
    status_->setText("");
    if (description_) description_->removeSelf();
    description_.reset();
}

void BadgeDetailPopup::stopTweens() {
    for (auto* piece : std::initializer_list<engine::DisplayObject*>{veil_.get(), frame_.get(), closeArea_.get(),
                                                                     title_.get(), description_.get(), status_.get()})
        kit_.cancelTweens(piece);
    for (auto& [file, art] : arts_) kit_.cancelTweens(art.get());
}

void BadgeDetailPopup::scaleTo(engine::DisplayObject& piece, float scale, double ms, std::function<void()> onComplete) {
    kit_.tween(piece, {.time = ms, .xScale = scale, .yScale = scale, .onComplete = std::move(onComplete)});
}

void BadgeDetailPopup::scaleTextTo(engine::DisplayObject& text, float fullY, float scale, double ms) {
    kit_.tween(text, {.time = ms, .x = kPopupCentre.x, .y = bounceY(fullY, scale), .xScale = scale, .yScale = scale});
}

}  // namespace pellorim
