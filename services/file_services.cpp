/*
 * Keeps integer preferences in a text file and finds the game's resources and packaged files on
 * disk. Preferences live in a map that Load fills and Flush writes back whole; a flag carries the
 * news of an unusable file from Load to Flush, which moves that file aside before writing.
 * Resource names and packaged addresses are turned into paths only after CheckRelativeName accepts
 * them, and files are then read up to a size limit. Failures come back as Status or Result values,
 * except that a key which cannot be stored throws.
 */
#include "services/file_services.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "core/files.h"

namespace quorp {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAssetsBelowJar = "!/assets";
// Ends the message of every failure Load reports; keepAside_ is set at each of those points, so
// the next Flush that writes acts on it.
constexpr const char* kKeptAside =
    "; the file is kept aside as .bad-<time> when the preferences are next written";
// Tried in this order, so when one name has both a .png and an .xml file, the .png is taken.
constexpr const char* kResourceExtensions[] = {".png", ".jpg", ".wav", ".xml", ".html"};

// Load splits a line at its first '=', so a key holding '=' or a line break would come back as
// something else.
bool IsValidKey(std::string_view key) {
    return !key.empty() && key.find_first_of("=\r\n") == std::string_view::npos;
}

// The whole text must be a decimal int: "12x", "+5", an empty text and an overflowing number all
// fail. After a failure out may still have changed, as "12x" leaves 12 in it, so callers must test
// the result first.
bool ParseInt(std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Stores the path only; the map stays empty until Load or SetInt fills it.
FilePreferences::FilePreferences(fs::path file) : file_(std::move(file)) {}

Status FilePreferences::Load() {
    values_.clear();
    keepAside_ = false;
    std::error_code ignored;
    // symlink_status does not follow links, so a link to a missing target counts as present and is
    // not taken for an empty store.
    if (!fs::exists(fs::symlink_status(file_, ignored))) return Ok{};
    // Whatever is wrong with the file, it is kept aside when the preferences are next written.
    keepAside_ = true;
    Result<std::optional<Bytes>> read = ReadRegularFile(file_.string(), kMaxPreferencesBytes);
    if (!read) return Fail(read.error().message + kKeptAside);
    // An empty optional means the file was over the size limit, as opposed to the read error
    // handled above.
    if (!*read) {
        return Fail(file_.string() + ": more than the " + std::to_string(kMaxPreferencesBytes) +
                    " bytes preferences may have, not read" + kKeptAside);
    }
    const std::string_view text(reinterpret_cast<const char*>((*read)->data()), (*read)->size());
    std::string firstBadLine;
    std::size_t start = 0;
    for (int line = 1; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view entry = text.substr(start, end - start);
        start = end + 1;
        // Lines may end in CR LF, as an editor on another system writes them.
        if (entry.ends_with('\r')) entry.remove_suffix(1);
        if (entry.find_first_not_of(" \t") == std::string_view::npos) continue;
        const std::size_t equals = entry.find('=');
        int value = 0;
        if (equals == std::string_view::npos || !IsValidKey(entry.substr(0, equals)) ||
            !ParseInt(entry.substr(equals + 1), value)) {
            if (firstBadLine.empty()) firstBadLine = std::to_string(line);
            continue;
        }
        // When a key appears twice, the later line wins.
        values_.insert_or_assign(std::string(entry.substr(0, equals)), value);
    }
    // The good lines stay in the map, and keepAside_ stays set so that the file with the bad line
    // survives the next rewrite.
    if (!firstBadLine.empty()) {
        return Fail(file_.string() + ":" + firstBadLine + ": not a preference line (key=integer)" +
                    kKeptAside);
    }
    keepAside_ = false;
    return Ok{};
}

// Changes memory only; the file follows at the next Flush.
void FilePreferences::SetInt(const std::string& key, int value) {
    if (!IsValidKey(key)) throw std::invalid_argument("preference key '" + key + "' cannot be stored");
    values_.insert_or_assign(key, value);
}

// A missing key reads as 0, so only HasKey tells it from a stored 0.
int FilePreferences::GetInt(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

bool FilePreferences::HasKey(const std::string& key) const {
    return values_.contains(key);
}

// The stopped state is tested before the in-memory one, so it reports a failure even when nothing
// would have been written.
Status FilePreferences::Flush() {
    if (!writable_) return Fail(file_.string() + ": not written, the app has ended abruptly");
    if (inMemory_) return Ok{};
    if (keepAside_) {
        Result<std::string> aside = MoveAside(file_.string(), DateTime::LocalNow());
        std::error_code ignored;
        // A failed move matters only while the old file is still there. In that case keepAside_
        // stays set, nothing is overwritten, and the next Flush tries again.
        if (!aside && fs::exists(fs::symlink_status(file_, ignored)))
            return Fail(aside.error().message + ": the preferences are not written over it");
        keepAside_ = false;
    }
    std::string text;
    // The map is ordered, so lines come out sorted by key and equal preferences give identical
    // files.
    for (const auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";
    const Bytes bytes(text.begin(), text.end());
    return WriteFileAtomically(file_.string(), bytes);
}

// Normalising keeps a trailing slash, so "/data/save/" still needs trimming to "/data/save"; the
// size test leaves the root "/" whole.
FileDataFolder::FileDataFolder(fs::path folder) : path_(folder.lexically_normal().string()) {
    while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
}

// Missing parent folders are created as well, and a folder that already exists is a success.
Status FileDataFolder::Prepare() const {
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) return Fail("cannot create the data folder " + path_ + ": " + error.message());
    return Ok{};
}

std::string FileDataFolder::persistentDataPath() const {
    return path_;
}

Status CheckRelativeName(std::string_view name) {
    const auto refuse = [&](std::string_view why) {
        return Fail("'" + std::string(name) + "' " + std::string(why));
    };
    if (name.empty()) return refuse("is empty");
    // System calls end a path at the first NUL, so the file opened would not be the one named.
    if (name.find('\0') != std::string_view::npos) return refuse("holds a NUL character");
    if (name.find('\\') != std::string_view::npos) return refuse("holds a backslash");
    if (name.front() == '/') return refuse("is an absolute path");
    // Whole parts are compared, so "a..b" passes while "a/../b" is refused, even though it would
    // end up inside the folder.
    for (const fs::path& part : fs::path(name)) {
        if (part == "..") return refuse("leaves its folder");
    }
    return Ok{};
}

FileResources::FileResources(fs::path assets) : FileResources(assets, assets / "pack") {}

FileResources::FileResources(fs::path assets, fs::path pack)
    : assets_(std::move(assets)), pack_(std::move(pack)) {}

// "pack/easy/lvl3" is looked up as easy/lvl3 in the pack folder, other names in the assets folder.
// An extension is always appended, so callers must leave it out: "logo.png" would look for
// logo.png.png.
Result<fs::path> FileResources::Find(std::string_view name) const {
    if (Status allowed = CheckRelativeName(name); !allowed)
        return Fail("resource " + allowed.error().message);
    constexpr std::string_view kBelowPack = "pack/";
    const bool inPack = name.starts_with(kBelowPack);
    const fs::path& folder = inPack ? pack_ : assets_;
    const std::string below(inPack ? name.substr(kBelowPack.size()) : name);
    for (const char* extension : kResourceExtensions) {
        fs::path candidate = folder / (below + extension);
        std::error_code ignored;
        // A folder of that name, or a file whose state cannot be read, is passed over and the next
        // extension tried.
        if (fs::is_regular_file(candidate, ignored)) return candidate;
    }
    return Fail("no resource '" + std::string(name) + "' (.png, .jpg, .wav, .xml or .html) in " +
                (inPack ? pack_ : assets_).string());
}

Result<Bytes> FileResources::Load(const std::string& name) const {
    Result<fs::path> file = Find(name);
    if (!file) return file.error();
    return ReadWholeFile(file->string(), kMaxPackagedFileBytes);
}

// Also false for a name that is not allowed, not just for a missing file.
bool FileResources::Exists(const std::string& name) const {
    return Find(name).ok();
}

namespace {

// Absolute, normalised and without a trailing slash, so the address never holds "//!".
std::string PlainAbsolute(const fs::path& folder) {
    fs::path plain = fs::absolute(folder).lexically_normal();
    // After normalising, "/games/assets/" has an empty file name, and its parent path is the same
    // folder without the slash.
    if (!plain.has_filename() && plain.has_parent_path()) plain = plain.parent_path();
    return plain.string();
}

}  // namespace

PackFolder::PackFolder(fs::path assets) : PackFolder(assets, assets / "pack") {}

PackFolder::PackFolder(const fs::path& assets, fs::path pack)
    : pack_(std::move(pack)),
      streamingAssetsPath_("jar:file://" + PlainAbsolute(assets) + std::string(kAssetsBelowJar)) {}

Result<fs::path> PackFolder::Resolve(std::string_view address) const {
    const std::string_view prefix = streamingAssetsPath_;
    // The size test runs first, which keeps the index in range and demands at least one character
    // after the slash. The slash test refuses an address that merely starts with the same text,
    // such as one going on with "2/a.jpg".
    if (address.size() <= prefix.size() + 1 || address.substr(0, prefix.size()) != prefix ||
        address[prefix.size()] != '/') {
        return Fail("'" + std::string(address) + "' is not a packaged file address (" + streamingAssetsPath_ +
                    "/<name>)");
    }
    const std::string_view name = address.substr(prefix.size() + 1);
    if (Status allowed = CheckRelativeName(name); !allowed)
        return Fail("packaged file " + allowed.error().message);
    // Joining an absolute path would replace pack_ altogether, so the name check has to come
    // before this.
    return pack_ / name;
}

Result<Bytes> PackFolder::ReadAddress(std::string_view address) const {
    Result<fs::path> file = Resolve(address);
    if (!file) return file.error();
    return ReadWholeFile(file->string(), kMaxPackagedFileBytes);
}

// Takes the name without the address prefix, so it needs the same name check that Resolve makes
// for addresses.
Result<Bytes> PackFolder::ReadRelative(std::string_view relativePath) const {
    if (Status allowed = CheckRelativeName(relativePath); !allowed) {
        return Fail("packaged file " + allowed.error().message);
    }
    return ReadWholeFile((pack_ / relativePath).string(), kMaxPackagedFileBytes);
}

}  // namespace quorp
