// Little-endian records in memory.
//
// Every binary file of the game (save games, settings records, text tables,
// battle files) is packed and unpacked here, in memory; reading and writing the
// disk is separate (game_dir.hpp). The reader checks every bound: reading past
// the end, or a value the caller rejects, stops the reader at the first fault
// and remembers the byte offset for the message.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "core/numbers.hpp"

namespace liege {

class ByteWriter {
 public:
  void PutByte(Byte v) { bytes_.push_back(v); }
  void PutInteger(Integer v) { PutUnsigned(static_cast<std::uint16_t>(v), 2); }
  void PutBoolean(bool v) { PutInteger(v ? kTrue16 : kFalse16); }
  void PutLong(Long v) { PutUnsigned(static_cast<std::uint32_t>(v), 4); }
  void PutSingle(Single v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    PutUnsigned(bits, 4);
  }
  std::size_t Offset() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  void PutUnsigned(std::uint32_t v, int width) {
    for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t> bytes_;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  Byte GetByte() { return static_cast<Byte>(GetUnsigned(1)); }
  Integer GetInteger() { return static_cast<Integer>(static_cast<std::uint16_t>(GetUnsigned(2))); }
  Long GetLong() { return static_cast<Long>(GetUnsigned(4)); }
  Single GetSingle() {
    const std::uint32_t bits = GetUnsigned(4);
    Single v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  // A yes/no value must be 0 or -1; anything else marks the file as damaged.
  bool GetBoolean() {
    const std::size_t at = offset_;
    const Integer raw = GetInteger();
    if (raw != kTrue16 && raw != kFalse16) FailAt(at, "a yes/no value holds " + std::to_string(raw));
    return raw == kTrue16;
  }

  // Records the first fault with the offset where it was found.
  void FailAt(std::size_t offset, const std::string& what) {
    if (!ok_) return;
    ok_ = false;
    errorOffset_ = offset;
    error_ = what;
  }
  void Fail(const std::string& what) { FailAt(offset_, what); }

  bool Ok() const { return ok_; }
  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return ok_ ? bytes_.size() - offset_ : 0; }
  std::size_t ErrorOffset() const { return errorOffset_; }
  const std::string& Error() const { return error_; }

 private:
  std::uint32_t GetUnsigned(int width) {
    if (!ok_) return 0;
    if (bytes_.size() - offset_ < static_cast<std::size_t>(width)) {
      Fail("the file ends too early");
      return 0;
    }
    std::uint32_t v = 0;
    for (int i = 0; i < width; ++i) v |= static_cast<std::uint32_t>(bytes_[offset_ + static_cast<std::size_t>(i)]) << (8 * i);
    offset_ += static_cast<std::size_t>(width);
    return v;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  bool ok_ = true;
  std::size_t errorOffset_ = 0;
  std::string error_;
};

}  // namespace liege
