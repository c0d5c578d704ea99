/*
 * Turns a DataGame record into one line of JSON text with a fixed key order. DataGameToJson asks
 * JsonObject for a key and gets back the string under construction, to which the helpers append
 * the value, so a value must be finished before the next key is requested. Text goes from UTF-16
 * to UTF-8, and what JSON has no literal for, such as dates and non-finite floats, becomes a
 * quoted string.
 */
#include "save/data_game_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace quorp {
namespace {

// The lead byte's high bits give the sequence length and each later byte carries six bits: U+20AC
// becomes e2 82 ac. Surrogates are not checked here, so AppendString must pair or escape them
// first.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3f));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

// A JSON string of UTF-16 code units; a lone surrogate is kept as a \u escape.
void AppendString(std::string& out, const std::u16string& text) {
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // The length test comes before the look at the next unit, so a high surrogate at the very
        // end counts as lone.
        const bool pair = c >= 0xd800 && c <= 0xdbff && i + 1 < text.size() && text[i + 1] >= 0xdc00 &&
                          text[i + 1] <= 0xdfff;
        if (pair) {
            // Each half carries ten bits: d83d de00 gives 0x10000 + 0xf400 + 0x200 = U+1F600. The
            // ++i consumes the low half, which the loop would otherwise escape as a lone
            // surrogate.
            AppendUtf8(out, 0x10000 + ((char32_t(c) - 0xd800) << 10) + (char32_t(text[++i]) - 0xdc00));
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || (c >= 0xd800 && c <= 0xdfff)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
            out += escape;
        } else {
            AppendUtf8(out, c);
        }
    }
    out += '"';
}

// An empty sequence gives "[]", and the comma goes before every number but the first, so none
// trails.
template <class Numbers>
void AppendNumbers(std::string& out, const Numbers& numbers) {
    out += '[';
    bool first = true;
    for (auto number : numbers) {
        if (!first) out += ',';
        first = false;
        out += std::to_string(number);
    }
    out += ']';
}

void AppendBools(std::string& out, const std::array<bool, DataGame::kTutoSteps>& values) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + std::string(values[i] ? "true" : "false");
    out += ']';
}

// The digits after the point are the ticks left over within the second, padded to seven places.
// The kind's numeric value indexes kKinds, so the names must keep the order of the enum.
std::string DateText(const DateTime& date) {
    const CivilTime t = date.ToCivil();
    static constexpr const char* kKinds[] = {"Unspecified", "Utc", "Local"};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld %s", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, static_cast<long long>(date.ticks % DateTime::kTicksPerSecond),
                  kKinds[static_cast<int>(date.kind)]);
    return text;
}

// JSON has no literal for NaN or infinity, so these are quoted. Other values use to_chars, which
// ignores the locale and gives the shortest text that reads back as the same float: 0.1f is "0.1",
// not the longer digits of its double value.
std::string FloatText(float value) {
    if (std::isnan(value)) return "\"NaN\"";
    if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Builds the object in one string. The first Key writes the opening brace and later ones a comma,
// so Finish needs at least one Key before it. Names are not escaped and must be plain.
class JsonObject {
  public:
    std::string& Key(const char* name) {
        out_ += out_.empty() ? "{\"" : ",\"";
        out_ += name;
        out_ += "\":";
        return out_;
    }
    std::string Finish() { return out_ + "}"; }

  private:
    std::string out_;
};

std::string Bool(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string DataGameToJson(const DataGame& r) {
    JsonObject json;
    json.Key("GameVersion") += std::to_string(r.GameVersion);
    json.Key("GlobalStars") += std::to_string(r.GlobalStars);
    AppendNumbers(json.Key("TotalLevelDone"), r.TotalLevelDone);
    // The two tables share a type, so one loop serves both; the pairs hold pointers to avoid
    // copying the tables.
    for (const auto& [name, rows] : {std::pair{"RepTab", &r.RepTab}, std::pair{"ClavTab", &r.ClavTab}}) {
        std::string& out = json.Key(name);
        out += '[';
        for (std::size_t i = 0; i < rows->size(); ++i) {
            if (i) out += ',';
            AppendString(out, (*rows)[i]);
        }
        out += ']';
    }
    for (const auto& [name, lists] :
         {std::pair{"PlaceRepTab", &r.PlaceRepTab}, std::pair{"PlaceClavTab", &r.PlaceClavTab}}) {
        std::string& out = json.Key(name);
        out += '[';
        for (std::size_t i = 0; i < lists->size(); ++i) {
            if (i) out += ',';
            AppendNumbers(out, (*lists)[i]);
        }
        out += ']';
    }
    // The reference stays good while the string grows, but the closing bracket must be added
    // before Key is called again, since both write to the same string.
    std::string& grid = json.Key("LevelIds");
    grid += '[';
    for (std::size_t i = 0; i < r.LevelIds.size(); ++i) {
        if (i) grid += ',';
        AppendNumbers(grid, r.LevelIds[i]);
    }
    grid += ']';
    json.Key("AdNumber") += std::to_string(r.AdNumber);
    json.Key("DisplayAds") += Bool(r.DisplayAds);
    json.Key("OptionMusic") += Bool(r.OptionMusic);
    json.Key("OptionSound") += Bool(r.OptionSound);
    json.Key("OptionVibs") += Bool(r.OptionVibs);
    json.Key("OptionAnim") += Bool(r.OptionAnim);
    json.Key("LastRateDate") += '"' + DateText(r.LastRateDate) + '"';
    json.Key("FirstRate") += Bool(r.FirstRate);
    json.Key("rated") += Bool(r.rated);
    json.Key("GPDRStatue") += Bool(r.GPDRStatue);
    AppendBools(json.Key("TutoStep"), r.TutoStep);
    json.Key("ActualZoom") += FloatText(r.ActualZoom);
    return json.Finish();
}

}  // namespace quorp
