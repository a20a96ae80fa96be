#pragma once
// Self-describing values of the saved-game files: a 16-bit tag (0 empty, 4 float,
// 8 text, 11 boolean, 17 byte) followed by the data, little-endian.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Types.h"

namespace common {

enum class Tag : std::uint16_t { Empty = 0, Float = 4, Text = 8, Bool = 11, Byte = 17 };

struct Value {
  Tag tag = Tag::Empty;
  float f = 0.0f;
  std::string text;  // Windows-1252 bytes
  Bool16 b = kFalse;
  std::uint8_t byte = 0;

  static Value empty() { return {}; }
  static Value ofFloat(float v) { Value x; x.tag = Tag::Float; x.f = v; return x; }
  static Value ofText(std::string v) { Value x; x.tag = Tag::Text; x.text = std::move(v); return x; }
  static Value ofBool(bool v) { Value x; x.tag = Tag::Bool; x.b = toBool16(v); return x; }
  static Value ofBool16(Bool16 v) { Value x; x.tag = Tag::Bool; x.b = v; return x; }
  static Value ofByte(std::uint8_t v) { Value x; x.tag = Tag::Byte; x.byte = v; return x; }
};

// Appends the encoding of one value. A text longer than 65535 bytes is cut there.
void appendValue(std::string& out, const Value& v);
std::string encodeValues(const std::vector<Value>& values);

// Reads values one by one, every read bounds-checked. After a failure (truncated data,
// unknown tag) ok() is false and every further read fails too.
class ValueReader {
 public:
  explicit ValueReader(std::string_view data) : data_(data) {}
  std::optional<Value> next();
  // Reads count values; nullopt when any of them fails.
  std::optional<std::vector<Value>> take(std::size_t count);
  bool ok() const { return ok_; }
  std::size_t offset() const { return pos_; }

 private:
  bool need(std::size_t n);
  std::string_view data_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// Typed access that fails on a value of the wrong type.
std::optional<float> asFloat(const Value& v);
std::optional<std::string> asText(const Value& v);
std::optional<Bool16> asBool(const Value& v);
std::optional<std::uint8_t> asByte(const Value& v);

// Little-endian helpers for the fixed binary files.
void putU16(std::string& out, std::uint16_t v);
void putI16(std::string& out, std::int16_t v);
void putU32(std::string& out, std::uint32_t v);
void putI32(std::string& out, std::int32_t v);
void putF32(std::string& out, float v);
std::uint16_t getU16(std::string_view s, std::size_t at);
std::uint32_t getU32(std::string_view s, std::size_t at);
float getF32(std::string_view s, std::size_t at);

}  // namespace common
