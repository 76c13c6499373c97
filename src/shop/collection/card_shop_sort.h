#pragma once
#include <functional>
#include <vector>

#include "foundation/card_table_rows.h"
#include "foundation/table_rows.h"

namespace cardstead {

// The card shop's page orders. Declared order matters: the arrows step through it with wrap.
enum class CardShopSortType : int { Buyable = 0, Default = 1, Used = 2, Own = 3, UnOwn = 4 };

namespace card_shop_sort {

CardShopSortType Next(CardShopSortType type);
CardShopSortType Prev(CardShopSortType type);
// The Collection page holds three orders only: Own reads as Buyable, UnOwn as Used.
CardShopSortType ForCollection(CardShopSortType type);

// What a look page asks of the player's record about one look.
struct LookState {
  std::function<bool(int)> owned, inRotation, buyable;
};

// Sorts looks (card or table rows) by `type`; every order ends with higher `sort`, then higher id.
void SortCards(std::vector<ExportCardProperty>& rows, CardShopSortType type, const LookState& look);
void SortTables(std::vector<ExportTableProperty>& rows, CardShopSortType type, const LookState& look);
// Collections by the page's three orders; a collection is complete when every member is got.
void SortCollections(std::vector<ExportCardCollection>& rows, CardShopSortType type);

// The text key of the sort label.
const char* LabelKey(CardShopSortType type, bool collectionTab);

}  // namespace card_shop_sort
}  // namespace cardstead
