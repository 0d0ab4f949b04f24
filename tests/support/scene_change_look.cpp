#include "tests/support/scene_change_look.h"

namespace testing_support {

void PrintTo(const ChangeLook& look, std::ostream* out) {
    constexpr const char* names[] = {"none", "moveFromRight", "moveFromLeft", "overFromTop", "fade"};
    *out << names[static_cast<int>(look.effect)];
    if (look.effect == engine::SceneEffect::Fade)
        *out << " through (" << look.fadeColor.r << ", " << look.fadeColor.g << ", " << look.fadeColor.b << ")";
}

ChangeLook runningChange(const engine::Engine& engine) {
    if (!engine.scenes.inTransition()) return {};
    const auto& view = *engine.scenes.view();
    const engine::DisplayObject* incoming = nullptr;
    for (const auto& child : view.children()) {
        if (child->kind() == engine::DisplayObject::Kind::Rect)
            return {engine::SceneEffect::Fade, static_cast<const engine::Rect&>(*child).fill};
        if (child->kind() == engine::DisplayObject::Kind::Group) incoming = child.get();
    }
    if (!incoming) return {};
    if (incoming->x > 0) return {engine::SceneEffect::MoveFromRight};
    if (incoming->x < 0) return {engine::SceneEffect::MoveFromLeft};
    if (incoming->y < 0) return {engine::SceneEffect::OverFromTop};
    return {};
}

}  // namespace testing_support
