#pragma once
// The draw of one question from the documents copy of "taglines.sqlite": a tagline not yet
// asked since the last reset, marked asked at once, then three decoy movies of its genre
// and the texts. Every tagline is asked once before any is asked again, across games and
// runs; when none is left the table starts a new cycle.
//
// A draw either gives a whole question or none: a table with no taglines, a genre without
// enough other movies anywhere in the table, or a copy that fails to read or write gives a
// console line and no question, and leaves the file as it was before the draw.
#include <optional>

#include "engine/base/console.h"
#include "engine/sqlite/database.h"
#include "quiz/drawn_question.h"

namespace pellorim {

enum class DrawFailure {
    Unreadable,    ///< the copy cannot be opened, read or written
    NoTaglines,    ///< the table holds no row, even after its reset
    TooFewMovies,  ///< fewer than four different movies to make the answers from
};

struct DrawOutcome {
    std::optional<DrawnQuestion> question;
    DrawFailure failure = DrawFailure::Unreadable;  ///< meaningful only without a question
};

class QuestionDraw {
public:
    QuestionDraw(engine::Database& taglines, engine::Console& console) : db_(taglines), console_(console) {}

    DrawOutcome draw();

private:
    struct Row {
        std::int64_t tagId = 0, movieId = 0, category = 0;
    };
    enum class Step { Ok, NoRow, Failed };

    Step drawUnplayed(Row& row);
    Step drawDecoy(const DrawnQuestion& q, int index, bool anyGenre, Row& row);
    static Step pick(engine::Statement& query, Row& row);
    bool readTexts(DrawnQuestion& q);
    DrawOutcome fail(DrawFailure why);

    engine::Database& db_;
    engine::Console& console_;
    bool inTransaction_ = false;
};

}  // namespace pellorim
