#pragma once
// Data formats: XML through pugixml and JPEG decoding through libjpeg-turbo. The MS-NRBF codec is
// in platform/nrbf/.
#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/texture.h"

namespace quorp {

// Where and why a text is not a well-formed XML document.
struct XmlFault {
    int line = 0;
    std::string description;
};

// Parses a whole XML document as UTF-8, dropping white-space-only text nodes.
std::optional<XmlFault> ParseXmlDocument(pugi::xml_document& document, std::string_view text);
// The same, with the fault as an error naming the source: "assets/screens/Title.xml:12: ...".
Status ParseXml(pugi::xml_document& document, std::string_view text, std::string_view what);

// 1-based line of a byte offset in a text.
int LineOfOffset(std::string_view text, std::ptrdiff_t offset);

// Decodes a JPEG into RGBA pixels (no name, no id), or says why not: "empty file", "not a JPEG: ...",
// "damaged JPEG: ...", or a size over the limits of platform/picture_header.h, refused before the
// pixels are allocated.
Result<Texture> DecodeJpegPixels(std::span<const std::uint8_t> bytes);

// Decodes a JPEG into an RGBA texture named `name` with a fresh id; a failure names the picture:
// "easy/lvl5.jpg: empty file".
Result<std::shared_ptr<Texture>> DecodeJpeg(std::span<const std::uint8_t> bytes, std::string name);

// A sprite showing a region of a texture (texture pixels, origin top-left).
Sprite MakeSprite(std::shared_ptr<const Texture> texture, PixelRect region);

}  // namespace quorp
