#pragma once
// Every identifier and key of the outside services, and the switches of their local
// stand-ins, read from one file in the resource folder ("services.cfg": `key = value`
// lines, '#' comments). The code holds no such value itself. The file is text someone
// edits by hand, so no value in it can end the game: one that does not read as what its key
// wants gets a console line naming key and value, and the key's default.
#include <map>
#include <string>
#include <string_view>

#include "engine/base/console.h"
#include "engine/storage/storage.h"

namespace pellorim {

inline constexpr std::string_view kServiceSettingsFile = "services.cfg";

class ServiceSettings {
public:
    ServiceSettings() = default;
    /// Parses the text; lines that are not `key = value` get a console line and are skipped.
    static ServiceSettings parse(std::string_view text, engine::Console& console);
    /// Reads the file from the resource folder; a missing file leaves every setting empty.
    static ServiceSettings load(const engine::Storage& storage, engine::Console& console);

    /// The value, or "" (and one console line the first time) when the key is missing.
    const std::string& get(const std::string& key) const;
    std::string getOr(const std::string& key, const std::string& fallback) const;
    /// A switch: "1", "true", "yes" and "on" are true; "0", "false", "no" and "off" false.
    bool flag(const std::string& key, bool fallback) const;
    /// A positive, finite decimal number ("45", "2.5", "1e2").
    double positiveNumber(const std::string& key, double fallback) const;
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }
    bool has(const std::string& key) const { return values_.count(key) > 0; }

private:
    /// Says that the value of `key` is not what the key wants and `fallback` is used instead.
    void refuse(const std::string& key, const std::string& value, const std::string& wanted,
                const std::string& fallback) const;

    std::map<std::string, std::string> values_;
    engine::Console* console_ = nullptr;
};

}  // namespace pellorim
