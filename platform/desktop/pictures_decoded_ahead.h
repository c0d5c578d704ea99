#pragma once
// The pictures a window's first screen shows, decoded on a worker thread while the main thread opens
// the window and its renderer; the main thread only uploads them. A picture the main thread needs
// before the worker has begun it is left to the main thread, so neither waits on work the other
// could do; one the worker is decoding is waited for. A picture that fails here is left to the main
// thread too, which then fails and reports it as it always does.
#include <SDL.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/sdl_handles.h"
#include "services/storage.h"

namespace quorp {

class PicturesDecodedAhead {
  public:
    // Starts decoding `names` in their order; `resources` must outlive this. Destroying it finishes
    // the picture being decoded and drops the rest.
    PicturesDecodedAhead(const Resources& resources, std::vector<std::string> names);
    PicturesDecodedAhead(const PicturesDecodedAhead&) = delete;
    PicturesDecodedAhead& operator=(const PicturesDecodedAhead&) = delete;

    // The decoded picture, handed out once; null when the caller is to decode it itself (not one of
    // the names, not begun yet, failed, or taken before).
    SurfaceHandle Take(const std::string& name);

  private:
    enum class Stage { Waiting, Decoding, Decoded, Left };
    struct Picture {
        Stage stage = Stage::Waiting;
        SurfaceHandle surface;
    };
    void Work(std::stop_token stop);

    const Resources& resources_;
    const std::vector<std::string> order_;
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::jthread worker_;  // last, so it starts after everything it uses and stops first
};

}  // namespace quorp
