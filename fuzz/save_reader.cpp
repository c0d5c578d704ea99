// Any bytes given to the save reader: it must return a record or a reason, never crash, hang or
// leak, and a record it accepts must survive writing and reading again unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "save/data_game.h"
#include "save/data_game_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto record = quorp::DecodeDataGame(std::span(data, size));
    if (!record) return 0;
    (void)quorp::ValidateDataGame(*record);
    auto written = quorp::EncodeDataGame(*record);
    if (!written) return 0;  // e.g. a lone surrogate in a board: the writer refuses it with a reason
    auto again = quorp::DecodeDataGame(*written);
    if (!again) std::abort();
    auto rewritten = quorp::EncodeDataGame(*again);
    if (!rewritten || *rewritten != *written) std::abort();
    return 0;
}
