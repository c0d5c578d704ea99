#pragma once
// The shared libraries a run has loaded stay loaded to the end of the process. SDL unloads the GL
// library when its window closes and the X libraries at its quit, and the graphics driver goes with
// them; what the driver keeps for good is then reported by the leak check of the sanitizer build
// from a module with no name, which no suppression can match. Kept, those reports name their
// library. Unloading at the end of a run frees nothing that the end of the process does not.
namespace quorp {

// Marks every library loaded now as never unloaded, when it goes (at the end of the run's scope).
class LibrariesKeptLoaded {
  public:
    LibrariesKeptLoaded() = default;
    LibrariesKeptLoaded(const LibrariesKeptLoaded&) = delete;
    LibrariesKeptLoaded& operator=(const LibrariesKeptLoaded&) = delete;
    ~LibrariesKeptLoaded();
};

}  // namespace quorp
