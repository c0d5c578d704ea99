/*
 * Turns a flat list of pictures into the ordered levels of the modes. AssignModes first pulls the
 * hand-chosen pictures into their listed slots, then sorts what is left by difficulty and cuts it
 * into one band per mode. TakeEvenly moves pictures out of the medium and hard range when the last
 * mode is short, and SeparateSeries reorders a mode once its hand-chosen levels and its band are
 * joined. The bands are cut from sorted lists and the helpers keep that order, so the sorting has
 * to come before the cutting.
 */
#include "tools/pack/mode_assignment.h"

#include <algorithm>
#include <unordered_map>

#include "game/pack/pack_content_check.h"
#include "tools/pack/difficulty.h"

namespace quorp {
namespace {

// The score is worked out once and travels with the picture, so the sorts compare plain numbers.
struct Ranked {
    double score;
    PictureCandidate picture;
};

// Equal scores fall back to the id. std::sort does not keep the order of equal elements, so
// without the tie-break the plan could change with the order of the input.
bool Easier(const Ranked& a, const Ranked& b) {
    return a.score != b.score ? a.score < b.score : a.picture.id < b.picture.id;
}

// Length is counted in UTF-16 units, not in the bytes of the stored string: "é" is two bytes in
// UTF-8 but counts as one here.
bool LongEnoughToStart(const PictureCandidate& picture) {
    return std::all_of(picture.answers.begin(), picture.answers.end(), [](const std::string& answer) {
        return ToUtf16(answer).size() >= static_cast<std::size_t>(kFirstLevelMinLength);
    });
}

// Moves a level that follows one of its own series to the next place between two levels of other
// series; levels before `fixed` stay where they are.
void SeparateSeries(std::vector<Ranked>& levels, std::size_t fixed) {
    const std::size_t count = levels.size();
    // Counts the moves made out of slot i. After a move the next level slides into the same slot
    // and is looked at again, so a limit on the moves is what ends the loop when the slot keeps
    // receiving the same series.
    std::size_t moves_here = 0;
    // Slot 0 has no level before it to compare with, so the walk starts at 1 even when `fixed` is
    // 0.
    for (std::size_t i = std::max<std::size_t>(fixed, 1); i < count;) {
        // This reference names slot i, not one level: after the rotation below it reads the group
        // of whichever level slid in.
        const std::string& group = levels[i].picture.group;
        if (group.empty() || group != levels[i - 1].picture.group || moves_here > count - i) {
            ++i;
            moves_here = 0;
            continue;
        }
        // Starting at i + 1 would put the level back where it is. With series A, A, B, C and i =
        // 1, place 3 lies between B and C, and the rotation gives A, B, A, C. A place equal to
        // count means the end of the list, where only the left neighbour matters.
        std::size_t place = i + 2;  // the level goes between levels[place - 1] and levels[place]
        while (place <= count && (levels[place - 1].picture.group == group ||
                                  (place < count && levels[place].picture.group == group))) {
            ++place;
        }
        if (place > count) {
            ++i;  // no place fits: the series fills the rest of the mode
            moves_here = 0;
            continue;
        }
        // Rotating by one shifts the levels in between one slot forward and keeps their order, so
        // the rise in difficulty is disturbed only by the moved level.
        std::rotate(levels.begin() + static_cast<std::ptrdiff_t>(i),
                    levels.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    levels.begin() + static_cast<std::ptrdiff_t>(place));
        ++moves_here;
    }
}

// `count` of `band` taken at even steps across it, out of it.
std::vector<Ranked> TakeEvenly(std::vector<Ranked>& band, std::size_t count) {
    count = std::min(count, band.size());
    std::vector<bool> taken(band.size(), false);
    // Picks the middle of each of `count` equal slices: 3 out of 10 gives the indexes 1, 5 and 8.
    // As count is at most the band's size, the steps are at least one apart and no index comes up
    // twice. A count of 0 skips the loop and with it the division.
    for (std::size_t k = 0; k < count; ++k) taken[(2 * k + 1) * band.size() / (2 * count)] = true;
    std::vector<Ranked> out, rest;
    // Both lists keep the band's order, so a sorted band stays sorted after the taking.
    for (std::size_t i = 0; i < band.size(); ++i) (taken[i] ? out : rest).push_back(std::move(band[i]));
    band = std::move(rest);
    return out;
}

}  // namespace

Result<ModePlan> AssignModes(std::vector<PictureCandidate> pictures, const FirstLevels& first_levels,
                             const ModeGoals& goals) {
    std::unordered_map<std::string, std::pair<int, std::size_t>> chosen;  // id -> mode, position
    for (int m = 0; m < kModeCount; ++m) {
        for (std::size_t k = 0; k < first_levels[m].size(); ++k) chosen[first_levels[m][k].id] = {m, k};
    }
    std::array<std::vector<Ranked>, kModeCount> hand;
    // The slots exist before the pictures are handed out, so a picture lands at its listed
    // position whatever its place in the input.
    for (int m = 0; m < kModeCount; ++m) hand[m].resize(first_levels[m].size());
    std::vector<Ranked> fluent, others;
    std::size_t fluent_total = 0;
    for (PictureCandidate& picture : pictures) {
        fluent_total += IsFluent(picture) ? 1 : 0;
        // Braces evaluate from left to right, so the score is read before the picture is moved
        // away. The Fluent count above must also stay ahead of this move.
        Ranked ranked{DifficultyScore(picture), std::move(picture)};
        if (auto found = chosen.find(ranked.picture.id); found != chosen.end()) {
            hand[found->second.first][found->second.second] = std::move(ranked);
            // Whatever is still in `chosen` after the loop is an id that no picture had.
            chosen.erase(found);
        } else {
            (IsFluent(ranked.picture) ? fluent : others).push_back(std::move(ranked));
        }
    }
    // Walks the lists rather than the map, whose order is unspecified, so the same input reports
    // the same missing id.
    for (int m = 0; m < kModeCount; ++m) {
        for (const FirstLevel& level : first_levels[m]) {
            if (chosen.contains(level.id)) return Fail(level.place + ": " + level.id + " is no kept picture");
        }
    }
    std::sort(fluent.begin(), fluent.end(), Easier);
    std::sort(others.begin(), others.end(), Easier);

    // easy takes the easiest Fluent pictures, medium and hard share the rest evenly. Its share
    // beyond its goal gives way while the other modes are short of theirs: medium, hard and the
    // Fluent pictures that make up a special mode short of stamps.
    const std::size_t stamps = others.size() + hand[3].size();
    // With goals of 90 and no stamps this is 180 + 90 = 270 Fluent pictures; with 60 stamps it is
    // 180 + 30 = 210.
    const std::size_t others_need = 2 * goals.others + (goals.others - std::min(goals.others, stamps));
    const std::size_t easy_room = fluent_total > others_need ? fluent_total - others_need : 0;
    // With 440 Fluent pictures, no stamps and the default goals, 40 percent is 176 but the room is
    // 440 - 270 = 170, so easy gets 170. The easy goal is a floor: it holds even when the room is
    // smaller.
    const std::size_t easy_target = std::min(
        fluent_total, std::max(goals.easy, std::min(fluent_total * goals.easy_percent / 100, easy_room)));
    // Hand-chosen easy levels count towards the target. The inner min stops the unsigned
    // subtraction from wrapping when there are more of them than the target.
    const std::size_t easy_auto =
        std::min(fluent.size(), easy_target - std::min(easy_target, hand[0].size()));
    std::array<std::vector<Ranked>, kModeCount> bands;
    bands[0].assign(std::make_move_iterator(fluent.begin()),
                    std::make_move_iterator(fluent.begin() + static_cast<std::ptrdiff_t>(easy_auto)));
    std::vector<Ranked> harder(
        std::make_move_iterator(fluent.begin() + static_cast<std::ptrdiff_t>(easy_auto)),
        std::make_move_iterator(fluent.end()));
    bands[3] = std::move(others);
    // too few stamps: Fluent pictures from across medium and hard make up the special mode, but
    // never so many that it outgrows medium or hard
    const std::size_t special = bands[3].size() + hand[3].size();
    const std::size_t medium_and_hard = harder.size() + hand[1].size() + hand[2].size();
    // Moving x pictures leaves medium and hard (M - x) / 2 each and special S + x, so x may be at
    // most (M - 2S) / 3. With M = 180 and S = 30 that is 40, and the three modes end at 70 each.
    const std::size_t spare = medium_and_hard > 2 * special ? (medium_and_hard - 2 * special) / 3 : 0;
    if (special < goals.others) {
        for (Ranked& extra : TakeEvenly(harder, std::min(goals.others - special, spare)))
            bands[3].push_back(std::move(extra));
        // The extras were appended behind the stamps, so the band needs sorting again to run from
        // easy to hard.
        std::sort(bands[3].begin(), bands[3].end(), Easier);
    }
    // An odd picture goes to medium: 7 split into 4 and 3.
    const std::size_t medium_count = (harder.size() + 1) / 2;
    bands[1].assign(std::make_move_iterator(harder.begin()),
                    std::make_move_iterator(harder.begin() + static_cast<std::ptrdiff_t>(medium_count)));
    bands[2].assign(std::make_move_iterator(harder.begin() + static_cast<std::ptrdiff_t>(medium_count)),
                    std::make_move_iterator(harder.end()));

    ModePlan plan;
    for (int m = 0; m < kModeCount; ++m) {
        std::vector<Ranked> levels = std::move(hand[m]);
        // Keeps the hand-chosen levels in place, or the single opener taken from the band when
        // there are none.
        const std::size_t fixed = std::max<std::size_t>(levels.size(), 1);
        if (!levels.empty() && !LongEnoughToStart(levels.front().picture)) {
            return Fail(first_levels[m].front().place + ": " + levels.front().picture.id +
                        " cannot open a mode: every answer of a first level has at least " +
                        std::to_string(kFirstLevelMinLength) + " characters");
        }
        if (levels.empty()) {
            auto opener = std::find_if(bands[m].begin(), bands[m].end(),
                                       [](const Ranked& r) { return LongEnoughToStart(r.picture); });
            if (opener == bands[m].end()) {
                return Fail("mode " + std::string(kModeFolders[m]) +
                            " has no picture whose answers all have " + std::to_string(kFirstLevelMinLength) +
                            " characters or more to start with");
            }
            // Brings the easiest long enough picture to the front and keeps the order of the
            // others: a, b, c, d with opener c becomes c, a, b, d.
            std::rotate(bands[m].begin(), opener, opener + 1);
        }
        levels.insert(levels.end(), std::make_move_iterator(bands[m].begin()),
                      std::make_move_iterator(bands[m].end()));
        // Has to follow the joining, because the first band level may share a series with the last
        // hand-chosen one.
        SeparateSeries(levels, fixed);
        // Missing the goal is only noted in the plan; the build goes on.
        const std::size_t goal = m == 0 ? goals.easy : goals.others;
        if (levels.size() < goal) {
            plan.shortfalls.push_back(std::string(kModeFolders[m]) + ": " + std::to_string(levels.size()) +
                                      " levels, " + std::to_string(goal) + " wanted");
        }
        for (Ranked& level : levels) plan.levels[m].push_back(std::move(level.picture));
    }
    return plan;
}

}  // namespace quorp
