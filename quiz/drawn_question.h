#pragma once
// What one question's draw gives the scene: the tagline row and its three decoys.
#include <array>
#include <cstdint>
#include <string>

namespace pellorim {

struct DrawnQuestion {
    std::int64_t tagId = 0;
    std::int64_t category = 0;   ///< genre code; the decoys share it where the table allows
    std::int64_t movieId = 0;    ///< actualTaglineMovieID
    std::int64_t movie1Id = 0;   ///< actualMovie1ID: the first decoy's movie
    std::int64_t movie2Id = 0;   ///< actualMovie2ID: the second decoy's movie
    std::array<std::int64_t, 3> decoyTagIds{};  ///< in draw order
    std::string tagline;
    std::string title;           ///< the right answer, as stored
    std::array<std::string, 3> decoyTitles;     ///< in draw order
};

}  // namespace pellorim
