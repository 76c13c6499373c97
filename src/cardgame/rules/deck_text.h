#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/rules/card.h"

// The text formats of shipped deals.
namespace cardrules {

// Easy-deal list: one deal per line, items "S:n" separated by commas. Items of two characters or
// fewer are skipped; an unknown suit letter counts as CLOVER and a bad number as 0.
std::vector<std::vector<Card>> GetParseCardDeckList(std::string_view text);
std::string FormatEasyDeckLine(const std::vector<Card>& cards);

// Stored Klondike deals: entries separated by '@'; an entry is two halves separated by '/', each
// a comma-separated list of "S:n". The deal is the first half followed by the second.
std::vector<std::string_view> SplitKlondikeDeckEntries(std::string_view text);
// Answers none when the entry has no '/' or a card item that is not "S:n" with n 1 to 13.
std::optional<std::vector<Card>> ParseKlondikeDeckEntry(std::string_view entry);
// Writes the 28 column cards, '/', then the 24 stock cards.
std::string FormatKlondikeDeckEntry(const std::vector<Card>& deal);

char SuitLetter(CGCARD_SHAPE s);
CGCARD_SHAPE ShapeFromLetter(char c);

}  // namespace cardrules
