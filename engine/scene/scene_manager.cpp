#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/tween/easing.h"

namespace engine {

SceneManager::SceneManager(Stage& stage, TouchDispatcher& touches, Console& console, KitFactory makeKit)
    : stage_(stage), touches_(touches), console_(console), view_(std::make_shared<Group>()),
      makeKit_(std::move(makeKit)) {}

SceneManager::~SceneManager() { shutdown(); }

void SceneManager::registerScene(const std::string& name, SceneFactory factory) {
    factories_[name] = std::move(factory);
}

bool SceneManager::isRegistered(const std::string& name) const {
    return factories_.count(name) > 0;
}

void SceneManager::gotoScene(const std::string& name, std::string_view effect, Color fadeColor) {
    if (!isRegistered(name)) {
        console_.line("Scene not found: " + name);
        return;
    }
    auto transition = Transition::named(effect, fadeColor);
    if (!transition) {
        console_.line("Unknown scene transition: " + std::string(effect));
        return;
    }
    gotoScene(name, *transition);
}

void SceneManager::gotoScene(const std::string& name, Transition transition) {
    if (!isRegistered(name)) {
        console_.line("Scene not found: " + name);
        return;
    }
    if (pending_ && pending_->name == name) return;
    if (pending_) console_.line("Scene change to " + pending_->name + " replaced by " + name);
    pending_ = Request{name, transition};
}

void SceneManager::advance(double nowMs) {
    if (pending_) {
        const Request request = *pending_;
        pending_.reset();
        if (transition_) finishTransition();
        apply(request, nowMs);
    }
    if (transition_) {
        const double t = transition_->transition.timeMs <= 0
                             ? 1.0
                             : (nowMs - transition_->startMs) / transition_->transition.timeMs;
        if (t >= 1.0) finishTransition();
        else place(*transition_, t);
    }
}

void SceneManager::leaveCurrent() {
    if (!current_) return;
    currentKit_->end();
    if (current_->hasCleanUp()) current_->cleanUp();
    current_.reset();
    currentKit_.reset();
}

void SceneManager::apply(const Request& request, double nowMs) {
    auto outgoing = currentGroup_;
    leaveCurrent();
    if (outgoing) outgoing->hitEnabled = false;

    auto kit = makeKit_();
    auto scene = factories_.at(request.name)(*kit);
    std::shared_ptr<Group> group = scene ? scene->create() : nullptr;
    if (!group) {
        console_.line("Scene " + request.name + " built no group");
        group = std::make_shared<Group>();
    }
    view_->insert(group);
    currentKit_ = std::move(kit);
    current_ = std::move(scene);
    currentGroup_ = group;
    currentName_ = request.name;

    if (request.transition.kind == Transition::Kind::None || !outgoing) {
        if (outgoing) outgoing->removeSelf();
        return;
    }
    transition_ = Running{request.transition, nowMs, group, outgoing};
    if (request.transition.kind == Transition::Kind::Fade) {
        fadeCover_ = std::make_shared<Rect>(stage_.screenOriginX(), stage_.screenOriginY(),
                                            stage_.visibleWidth(), stage_.visibleHeight());
        fadeCover_->fill = request.transition.fadeColor;
        view_->insert(fadeCover_);
    }
    touches_.setBlocked(true);
    place(*transition_, 0.0);
}

void SceneManager::place(Running& r, double progress) {
    const float w = stage_.visibleWidth(), h = stage_.visibleHeight();
    const float k = static_cast<float>(ease(Easing::OutQuad, progress));
    switch (r.transition.kind) {
        case Transition::Kind::MoveFromRight:
            r.incoming->x = w * (1 - k);
            r.outgoing->x = -w * k;
            break;
        case Transition::Kind::MoveFromLeft:
            r.incoming->x = -w * (1 - k);
            r.outgoing->x = w * k;
            break;
        case Transition::Kind::OverFromTop:
            r.incoming->y = -h * (1 - k);
            break;
        case Transition::Kind::Fade: {
            // First half covers the old scene, second half uncovers the new one.
            const bool firstHalf = progress < 0.5;
            r.outgoing->isVisible = firstHalf;
            r.incoming->isVisible = !firstHalf;
            if (fadeCover_) {
                fadeCover_->alpha = static_cast<float>(firstHalf ? progress * 2 : (1 - progress) * 2);
                fadeCover_->toFront();
            }
            break;
        }
        case Transition::Kind::None: break;
    }
}

void SceneManager::finishTransition() {
    if (!transition_) return;
    auto r = std::move(*transition_);
    transition_.reset();
    r.incoming->x = 0;
    r.incoming->y = 0;
    r.incoming->isVisible = true;
    if (r.outgoing) r.outgoing->removeSelf();
    if (fadeCover_) {
        fadeCover_->removeSelf();
        fadeCover_.reset();
    }
    touches_.setBlocked(false);
}

void SceneManager::shutdown() {
    pending_.reset();
    finishTransition();
    leaveCurrent();
    if (currentGroup_) currentGroup_->removeSelf();
    currentGroup_.reset();
}

}  // namespace engine
