#include "game/screens/quit_dialog/quit.h"

#include "game/model/game.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "game/save/load_sav.h"
#include "game/ui/fade_in.h"

namespace quorp {

void Quit::Describe(Describer<Quit>& d) {
    d.Field("Title", &Quit::Title);
    d.Field("StayBtn", &Quit::StayBtn);
    d.Field("QuitBtn", &Quit::QuitBtn);
    d.Handler("Stay", &Quit::Stay);
    d.Handler("GoTitle", &Quit::GoTitle);
}

// Taken at creation, not at the first frame: a press that comes in the frame the dialog opens
// already saves.
void Quit::Awake() {
    SavGame = &game().save;
}

void Quit::Start() {
    FadeInScreen(engine(), element(), game());
}

bool Quit::OnKey(const KeyPress& key) {
    if (key.kind != KeyPress::Kind::Escape && key.kind != KeyPress::Kind::Enter) return false;
    Stay();
    return true;
}

void Quit::Stay() {
    engine().Destroy(element());
}

void Quit::GoTitle() {
    // Saved first: the board, the stars and the zoom come back when the mode is entered again.
    SavGame->SaveGame(false);
    engine().Instantiate(*Title, element().worldPosition());
    if (onLeave) onLeave();
    engine().Destroy(element());
}

}  // namespace quorp
