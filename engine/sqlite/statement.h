#pragma once
// One prepared SQL statement. Values go in as bound parameters, never as SQL text; rows
// come out by column name or index. A failure (bad SQL, a damaged file, a locked database)
// becomes one console line and a false answer; afterwards `failed()` says so. An invalid
// statement (its prepare failed) steps to nothing and reads as empty values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/console.h"

struct sqlite3_stmt;

namespace engine {

class Statement {
public:
    Statement() = default;
    Statement(sqlite3_stmt* stmt, Console* console);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// True when the statement was prepared.
    bool valid() const { return stmt_ != nullptr; }
    explicit operator bool() const { return valid(); }
    /// True once a bind or a step has failed (until `reset`).
    bool failed() const { return failed_; }

    // Parameters count from 1, as in SQL's "?1".
    /// Binds a whole number.
    bool bind(int index, std::int64_t value);
    /// Binds a whole number (saves a cast at the call).
    bool bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    /// Binds a real number.
    bool bind(int index, double value);
    /// Binds a text; the bytes are copied.
    bool bind(int index, std::string_view value);
    /// Binds NULL.
    bool bind(int index, std::nullptr_t);

    /// Moves to the next row: true while a row is there, false at the end or on failure.
    bool step();
    /// Steps through to the end (an UPDATE or INSERT); true when nothing failed.
    bool run();
    /// Makes the statement ready to step again; the bound values stay.
    void reset();

    /// The number of columns of a row.
    int columnCount() const;
    /// The index of a column of the result by its exact name, or -1 (and a console line).
    int columnIndex(std::string_view name) const;

    // Values of the current row; NULL reads as 0 and "" (ask `isNull`).
    /// A whole number by column index.
    std::int64_t getInt(int column) const;
    /// A real number by column index.
    double getDouble(int column) const;
    /// A text by column index.
    std::string getText(int column) const;
    /// Whether the value is NULL, by column index.
    bool isNull(int column) const;
    /// A whole number by column name.
    std::int64_t getInt(std::string_view name) const { return getInt(columnIndex(name)); }
    /// A real number by column name.
    double getDouble(std::string_view name) const { return getDouble(columnIndex(name)); }
    /// A text by column name.
    std::string getText(std::string_view name) const { return getText(columnIndex(name)); }
    /// Whether the value is NULL, by column name.
    bool isNull(std::string_view name) const { return isNull(columnIndex(name)); }

private:
    bool checkBind(int rc, int index);
    bool readable(int column) const;
    void report(const std::string& what, bool withError = true) const;

    sqlite3_stmt* stmt_ = nullptr;
    Console* console_ = nullptr;
    bool failed_ = false;
    bool hasRow_ = false;
    std::unordered_map<std::string, int> columns_;
};

}  // namespace engine
