#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/game_enums.h"
#include "foundation/shared_records.h"

namespace cardstead {

struct UserInfoData;

// Where the challenge points of a grant were earned.
enum class CHALLENGE_POINT_EARN : int32_t {
  NONE = 0, CLASSIC = 1, INFINITI = 2, REWARDBOX = 3, ADS = 4, WEEK_REWARD = 5, PACKAGE = 6, WEEK_MISSION = 7
};

// The game server's answer to a record upload.
struct NetReply {
  CError error;                       // the call's outcome (server code and message on failure)
  bool update = false;                // the server stored the upload
  int64_t sid = 0;                    // the server's counter
  std::optional<std::string> base64;  // the server's copy, enciphered like the local entry
};

// What the hub asks of its neighbours. The network hooks default to the real calls
// (reachability, the network manager's upload); the message boxes open the kit's box. Tests
// replace them.
struct HubSeams {
  // Network manager: reachability and the record upload.
  std::function<bool()> isNetworkReachable;
  std::function<void(const std::string& syncID, const UserInfoData& record, std::function<void(NetReply)>)>
      userInfoUpdate;
  // Message boxes: an OK/Cancel question (answer true for OK; the back key does not close it) and
  // an OK-only message. By default both open the message box on the popup stack.
  std::function<void(const std::string& text, std::function<void(bool ok)>)> askOkCancel;
  std::function<void(const std::string& text, std::function<void()>)> showOk;

  // Every hook back to its default.
  void Reset();
};

// The popup texts of the cloud sync's question: both counters and save dates, so the player can
// tell the copies apart.
std::string DataSyncQuestionText(const std::string& askText, int64_t localSid, int64_t localDate, int64_t cloudSid,
                                 int64_t cloudDate);

}  // namespace cardstead
