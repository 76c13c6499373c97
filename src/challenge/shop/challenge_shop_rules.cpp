// The challenge shop's plain rules: colours, countdown texts, flight counts and page orders.
#include "challenge/shop/challenge_shop_rules.h"

#include <algorithm>
#include <cstdio>

#include "foundation/date_time.h"

namespace cardstead::challenge_shop {
namespace {

// Holds the shop's calculations apart from its widgets: countdown texts, title colours, flight
// counts and the order of each page. The three text functions share Parts to split a tick span and
// Two to pad each number. The order functions take their lists by value and rearrange row
// pointers, leaving the rows untouched.
std::string Two(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

}  // namespace

int TitleColorIndex(const Row& row) {
  // Among buildings, 11010 gives 0, 11011 to 11022 give 1, and 11023 upwards gives 2.
  if (row.category != ITEM_CATEGORY::BUILDING) return 0;
  if (row.itemid < 11011) return 0;
  return row.itemid < 11023 ? 1 : 2;
}

// Whole days are dropped, so 25 hours yields hours = 1. The sign is carried by each part: minus 90
// seconds gives 0, -1, -30.
SpanParts Parts(int64_t spanTicks) {
  const bool negative = spanTicks < 0;
  const int64_t t = negative ? -spanTicks : spanTicks;
  const int64_t sign = negative ? -1 : 1;
  return {sign * (t / kTicksPerHour % 24), sign * (t / kTicksPerMinute % 60), sign * (t / kTicksPerSecond % 60)};
}

std::string AdCountdownText(int64_t spanTicks) {
  const SpanParts p = Parts(std::max<int64_t>(spanTicks, 0));
  return Two(p.hours) + ":" + Two(p.minutes) + ":" + Two(p.seconds);
}

std::string BannerCountdownText(int64_t remainingTicks) {
  if (remainingTicks <= 0) return "00:00:00";
  const SpanParts p = Parts(remainingTicks);
  return Two(p.hours) + ":" + Two(p.minutes) + ":" + Two(p.seconds);
}

std::string PackageCountdownText(int64_t remainingTicks) {
  if (remainingTicks < 1) return "00m 00s";
  const SpanParts p = Parts(remainingTicks);
  // The test is strict: exactly one minute reads "01m 00s", while 61 seconds reads "00h 01m".
  if (remainingTicks > kTicksPerMinute) return Two(p.hours) + "h " + Two(p.minutes) + "m";
  return Two(p.minutes) + "m " + Two(p.seconds) + "s";
}

int FreePointFlightCount(int shownPoint, int wallet) { return wallet > shownPoint ? wallet - shownPoint : 0; }

std::vector<Row*> ConstructOrder(std::vector<Row*> buildings, const std::vector<Row*>& points, const Owned& built) {
  std::stable_sort(buildings.begin(), buildings.end(), [&](const Row* a, const Row* b) {
    const bool ba = built(*a), bb = built(*b);
    return ba != bb ? !ba : a->id < b->id;
  });
  // Inserted after the sort, so the free-points row stays at the head whatever its id.
  if (!points.empty()) buildings.insert(buildings.begin(), points.front());
  return buildings;
}

std::vector<Row*> PetOrder(std::vector<Row*> pets, const Owned& owned) {
  std::stable_sort(pets.begin(), pets.end(), [&](const Row* a, const Row* b) {
    const bool oa = owned(*a), ob = owned(*b);
    return oa != ob ? !oa : a->id < b->id;
  });
  return pets;
}

// Cards keep their relative order within both groups. Items i1, i2 with cards a, b, c, of which
// only b is owned, give a, c, i1, i2, b.
std::vector<Row*> ItemOrder(std::vector<Row*> items, const std::vector<Row*>& cards, const Owned& owned) {
  size_t front = 0;
  for (Row* card : cards) {
    if (owned(*card)) {
      items.push_back(card);
    } else {
      items.insert(items.begin() + static_cast<std::ptrdiff_t>(front), card);
      ++front;
    }
  }
  return items;
}

}  // namespace cardstead::challenge_shop
