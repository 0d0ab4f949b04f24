#pragma once
// Changes between named scenes. A change asked for is applied at one point of the frame:
// the scene being left has its scope ended (none of its timers, tweens or listeners run
// again) and its `cleanUp` called once, then the new scene is made and shown with the
// transition, and the old group is discarded with all it holds when the transition ends.
// Touches are held back while a transition runs.
//
// A change asked for while a transition runs first brings that transition to its end at
// once, then goes ahead. A second request for the change already waiting is dropped; a
// request for another scene in the same frame replaces the waiting one.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/console.h"
#include "engine/kit/scene_kit.h"
#include "engine/display/stage.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/kit/transition.h"

namespace engine {

using SceneFactory = std::function<std::unique_ptr<Scene>(SceneKit&)>;
using KitFactory = std::function<std::unique_ptr<SceneKit>()>;

class SceneManager {
public:
    SceneManager(Stage& stage, TouchDispatcher& touches, Console& console, KitFactory makeKit);
    ~SceneManager();

    void registerScene(const std::string& name, SceneFactory factory);
    bool isRegistered(const std::string& name) const;

    /// Asks for a change; applied at the next `advance`. An unregistered name or an unknown
    /// effect prints a console line and changes nothing.
    void gotoScene(const std::string& name, std::string_view effect = "",
                   Color fadeColor = Color::black());
    void gotoScene(const std::string& name, Transition transition);

    /// The group the shown scene lies in; the app inserts it into its root group once.
    const std::shared_ptr<Group>& view() const { return view_; }
    const std::string& currentName() const { return currentName_; }
    Scene* current() const { return current_.get(); }
    bool inTransition() const { return transition_.has_value(); }
    bool changePending() const { return pending_.has_value(); }

    /// Applies a waiting change and moves a running transition on.
    void advance(double nowMs);
    /// Ends the shown scene for good (program exit).
    void shutdown();

private:
    struct Request {
        std::string name;
        Transition transition;
    };
    struct Running {
        Transition transition;
        double startMs;
        std::shared_ptr<Group> incoming, outgoing;
    };
    void apply(const Request& request, double nowMs);
    void place(Running& r, double progress);
    void finishTransition();
    void leaveCurrent();

    Stage& stage_;
    TouchDispatcher& touches_;
    Console& console_;
    std::map<std::string, SceneFactory> factories_;
    std::shared_ptr<Group> view_;
    KitFactory makeKit_;
    std::unique_ptr<SceneKit> currentKit_;
    std::unique_ptr<Scene> current_;
    std::shared_ptr<Group> currentGroup_;
    std::string currentName_;
    std::optional<Request> pending_;
    std::optional<Running> transition_;
    std::shared_ptr<Rect> fadeCover_;
};

}  // namespace engine
