#pragma once
// Reads an MS-NRBF stream into a Document. Any library and class names are accepted; object ids
// may be referred to before their record (forward references) and class metadata may be reused.
// The reader is bounded: no allocation is larger than what the remaining bytes could encode,
// nesting and the number of objects are limited, and every other shape is rejected with the byte
// offset and the reason.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/result.h"
#include "game/save/nrbf/document.h"

namespace quorp::nrbf {

struct ReadLimits {
    int max_depth = 64;                 // records nested in place (inline class and array records)
    std::size_t max_objects = 100'000;  // objects, libraries and class records together
    // Array items of the whole stream, nulls included: a run of nulls stands for millions of items
    // in five bytes, so the bytes left cannot bound what an array may cost.
    std::size_t max_array_items = 1'000'000;
};

Result<Document> Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace quorp::nrbf
