// Any bytes given to the save reader: it must return a record or a reason, never crash, hang or
// leak; a record it decodes must, once brought into range as the game loads it, be valid, and
// survive writing and reading again unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/save/data_game.h"
#include "game/save/data_game_codec.h"
#include "game/save/data_game_mend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto record = quorp::DecodeDataGame(std::span(data, size));
    if (!record) return 0;
    (void)quorp::MendDataGame(*record);
    (void)quorp::FitDataGameToGame(*record, {1, {19, 19, 19, 19}, 2.5f});
    if (!quorp::ValidateDataGame(*record)) std::abort();
    auto written = quorp::EncodeDataGame(*record);
    if (!written) std::abort();
    auto again = quorp::DecodeDataGame(*written);
    if (!again) std::abort();
    auto rewritten = quorp::EncodeDataGame(*again);
    if (!rewritten || *rewritten != *written) std::abort();
    if (!quorp::MendDataGame(*again).empty()) std::abort();
    return 0;
}
