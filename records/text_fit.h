#pragma once
// Words that must stay inside their room on a card or a panel (a player's long name, a
// badge's name under its icon, a description on the pop-up): a text wider than its room is
// shown at the size at which it just fits, so it never runs over the art beside it.
#include "engine/display/text.h"

namespace pellorim {

/// The size at which a text `width` wide at `size` is at most `room` wide; `size` itself
/// when it fits already.
float fittedSize(float size, float width, float room);

/// Shrinks a text wider than `room`; its anchor stays where it is.
void fitToRoom(engine::Text& text, float room);

}  // namespace pellorim
