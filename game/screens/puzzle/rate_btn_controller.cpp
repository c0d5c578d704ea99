/*
 * Fills both labels of the offer once, at Start, from the one bonus amount in the game data: an
 * amount of 20 replaces "%1$s" in the sentence with 20 and makes the other label "+20".
 */
#include "game/screens/puzzle/rate_btn_controller.h"

#include <string>

#include "engine/describe.h"
#include "game/model/game.h"
#include "game/model/load_xml.h"
#include "game/ui/replace_all.h"

namespace quorp {

void RateBtnController::Describe(Describer<RateBtnController>& d) {
    d.Field("info", &RateBtnController::info);
    d.Field("NbStarsTogive", &RateBtnController::NbStarsTogive);
}

void RateBtnController::Start() {
    Data = &game();
    readXml = &game().texts;
    const std::string amount = std::to_string(Data->rateBonusAmount);
    info->text->text = ReplaceAll(readXml->ReadXmlText("NoteApp", Data->Lang), "%1$s", amount);
    NbStarsTogive->text->text = "+" + amount;
}

}  // namespace quorp
