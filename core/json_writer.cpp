/*
 * Builds JSON text by appending to one string, with no tree behind it. Values and keys pass
 * through BeforeValue, which works out the commas from hasItems_, one flag for each open
 * container, and from afterKey_. The caller keeps the order: in an object a Key and then its one
 * value, and an End for each Begin. The JsonQuote functions do the escaping and also work without
 * a writer.
 */
#include "core/json_writer.h"

#include <cmath>
#include <cstdio>

#include "core/utf8.h"

namespace quorp {

namespace {

void AppendUnicodeEscape(std::string& out, unsigned unit) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", unit);
    out += escape;
}

// One byte of UTF-8 text inside a string literal.
void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Without the cast, bytes of a multi-byte UTF-8 sequence would be negative where char
            // is signed, and be escaped as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                AppendUnicodeEscape(out, static_cast<unsigned char>(c));
            } else {
                out += c;
            }
    }
}

}  // namespace

std::string JsonQuote(std::string_view utf8) {
    std::string out = "\"";
    for (char c : utf8) AppendEscaped(out, c);
    out += '"';
    return out;
}

std::string JsonQuote(std::u16string_view utf16) {
    std::string out = "\"";
    std::size_t units = 1;
    for (std::size_t i = 0; i < utf16.size(); i += units) {
        const char32_t c = CodePointAt(utf16, i, units);
        if (c < 0x80) {
            AppendEscaped(out, static_cast<char>(c));
        } else if (IsSurrogate(c)) {
            AppendUnicodeEscape(out, static_cast<unsigned>(c));
        } else {
            AppendUtf8(out, c);
        }
    }
    out += '"';
    return out;
}

// For {"a":1,"b":2}, Key "a" finds the flag false and sets it, the 1 only clears afterKey_, and
// Key "b" finds the flag true and writes the comma. Outside any container no comma is written.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasItems_.empty()) {
        if (hasItems_.back()) out_ += ',';
        hasItems_.back() = true;
    }
}

// A container is itself an item of its parent, so BeforeValue must run before the push, while the
// parent's flag is still on top.
JsonWriter& JsonWriter::Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    hasItems_.push_back(false);
    return *this;
}

// The parent's flag was set at Open, so a sibling that follows gets its comma.
JsonWriter& JsonWriter::Close(char bracket) {
    out_ += bracket;
    if (!hasItems_.empty()) hasItems_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    BeforeValue();
    out_ += JsonQuote(key);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    out_ += JsonQuote(utf8);
    return *this;
}

JsonWriter& JsonWriter::String(std::u16string_view utf16) {
    BeforeValue();
    out_ += JsonQuote(utf16);
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Float(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        out_ += "null";
        return *this;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    out_ += text;
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
    BeforeValue();
    out_ += json;
    return *this;
}

}  // namespace quorp
