#include "records/new_score_row.h"

namespace pellorim {

bool NewScoreRow::store(HighScoreStore& store, const NewHighScore& score) {
    id_.reset();
    named_ = false;
    if (!store.insert(score)) return false;
    id_ = store.newestId();
    return id_.has_value();
}

bool NewScoreRow::name(HighScoreStore& store, std::string_view name) {
    if (!id_ || named_) return false;
    named_ = true;
    return store.updateName(*id_, name);
}

}  // namespace pellorim
