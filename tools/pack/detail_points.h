#pragma once
// The hand-chosen detail points (tools/pack/words/detail_points.txt): for a picture whose first view,
// as the framing finds it, shows another thing than its answer (the tomato of a tin, the clock of a
// school), the point of its drawing to put at the picture's centre. Lines of
//   id<TAB>across<TAB>down
// where across and down are fractions (0 to 1) of the drawn box from its top left corner; #
// comments and blank lines are ignored.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "core/result.h"
#include "tools/pack/picture_framing.h"

namespace quorp {

struct HandDetail {
    DetailPoint point;
    std::string place;  // "detail_points.txt:4"
};

using DetailPoints = std::map<std::string, HandDetail>;  // picture id -> its point

// A line without three fields, a fraction out of 0 to 1 or an id listed twice fails, naming the line.
Result<DetailPoints> ParseDetailPoints(std::string_view text, const std::string& file_name);

// The file's points; no file means none.
Result<DetailPoints> ReadDetailPoints(const std::filesystem::path& file);

}  // namespace quorp
