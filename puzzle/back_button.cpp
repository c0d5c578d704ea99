// The header's back button: it asks whether to stay in the level or leave for the title screen.
#include "menus/quit.h"
#include "puzzle/game_play.h"
#include "state/game_data.h"
#include "text/load_xml.h"

namespace quorp {

void GamePlay::LaunchBackBtn() {
    if (!started() || LockTouch) return;
    Element& dialog = engine().Instantiate(*Back, element().worldPosition());
    Quit* quit = dialog.GetComponent<Quit>();
    if (quit == nullptr) throw PackagingError(Back->name() + ": the quit dialog has no Quit component");
    quit->StayBtn->text->text = readXml->ReadXmlText("stay", Data->Lang);
    quit->QuitBtn->text->text = readXml->ReadXmlText("leave", Data->Lang);
}

}  // namespace quorp
