#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/shared_records.h"

namespace cardstead {

// The game server's answer to a record upload.
struct NetReply {
  CError error;                       // the call's outcome (server code and message on failure)
  bool update = false;                // the server stored the upload
  int64_t sid = 0;                    // the server's counter
  std::optional<std::string> base64;  // the server's copy, enciphered like the local entry
};

// The popup texts of the cloud sync's question: both counters and save dates, so the player can
// tell the copies apart.
std::string DataSyncQuestionText(const std::string& askText, int64_t localSid, int64_t localDate, int64_t cloudSid,
                                 int64_t cloudDate);

}  // namespace cardstead
