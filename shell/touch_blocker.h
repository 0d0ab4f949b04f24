#pragma once
// The layer that swallows touches: black, over the whole visible screen. Idle it stands at
// opacity 0 and so takes no touches at all; raised it takes every touch that nothing in
// front of it takes. Taps are not touches and pass it.
#include <memory>

#include "engine/kit/scene_kit.h"

namespace pellorim {

/// Builds the blocker idle at the back of the screen's group.
std::shared_ptr<engine::Rect> newTouchBlocker(engine::SceneKit& kit, engine::Group& screen);

/// The veil's text, empty while idle: white Impact, size 60.
std::shared_ptr<engine::Text> newVeilText(engine::SceneKit& kit, engine::Group& screen);

/// Raises the blocker to 0.9 in front and shows "LOADING..." centred at (160, 200).
void showLoadingVeil(engine::Rect& blocker, engine::Text& veilText);

/// Takes the veil down: the blocker to the back at opacity 0, the text emptied.
void hideLoadingVeil(engine::Rect& blocker, engine::Text& veilText);

}  // namespace pellorim
