#pragma once
// The round's random generator: seeded with the current time in whole seconds, its first
// draw thrown away. Two builds in the same second draw alike.
#include <cstdint>
#include <random>

namespace pellorim {

inline std::mt19937 timeSeededGenerator(std::int64_t wholeSeconds) {
    std::mt19937 generator(static_cast<std::mt19937::result_type>(wholeSeconds));
    generator.discard(1);
    return generator;
}

}  // namespace pellorim
