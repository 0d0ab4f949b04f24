#include "shell/template_scene.h"

namespace pellorim {

std::shared_ptr<engine::Group> TemplateScene::create() { return std::make_shared<engine::Group>(); }

}  // namespace pellorim
