#include "engine/display/stage.h"

namespace engine {

Stage::Stage(float contentWidth, float contentHeight)
    : contentWidth_(contentWidth), contentHeight_(contentHeight),
      root_(std::make_shared<Group>()), overlay_(std::make_shared<Group>()),
      metrics_(std::make_shared<FontMetricsSource>(FontMetricsSource{std::make_shared<EstimatedFontMetrics>()})) {}

void Stage::setScreen(float originX, float originY, float pixelsPerUnit) {
    originX_ = originX;
    originY_ = originY;
    pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
}

void Stage::setMetrics(std::shared_ptr<const FontMetrics> metrics) {
    if (metrics) metrics_->current = std::move(metrics);
}

std::shared_ptr<Group> Stage::newGroup(Group& parent) {
    auto g = std::make_shared<Group>();
    parent.insert(g);
    return g;
}

std::shared_ptr<ImageRect> Stage::newImage(Group& parent, const std::string& file, float width,
                                           float height, float cx, float cy) {
    auto img = std::make_shared<ImageRect>(file, width, height);
    img->x = cx;
    img->y = cy;
    parent.insert(img);
    return img;
}

std::shared_ptr<Rect> Stage::newRect(Group& parent, float left, float top, float width,
                                     float height, Color fill) {
    auto r = std::make_shared<Rect>(left, top, width, height);
    r->fill = fill;
    parent.insert(r);
    return r;
}

std::shared_ptr<Text> Stage::newText(Group& parent, const std::string& text, float x, float y,
                                     const std::string& font, float size, TextAlign align,
                                     Color color) {
    auto t = std::make_shared<Text>(metrics_, text, font, size, align);
    t->x = x;
    t->y = y;
    t->color = color;
    parent.insert(t);
    return t;
}

}  // namespace engine
