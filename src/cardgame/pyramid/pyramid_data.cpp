#include "cardgame/pyramid/pyramid_data.h"

#include <cstdint>

namespace cardstead {

namespace {

// The code point starting at `i` (a broken sequence reads as one byte) and its length.
char32_t Decode(std::string_view s, size_t i, size_t& len) {
  const auto b = static_cast<unsigned char>(s[i]);
  len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  if (i + len > s.size()) len = 1;
  if (len == 1) return b;
  char32_t c = b & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return c;
}

// Letters of the Latin script (Basic Latin, Latin-1 and the Latin Extended blocks) and digits.
bool IsLatinOrDigit(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  return c >= 0x1E00 && c <= 0x1EFF;
}

const char* NumberOf(char32_t c) {
  switch (c) {
    case 'K': return "13";
    case 'Q': return "12";
    case 'J': return "11";
    case 'A': return "1";
    default: return nullptr;
  }
}

}  // namespace

std::string PyramidSupportText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  char32_t prev = 0;
  for (size_t i = 0; i < text.size();) {
    size_t len = 1;
    const char32_t c = Decode(text, i, len);
    const char* number = NumberOf(c);
    if (number) {
      size_t nextLen = 1;
      const char32_t next = i + len < text.size() ? Decode(text, i + len, nextLen) : 0;
      if (IsLatinOrDigit(prev) || IsLatinOrDigit(next)) number = nullptr;
    }
    if (number)
      out += number;
    else
      out.append(text.substr(i, len));
    prev = c;
    i += len;
  }
  return out;
}

}  // namespace cardstead
