#pragma once
// The pieces the house-ad posters and banner are built from: a framed card, light rays, the orange
// play button, letter tiles like the game's own, text and rows of stars.
#include <cstdint>
#include <functional>
#include <string>

#include "tools/art/painters.h"

namespace quorp::art {

// The posters' size.
inline constexpr int kPosterWidth = 900, kPosterHeight = 1350;

// Paints another picture of the set, drawn at `width` x `height`, into `box` of `canvas`.
Status PaintScaled(const Canvas& canvas, int width, int height, const Rect& box,
                   const std::function<Status(const Canvas&)>& paint);

// The poster's card: a white rim round a face in a top-to-bottom gradient, with a glow near the top
// and faint sparkles scattered from `seed`. Returns the face, which the caller may clip to.
Rect PaintPosterCard(const Canvas& canvas, const Rgba& top, const Rgba& bottom, std::uint64_t seed);
inline constexpr double kPosterFaceRadius = 52;

// `count` soft rays from (x, y), fading out at `radius`.
void PaintRays(cairo_t* cr, double x, double y, double radius, int count, const Rgba& color);

// A round glow of `color` at (x, y), fading out at `radius`.
void PaintGlow(cairo_t* cr, double x, double y, double radius, const Rgba& color);

// The call to action: a raised orange pill with a white play triangle, in a faint halo.
void PaintPlayButton(const Canvas& canvas, const Rect& body);

// The game's letter tiles: white keys with a navy letter, blue slots with a white one, gold letters
// given by a hint, and the see-through looks of a used key and of an empty slot.
enum class TileLook { Key, Slot, Revealed, EmptyKey, EmptySlot };
Status PaintLetterTile(const Canvas& canvas, const ArtTools& tools, const Rect& tile, TileLook look,
                       const std::string& letter);

// `utf8` at `size` points, its ink centred on (x, y); with an outline, on a rim of `rim`.
Status PaintText(cairo_t* cr, const ArtTools& tools, const std::string& utf8, int size, double x, double y,
                 const Rgba& color, int outline = 0, const Rgba& rim = {});

// A row of five gold stars centred at (x, y).
Status PaintStarRow(cairo_t* cr, const ArtTools& tools, double x, double y, double size);

// A few emoji and shapes scattered round a poster's scene, each turned a little.
struct Sticker {
    const char* emoji;
    Rect box;
    double degrees;
};
Status PaintStickers(cairo_t* cr, const ArtTools& tools, std::initializer_list<Sticker> stickers);

}  // namespace quorp::art
