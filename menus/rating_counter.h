#pragma once
// The launch counter of the rating prompt in "itunes_review.txt": counted up at each first
// menu of a run; the launch that finds 6 shows the prompt; 0 means never again.
//
// The count is a 64-bit number and never wraps. One at the largest such number (or written
// larger still) stays as the file holds it: it cannot count further, and any count above
// 6 never prompts anyway. One below the smallest counts up from the smallest.
#include <cstdint>
#include <optional>
#include <string>

namespace pellorim {

struct RatingDecision {
    bool showPrompt = false;
    std::optional<std::string> rewrite;  ///< what to write into the file, if anything
};

/// From the file's content (nothing when it is missing). A file that holds no number at its
/// start is taken as missing, so the count starts again at 1.
RatingDecision decideRatingPrompt(const std::optional<std::string>& content);

/// The number at the start of the text, leading white space skipped; one beyond the 64-bit
/// range is taken at the end of the range it lies past.
std::optional<std::int64_t> leadingNumber(const std::string& text);

}  // namespace pellorim
