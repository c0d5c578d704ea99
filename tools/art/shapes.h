#pragma once
// Small shapes and a fixed scatter shared by the painters.
#include <cairo.h>

#include <cstdint>

namespace quorp::art {

// A fixed pseudo-random sequence for scattered shapes: the same every run for the same seed.
class Scatter {
  public:
    explicit Scatter(std::uint64_t seed = 0x51A7C0DEULL) : state_(seed) {}
    // The next value, in [0, 1).
    double Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
    }

  private:
    std::uint64_t state_;
};

void CirclePath(cairo_t* cr, double x, double y, double radius);

// A four-pointed sparkle, its points `radius` from the centre.
void SparklePath(cairo_t* cr, double x, double y, double radius);

}  // namespace quorp::art
