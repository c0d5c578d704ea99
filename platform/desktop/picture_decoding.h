#pragma once
// A picture by resource name decoded into a surface (PNG or JPEG through SDL_image), in the 32-bit
// layout that SDL's renderers upload without converting it. The size the header claims is checked
// before SDL_image allocates for it, and only the format found there is decoded, so no other loader
// of SDL_image ever sees the bytes. Safe on any thread once IMG_Init ran.
#include <string>

#include "core/result.h"
#include "platform/desktop/sdl_handles.h"
#include "services/storage.h"

namespace quorp {

Result<SurfaceHandle> DecodePicture(const Resources& resources, const std::string& name);

}  // namespace quorp
