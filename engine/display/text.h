#pragma once
// One line of device-font text. x is the anchor (left edge, centre or right edge by the
// alignment) and y the vertical centre; a change of content keeps the anchor.
#include <string>

#include "engine/display/color.h"
#include "engine/display/display_object.h"
#include "engine/display/font_metrics.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Text : public DisplayObject {
public:
    Text(std::shared_ptr<const FontMetricsSource> metrics, std::string text, std::string font, float size,
         TextAlign align = TextAlign::Center)
        : DisplayObject(Kind::Text), metrics_(std::move(metrics)), text_(std::move(text)),
          font_(std::move(font)), size_(size), align_(align) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& font() const { return font_; }
    void setFont(std::string font) { font_ = std::move(font); }
    float size() const { return size_; }
    void setSize(float size) { size_ = size; }
    TextAlign align() const { return align_; }
    void setAlign(TextAlign align) { align_ = align; }

    Color color = Color::white();

    float width() const { return metrics_->current->width(text_, font_, size_); }
    float height() const { return metrics_->current->height(font_, size_); }
    /// Left edge of the text relative to its anchor.
    float leftOffset() const {
        switch (align_) {
            case TextAlign::Left: return 0;
            case TextAlign::Center: return -width() / 2;
            case TextAlign::Right: return -width();
        }
        return 0;
    }

    bool containsLocal(Point p) const override {
        const float l = leftOffset(), h = height();
        return p.x >= l && p.x <= l + width() && p.y >= -h / 2 && p.y <= h / 2;
    }

private:
    std::shared_ptr<const FontMetricsSource> metrics_;
    std::string text_, font_;
    float size_;
    TextAlign align_;
};

}  // namespace engine
