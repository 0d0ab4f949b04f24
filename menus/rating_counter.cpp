#include "menus/rating_counter.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace pellorim {

std::optional<std::int64_t> leadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    // strtol-style: a sign may lead
    if (last - first >= 2 && *first == '+' && std::isdigit(static_cast<unsigned char>(first[1]))) ++first;
    std::int64_t n = 0;
    auto [end, err] = std::from_chars(first, last, n);
    if (end == first) return std::nullopt;
    if (err == std::errc::result_out_of_range)
        return *first == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    if (err != std::errc()) return std::nullopt;
    return n;
}

RatingDecision decideRatingPrompt(const std::optional<std::string>& content) {
    const auto n = content ? leadingNumber(*content) : std::nullopt;
    if (!n) return {false, "1"};
    if (*n == 0) return {};
    if (*n == 6) return {true, std::nullopt};
    if (*n == std::numeric_limits<std::int64_t>::max()) return {};  // at its limit: stays there
    return {false, std::to_string(*n + 1)};
}

}  // namespace pellorim
