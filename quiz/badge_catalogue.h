#pragma once
// The twelve badges the game carries, numbered 3 to 14: the title the unlock pop-up shows
// and the analytics event names, the art (square, in the resource folder) and the rule by
// which a right answer of arcade or survival moves the badge on. The badge grid shows the
// database's own name instead of the title.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pellorim {

enum class BadgeRule {
    CountAnswers,  ///< one more on every right answer
    FollowStreak,  ///< takes the streak, this answer counted
    CountGenre,    ///< one more on a right answer to a question of the badge's genre
};

struct BadgeEntry {
    int badgeId;
    std::string_view title;
    std::string_view art;
    BadgeRule rule;
    std::int64_t genreCode = 0;  ///< the tagline `Category` counted; only for CountGenre

    /// Whether a right answer to a question of this genre moves the badge at all.
    constexpr bool counts(std::int64_t questionGenre) const {
        return rule != BadgeRule::CountGenre || questionGenre == genreCode;
    }
    /// The progress after a right answer that counts, from the stored progress.
    constexpr std::int64_t progressAfter(std::int64_t stored, std::int64_t streak) const {
        return rule == BadgeRule::FollowStreak ? streak : stored + 1;
    }
    /// "Unlocked Badge - " and the title: the analytics event of the unlock.
    std::string unlockEvent() const { return "Unlocked Badge - " + std::string(title); }
};

inline constexpr int kFirstBadge = 3;
inline constexpr int kLastBadge = 14;
/// The art of a badge not yet unlocked.
inline constexpr std::string_view kLockedBadgeArt = "badge.png";

/// In badge number order; the order is the order in which an answer works through them.
inline constexpr std::array<BadgeEntry, 12> badgeCatalogue{{
    {3, "Movie Newbie", "badge10.png", BadgeRule::CountAnswers},
    {4, "Movie Buff", "badge100.png", BadgeRule::CountAnswers},
    {5, "Movie Guru", "badge500.png", BadgeRule::CountAnswers},
    {6, "You're Heating Up", "badge10b.png", BadgeRule::FollowStreak},
    {7, "You're On Fire!", "badge25.png", BadgeRule::FollowStreak},
    {8, "Boom-Shaka-Laka!!", "badge100b.png", BadgeRule::FollowStreak},
    {9, "Action Junkie", "badgeAction.png", BadgeRule::CountGenre, 1},
    {10, "LOL", "badgeComedy.png", BadgeRule::CountGenre, 5},
    {11, "Drama", "badgeDrama.png", BadgeRule::CountGenre, 8},
    {12, "Scared Stiff", "badgeHorror.png", BadgeRule::CountGenre, 12},
    {13, "Chick Flick", "badgeRomance.png", BadgeRule::CountGenre, 16},
    {14, "Animated", "badgeAnimated.png", BadgeRule::CountGenre, 3},
}};

/// The catalogue row of a badge number, or nullptr outside 3 to 14.
const BadgeEntry* findBadge(int badgeId);

}  // namespace pellorim
