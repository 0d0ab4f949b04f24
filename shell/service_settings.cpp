#include "shell/service_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>

namespace pellorim {

namespace {
std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

ServiceSettings ServiceSettings::parse(std::string_view text, engine::Console& console) {
    ServiceSettings out;
    out.console_ = &console;
    int lineNo = 0;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        const size_t eq = line.find('=');
        const auto key = eq == std::string_view::npos ? std::string_view{} : trim(line.substr(0, eq));
        if (key.empty()) {
            console.line("Service settings line " + std::to_string(lineNo) + " is not key = value");
            continue;
        }
        out.values_[std::string(key)] = std::string(trim(line.substr(eq + 1)));
    }
    return out;
}

ServiceSettings ServiceSettings::load(const engine::Storage& storage, engine::Console& console) {
    auto text = storage.read(kServiceSettingsFile, engine::Folder::Resources);
    if (!text) {
        console.line("Service settings missing: " + std::string(kServiceSettingsFile));
        ServiceSettings empty;
        empty.console_ = &console;
        return empty;
    }
    return parse(*text, console);
}

const std::string& ServiceSettings::get(const std::string& key) const {
    static const std::string kEmpty;
    auto it = values_.find(key);
    if (it != values_.end()) return it->second;
    if (console_) console_->line("Service setting missing: " + key);
    return kEmpty;
}

std::string ServiceSettings::getOr(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool ServiceSettings::flag(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    static const std::set<std::string> kTrue = {"1", "true", "yes", "on"};
    static const std::set<std::string> kFalse = {"0", "false", "no", "off"};
    if (kTrue.count(it->second)) return true;
    if (kFalse.count(it->second)) return false;
    refuse(key, it->second, "a switch (1 or 0)", fallback ? "1" : "0");
    return fallback;
}

double ServiceSettings::positiveNumber(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string& text = it->second;
    double value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value > 0) return value;
    std::array<char, 32> shown{};
    const auto printed = std::to_chars(shown.data(), shown.data() + shown.size(), fallback);
    refuse(key, text, "a positive number", std::string(shown.data(), printed.ptr));
    return fallback;
}

void ServiceSettings::refuse(const std::string& key, const std::string& value, const std::string& wanted,
                             const std::string& fallback) const {
    if (console_)
        console_->line("Service setting " + key + " = \"" + value + "\" is not " + wanted + "; using " + fallback);
}

}  // namespace pellorim
