/*
 * Fills both labels once, in Start, from the bonus amount in GameData: with 50, "%1$s" in the
 * NoteApp text becomes "50" and the other label reads "+50".
 */
#include "menus/rate_btn_controller.h"

#include <string>

#include "menus/replace_all.h"
#include "state/game_data.h"
#include "text/load_xml.h"

namespace quorp {

void RateBtnController::Describe(Describer<RateBtnController>& d) {
    d.Field("info", &RateBtnController::info);
    d.Field("NbStarsTogive", &RateBtnController::NbStarsTogive);
}

void RateBtnController::Start() {
    Data = GameData::instance;
    readXml = LoadXml::instance;
    const std::string amount = std::to_string(Data->rateBonusAmount);
    info->text->text = ReplaceAll(readXml->ReadXmlText("NoteApp", Data->Lang), "%1$s", amount);
    NbStarsTogive->text->text = "+" + amount;
}

}  // namespace quorp
