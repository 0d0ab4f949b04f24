#include "engine/text/font_descriptor.h"

namespace engine {

std::string letterFor(int code) {
    if (code == 32) return "space";
    if (code < 33 || code > 126) return "";
    return std::string(1, static_cast<char>(code));
}

}  // namespace engine
