#pragma once
// A documents copy of "taglines.sqlite" built row by row, with the shipped schema.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/console.h"
#include "engine/sqlite/database.h"

namespace quiz_tests {

struct TaglineRow {
    std::int64_t tagId;
    std::int64_t movieId;
    std::string title;
    std::int64_t category;
    std::string played = "0";
    std::string tagline = "";  ///< empty: "Tagline <tagId>"
};

/// Writes the rows into a new database file at `path` (rollback journal, as shipped).
void writeTaglines(const std::filesystem::path& path, const std::vector<TaglineRow>& rows);

/// `movies` movies with `perMovie` taglines each, all in one category; ids from `firstMovie`.
std::vector<TaglineRow> genre(std::int64_t category, int movies, int perMovie, std::int64_t firstTag,
                              std::int64_t firstMovie);

/// Tag_ID to Played, exactly as stored, with the storage class SQLite gives it.
std::map<std::int64_t, std::string> playedMarks(engine::Database& db);

}  // namespace quiz_tests
