// The header's back button: it asks whether to stay in the level or leave for the title screen.
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/template.h"
#include "game/model/game.h"
#include "game/model/load_xml.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/quit_dialog/quit.h"

namespace quorp {

void GamePlay::LaunchBackBtn() {
    if (!started() || LockTouch) return;
    OpenQuitDialog();
}

void GamePlay::OpenQuitDialog() {
    Element& dialog = engine().Instantiate(*Back, element().worldPosition());
    Quit* quit = dialog.GetComponent<Quit>();
    if (quit == nullptr) throw PackagingError(Back->name() + ": the quit dialog has no Quit component");
    quit->StayBtn->text->text = readXml->ReadXmlText("stay", Data->Lang);
    quit->QuitBtn->text->text = readXml->ReadXmlText("leave", Data->Lang);
    quit->onLeave = WhileAlive([this] { engine().Destroy(element()); });
}

}  // namespace quorp
