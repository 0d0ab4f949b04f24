#pragma once
// A screen of the game. The scene manager makes a fresh one on every entry, with a fresh
// kit, so whatever a scene builds in its constructor is "built at load" and whatever it
// builds in `create` is built on `new`; both run again on every visit.
#include <memory>

#include "engine/display/group.h"
#include "engine/kit/scene_kit.h"

namespace engine {

class Scene {
public:
    explicit Scene(SceneKit& kit) : kit_(kit) {}
    virtual ~Scene() = default;
    /// The scene's `new`: builds (or hands over) the scene's root group.
    virtual std::shared_ptr<Group> create() = 0;
    /// Scenes with a slide pager stop it here; it runs once when the scene is left.
    virtual bool hasCleanUp() const { return false; }
    virtual void cleanUp() {}
    /// Everything the scene starts goes through its kit and ends when the scene is left.
    SceneKit& kit() { return kit_; }
    Scope& scope() { return kit_.scope(); }

private:
    SceneKit& kit_;
};

}  // namespace engine
