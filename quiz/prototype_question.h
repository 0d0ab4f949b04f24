#pragma once
// The question of the bare question screen `game`: four different tagline numbers drawn
// from a fixed range, the tagline of the first and the titles of all four as the lines
// "A: " to "D: ". The first number's own title is always the "A: " line. Nothing is
// written and nothing is scored.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "engine/sqlite/database.h"

namespace pellorim {

inline constexpr std::int64_t kFirstPrototypeTag = 142;
inline constexpr std::int64_t kLastPrototypeTag = 255;

struct PrototypeQuestion {
    using TagIds = std::array<std::int64_t, 4>;

    /// Four different numbers from 142 to 255: each drawn again until it differs from
    /// the ones before it.
    static TagIds drawIds(std::mt19937& generator);
    /// The texts of the four rows. Without a row for the first number there is nothing
    /// at all; a missing row of another number leaves only its own line out.
    static PrototypeQuestion read(engine::Database& taglines, const TagIds& ids);

    std::optional<std::string> tagline;
    std::array<std::optional<std::string>, 4> answerLines;  ///< "A: Title" ... "D: Title"
};

}  // namespace pellorim
