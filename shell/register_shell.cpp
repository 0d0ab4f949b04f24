#include "shell/register_shell.h"

#include "shell/template_scene.h"

namespace pellorim {

void registerShellScenes(App& app) {
    app.registerScene("template", [&app](engine::SceneKit& kit) { return std::make_unique<TemplateScene>(app, kit); });
}

}  // namespace pellorim
