/*
 * Converts deals between text and card lists in two formats: a list with one deal per line, and
 * '@'-separated entries of two halves. Both parsers cut the text with ForEachPart, trim the pieces
 * and read numbers with ParseInt, but the list parser tolerates malformed items while the entry
 * parser refuses the whole entry. The views from SplitKlondikeDeckEntries point into the caller's
 * text, which must outlive them.
 */
#include "cardgame/rules/deck_text.h"

#include <algorithm>
#include <charconv>

namespace cardrules {
namespace {

std::string_view Trim(std::string_view s) {
  auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// Running while start <= size also passes on the empty part after a trailing separator: "a,b,"
// gives "a", "b" and "", and an empty text gives one empty part. Callers drop the empties
// themselves.
template <typename F>
void ForEachPart(std::string_view text, char sep, F&& f) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(sep, start);
    if (end == std::string_view::npos) end = text.size();
    f(text.substr(start, end - start));
    start = end + 1;
  }
}

int ParseInt(std::string_view s, bool& ok) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole string must be used up, so "12x" fails, and so does "+5", because from_chars takes
  // no plus sign.
  ok = ec == std::errc() && ptr == s.data() + s.size() && !s.empty();
  return ok ? value : 0;
}

}  // namespace

char SuitLetter(CGCARD_SHAPE s) { return "CDHS"[int(s) & 3]; }

CGCARD_SHAPE ShapeFromLetter(char c) {
  switch (c) {
    case 'D': return CGCARD_SHAPE::DIAMOND;
    case 'H': return CGCARD_SHAPE::HEART;
    case 'S': return CGCARD_SHAPE::SPADE;
    default: return CGCARD_SHAPE::CLOVER;
  }
}

std::vector<std::vector<Card>> GetParseCardDeckList(std::string_view text) {
  std::vector<std::vector<Card>> deals;
  ForEachPart(text, '\n', [&](std::string_view line) {
    line = Trim(line);
    if (line.empty()) return;
    std::vector<Card> cards;
    ForEachPart(line, ',', [&](std::string_view item) {
      item = Trim(item);
      if (item.size() <= 2) return;
      bool ok = false;
      // ok is ignored here: "H:x" still adds a HEART numbered 0, so the cards after it keep their
      // places.
      cards.push_back({ShapeFromLetter(item[0]), ParseInt(Trim(item.substr(2)), ok)});
    });
    deals.push_back(std::move(cards));
  });
  return deals;
}

std::string FormatEasyDeckLine(const std::vector<Card>& cards) {
  std::string out;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (i) out += ',';
    out += SuitLetter(cards[i].shape);
    out += ':';
    out += std::to_string(cards[i].number);
  }
  return out;
}

std::vector<std::string_view> SplitKlondikeDeckEntries(std::string_view text) {
  std::vector<std::string_view> entries;
  ForEachPart(text, '@', [&](std::string_view e) { entries.push_back(e); });
  // A trailing separator leaves an empty last entry that names no deal.
  if (!entries.empty() && Trim(entries.back()).empty()) entries.pop_back();
  return entries;
}

std::optional<std::vector<Card>> ParseKlondikeDeckEntry(std::string_view entry) {
  entry = Trim(entry);
  size_t slash = entry.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::vector<Card> cards;
  bool bad = false;
  for (std::string_view half : {entry.substr(0, slash), entry.substr(slash + 1)}) {
    ForEachPart(half, ',', [&](std::string_view item) {
      item = Trim(item);
      if (item.empty()) return;
      bool ok = false;
      // The number is not trimmed after the colon, so "S: 5" is bad here although the list parser
      // accepts it.
      int n = item.size() >= 3 && item[1] == ':' ? ParseInt(item.substr(2), ok) : 0;
      if (!ok || n < 1 || n > 13) bad = true;
      cards.push_back({ShapeFromLetter(item[0]), n});
    });
  }
  if (bad) return std::nullopt;
  return cards;
}

std::string FormatKlondikeDeckEntry(const std::vector<Card>& deal) {
  // A deal of fewer than 28 cards goes wholly into the first half; the text then ends in '/',
  // which ParseKlondikeDeckEntry still reads.
  std::vector<Card> first(deal.begin(), deal.begin() + std::min<size_t>(28, deal.size()));
  std::vector<Card> second(deal.begin() + std::ptrdiff_t(first.size()), deal.end());
  return FormatEasyDeckLine(first) + "/" + FormatEasyDeckLine(second);
}

}  // namespace cardrules
