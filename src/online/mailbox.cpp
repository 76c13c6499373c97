/*
 * Decides which configured gifts the player may take now and gathers them into one bundle. Two
 * kinds are handled: single gifts, remembered by the highest id taken, and weekly gifts,
 * remembered by the date each was last given. The parsers here turn the remote text into weekday
 * numbers and seconds of the day, which the validity tests compare with the clock. CheckMailBox
 * then applies those tests, fills the bundle through AddGift and saves what was taken before
 * returning it.
 */
#include <algorithm>
#include <cctype>

#include "app/app_manager.h"
#include "engine/core/log.h"
#include "online/firebase_database_manager.h"
#include "online/social_manager.h"

namespace cardstead {
namespace {

bool EqualsIgnoringCase(const std::string& a, const char* b) {
  const std::string_view other(b);
  return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
           // The casts matter: std::tolower is undefined for negative values, which a plain char
           // above 127 may be.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Sunday 0 to Saturday 6; day 0 of the ticks was a Monday.
int WeekdayOf(int64_t ticks) { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }

// Accepts a day name in any letter case or a number from 0 to 6, so "sunday" and 0 mean the same.
// Anything else gives no value, and ReadMailBoxRepeat then refuses the gift.
std::optional<int32_t> ReadWeekday(const Json& j) {
  static const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  if (j.is_string()) {
    for (int i = 0; i < 7; ++i)
      if (EqualsIgnoringCase(j.get<std::string>(), names[i])) return i;
    return std::nullopt;
  }
  int32_t day = -1;
  if (!json_detail::Read(j, day) || day < 0 || day > 6) return std::nullopt;
  return day;
}

}  // namespace

// Only the first entry is looked at; "All" further down the list is compared like an ordinary user
// id.
bool MailForEverybody(const std::vector<std::string>& userIds) {
  return !userIds.empty() && (EqualsIgnoringCase(userIds.front(), "All") || EqualsIgnoringCase(userIds.front(), "Android"));
}

// Reads "H:M" or "H:M:S" into seconds since midnight: "9:05" gives 9 * 3600 + 5 * 60 = 32700.
// "24:00", a lone "9" and a trailing colon give no value.
std::optional<int32_t> ParseTimeOfDay(const std::string& text) {
  int parts[3] = {0, 0, 0};
  int count = 0;
  size_t at = 0;
  for (;;) {
    size_t end = text.find(':', at);
    if (end == std::string::npos) end = text.size();
    const std::string piece = text.substr(at, end - at);
    const bool digits = std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; });
    // These tests come before the store and std::stoi: a fourth part would run past the array, and
    // an empty piece would make std::stoi throw.
    if (count == 3 || piece.empty() || piece.size() > 2 || !digits) return std::nullopt;
    parts[count++] = std::stoi(piece);
    if (end == text.size()) break;
    at = end + 1;
  }
  if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

// Fills a local record and moves it out at the end, so `out` is untouched whenever this returns
// false.
bool ReadMailBoxRepeat(const Json& j, MailBoxRepeat& out) {
  if (!j.is_object()) return false;
  MailBoxRepeat gift;
  auto field = [&](const char* key) -> const Json* {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
  };
  // These fields are optional: when a key is missing or its read fails, the gift is not refused.
  // The weekday and both times below are required.
  if (const Json* v = field("Used")) json_detail::Read(*v, gift.Used);
  if (const Json* v = field("RID")) json_detail::Read(*v, gift.RID);
  if (const Json* v = field("IsPresent")) json_detail::Read(*v, gift.IsPresent);
  if (const Json* v = field("UserIds")) json_detail::Read(*v, gift.UserIds);
  if (const Json* v = field("ItemIds")) json_detail::Read(*v, gift.ItemIds);
  if (const Json* v = field("ItemCnt")) json_detail::Read(*v, gift.ItemCnt);
  const Json* day = field("DayWeek");
  const Json* start = field("TmStart");
  const Json* end = field("TmEnd");
  if (!day || !start || !end || !start->is_string() || !end->is_string()) return false;
  auto weekday = ReadWeekday(*day);
  auto from = ParseTimeOfDay(start->get<std::string>());
  auto to = ParseTimeOfDay(end->get<std::string>());
  if (!weekday || !from || !to) return false;
  gift.DayWeek = *weekday;
  gift.TmStart = *from;
  gift.TmEnd = *to;
  out = std::move(gift);
  return true;
}

bool MailBox::IsValidMail(const std::string& user_id, int32_t saved_id, int64_t now) const {
  // An empty account id gets nothing, not even mail for everybody.
  if (user_id.empty()) return false;
  // `saved_id` is the highest id already taken, so new gifts need larger ids; with 12 saved, 12
  // and 11 are refused and 13 passes.
  if (MailBoxId <= saved_id) return false;
  if (now < DtStart.ticks || now > DtEnd.ticks) return false;
  if (UserIds.empty()) return false;
  if (MailForEverybody(UserIds)) return true;
  return std::find(UserIds.begin(), UserIds.end(), user_id) != UserIds.end();
}

bool MailBoxRepeat::IsValidMail(int64_t now, const std::string& gamesId, const std::string& socialId) const {
  if (DayWeek != WeekdayOf(now)) return false;
  const int64_t timeOfDay = now % kTicksPerDay;
  // Both ends are included and both lie on the same day: a start of 23:00 with an end of 01:00
  // matches no time. An end of "18:00" stops at 18:00:00 exactly.
  if (timeOfDay < int64_t{TmStart} * kTicksPerSecond || timeOfDay > int64_t{TmEnd} * kTicksPerSecond) return false;
  if (UserIds.empty()) return false;
  if (MailForEverybody(UserIds)) return true;
  // Mail for everybody has passed by now, so a player without any account can get it; a gift for
  // named users needs at least one id.
  if (gamesId.empty() && socialId.empty()) return false;
  return std::any_of(UserIds.begin(), UserIds.end(), [&](const std::string& id) {
    return (!gamesId.empty() && id == gamesId) || (!socialId.empty() && id == socialId);
  });
}

// Makes a number that grows with the date: 7 March 2024 becomes 20240307. CheckMailBox relies on
// this to compare days with a plain `>=`.
int32_t MailBoxRepeat::GetDateToInt(int64_t ticks) {
  const CivilTime c = TicksToCivil(ticks);
  return c.year * 10000 + c.month * 100 + c.day;
}

void FirebaseDatabaseManager::AddGift(CRecieveItem& bundle, REWARD_KIND kind, const std::vector<MAILBOX_ITEM>& ids,
                                      const std::vector<int32_t>& counts) {
  // Several gifts can share one bundle, so the kind of the last one added is the one that stays.
  bundle.rewardKind = kind;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i >= counts.size()) {
      // The operators keep both lists the same length; an item without an amount is dropped.
      if (!_reportedShortItemCnt)
        engine::Log::Warning("mailbox: a gift names more items than amounts; the extra items are skipped");
      _reportedShortItemCnt = true;
      break;
    }
    const int32_t n = counts[i];
    switch (ids[i]) {
      case MAILBOX_ITEM::COIN: bundle.SetCoin(n); break;
      case MAILBOX_ITEM::STAR: bundle.SetStar(n); break;
      case MAILBOX_ITEM::UNDO: bundle.SetUndo(n); break;
      case MAILBOX_ITEM::HINT: bundle.SetHint(n); break;
      case MAILBOX_ITEM::MAGIC: bundle.SetMagic(n); break;
      case MAILBOX_ITEM::EVENTCOIN: bundle.SetEventCoint(n); break;
      case MAILBOX_ITEM::CARD: bundle.AddCardID(n); break;
      case MAILBOX_ITEM::TABLE: bundle.AddTableID(n); break;
      default: break;
    }
  }
}

std::optional<CRecieveItem> FirebaseDatabaseManager::CheckMailBox() {
  AppManager* app = AppManager::Instance();
  if (!app) return std::nullopt;
  UserSystemData& system = app->UserSystem();
  const int64_t now = AppManager::Now();
  std::optional<CRecieveItem> bundle;
  int count = 0;
  int32_t highest = system.mailBoxId;
  if (_mailBoxes) {
    const std::string account = system.GetSyncUserId().value_or("");
    for (const MailBox& gift : *_mailBoxes) {
      // Compared with the saved id, not with `highest`, so the order of the list does not matter.
      // With 5 saved and gifts 8 then 7, both pass; against the running maximum, 7 would be lost.
      if (!gift.IsValidMail(account, system.mailBoxId, now)) continue;
      if (!bundle) bundle.emplace();
      AddGift(*bundle, gift.IsPresent, gift.ItemIds, gift.ItemCnt);
      highest = std::max(highest, gift.MailBoxId);
      ++count;
    }
  }
  if (_mailRepeats && !_mailRepeats->empty()) {
    const int32_t today = MailBoxRepeat::GetDateToInt(now);
    const std::string gamesId = SocialManager::Instance() ? SocialManager::Instance()->UserID() : std::string();
    const std::string socialId = FacebookManager::Instance() ? FacebookManager::Instance()->_userId : std::string();
    for (const MailBoxRepeat& gift : *_mailRepeats) {
      if (!gift.Used || !gift.IsValidMail(now, gamesId, socialId)) continue;
      auto pair = std::find_if(system.mailRepeatKeys.begin(), system.mailRepeatKeys.end(),
                               [&](const auto& p) { return p.Key == gift.RID; });
      if (pair == system.mailRepeatKeys.end()) {
        // A gift seen for the first time starts with date 0, which is before any real day. The
        // iterator is taken again because adding to the list may move its elements.
        system.mailRepeatKeys.emplace_back(gift.RID, 0);
        pair = system.mailRepeatKeys.end() - 1;
      }
      // One gift per RID and day: a second entry with the same RID is skipped too. A clock set
      // back gives nothing either, since a stored 20240310 is still above 20240309.
      if (pair->Value >= today) continue;
      pair->Value = today;
      if (!bundle) bundle.emplace();
      AddGift(*bundle, gift.IsPresent, gift.ItemIds, gift.ItemCnt);
      ++count;
    }
  }
  // Weekly gifts count here as well, so their dates are saved even when no single gift was taken;
  // `highest` is then just the old id.
  if (count > 0) {
    // Saved before the grant: a stop in between loses the gift rather than granting it twice.
    system.SetMailBoxId(highest);
    app->UserSystemSave();
  }
  return bundle;
}

}  // namespace cardstead
