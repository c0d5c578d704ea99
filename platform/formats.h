#pragma once
// Data formats: XML through pugixml and JPEG decoding through libjpeg-turbo. The MS-NRBF codec is
// in platform/nrbf/.
#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/texture.h"
#include "platform/result.h"

namespace quorp {

// Parses a whole XML document. `what` names the source in the error ("assets/screens/Title.xml:12: ...").
// White-space-only text nodes are dropped.
Status ParseXml(pugi::xml_document& document, std::string_view text, std::string_view what);

// 1-based line of a byte offset in a text.
int LineOfOffset(std::string_view text, std::ptrdiff_t offset);

// Decodes a JPEG into an RGBA texture named `name`.
Result<std::shared_ptr<Texture>> DecodeJpeg(std::span<const std::uint8_t> bytes, std::string name);

// A sprite showing a region of a texture (texture pixels, origin top-left).
Sprite MakeSprite(std::shared_ptr<const Texture> texture, PixelRect region);

}  // namespace quorp
