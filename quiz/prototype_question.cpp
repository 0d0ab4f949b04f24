/*
 * Draws four distinct tagline numbers and turns them into the texts of a question. The two steps
 * are separate: `drawIds` needs only a generator, while `read` takes the numbers in order, the
 * first supplying both the tagline and line "A: ".
 */
#include "quiz/prototype_question.h"

#include <algorithm>

namespace pellorim {

namespace {

constexpr std::array<const char*, 4> kLetters{"A: ", "B: ", "C: ", "D: "};

// One number of the range, each equally likely: draws past the last whole run of the
// range in 32 bits are thrown back.
std::int64_t drawTag(std::mt19937& generator) {
    constexpr std::uint64_t span = kLastPrototypeTag - kFirstPrototypeTag + 1;
    // The span is 114, so the limit is 37675151 * 114 = 4294967214 and the top 82 values are
    // redrawn. The sum needs 64 bits because 2^32 itself does not fit in 32.
    constexpr std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t value = generator();
    while (value >= limit) value = generator();
    return kFirstPrototypeTag + static_cast<std::int64_t>(value % span);
}

}  // namespace

PrototypeQuestion::TagIds PrototypeQuestion::drawIds(std::mt19937& generator) {
    TagIds ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Only the places before `i` are searched; the zeros further on are not yet draws. For the
        // first number that range is empty, so one draw is enough.
        do {
            ids[i] = drawTag(generator);
        } while (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]) !=
                 ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return ids;
}

PrototypeQuestion PrototypeQuestion::read(engine::Database& taglines, const TagIds& ids) {
    PrototypeQuestion question;
    auto row = taglines.prepare("SELECT * FROM taglines WHERE Tag_ID = ?1");
    auto select = [&row](std::int64_t id) {
        // The one statement serves all four numbers, so it is reset before each new bind.
        row.reset();
        return row.bind(1, id) && row.step();
    };
    if (!select(ids[0])) return question;
    question.tagline = row.getText("Tagline");
    question.answerLines[0] = kLetters[0] + row.getText("Title");
    for (std::size_t i = 1; i < ids.size(); ++i)
        if (select(ids[i])) question.answerLines[i] = kLetters[i] + row.getText("Title");
    return question;
}

}  // namespace pellorim
