#include "engine/tween/tween_manager.h"

#include <algorithm>

namespace engine {

namespace {
// The clock moves in steps of 1000 / fps ms, which floating point adds up to a hair below
// a whole figure: a tween due to start or end at that figure does so in that frame.
constexpr double kClockSlackMs = 1e-6;

float* fieldX(DisplayObject& o) { return &o.x; }
float* fieldY(DisplayObject& o) { return &o.y; }
float* fieldXScale(DisplayObject& o) { return &o.xScale; }
float* fieldYScale(DisplayObject& o) { return &o.yScale; }
float* fieldRotation(DisplayObject& o) { return &o.rotation; }
float* fieldAlpha(DisplayObject& o) { return &o.alpha; }
}  // namespace

TweenId TweenManager::to(const std::shared_ptr<DisplayObject>& object, TweenSpec spec, Scope* scope) {
    Tween t{nextId_++, object, now_ + std::max(0.0, spec.delay), std::max(0.0, spec.time),
            spec.easing, {}, std::move(spec.onComplete)};
    auto add = [&](const std::optional<float>& v, float* (*f)(DisplayObject&)) {
        if (v) t.channels.push_back({f, *v});
    };
    add(spec.x, fieldX);
    add(spec.y, fieldY);
    add(spec.xScale, fieldXScale);
    add(spec.yScale, fieldYScale);
    add(spec.rotation, fieldRotation);
    add(spec.alpha, fieldAlpha);
    const TweenId id = t.id;
    if (scope) t.ticket = scope->link([this, id] { cancel(id); });
    added_.push_back(std::move(t));
    return id;
}

void TweenManager::cancel(TweenId id) {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t.id == id) t.dead = true;
    for (auto& [cid, fn] : completing_)
        if (cid == id) fn = nullptr;
}

void TweenManager::cancelAll(const DisplayObject* object) {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t.object.lock().get() == object) t.dead = true;
}

size_t TweenManager::running() const {
    size_t n = 0;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (!t.dead) ++n;
    return n;
}

void TweenManager::step(double nowMs) {
    now_ = nowMs;
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();

    completing_.clear();
    for (auto& t : tweens_) {
        if (t.dead || now_ + kClockSlackMs < t.startAt) continue;
        auto obj = t.object.lock();
        if (!obj) {
            t.dead = true;
            continue;
        }
        if (!t.started) {
            t.started = true;
            for (auto& c : t.channels) c.from = *c.field(*obj);
        }
        const bool done = t.time <= 0 || now_ + kClockSlackMs >= t.startAt + t.time;
        const double progress = done ? 1.0 : (now_ - t.startAt) / t.time;
        const double k = done ? 1.0 : ease(t.easing, progress);
        for (auto& c : t.channels)
            *c.field(*obj) = done ? c.target : static_cast<float>(c.from + (c.target - c.from) * k);
        if (done) {
            t.dead = true;
            if (t.onComplete) completing_.emplace_back(t.id, std::move(t.onComplete));
        }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    // Completions may start, cancel or end anything; they run with the lists consistent.
    for (size_t i = 0; i < completing_.size(); ++i) {
        auto fn = std::move(completing_[i].second);
        if (fn) fn();
    }
    completing_.clear();
}

}  // namespace engine
