#pragma once
// A paragraph: a text wrapped at a number of characters, shown as a group of one text per
// line. Line i (from 1) has its vertical centre size x lineHeight x i below the group's
// origin, so the origin lies one line step above the first line. Lines share their centre
// (centred) or their left edge (left-aligned) at the origin's x.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/scope.h"
#include "engine/display/stage.h"
#include "engine/tween/tween_manager.h"

namespace engine {

struct ParagraphStyle {
    std::string font = "Verdana";
    float size = 14;
    float lineHeight = 1.4f;  ///< a factor of the size
    TextAlign align = TextAlign::Center;  ///< Center or Left
    Color color = Color::white();
};

/// A box in a group's own units.
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    float centerX() const { return (left + right) / 2; }
    float centerY() const { return (top + bottom) / 2; }
};

class Paragraph : public Group {
public:
    /// Wraps `text` at `widthChars`, makes the lines and inserts the paragraph into
    /// `parent` with its origin at (x, y).
    static std::shared_ptr<Paragraph> make(Stage& stage, Group& parent, const std::string& text,
                                           std::size_t widthChars, const ParagraphStyle& style,
                                           float x = 0, float y = 0);

    Paragraph(Stage& stage, const std::string& text, std::size_t widthChars, ParagraphStyle style);

    const std::string& text() const { return text_; }
    const ParagraphStyle& style() const { return style_; }
    /// The line texts, top to bottom.
    const std::vector<std::shared_ptr<Text>>& lines() const { return lines_; }
    /// Distance from one line's centre to the next.
    float lineStep() const { return style_.size * style_.lineHeight; }

    /// The box round every line, in the paragraph's own units (empty at the origin when
    /// there are no lines).
    Box bounds() const;
    /// Moves the paragraph so that its box is centred on (cx, cy) of its parent.
    void placeCenteredOn(float cx, float cy);
    /// Moves the paragraph so that the middle of its box's left edge lies on (left, cy).
    void placeLeftMiddleAt(float left, float cy);

    /// Fades the paragraph in from opacity 0 to 1 over `ms`; the scope's end stops it.
    TweenId fadeIn(TweenManager& tweens, double ms, Scope* scope = nullptr);

private:
    std::string text_;
    ParagraphStyle style_;
    std::vector<std::shared_ptr<Text>> lines_;
};

}  // namespace engine
