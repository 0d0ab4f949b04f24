#include "quiz/question_draw.h"

#include <string>

namespace pellorim {

namespace {

// Played is text: it is written and compared as '0' and '1', never as a number.
constexpr std::string_view kUnplayed = "0";
constexpr std::string_view kPlayed = "1";

constexpr const char* kConsoleLabels[3] = {"Movie1 ID: ", "Movie2 ID: ", "Movie3 ID: "};

}  // namespace

DrawOutcome QuestionDraw::draw() {
    // One transaction: a draw that cannot finish leaves the file as it found it, so a
    // tagline never shown is not counted as asked and a reset that led nowhere is undone.
    if (!db_.exec("BEGIN IMMEDIATE")) return fail(DrawFailure::Unreadable);
    inTransaction_ = true;

    DrawnQuestion q;
    Row row;
    Step step = drawUnplayed(row);
    if (step == Step::NoRow) {
        auto reset = db_.prepare("UPDATE taglines SET Played = ?1");
        if (!reset.bind(1, kUnplayed) || !reset.run()) return fail(DrawFailure::Unreadable);
        console_.line("Database Reset");
        step = drawUnplayed(row);
    }
    if (step == Step::Failed) return fail(DrawFailure::Unreadable);
    if (step == Step::NoRow) return fail(DrawFailure::NoTaglines);

    q.tagId = row.tagId;
    q.movieId = row.movieId;
    q.category = row.category;
    auto mark = db_.prepare("UPDATE taglines SET Played = ?1 WHERE Tag_ID = ?2");
    if (!mark.bind(1, kPlayed) || !mark.bind(2, q.tagId) || !mark.run()) return fail(DrawFailure::Unreadable);
    console_.line("Tagline Played: " + std::to_string(q.tagId));

    for (int i = 0; i < 3; ++i) {
        step = drawDecoy(q, i, false, row);
        if (step == Step::NoRow) {
            console_.line("Category " + std::to_string(q.category) +
                          " has too few movies: a decoy comes from another category");
            step = drawDecoy(q, i, true, row);
        }
        if (step == Step::Failed) return fail(DrawFailure::Unreadable);
        if (step == Step::NoRow) return fail(DrawFailure::TooFewMovies);
        q.decoyTagIds[i] = row.tagId;
        if (i == 0) q.movie1Id = row.movieId;
        if (i == 1) q.movie2Id = row.movieId;
        console_.line(kConsoleLabels[i] + std::to_string(row.tagId));
    }

    if (!readTexts(q)) return fail(DrawFailure::Unreadable);
    if (!db_.exec("COMMIT")) return fail(DrawFailure::Unreadable);
    inTransaction_ = false;
    return {.question = std::move(q)};
}

QuestionDraw::Step QuestionDraw::drawUnplayed(Row& row) {
    auto query = db_.prepare("SELECT * FROM taglines WHERE Played = ?1 ORDER BY RANDOM() LIMIT 1");
    if (!query.bind(1, kUnplayed)) return Step::Failed;
    const Step step = pick(query, row);
    if (step == Step::Ok) console_.line("Tagline ID: " + std::to_string(row.tagId));
    return step;
}

QuestionDraw::Step QuestionDraw::drawDecoy(const DrawnQuestion& q, int index, bool anyGenre, Row& row) {
    // ?2 to ?4 are the movies to leave out: the question's and those of the decoys drawn so
    // far; a place not yet used repeats one already there, which leaves the condition as it is.
    // Another genre serves only where the question's has run out of movies, and then the
    // answers must still be four movies that the player can tell apart: no title twice.
    auto query = db_.prepare(
        anyGenre ? "SELECT * FROM taglines WHERE Category <> ?1 AND Movie_ID NOT IN (?2, ?3, ?4) "
                   "AND Title NOT IN (SELECT Title FROM taglines WHERE Movie_ID IN (?2, ?3, ?4)) "
                   "ORDER BY RANDOM() LIMIT 1"
                 : "SELECT * FROM taglines WHERE Category = ?1 AND Movie_ID <> ?2 AND Movie_ID <> ?3 "
                   "AND Movie_ID <> ?4 ORDER BY RANDOM() LIMIT 1");
    const std::int64_t first = index >= 1 ? q.movie1Id : q.movieId;
    const std::int64_t second = index >= 2 ? q.movie2Id : first;
    if (!query.bind(1, q.category) || !query.bind(2, q.movieId) || !query.bind(3, first) || !query.bind(4, second))
        return Step::Failed;
    return pick(query, row);
}

QuestionDraw::Step QuestionDraw::pick(engine::Statement& query, Row& row) {
    if (!query.step()) return query.valid() && !query.failed() ? Step::NoRow : Step::Failed;
    row = {query.getInt("Tag_ID"), query.getInt("Movie_ID"), query.getInt("Category")};
    return Step::Ok;
}

bool QuestionDraw::readTexts(DrawnQuestion& q) {
    auto texts = db_.prepare("SELECT Tagline, Title FROM taglines WHERE Tag_ID = ?1");
    if (!texts.bind(1, q.tagId) || !texts.step()) return false;
    q.tagline = texts.getText("Tagline");
    q.title = texts.getText("Title");
    auto title = db_.prepare("SELECT Title FROM taglines WHERE Tag_ID = ?1");
    for (int i = 0; i < 3; ++i) {
        title.reset();
        if (!title.bind(1, q.decoyTagIds[i]) || !title.step()) return false;
        q.decoyTitles[i] = title.getText("Title");
    }
    return true;
}

DrawOutcome QuestionDraw::fail(DrawFailure why) {
    if (inTransaction_) db_.exec("ROLLBACK");
    inTransaction_ = false;
    switch (why) {
        case DrawFailure::Unreadable: console_.line("No question: the tagline database cannot be used"); break;
        case DrawFailure::NoTaglines: console_.line("No question: the tagline database holds no taglines"); break;
        case DrawFailure::TooFewMovies:
            console_.line("No question: the tagline database holds too few movies for four answers");
            break;
    }
    return {.failure = why};
}

}  // namespace pellorim
