/*
 * Walks the bytes, taking each sequence's length from its lead byte and appending the code point
 * if it passes the checks; a rejected lead costs one byte, so a valid character right after a
 * broken one survives.
 */
#include "platform/desktop/utf8.h"

namespace quorp {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        // The mask drops the length bits: for C3 A9 it leaves 3, and (3 << 6) | 0x29 gives 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            point = (point << 6) | (next & 0x3F);
        }
        // The smallest point each length may encode, indexed by length; C0 80 decodes to 0, below
        // 0x80, and is skipped.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        bool surrogate = point >= 0xD800 && point <= 0xDFFF;
        if (!valid || point < kSmallest[length] || point > 0x10FFFF || surrogate) {
            ++i;
            continue;
        }
        out.push_back(point);
        i += length;
    }
    return out;
}

}  // namespace quorp
