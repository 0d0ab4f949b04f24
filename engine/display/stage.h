#pragma once
// The screen: the game's root group, an overlay in front of it for native pieces (alerts,
// text fields, adverts, service boards), the letterbox geometry and text measurement.
#include <memory>
#include <string>

#include "engine/display/font_metrics.h"
#include "engine/display/group.h"
#include "engine/display/image_rect.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"

namespace engine {

class Stage {
public:
    Stage(float contentWidth = 320, float contentHeight = 480);

    Group& root() { return *root_; }
    Group& overlay() { return *overlay_; }
    const Group& root() const { return *root_; }
    const Group& overlay() const { return *overlay_; }

    // Letterbox geometry, set by the backend whenever the window changes.
    float contentWidth() const { return contentWidth_; }
    float contentHeight() const { return contentHeight_; }
    float screenOriginX() const { return originX_; }
    float screenOriginY() const { return originY_; }
    float visibleWidth() const { return contentWidth_ - 2 * originX_; }
    float visibleHeight() const { return contentHeight_ - 2 * originY_; }
    /// Device pixels per content unit (both axes: letterbox scaling is uniform).
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void setScreen(float originX, float originY, float pixelsPerUnit);

    const FontMetrics& metrics() const { return *metrics_->current; }
    void setMetrics(std::shared_ptr<const FontMetrics> metrics);

    // Factories: each makes the object and inserts it (in front) into a group.
    std::shared_ptr<Group> newGroup(Group& parent);
    /// Image by file name at a size, centred at (cx, cy).
    std::shared_ptr<ImageRect> newImage(Group& parent, const std::string& file, float width,
                                        float height, float cx = 0, float cy = 0);
    /// Filled rectangle by its top-left corner.
    std::shared_ptr<Rect> newRect(Group& parent, float left, float top, float width,
                                  float height, Color fill = Color::white());
    /// Device-font text anchored at x by its alignment, vertically centred at y.
    std::shared_ptr<Text> newText(Group& parent, const std::string& text, float x, float y,
                                  const std::string& font, float size,
                                  TextAlign align = TextAlign::Center,
                                  Color color = Color::white());

private:
    float contentWidth_, contentHeight_;
    float originX_ = 0, originY_ = 0, pixelsPerUnit_ = 1;
    std::shared_ptr<Group> root_, overlay_;
    std::shared_ptr<FontMetricsSource> metrics_;
};

}  // namespace engine
