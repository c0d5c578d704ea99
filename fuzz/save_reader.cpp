// Any bytes given to the save reader: it must return a record or a reason, never crash, hang or
// leak; a record it decodes must, once brought into range as the game loads it, be valid, and
// survive writing and reading again unchanged. The direct reader and the general one read the same
// bytes: whatever the direct reader takes, the general one takes as the same record.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "game/save/data_game.h"
#include "game/save/data_game_codec.h"
#include "game/save/data_game_direct.h"
#include "game/save/data_game_mend.h"

namespace {

// Equal member by member, the zoom by its bits so that a NaN equals itself.
bool SameRecord(quorp::DataGame a, quorp::DataGame b) {
    if (std::bit_cast<std::uint32_t>(a.ActualZoom) != std::bit_cast<std::uint32_t>(b.ActualZoom))
        return false;
    a.ActualZoom = b.ActualZoom = 0;
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span bytes(data, size);
    const std::optional<quorp::DataGame> direct = quorp::DecodeDataGameDirect(bytes);
    const auto general = quorp::DecodeDataGameThroughDocument(bytes);
    if (direct && (!general || !SameRecord(*direct, *general))) std::abort();
    auto record = quorp::DecodeDataGame(bytes);
    if (record.ok() != general.ok() || (record && !SameRecord(*record, *general))) std::abort();
    if (!record) return 0;
    (void)quorp::MendDataGame(*record);
    (void)quorp::FitDataGameToGame(*record, {1, {19, 19, 19, 19}, 2.5f});
    if (!quorp::ValidateDataGame(*record)) std::abort();
    auto written = quorp::EncodeDataGame(*record);
    auto written_through_document = quorp::EncodeDataGameThroughDocument(*record);
    if (!written || !written_through_document || *written != *written_through_document) std::abort();
    auto again = quorp::DecodeDataGameDirect(*written);
    if (!again) std::abort();
    auto rewritten = quorp::EncodeDataGame(*again);
    if (!rewritten || *rewritten != *written) std::abort();
    if (!quorp::MendDataGame(*again).empty()) std::abort();
    return 0;
}
