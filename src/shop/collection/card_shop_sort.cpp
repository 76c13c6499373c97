/*
 * Orders the shop's looks and collections by a chosen sort type, steps between the types and names
 * their label keys. Cards and tables share one comparison, in which the type's own rule decides
 * first and sort and id break ties. Collections first fold the type into one of three orders and
 * then follow separate rules, with their sort running the other way.
 */
#include "shop/collection/card_shop_sort.h"

#include <algorithm>
#include <array>

#include "foundation/utility_tools.h"

namespace cardstead::card_shop_sort {
namespace {

// Repeats the enum's declared order as the list NextEnum and PrevEnum receive, so a new type has
// to be added here as well.
constexpr std::array<CardShopSortType, 5> kDeclared{CardShopSortType::Buyable, CardShopSortType::Default, CardShopSortType::Used,
                                                    CardShopSortType::Own, CardShopSortType::UnOwn};

// Negative when x goes first.
template <class Row>
int Compare(const Row& x, const Row& y, CardShopSortType type, const LookState& look) {
  // Gives -1 when only the first flag holds, 1 when only the second does, and 0 when they agree
  // and a later rule must decide.
  auto first = [](bool a, bool b) { return a == b ? 0 : (a ? -1 : 1); };
  int c = 0;
  switch (type) {
    // Unowned looks lead, buyable ones first among them, cheaper before dearer. Buyable at 100
    // precedes buyable at 300, then come unowned looks that are not buyable, then owned ones.
    // Price counts only when both are buyable.
    case CardShopSortType::Buyable: {
      const bool ox = look.owned(x.id), oy = look.owned(y.id);
      c = first(!ox, !oy);
      if (c == 0 && !ox) {
        const bool bx = look.buyable(x.id), by = look.buyable(y.id);
        c = first(bx, by);
        if (c == 0 && bx && x.price != y.price) c = x.price < y.price ? -1 : 1;
      }
      break;
    }
    case CardShopSortType::Used: c = first(look.inRotation(x.id), look.inRotation(y.id)); break;
    case CardShopSortType::Own: c = first(look.owned(x.id), look.owned(y.id)); break;
    case CardShopSortType::UnOwn: c = first(!look.owned(x.id), !look.owned(y.id)); break;
    case CardShopSortType::Default: break;
  }
  if (c != 0) return c;
  if (x.sort != y.sort) return x.sort > y.sort ? -1 : 1;
  if (x.id != y.id) return x.id > y.id ? -1 : 1;
  return 0;
}

template <class Row>
void SortLooks(std::vector<Row>& rows, CardShopSortType type, const LookState& look) {
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& x, const Row& y) { return Compare(x, y, type, look) < 0; });
}

// A collection with no members and a count of 0 also passes as complete.
bool Complete(const ExportCardCollection& c) { return c.getCount == static_cast<int>(c.card.size()); }

}  // namespace

CardShopSortType Next(CardShopSortType type) { return UtilityTools::NextEnum(type, std::span<const CardShopSortType>(kDeclared)); }
CardShopSortType Prev(CardShopSortType type) { return UtilityTools::PrevEnum(type, std::span<const CardShopSortType>(kDeclared)); }

CardShopSortType ForCollection(CardShopSortType type) {
  if (type == CardShopSortType::Own) return CardShopSortType::Buyable;
  if (type == CardShopSortType::UnOwn) return CardShopSortType::Used;
  return type;
}

void SortCards(std::vector<ExportCardProperty>& rows, CardShopSortType type, const LookState& look) { SortLooks(rows, type, look); }
void SortTables(std::vector<ExportTableProperty>& rows, CardShopSortType type, const LookState& look) {
  SortLooks(rows, type, look);
}

void SortCollections(std::vector<ExportCardCollection>& rows, CardShopSortType type) {
  type = ForCollection(type);
  // Completeness plays no part here: lower sort goes first, and equal values keep their incoming
  // order.
  if (type == CardShopSortType::Buyable) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) { return x.sort < y.sort; });
    return;
  }
  const bool completeFirst = type == CardShopSortType::Default;
  std::stable_sort(rows.begin(), rows.end(), [&](const ExportCardCollection& x, const ExportCardCollection& y) {
    const bool cx = Complete(x), cy = Complete(y);
    // With x complete and y not, Default answers true and x leads; Used answers false and y leads.
    if (cx != cy) return completeFirst ? cx : cy;
    if (x.sort != y.sort) return x.sort < y.sort;
    return x.id > y.id;
  });
}

const char* LabelKey(CardShopSortType type, bool collectionTab) {
  if (collectionTab) {
    switch (ForCollection(type)) {
      case CardShopSortType::Default: return "collection_sort_comp";
      case CardShopSortType::Used: return "collection_sort_incomp";
      default: return "collection_sort_basic";
    }
  }
  switch (type) {
    case CardShopSortType::Buyable: return "cardsort_buyable";
    case CardShopSortType::Default: return "cardsort_order";
    case CardShopSortType::Used: return "equiped";
    case CardShopSortType::Own: return "cardsort_own";
    case CardShopSortType::UnOwn: return "cardsort_unown";
  }
  // Reached only by a value outside the enumerators.
  return "cardsort_buyable";
}

}  // namespace cardstead::card_shop_sort
