#pragma once
// Text measurement. The headless default estimates from the character count so tests are
// exact and repeatable; the desktop backend installs one that asks the real font.
#include <memory>
#include <string>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    /// Width of one line of text at a size (content units).
    virtual float width(const std::string& text, const std::string& font, float size) const = 0;
    /// Height of a line at a size.
    virtual float height(const std::string& /*font*/, float size) const { return size; }
};

/// Where the stage's metrics are: texts hold a share of it, so a text measures with the
/// metrics installed now (the backend installs the real fonts after start-up) and never
/// with metrics that were replaced and freed.
struct FontMetricsSource {
    std::shared_ptr<const FontMetrics> current;
};

/// Every character is 0.55 of the size wide.
class EstimatedFontMetrics : public FontMetrics {
public:
    float width(const std::string& text, const std::string& font, float size) const override;
};

/// Counts the characters (code points) of a UTF-8 text.
size_t utf8Length(const std::string& text);

}  // namespace engine
