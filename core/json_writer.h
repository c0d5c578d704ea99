#pragma once
// A small streaming JSON writer for dumps and tools: compact output, stable number formatting.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorp {

class JsonWriter {
  public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view utf8);
    // UTF-16 code units; a lone surrogate is kept as a \u escape.
    JsonWriter& String(std::u16string_view utf16);
    JsonWriter& Int(std::int64_t value);
    // Fixed to 6 decimals, so the same run prints the same text; non-finite numbers print null.
    JsonWriter& Float(double value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    // An already formed JSON value.
    JsonWriter& Raw(std::string_view json);

    const std::string& str() const { return out_; }

  private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    void BeforeValue();

    std::string out_;
    std::vector<bool> hasItems_;
    bool afterKey_ = false;
};

// A JSON string literal (quotes included) of UTF-8 text.
std::string JsonQuote(std::string_view utf8);
std::string JsonQuote(std::u16string_view utf16);

}  // namespace quorp
