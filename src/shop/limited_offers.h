#pragma once
#include <cstdint>
#include <string>

#include "foundation/user_item_data.h"

namespace cardstead {

// The limited offers' ids and lifetimes.
namespace limited_offer {
constexpr int kStarter = 101, kSpecial = 107, kSpecialTwo = 130, kDelivery = 125, kChallenge = 126;
constexpr int kClosedPopupHours = 72;

// Creates the offer unless a record of that id exists, ended or not: an offer comes once a
// lifetime. Does not save. Answers whether it created one.
bool Create(UserItemData& wallet, int id, int hours, int64_t localNow);

// The countdown text of the limited package popups: "{0}{1} {2}{3} {4}{5}" with days, hours and
// minutes from one day left, hours, minutes and seconds below; the units are game texts.
struct Units {
  std::string day, hour, min, sec;
};
std::string TimeText(int64_t remainingTicks, const Units& units);
// What an ended offer shows: "0{0} 0{1} 0{2}" with the hour, minute and second units.
std::string ZeroTimeText(const Units& units);
}  // namespace limited_offer

}  // namespace cardstead
