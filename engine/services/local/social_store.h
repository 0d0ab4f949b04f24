#pragma once
// The local social-gaming record: every submitted score and every unlocked achievement, in
// "social.sqlite" in the documents folder (write-ahead log, made on first use). A file that
// cannot be opened or set up (a damaged one) is reported once and left as it is; nothing
// is kept for the rest of the session, and nothing fails louder than that.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/console.h"
#include "engine/sqlite/database.h"
#include "engine/storage/storage.h"

namespace engine {

struct BoardScore {
    std::string board;
    std::int64_t value = 0;
    std::string displayText;  ///< as submitted; may be empty
};

struct UnlockedAchievement {
    std::string id;
    std::string when;  ///< UTC, ISO 8601
};

class SocialStore {
public:
    static constexpr const char* kFileName = "social.sqlite";

    SocialStore(const Storage& storage, Console& console);

    /// Keeps one score; false when it could not be stored.
    bool submitScore(const std::string& board, std::int64_t value, const std::string& displayText,
                     const std::string& when);
    /// Unlocks an achievement once: true only for the call that unlocked it.
    bool unlock(const std::string& achievementId, const std::string& when);

    /// The best `perBoard` scores of each board (all boards, or only `board` when given),
    /// boards by id, scores best first; equal scores in the order they came.
    std::vector<BoardScore> bestScores(size_t perBoard, const std::string& board = "");
    /// Every unlocked achievement in the order of unlocking.
    std::vector<UnlockedAchievement> unlocked();

private:
    Database* db();

    const Storage& storage_;
    Console& console_;
    std::optional<Database> db_;
    bool unusable_ = false;
};

}  // namespace engine
