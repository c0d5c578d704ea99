/*
 * Loads a resource, checks its size and header, decodes it with SDL_image and converts the
 * surface; the first step that fails ends the call with its error.
 */
#include "platform/desktop/picture_decoding.h"

#include <SDL_image.h>

#include "core/picture_header.h"

namespace quorp {

Result<SurfaceHandle> DecodePicture(const Resources& resources, const std::string& name) {
    Result<Bytes> bytes = resources.Load(name);
    if (!bytes) return bytes.error();
    if (bytes->size() > kMaxPictureBytes) return Fail(std::to_string(bytes->size()) + " bytes is too large");
    Result<PictureHeader> header = ReadPictureHeader(*bytes);
    if (!header) return header.error();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    const char* type = header->format == PictureFormat::Png ? "PNG" : "JPG";
    // The 1 has SDL_image close the stream, on failure as well. The stream only points into
    // `bytes`, which must stay alive until the decoding is done.
    SurfaceHandle surface{IMG_LoadTyped_RW(stream, 1, type)};
    if (!surface) return Fail(IMG_GetError());
    // The layout SDL's renderers take as it is, so that the upload copies without converting.
    const bool alpha = surface->format->Amask != 0;
    SurfaceHandle uploadable{SDL_ConvertSurfaceFormat(
        surface.get(), alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0)};
    if (!uploadable) return Fail(SDL_GetError());
    return uploadable;
}

}  // namespace quorp
