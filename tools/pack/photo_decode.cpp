/*
 * Turns the bytes of a JPEG or PNG into an upright cairo surface, picking the decoder by the
 * leading bytes. On both paths the sides are read from the header and checked before the pixels
 * are decoded, so an oversized picture is refused cheaply. A JPEG has its Exif orientation read
 * from the compressed bytes, is decoded at a reduced scale where it is large enough, and is then
 * turned by copying pixels. A PNG is decoded at full size and returned as stored. Failures come
 * back with wording for a person, while an orientation warning does not stop the decoding.
 */
#include "tools/pack/photo_decode.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "tools/pack/exif_orientation.h"

namespace quorp {
namespace {

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The size is tested first because std::equal reads all eight signature bytes without looking at
// the span's end.
bool IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kPngSignature &&
           std::equal(kPngSignature, kPngSignature + sizeof kPngSignature, bytes.begin());
}

// The sides are unsigned so that a PNG header claiming 2^31 or more compares as huge, not as
// negative. A side of exactly 16384 passes, and so does zero.
Status CheckSides(std::uint32_t width, std::uint32_t height) {
    if (width > std::uint32_t{kMaxPhotoSide} || height > std::uint32_t{kMaxPhotoSide}) {
        return Fail(std::to_string(width) + " x " + std::to_string(height) +
                    " pixels is too large (at most " + std::to_string(kMaxPhotoSide) + " a side)");
    }
    return Ok{};
}

// cairo reports failure through an error surface rather than a null pointer, so the status must be
// asked before the pixels are touched.
Status SurfaceStatus(cairo_surface_t* surface) {
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) return Ok{};
    return Fail(std::string("does not decode: ") + cairo_status_to_string(cairo_surface_status(surface)));
}

// The scale that brings the shorter side nearest above twice `min_side`, or 1 when it is under.
tjscalingfactor DecodeScale(int width, int height, int min_side) {
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    // Full size stays the answer when the list is null or no reduction leaves enough pixels.
    tjscalingfactor best{1, 1};
    for (int i = 0; factors && i < count; ++i) {
        const int shorter = std::min(TJSCALED(width, factors[i]), TJSCALED(height, factors[i]));
        // With min_side 1000, an 8000 x 6000 photo needs 2000 on its shorter side: 3/8 leaves 2250
        // and wins, 1/4 leaves 1500 and is passed over. Enlarging factors cannot win, since their
        // width is not below that of best.
        if (shorter >= 2 * min_side && TJSCALED(width, factors[i]) < TJSCALED(width, best)) best = factors[i];
    }
    return best;
}

Result<Surface> DecodeJpeg(std::span<const std::uint8_t> bytes, int min_side) {
    std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    // Without a decoder there is no handle to ask, so the library's general error text is fetched
    // with null.
    if (!decoder) return Fail(std::string("cannot start the JPEG decoder: ") + tjGetErrorStr2(nullptr));
    int width = 0, height = 0, subsampling = 0, colours = 0;
    if (tjDecompressHeader3(decoder.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), &width,
                            &height, &subsampling, &colours) != 0) {
        return Fail(std::string("does not decode: ") + tjGetErrorStr2(decoder.get()));
    }
    // Must come before the surface is created, because the memory it takes grows with these sides.
    if (Status sides = CheckSides(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
        !sides)
        return sides.error();
    const tjscalingfactor scale = DecodeScale(width, height, min_side);
    const int scaled_width = TJSCALED(width, scale), scaled_height = TJSCALED(height, scale);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, scaled_width, scaled_height),
                    cairo_surface_destroy);
    if (Status made = SurfaceStatus(surface.get()); !made) return made.error();
    cairo_surface_flush(surface.get());
    // A truncated or damaged stream only warns in libjpeg-turbo; stopping on it refuses the photo
    // rather than showing it half grey.
    if (tjDecompress2(decoder.get(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                      cairo_image_surface_get_data(surface.get()), scaled_width,
                      cairo_image_surface_get_stride(surface.get()), scaled_height, CairoPixelFormat(),
                      TJFLAG_STOPONWARNING) != 0) {
        return Fail(std::string("does not decode: ") + tjGetErrorStr2(decoder.get()));
    }
    // The decoder wrote to the pixels directly, so cairo has to be told, or it may go on using
    // what it cached of the surface.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

struct PngStream {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// cairo calls this repeatedly while decoding; `at` carries the position from one call to the next.
// A request is met in full or refused, so a PNG that is cut short ends as an error status on the
// surface.
cairo_status_t ReadPngBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* stream = static_cast<PngStream*>(closure);
    // Subtracting cannot wrap, since `at` never passes the size, whereas adding `length` to `at`
    // could in principle overflow.
    if (stream->bytes.size() - stream->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, stream->bytes.data() + stream->at, length);
    stream->at += length;
    return CAIRO_STATUS_SUCCESS;
}

Result<Surface> DecodePng(std::span<const std::uint8_t> bytes) {
    // IHDR follows the signature: its length and name, then the width and height, big-endian.
    constexpr std::size_t kSidesAt = 16;
    if (bytes.size() < kSidesAt + 8) return Fail("does not decode: the PNG ends in its header");
    auto side = [&](std::size_t at) {
        // The first byte is widened before its shift, as a set top bit would not fit a signed int.
        // Bytes 0, 0, 16, 0 give 4096.
        return static_cast<std::uint32_t>(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
               bytes[at + 3];
    };
    if (Status sides = CheckSides(side(kSidesAt), side(kSidesAt + 4)); !sides) return sides.error();
    PngStream stream{bytes};
    Surface surface(cairo_image_surface_create_from_png_stream(ReadPngBytes, &stream), cairo_surface_destroy);
    if (Status made = SurfaceStatus(surface.get()); !made) return made.error();
    return surface;
}

// Where the pixel (x, y) of the upright picture is in the stored one, `width` x `height`, for an
// Exif orientation: 2 to 4 mirror or turn half round, 5 to 8 swap the sides.
void StoredPlace(int orientation, int width, int height, int x, int y, int& stored_x, int& stored_y) {
    switch (orientation) {
        case 2:
            stored_x = width - 1 - x, stored_y = y;
            break;
        case 3:
            stored_x = width - 1 - x, stored_y = height - 1 - y;
            break;
        case 4:
            stored_x = x, stored_y = height - 1 - y;
            break;
        case 5:
            stored_x = y, stored_y = x;
            break;
        case 6:
            // For a stored picture 4 wide and 3 high, upright (0, 0) reads stored (0, 2) and
            // upright (2, 0) reads stored (0, 0): the left column, from the bottom up, becomes the
            // top row.
            stored_x = y, stored_y = height - 1 - x;
            break;
        case 7:
            stored_x = width - 1 - y, stored_y = height - 1 - x;
            break;
        case 8:
            stored_x = width - 1 - y, stored_y = x;
            break;
        default:
            stored_x = x, stored_y = y;
            break;
    }
}

Result<Surface> TurnedUpright(Surface stored, int orientation) {
    if (orientation == 1) return stored;
    cairo_surface_t* source = stored.get();
    cairo_surface_flush(source);
    const int width = cairo_image_surface_get_width(source), height = cairo_image_surface_get_height(source);
    // Has to agree with StoredPlace, whose cases 5 to 8 take stored_x from y. The upright height
    // must then be the stored width, or the reads would leave the stored pixels; the orientation
    // is expected to be 1 to 8.
    const bool swapped = orientation >= 5;
    const int upright_width = swapped ? height : width, upright_height = swapped ? width : height;
    Surface upright(
        cairo_image_surface_create(cairo_image_surface_get_format(source), upright_width, upright_height),
        cairo_surface_destroy);
    if (Status made = SurfaceStatus(upright.get()); !made) return made.error();
    cairo_surface_flush(upright.get());
    const unsigned char* from = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(upright.get());
    const int from_stride = cairo_image_surface_get_stride(source);
    const int to_stride = cairo_image_surface_get_stride(upright.get());
    // Goes through the upright picture and fetches each pixel from its stored place, so every
    // target pixel is written exactly once.
    for (int y = 0; y < upright_height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * to_stride);
        for (int x = 0; x < upright_width; ++x) {
            int stored_x = 0, stored_y = 0;
            StoredPlace(orientation, width, height, x, y, stored_x, stored_y);
            std::memcpy(&row[x], from + static_cast<std::ptrdiff_t>(stored_y) * from_stride + stored_x * 4,
                        4);
        }
    }
    cairo_surface_mark_dirty(upright.get());
    return upright;
}

}  // namespace

Result<UprightPhoto> DecodeUprightPhoto(std::span<const std::uint8_t> bytes, int min_side) {
    UprightPhoto photo;
    // A PNG leaves here without using min_side or looking for an orientation.
    if (IsPng(bytes)) {
        QUORP_TRY(pixels, DecodePng(bytes));
        photo.pixels = std::move(*pixels);
        return photo;
    }
    if (!IsJpeg(bytes)) return Fail("not a JPEG or PNG picture");
    const ExifOrientation orientation = ReadExifOrientation(bytes);
    if (!orientation.warning.empty()) photo.warnings.push_back(orientation.warning);
    // Scaling before turning leaves fewer pixels to move, and a quarter turn does not change which
    // length is the shorter side that min_side is measured against.
    QUORP_TRY(stored, DecodeJpeg(bytes, min_side));
    QUORP_TRY(upright, TurnedUpright(std::move(*stored), orientation.value));
    photo.pixels = std::move(*upright);
    return photo;
}

}  // namespace quorp
