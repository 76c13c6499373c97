#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace cardstead {

// Reinterprets an enumeration's bytes as an integer of another width and back, through one zeroed
// 8-byte cell: a narrower value is widened without sign extension (8-bit -1 reads as 255).
template <class T>
  requires std::is_enum_v<T>
class FastEnumConvert {
 public:
  static int8_t ToSByte(T v) { return Read<int8_t>(v); }
  static uint8_t ToByte(T v) { return Read<uint8_t>(v); }
  static int16_t ToShort(T v) { return Read<int16_t>(v); }
  static uint16_t ToUShort(T v) { return Read<uint16_t>(v); }
  static int32_t ToInt32(T v) { return Read<int32_t>(v); }
  static uint32_t ToUInt32(T v) { return Read<uint32_t>(v); }
  static int64_t ToLong(T v) { return Read<int64_t>(v); }
  static uint64_t ToULong(T v) { return Read<uint64_t>(v); }

  template <class I>
    requires std::is_integral_v<I>
  static T ToEnum(I value) {
    unsigned char cell[8] = {};
    std::memcpy(cell, &value, sizeof(I) < 8 ? sizeof(I) : 8);
    T out;
    std::memcpy(&out, cell, sizeof(T));
    return out;
  }

 private:
  template <class I>
  static I Read(T v) {
    unsigned char cell[8] = {};
    std::memcpy(cell, &v, sizeof(T));
    I out;
    std::memcpy(&out, cell, sizeof(I));
    return out;
  }
};

}  // namespace cardstead
