/*
 * Judges the game's state from outside after a step and words the first broken rule as a failure.
 * CheckBoard compares a mode's slots, keys and links with the answer, passing through the smaller
 * checks in an order where each relies on what the former proved. The star, save and screen checks
 * stand alone, except that the record CheckSaveOnDisk returns is what CheckLoadedMatchesSave
 * expects. Nothing here changes the game.
 */
#include "tools/bot/bot_checks.h"

#include <algorithm>
#include <map>

#include "core/utf8.h"
#include "game/save/save_file_check.h"

namespace quorp {
namespace {

// One set of marks serves both rows. In a slot '_' is empty and '$' revealed by a hint; on a key
// '_' means its letter sits in a slot and '$' that a hint used it up. '*' marks places not set up.
constexpr char16_t kEmpty = u'_';
constexpr char16_t kHinted = u'$';
constexpr char16_t kFresh = u'*';

bool IsLetter(char16_t c) {
    return c != kEmpty && c != kHinted && c != kFresh;
}

std::string At(const char* what, int index) {
    return std::string(what) + " " + std::to_string(index);
}

// The row, the keys and the links must all be untouched, since a partly reset board would mix two
// levels.
Status CheckFreshBoard(const std::u16string& rep, const std::u16string& keys, const std::vector<int>& links) {
    if (rep != std::u16string(10, kFresh) || keys != std::u16string(12, kFresh))
        return Fail("a board not set up holds other than '*': row '" + Utf16ToUtf8(rep) + "', keys '" +
                    Utf16ToUtf8(keys) + "'");
    if (std::any_of(links.begin(), links.end(), [](int link) { return link != DataGame::kNoLink; }))
        return Fail("a board not set up has a link to a key");
    return Ok{};
}

// Each "_" key is the source of exactly one player's letter, each player's letter comes from a "_"
// key, and the keys used by hints match the revealed slots.
Status CheckLinks(const std::u16string& rep, const std::u16string& keys, const std::vector<int>& links,
                  int n) {
    // Counts the slots that point at each key; the last loop uses it to find '_' keys whose letter
    // went missing.
    std::array<int, 12> linkedFrom{};
    int hintedSlots = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = rep[i];
        const int link = links[i];
        if (c == kHinted) {
            ++hintedSlots;
            // A revealed slot may have no link at all, but if it has one, the key must be marked
            // '$' too. The range test comes before the lookup, so a bad link is reported rather
            // than used as an index.
            if (link != DataGame::kNoLink && (link < 0 || link > 11 || keys[link] != kHinted))
                return Fail(At("the revealed slot", i) + " links to key " + std::to_string(link) +
                            ", which is not used up");
            continue;
        }
        if (c == kEmpty) {
            if (link != DataGame::kNoLink)
                return Fail(At("the empty slot", i) + " links to key " + std::to_string(link));
            continue;
        }
        if (link < 0 || link > 11)
            return Fail(At("the letter in slot", i) + " links to no key (" + std::to_string(link) + ")");
        if (keys[link] != kEmpty)
            return Fail(At("the letter in slot", i) + " came from key " + std::to_string(link) +
                        ", which is not '_'");
        // Two slots on one key would mean that one letter was placed twice.
        if (++linkedFrom[link] > 1) return Fail("two slots link to key " + std::to_string(link));
    }
    for (int k = 0; k < 12; ++k) {
        if (keys[k] == kFresh) return Fail(At("a level in progress has '*' on key", k));
        // Above, a count over 1 already failed, so this catches 0: a key that gave its letter away
        // while no slot holds it.
        if (keys[k] == kEmpty && linkedFrom[k] != 1)
            return Fail(At("no slot holds the letter of the '_' key", k));
    }
    // Compared by number because a revealed slot without a link names no key. Two '$' slots with
    // one '$' key fail here, even when each link looks right.
    const auto usedKeys = static_cast<int>(std::count(keys.begin(), keys.end(), kHinted));
    if (usedKeys != hintedSlots)
        return Fail(std::to_string(usedKeys) + " keys are used up by hints but " +
                    std::to_string(hintedSlots) + " slots are revealed");
    return Ok{};
}

// Every letter the answer still needs is on a key or in a slot.
Status CheckLettersPresent(const std::u16string& rep, const std::u16string& keys,
                           const std::u16string& answer) {
    // Counts letters rather than matching places, so wrongly placed letters and spare ones on the
    // keys are fine.
    std::map<char16_t, int> have;
    for (char16_t c : keys) {
        if (IsLetter(c)) ++have[c];
    }
    for (std::size_t i = 0; i < answer.size(); ++i) {
        if (IsLetter(rep[i])) ++have[rep[i]];
    }
    for (std::size_t i = 0; i < answer.size(); ++i) {
        if (rep[i] == kHinted) continue;
        // Each needed letter uses up one copy. With the answer "ABBA", slot 0 revealed and one B
        // and one A at hand, slot 1 takes B to 0 and slot 2 takes it to -1, which fails naming
        // slot 2. A letter not in the map starts at 0 and fails at once.
        if (--have[answer[i]] < 0)
            return Fail("the answer's letter '" + Utf16ToUtf8(answer.substr(i, 1)) + "' (slot " +
                        std::to_string(i) + ") is on no key and in no slot; keys '" + Utf16ToUtf8(keys) +
                        "'");
    }
    return Ok{};
}

}  // namespace

Status CheckBoard(const Game& data, int mode, const std::u16string& answer) {
    // A negative mode turns into a huge index here, so the size test below reports it as missing.
    const auto m = static_cast<std::size_t>(mode);
    if (data.progress.RepTab.size() <= m || data.progress.ClavTab.size() <= m ||
        data.progress.PlaceRepTab.size() <= m)
        return Fail("the board of mode " + std::to_string(mode) + " is missing");
    const std::u16string& rep = data.progress.RepTab[m];
    const std::u16string& keys = data.progress.ClavTab[m];
    const std::vector<int>& links = data.progress.PlaceRepTab[m];
    // The fixed sizes are proved before any indexing; the helpers index slots and keys without
    // testing the sizes again.
    if (rep.size() != 10 || keys.size() != 12 || links.size() != 10)
        return Fail("the board of mode " + std::to_string(mode) + " has the wrong size");
    // The first slot alone decides whether a level is set up. For a fresh board the answer is
    // ignored, so it may be empty.
    if (rep[0] == kFresh) return CheckFreshBoard(rep, keys, links);
    const auto n = static_cast<int>(answer.size());
    if (n < 1 || n > 10)
        return Fail("a level in progress has an answer of " + std::to_string(n) + " characters");
    // `ActualWord` is one word for the whole game, not one per mode, so a board in progress can
    // pass only when it belongs to the level that word was set for.
    if (data.ActualWord != answer)
        return Fail("the level's word is '" + Utf16ToUtf8(data.ActualWord) + "', the pack's answer '" +
                    Utf16ToUtf8(answer) + "'");
    for (int i = n; i < 10; ++i) {
        if (rep[i] != kFresh) return Fail(At("the slot beyond the answer", i) + " is not '*'");
        if (links[i] != DataGame::kNoLink)
            return Fail(At("the slot beyond the answer", i) + " links to a key");
    }
    // CheckLinks treats whatever is not '_' or '$' as a placed letter, so a '*' has to be ruled
    // out first.
    for (int i = 0; i < n; ++i) {
        if (rep[i] == kFresh) return Fail(At("a slot of the answer", i) + " holds '*'");
    }
    if (Status linked = CheckLinks(rep, keys, links, n); !linked) return linked;
    return CheckLettersPresent(rep, keys, answer);
}

// A cause permits a change but does not demand one, and equal counts pass with no cause. From 50
// to 40 needs `purchase`, from 40 to 50 needs `payout`; with both set only a negative total fails.
Status CheckStars(int before, int after, StarCauses causes) {
    if (after < 0) return Fail("the stars went negative: " + std::to_string(after));
    if (after > before && !causes.payout)
        return Fail("the stars rose from " + std::to_string(before) + " to " + std::to_string(after) +
                    " without a cause");
    if (after < before && !causes.purchase)
        return Fail("the stars fell from " + std::to_string(before) + " to " + std::to_string(after) +
                    " without a purchase");
    return Ok{};
}

// No file is a success holding an empty optional, which callers must tell apart from a failure: a
// game that has not saved yet is fine, an unreadable or refused save is not.
Result<std::optional<DataGame>> CheckSaveOnDisk(const std::filesystem::path& file, int gameVersion) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::optional<DataGame>();
    Result<SaveBytes> bytes = ReadSaveBytes(file.string());
    if (!bytes) return Fail("the save cannot be read: " + bytes.error().message);
    Result<DataGame> record = UsableSave(file.string(), *bytes, gameVersion);
    if (!record) return Fail("the game would not load its save: " + record.error().message);
    return std::optional<DataGame>(std::move(*record));
}

Status CheckLoadedMatchesSave(const Game& data, const DataGame& saved) {
    if (data.progress.GlobalStars != saved.GlobalStars)
        return Fail("started with " + std::to_string(data.progress.GlobalStars) + " stars, the save holds " +
                    std::to_string(saved.GlobalStars));
    for (std::size_t m = 0; m < 4; ++m) {
        if (data.progress.TotalLevelDone[m] != saved.TotalLevelDone[m])
            return Fail("mode " + std::to_string(m) + " started at level " +
                        std::to_string(data.progress.TotalLevelDone[m]) + ", the save holds " +
                        std::to_string(saved.TotalLevelDone[m]));
        // A save with fewer than four boards is accepted, and the modes it lacks are not compared.
        // On the running game's side `at` throws if a board is missing.
        if (m < saved.RepTab.size() && (data.progress.RepTab.at(m) != saved.RepTab[m] ||
                                        data.progress.ClavTab.at(m) != saved.ClavTab[m]))
            return Fail("the board of mode " + std::to_string(m) + " started as '" +
                        Utf16ToUtf8(data.progress.RepTab.at(m)) + "', the save holds '" +
                        Utf16ToUtf8(saved.RepTab[m]) + "'");
    }
    return Ok{};
}

namespace {

// An element waiting to be destroyed is skipped with its whole subtree, so a screen on its way out
// does not count beside its successor. Elements without a template name are not counted, but their
// children are.
void CountTemplates(const Element& element, std::map<std::string, int>& counts) {
    if (element.destroyPending()) return;
    if (!element.templateName.empty()) ++counts[element.templateName];
    for (const auto& child : element.children()) CountTemplates(*child, counts);
}

}  // namespace

Status CheckScreens(const Engine& engine) {
    std::map<std::string, int> counts;
    CountTemplates(engine.root(), counts);
    // Looking up a name that was not counted yields 0. Two title screens or two puzzle screens
    // break the limit of one just as a mixed pair does.
    const int mains = counts["Title"] + counts["Puzzle"];
    if (mains > 1) return Fail("the title and puzzle screens show together");
    if (mains == 0 && counts["Message"] == 0) return Fail("neither the title nor the puzzle screen shows");
    for (const char* dialog : {"Message", "QuitDialog", "Options", "Rating", "BonusMenu", "TutorialHand",
                               "PictureZoom", "WinBanner"}) {
        if (counts[dialog] > 1)
            return Fail(std::to_string(counts[dialog]) + " " + dialog + " dialogs show at once");
    }
    return Ok{};
}

}  // namespace quorp
