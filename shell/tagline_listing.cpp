#include "shell/tagline_listing.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/sqlite/database.h"

namespace pellorim {

namespace {

constexpr const char* kTaglineFile = "taglines.sqlite";
constexpr const char* kDeviceFont = "native.systemFont";
constexpr float kLineX = 20, kLinePitch = 30, kLineSize = 20;
constexpr engine::Color kMagenta = engine::Color::rgb255(255, 0, 255);

}  // namespace

void listTaglines(App& app) {
    const auto path = app.storage.pathFor(kTaglineFile, engine::Folder::Documents);
    // Never created here: an empty file in its place would stop the first-run copy for good.
    auto db = std::make_shared<std::optional<engine::Database>>(engine::Database::open(path, app.console));
    if (!*db) return;  // the facility has said why
    app.console.line("The path is: " + path.string());
    auto version = (*db)->prepare("SELECT sqlite_version()");
    app.console.line("version " + (version.step() ? version.getText(0) : std::string("unknown")));

    auto rows = (*db)->prepare("SELECT * FROM taglines");
    const int title = rows.columnIndex("Title"), tagline = rows.columnIndex("Tagline");
    if (title >= 0 && tagline >= 0) {
        auto& stage = app.stage();
        for (int n = 1; rows.step(); ++n)
            stage.newText(stage.root(), rows.getText(title) + ": " + rows.getText(tagline), kLineX,
                          kLinePitch * static_cast<float>(n), kDeviceFont, kLineSize, engine::TextAlign::Left,
                          kMagenta);
    }

    app.appKit().onSystemEvent([db](const engine::SystemEvent& e) {
        if (e.type == engine::SystemEventType::ApplicationExit) db->reset();
    });
}

}  // namespace pellorim
