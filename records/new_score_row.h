#pragma once
// The row that a results screen writes for the game that has just ended: inserted with the
// last name the player gave, its id taken straight after, and named at most once later.
#include <cstdint>
#include <optional>
#include <string_view>

#include "records/high_score_store.h"

namespace pellorim {

class NewScoreRow {
public:
    /// Inserts the score and holds the new row's id; false when the insert failed, and then
    /// no id is held, so no later name reaches any row.
    bool store(HighScoreStore& store, const NewHighScore& score);
    /// Writes the name into the held row the first time only; false when no row is held,
    /// after the first call, or when the update failed.
    bool name(HighScoreStore& store, std::string_view name);

    std::optional<std::int64_t> id() const { return id_; }

private:
    std::optional<std::int64_t> id_;
    bool named_ = false;
};

}  // namespace pellorim
