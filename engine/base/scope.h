#pragma once
// A scope collects what one owner (a scene, a panel, the app) started: timers, tweens,
// listeners. Ending the scope cancels them all, and every callback wrapped by `guard`
// turns into a no-op, so nothing of a finished owner ever runs.
//
// A container links each thing it starts for a scope and keeps the ticket beside it;
// when the thing ends by itself the ticket goes with it and the scope forgets it, so a
// long-lived scope holds only what is still running.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct ScopeState {
    bool alive = true;
    std::uint64_t next = 1;
    std::map<std::uint64_t, std::function<void()>> cancels;
};
}  // namespace detail

/// One registration in a scope. Move-only; dropping it (the thing ended or was
/// cancelled) takes its cancel out of the scope.
class ScopeTicket {
public:
    ScopeTicket() = default;
    ScopeTicket(std::weak_ptr<detail::ScopeState> state, std::uint64_t key) : state_(std::move(state)), key_(key) {}
    ScopeTicket(ScopeTicket&& o) noexcept : state_(std::move(o.state_)), key_(std::exchange(o.key_, 0)) {}
    ScopeTicket& operator=(ScopeTicket&& o) noexcept {
        if (this != &o) {
            release();
            state_ = std::move(o.state_);
            key_ = std::exchange(o.key_, 0);
        }
        return *this;
    }
    ScopeTicket(const ScopeTicket&) = delete;
    ScopeTicket& operator=(const ScopeTicket&) = delete;
    ~ScopeTicket() { release(); }

    void release() {
        if (key_ == 0) return;
        if (auto s = state_.lock()) s->cancels.erase(key_);
        key_ = 0;
    }

private:
    std::weak_ptr<detail::ScopeState> state_;
    std::uint64_t key_ = 0;
};

/// A weak view of a scope that can outlive it: says whether the scope still runs.
class ScopeWatch {
public:
    ScopeWatch() = default;
    explicit ScopeWatch(std::weak_ptr<detail::ScopeState> state) : state_(std::move(state)) {}
    bool alive() const {
        auto s = state_.lock();
        return s && s->alive;
    }
    template <typename... Args>
    std::function<void(Args...)> guard(std::function<void(Args...)> fn) const {
        return [watch = *this, fn = std::move(fn)](Args... args) {
            if (watch.alive() && fn) fn(std::forward<Args>(args)...);
        };
    }

private:
    std::weak_ptr<detail::ScopeState> state_;
};

class Scope {
public:
    Scope() : state_(std::make_shared<detail::ScopeState>()) {}
    ~Scope() { end(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Runs every registered cancel once and disarms every guarded callback.
    void end() {
        if (!state_->alive) return;
        state_->alive = false;
        auto cancels = std::move(state_->cancels);
        state_->cancels.clear();
        for (auto& [key, cancel] : cancels) cancel();
    }
    bool alive() const { return state_->alive; }
    /// How many registrations the scope still holds (ended ones are gone).
    size_t size() const { return state_->cancels.size(); }

    /// Links something this scope started; its cancel runs when the scope ends, unless
    /// the ticket was dropped first. On an ended scope the cancel runs at once.
    [[nodiscard]] ScopeTicket link(std::function<void()> cancel) {
        if (!state_->alive) {
            if (cancel) cancel();
            return {};
        }
        const std::uint64_t key = state_->next++;
        state_->cancels.emplace(key, std::move(cancel));
        return ScopeTicket(state_, key);
    }

    /// Registers a cancel for something that lives as long as the scope itself.
    void onEnd(std::function<void()> cancel) {
        if (!state_->alive) {
            if (cancel) cancel();
            return;
        }
        state_->cancels.emplace(state_->next++, std::move(cancel));
    }

    ScopeWatch watch() const { return ScopeWatch(state_); }

    /// Wraps a callback so that it does nothing once the scope has ended.
    template <typename... Args>
    std::function<void(Args...)> guard(std::function<void(Args...)> fn) const {
        return [alive = std::weak_ptr<detail::ScopeState>(state_), fn = std::move(fn)](Args... args) {
            auto a = alive.lock();
            if (a && a->alive && fn) fn(std::forward<Args>(args)...);
        };
    }
    template <typename F>
    auto guardVoid(F fn) const {
        return [alive = std::weak_ptr<detail::ScopeState>(state_), fn = std::move(fn)]() {
            auto a = alive.lock();
            if (a && a->alive) fn();
        };
    }
    /// Wraps a handler that answers whether it handled the event; an ended scope's
    /// handler handles nothing.
    template <typename Event>
    std::function<bool(const Event&)> guardHandler(std::function<bool(const Event&)> fn) const {
        return [alive = std::weak_ptr<detail::ScopeState>(state_), fn = std::move(fn)](const Event& e) {
            auto a = alive.lock();
            return a && a->alive && fn && fn(e);
        };
    }

private:
    std::shared_ptr<detail::ScopeState> state_;
};

}  // namespace engine
