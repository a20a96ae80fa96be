/*
 * Provides little-endian byte helpers and builds the tagged-value encoding on top of them.
 * appendValue writes a 16-bit tag followed by data that depends on the tag. ValueReader walks a
 * view with a position and an ok flag, and its private need() does every bounds check. Once a
 * check fails, the flag stays false for the rest of the reader's life. The as* functions then give
 * typed access to a decoded value.
 */
#include "common/TaggedValues.h"

#include <bit>
#include <cstring>

namespace common {

// Low byte first: 0x1234 becomes the bytes 0x34, 0x12.
void putU16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
void putI16(std::string& out, std::int16_t v) { putU16(out, static_cast<std::uint16_t>(v)); }
void putU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void putI32(std::string& out, std::int32_t v) { putU32(out, static_cast<std::uint32_t>(v)); }
// The float's bit pattern is stored unchanged as a 32-bit integer.
void putF32(std::string& out, float v) { putU32(out, std::bit_cast<std::uint32_t>(v)); }

// There is no bounds check here, so callers must ensure that at + 1 < s.size().
std::uint16_t getU16(std::string_view s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) |
                                    (static_cast<unsigned char>(s[at + 1]) << 8));
}
std::uint32_t getU32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  // The loop starts at the highest byte and shifts each earlier byte in below it, so the bytes 01
  // 02 03 04 give 0x04030201.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}
float getF32(std::string_view s, std::size_t at) { return std::bit_cast<float>(getU32(s, at)); }

void appendValue(std::string& out, const Value& v) {
  putU16(out, static_cast<std::uint16_t>(v.tag));
  switch (v.tag) {
    case Tag::Empty: break;
    case Tag::Float: putF32(out, v.f); break;
    case Tag::Text: {
      // Only the first n bytes are written, so the length field always matches the data that
      // follows it.
      const std::size_t n = v.text.size() > 0xFFFF ? 0xFFFF : v.text.size();
      putU16(out, static_cast<std::uint16_t>(n));
      out.append(v.text, 0, n);
      break;
    }
    // A Bool16 takes two bytes, so kTrue (-1) is written as FF FF.
    case Tag::Bool: putI16(out, v.b); break;
    // A byte value has no length field: the tag is followed by a single byte.
    case Tag::Byte: out += static_cast<char>(v.byte); break;
  }
}

std::string encodeValues(const std::vector<Value>& values) {
  std::string out;
  for (const auto& v : values) appendValue(out, v);
  return out;
}

bool ValueReader::need(std::size_t n) {
  // pos_ never exceeds data_.size(), so the subtraction cannot wrap. Setting ok_ to false here
  // makes every later read fail.
  if (!ok_ || data_.size() - pos_ < n) {
    ok_ = false;
    return false;
  }
  return true;
}

std::optional<Value> ValueReader::next() {
  if (!need(2)) return std::nullopt;
  Value v;
  const std::uint16_t tag = getU16(data_, pos_);
  pos_ += 2;
  // These case numbers are the Tag enumerator values.
  switch (tag) {
    case 0: v.tag = Tag::Empty; break;
    case 4:
      if (!need(4)) return std::nullopt;
      v.tag = Tag::Float;
      v.f = getF32(data_, pos_);
      pos_ += 4;
      break;
    case 8: {
      if (!need(2)) return std::nullopt;
      const std::uint16_t n = getU16(data_, pos_);
      pos_ += 2;
      if (!need(n)) return std::nullopt;
      v.tag = Tag::Text;
      // The text is copied as raw bytes, with no conversion from Windows-1252.
      v.text.assign(data_.substr(pos_, n));
      pos_ += n;
      break;
    }
    case 11:
      if (!need(2)) return std::nullopt;
      v.tag = Tag::Bool;
      // Any 16-bit value is kept as it is, not normalised to kTrue or kFalse.
      v.b = static_cast<Bool16>(getU16(data_, pos_));
      pos_ += 2;
      break;
    case 17:
      if (!need(1)) return std::nullopt;
      v.tag = Tag::Byte;
      v.byte = static_cast<std::uint8_t>(data_[pos_]);
      pos_ += 1;
      break;
    default:
      // For an unknown tag, pos_ has already moved past the tag, but ok_ now blocks every further
      // read.
      ok_ = false;
      return std::nullopt;
  }
  return v;
}

std::optional<std::vector<Value>> ValueReader::take(std::size_t count) {
  std::vector<Value> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    auto v = next();
    // The values already read are discarded, but the reader's position has advanced past them.
    if (!v) return std::nullopt;
    out.push_back(std::move(*v));
  }
  return out;
}

std::optional<float> asFloat(const Value& v) {
  if (v.tag != Tag::Float) return std::nullopt;
  return v.f;
}
std::optional<std::string> asText(const Value& v) {
  if (v.tag != Tag::Text) return std::nullopt;
  return v.text;
}
std::optional<Bool16> asBool(const Value& v) {
  if (v.tag != Tag::Bool) return std::nullopt;
  return v.b;
}
std::optional<std::uint8_t> asByte(const Value& v) {
  if (v.tag != Tag::Byte) return std::nullopt;
  return v.byte;
}

}  // namespace common
