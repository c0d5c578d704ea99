#pragma once
// The "pictures 3/12" lines of the pack commands.
#include <cstddef>
#include <ostream>

namespace quorp {

// A line at every tenth of `total`: readable in a terminal and in a build log alike.
inline void ReportPictureProgress(std::ostream& progress, std::size_t done, std::size_t total) {
    if (done * 10 / total != (done - 1) * 10 / total)
        progress << "pictures " << done << "/" << total << "\n" << std::flush;
}

}  // namespace quorp
