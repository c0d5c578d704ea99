#pragma once
// Desktop typing on the puzzle keyboard: which key a typed letter taps, and which slot Backspace
// takes back. Board characters are UTF-16 code units, as in Game.
#include <optional>
#include <string_view>

namespace quorp {

// The first key holding the typed character itself; failing that, for a plain letter a..z (either
// case), the first key holding that letter with an accent (e: é è ê ë; c: ç; n: ñ; s: ß; o: œ ...),
// so every answer can be typed on a plain keyboard. Keys emptied or used up ("_", "$", "*") never match.
std::optional<int> KeyForTypedLetter(std::u16string_view clav, char32_t typed);

// The last of the first `n` slots holding a player's letter (not empty, revealed or fresh).
std::optional<int> LastFilledSlot(std::u16string_view rep, int n);

}  // namespace quorp
