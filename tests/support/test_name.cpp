#include "tests/support/test_name.h"

#include <cstdint>
#include <cstdio>

namespace testing_support {
namespace {

bool isAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string hex(std::uint32_t value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, static_cast<unsigned>(value));
    return buffer;
}

/// The length of the well-formed UTF-8 sequence at `at` and its code point; 0 for a stray byte.
std::size_t decodeUtf8(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (length == 0 || at + length > text.size()) return 0;
    codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < shortest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string testNameOf(std::string_view text) {
    std::string name;
    bool inWord = false;
    auto startWord = [&] {
        if (!inWord && !name.empty()) name += '_';
        inWord = true;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (isAsciiAlnum(c)) {
            startWord();
            name += c;
            ++i;
        } else if (c == '-' && !inWord && i + 1 < text.size() && isDigit(text[i + 1])) {
            startWord();
            name += "minus";
            ++i;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            inWord = false;
            ++i;
        } else {
            // A letter beyond ASCII is a word of its own.
            inWord = false;
            startWord();
            std::uint32_t codePoint = 0;
            const std::size_t length = decodeUtf8(text, i, codePoint);
            name += length ? "U" + hex(codePoint, 4) : "x" + hex(static_cast<unsigned char>(c), 2);
            inWord = false;
            i += length ? length : 1;
        }
    }
    return name.empty() ? "Empty" : name;
}

}  // namespace testing_support
