#include "records/text_fit.h"

namespace pellorim {

float fittedSize(float size, float width, float room) {
    if (width <= room || width <= 0) return size;
    return size * room / width;
}

void fitToRoom(engine::Text& text, float room) { text.setSize(fittedSize(text.size(), text.width(), room)); }

}  // namespace pellorim
