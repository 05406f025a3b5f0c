#include "scenes/shell/MenuScene.h"

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "scenes/common/Cameras.h"
#include "scenes/common/Look.h"
#include "shell/MenuControll.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace qm::scenes::shell {

void buildMenu() {
    auto cameras = makeCameras();
    auto menu = look::node(cameras.uiRoot, "Menu");
    menu->add<BoxCollider>(glm::vec2(1280.0f, 720.0f));
    auto play = menu->add<Button>();
    look::label(menu, "Label", look::Text::Caption, "", {800, 60}, {0, -250});
    auto controller = menu->add<MenuControll>();
    play->onClick.add([controller] { controller->PlayButton(); });
}

}  // namespace qm::scenes::shell
