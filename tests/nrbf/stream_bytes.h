#pragma once
// Builds small MS-NRBF streams byte by byte, to show the reader one shape at a time.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace quorp::nrbf::testing {

class StreamBytes {
  public:
    StreamBytes& Byte(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    StreamBytes& Bytes(std::initializer_list<std::uint8_t> values) {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    StreamBytes& Int32(std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    StreamBytes& String(const std::string& text) {
        Byte(static_cast<std::uint8_t>(text.size()));  // short strings only
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    StreamBytes& Header(std::int32_t root = 1) { return Byte(0).Int32(root).Int32(-1).Int32(1).Int32(0); }
    StreamBytes& Library(std::int32_t id, const std::string& name) { return Byte(12).Int32(id).String(name); }
    // A class record of library 2 with one Int32 member "x" set to `x`.
    StreamBytes& IntClass(std::int32_t id, std::int32_t x) {
        return Byte(5).Int32(id).String("C").Int32(1).String("x").Byte(0).Byte(8).Int32(2).Int32(x);
    }
    // A class record of library 2 with one member "o" of type Object; its value record follows.
    StreamBytes& ObjectClass(std::int32_t id) {
        return Byte(5).Int32(id).String("N").Int32(1).String("o").Byte(2).Int32(2);
    }
    StreamBytes& Reference(std::int32_t id) { return Byte(9).Int32(id); }
    StreamBytes& End() { return Byte(11); }

    std::vector<std::uint8_t> bytes;
};

}  // namespace quorp::nrbf::testing
