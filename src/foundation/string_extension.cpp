/*
 * Trims, cuts and lowercases text byte by byte and reads numbers strictly, independent of the
 * locale. Both the cutting and the number functions trim first, so surrounding blanks do not
 * count. The four number readers differ only in the type they give ParseNumber, which sets the
 * range and whether a fraction is accepted.
 */
#include "foundation/string_extension.h"

#include <charconv>
#include <cstdlib>

namespace cardstead {
namespace {

template <class N>
std::optional<N> ParseNumber(const std::optional<std::string>& s) {
  // Absent and blank differ: no text reads as 0, while an all-blank one gives none below.
  if (!s) return N{0};
  const std::string t = StringExtension::Trim(*s);
  if (t.empty()) return std::nullopt;
  // from_chars accepts a minus sign but no plus, so a leading plus is stepped over.
  const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
  N value{};
  auto res = std::from_chars(begin, t.data() + t.size(), value);
  // The whole text must be used up: "12a" gives none, and so does "3000000000" as a 32-bit int,
  // though it fits long long.
  if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string StringExtension::Trim(std::string_view s) {
  const auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  size_t b = 0, e = s.size();
  while (b < e && ws(s[b])) ++b;
  while (e > b && ws(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

std::string StringExtension::SubstringFirst(const std::optional<std::string>& s, int length) {
  if (!s || s->empty()) return {};
  std::string t = Trim(*s);
  // A negative length leaves the trimmed text whole. "  hello " with length 3 gives "hel" here and
  // "llo" in SubstringLast.
  if (length >= 0 && t.size() > static_cast<size_t>(length)) t.resize(static_cast<size_t>(length));
  return t;
}

std::string StringExtension::SubstringLast(const std::optional<std::string>& s, int length) {
  if (!s || s->empty()) return {};
  std::string t = Trim(*s);
  if (length >= 0 && t.size() > static_cast<size_t>(length)) t = t.substr(t.size() - static_cast<size_t>(length));
  return t;
}

std::optional<int> StringExtension::ToInt(const std::optional<std::string>& s) { return ParseNumber<int>(s); }
std::optional<long long> StringExtension::ToLong(const std::optional<std::string>& s) {
  return ParseNumber<long long>(s);
}
std::optional<float> StringExtension::ToFloat(const std::optional<std::string>& s) { return ParseNumber<float>(s); }
std::optional<double> StringExtension::ToDouble(const std::optional<std::string>& s) {
  return ParseNumber<double>(s);
}

std::string StringExtension::ToLowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace cardstead
