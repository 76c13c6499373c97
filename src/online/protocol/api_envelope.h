/*
 * Defines the outcome record and the two nested envelopes that calls to the game server are built
 * from. On the way out, ApiMessageHandler::GetRequestData serialises an ApiCommand, compresses and
 * encrypts it, and puts the Base64 text into ApiSignature::data, then encrypts the signature
 * record in turn. On the way back, DecodeReply parses an ApiResult whose data may hold a further
 * encrypted payload. Failures found on the device use the same ApiResult, so callers handle one
 * type.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/json_helper.h"

namespace cardstead {

enum class STORE_TYPE : int32_t { NONE = 0, GOOGLE = 1, APPLE = 2, SAMSUNG = 3, FACEBOOK = 4 };

// The game server's outcome codes.
enum class ErrorType : int32_t {
  // DecodeReply reports a reply it cannot open with this value; being negative, it does not count
  // as a network error.
  UnknownError = -1,
  Successed = 0,
  // Used when a transfer fails without a usable HTTP status. Real statuses are stored as plain
  // codes such as 404 and have no enumerator here.
  NetworkError = 1,
  Maintenance = 900,
  NotFoundCommand = 1001,
  DataReadError = 1002,
  DataExecuteError = 1003,
  DataConvertError = 1004,
  DataBaseError = 1005,
  ParameterValidFail = 1100,
  ParameterValidExpired = 1101,
  NotExistsParameter = 1102,
  NotAllowData = 1103,
  NotAllowParameter = 1104,
  NotDataFormat = 1105,
  NotExistsUser = 2001,
  NotExistsData = 2002,
  UsedAlreadyData = 2003,
  LimitOverData = 2004,
  NotTargetData = 2005,
  OutOfRangeData = 2007,
  NotValidData = 2008,
  UnavailableData = 2009,
  ExpiredData = 2010,
  NotSupportVersion = 2101,
  AuthenticationFail = 9000,
  AuthenticationLocked = 9001,
  AuthenticationExpired = 9002,
};

// The outcome of every call, and the record at the top of every reply.
struct ApiResult {
  bool success = true;
  int32_t code = 0;
  std::optional<std::string> message;
  // Changes meaning along the way: the raw response body after HttpRequest, then the payload text
  // once DecodeReply has opened it.
  std::optional<std::string> data;

  ApiResult() = default;
  ApiResult(int32_t error_code, std::optional<std::string> error_message) { SetError(error_code, std::move(error_message)); }
  ApiResult(ErrorType error, std::optional<std::string> error_message)
      : ApiResult(static_cast<int32_t>(error), std::move(error_message)) {}
  // Derives success from the code, so passing 0 marks the result as successful whatever the
  // message says.
  void SetError(int32_t error_code, std::optional<std::string> error_message) {
    code = error_code;
    message = std::move(error_message);
    success = code == 0;
  }
  void SetError(ErrorType error, std::optional<std::string> error_message) {
    SetError(static_cast<int32_t>(error), std::move(error_message));
  }
  bool IsSuccess() const { return success; }
  // Covers ErrorType::NetworkError (1) and HTTP statuses up to 599. Maintenance (900) and the
  // server's own codes fall outside, which decides whether failed log uploads are queued again.
  bool IsNetworkError() const { return code >= 1 && code <= 599; }
  std::string ToString() const {
    return std::string(success ? "True" : "False") + ", " + std::to_string(code) + ", " + message.value_or("") +
           ", " + data.value_or("");
  }

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("success", &ApiResult::success), Field("code", &ApiResult::code),
                           Field("message", &ApiResult::message), Field("data", &ApiResult::data));
  }
};

// The inner envelope: one command.
struct ApiCommand {
  int32_t ver = 0;
  std::optional<std::string> cmd;
  int32_t seed = 0;
  std::optional<std::string> aver;
  std::optional<std::string> data;

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("ver", &ApiCommand::ver), Field("cmd", &ApiCommand::cmd),
                           Field("seed", &ApiCommand::seed), Field("aver", &ApiCommand::aver),
                           Field("data", &ApiCommand::data));
  }
};

// The outer envelope: who sends, and the signed payload. Neither `token` nor the unkeyed `sig`
// authenticates anything; a server must not treat them as proof of the sender.
struct ApiSignature {
  std::optional<std::string> aid;
  STORE_TYPE store = STORE_TYPE::NONE;
  std::optional<std::string> uid;
  std::optional<std::string> uuid;
  std::optional<std::string> token;
  // SHA-1 of the Base64 text in data, not of the bytes it encodes.
  std::optional<std::string> sig;
  std::optional<std::string> data;

  static constexpr auto JsonFields() {
    return std::make_tuple(Field("aid", &ApiSignature::aid), Field("store", &ApiSignature::store),
                           Field("uid", &ApiSignature::uid), Field("uuid", &ApiSignature::uuid),
                           Field("token", &ApiSignature::token), Field("sig", &ApiSignature::sig),
                           Field("data", &ApiSignature::data));
  }
};

}  // namespace cardstead
