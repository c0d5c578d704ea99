#pragma once
// Every key of the text tables that the screens look up, besides the level answers. Each language's
// table must hold all of them.
#include <array>
#include <string_view>

namespace quorp {

inline constexpr std::array<std::string_view, 52> kUiTextKeys = {
    "Retour",
    "nottheend",
    "zoom",
    "stay",
    "leave",
    "NumberGoodLetters",
    "NumberGoodLettersPlusAccent",
    "lvlup",
    "isFull",
    "numberoftocken",
    "bonusConfirm",
    "Usefreevids",
    "owntokens",
    "nobonusvidsLoaded",
    "Btndezoom",
    "Rewarddezoom",
    "nothing",
    "TutoZoom",
    "Reveal",
    "BeginBonus",
    "lvlmedium",
    "lvlhard",
    "OtherGames",
    "unlockmode",
    "gamecreditz",
    "prog1",
    "musiccredz",
    "spethx",
    "eu_consent_text",
    "learn_more",
    "eu_consent_yes",
    "eu_consent_no",
    "option",
    "music",
    "bruitage",
    "vibration",
    "Animate",
    "privacy",
    "ratetextview",
    "ratebtn1",
    "ratebtn2",
    "PlzRateUs",
    "NoteApp",
    "app_name",
    "conseil00",
    "conseil01",
    "conseil02",
    "conseil04",
    "conseil09",
    "conseil10",
    "conseil11",
    "conseil12",
};

}  // namespace quorp
