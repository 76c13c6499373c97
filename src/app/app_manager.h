#pragma once
#include <cstdint>

#include "foundation/singleton.h"
#include "foundation/user_info_data.h"

namespace cardstead {

// The app hub. This is only its start: the clocks and the record getters that the sound service
// and the device bridge need. Start-up, saving, the action queue, language switching and the
// pause/resume handlers come with the hub itself.
class AppManager : public ComponentSingleton<AppManager> {
 public:
  // Local date and time in ticks (100 ns since 0001-01-01).
  static int64_t Now();
  // UTC plus 9 hours: the clock of the server-side schedules.
  static int64_t NowUTCtoKorea();

  UserInfoData& UserInfo() { return userInfo; }
  UserOptionData& UserOption() { return userInfo.option; }
  UserAttendanceData& UserAttendance() { return userInfo.attendance; }
  cardstead::UserChallenge& UserChallenge() { return userInfo.userChallenge; }

  // Schedules the come-back notifications; the hub's pause handler calls it before saving.
  void RegLocalNotification();

  UserInfoData userInfo;

 protected:
  void Init() override {}
};

}  // namespace cardstead
