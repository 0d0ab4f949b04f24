#include "shell/settings_files.h"

namespace pellorim {

FlagRead readFlagFile(const engine::Storage& storage, std::string_view name) {
    engine::FileRead file = storage.load(name, engine::Folder::Documents);
    if (file.bytes) return {std::move(*file.bytes), false};
    if (file.missing) storage.write(name, "1");  // a failed write is not reported further: the caller goes on
    else reportUnreadableSettings(storage.console(), name, file.error);
    return {"1", true};
}

void reportUnreadableSettings(engine::Console& console, std::string_view name, const std::string& error) {
    console.line(std::string(name) + " cannot be read: " + error +
                 "; it is left as it is and this run goes on as if it were missing");
}

std::optional<int> flagValue(const std::string& content) {
    if (content == "0") return 0;
    if (content == "1") return 1;
    return std::nullopt;
}

}  // namespace pellorim
