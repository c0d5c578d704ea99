/*
 * Turns XML text into a pugixml document and JPEG bytes into RGBA textures, with each library
 * failure passed back as a message. ParseXml adds the source name to the line that
 * ParseXmlDocument finds. DecodeJpeg builds on DecodeJpegPixels, and gives a texture its name and
 * id only once its pixels have decoded. MakeSprite stands apart from both and pairs a texture with
 * a region cut to its bounds.
 */
#include "core/formats.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/picture_header.h"

namespace quorp {

std::optional<XmlFault> ParseXmlDocument(pugi::xml_document& document, std::string_view text) {
    // Default flags drop white-space-only text nodes.
    pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return XmlFault{LineOfOffset(text, parsed.offset), parsed.description()};
    // pugixml accepts several top-level elements; a well-formed document has one.
    int roots = 0;
    // No element at all has already failed in load_buffer, so only a second one is looked for.
    // Other node types do not count, since the && skips the increment for them.
    for (pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_element && ++roots == 2) {
            return XmlFault{LineOfOffset(text, node.offset_debug()), "more than one top-level element"};
        }
    }
    return std::nullopt;
}

Status ParseXml(pugi::xml_document& document, std::string_view text, std::string_view what) {
    if (std::optional<XmlFault> fault = ParseXmlDocument(document, text)) {
        return Fail(std::string(what) + ":" + std::to_string(fault->line) + ": " + fault->description);
    }
    return Ok{};
}

int LineOfOffset(std::string_view text, std::ptrdiff_t offset) {
    auto end = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text)));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + end, '\n'));
}

namespace {

struct TurboJpegCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};

}  // namespace

Result<Texture> DecodeJpegPixels(std::span<const std::uint8_t> bytes) {
    // The size comes from the header alone, so an oversized claim is refused before any allocation.
    QUORP_TRY(header, ReadJpegHeader(bytes));
    std::unique_ptr<void, TurboJpegCloser> decoder(tjInitDecompress());
    if (!decoder) return Fail(std::string("cannot start the JPEG decoder: ") + tjGetErrorStr2(nullptr));

    Texture texture;
    texture.width = header->width;
    texture.height = header->height;
    // Four bytes a pixel with no padding between rows, which is the layout that the pitch of 0
    // below tells the decoder to write.
    texture.rgba.resize(static_cast<std::size_t>(texture.width) * texture.height * 4);
    // A truncated or damaged stream only raises a warning in libjpeg-turbo; stopping on it makes
    // it an error instead of a half-grey picture.
    if (tjDecompress2(decoder.get(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                      texture.rgba.data(), texture.width, 0, texture.height, TJPF_RGBA,
                      TJFLAG_STOPONWARNING) != 0) {
        return Fail(std::string("damaged JPEG: ") + tjGetErrorStr2(decoder.get()));
    }
    return texture;
}

Result<std::shared_ptr<Texture>> DecodeJpeg(std::span<const std::uint8_t> bytes, std::string name) {
    Result<Texture> pixels = DecodeJpegPixels(bytes);
    // The name is still whole here, as it is moved from only after a successful decode.
    if (!pixels) return Fail(name + ": " + pixels.error().message);
    auto texture = std::make_shared<Texture>(std::move(*pixels));
    texture->name = std::move(name);
    texture->id = NextTextureId();
    return texture;
}

Sprite MakeSprite(std::shared_ptr<const Texture> texture, PixelRect region) {
    // The size is taken before the texture is moved into the sprite below. A null texture counts
    // as 0 x 0, so its region comes out empty.
    int width = texture ? texture->width : 0;
    int height = texture ? texture->height : 0;
    auto clampSpan = [](int start, int length, int limit, int& outStart, int& outLength) {
        std::int64_t from = std::clamp<std::int64_t>(start, 0, limit);
        // The sum is made in 64 bits because start + length can pass the int range. A part outside
        // is cut off, not shifted in: with limit 100, start -10 and length 30 give 0 and 20, while
        // start 120 gives 100 and length 0.
        std::int64_t to = std::clamp<std::int64_t>(std::int64_t{start} + std::max(length, 0), from, limit);
        outStart = static_cast<int>(from);
        outLength = static_cast<int>(to - from);
    };
    Sprite sprite{std::move(texture), {}};
    clampSpan(region.x, region.width, width, sprite.region.x, sprite.region.width);
    clampSpan(region.y, region.height, height, sprite.region.y, sprite.region.height);
    return sprite;
}

}  // namespace quorp
