#include "platform/games_service.h"

#include <utility>

#include "platform/events_log.h"

namespace platform {
namespace {
constexpr const char* kGamesServiceSink = "games_service";
}

void DesktopGamesService::Activate(bool debugLog) { EventsLog::Shared().Write(kGamesServiceSink, "activate", {{"debug_log", debugLog}}); }

void DesktopGamesService::SignIn(bool silent, Done done) {
  const bool success = !options_.testAccountId.empty();
  {
    std::lock_guard lock(mutex_);
    signedIn_ = signedIn_ || success;
  }
  EventsLog::Shared().Write(kGamesServiceSink, "sign_in", {{"silent", silent}, {"success", success}});
  if (done) done(success);
}

bool DesktopGamesService::IsAuthenticated() const {
  std::lock_guard lock(mutex_);
  return signedIn_;
}

std::string DesktopGamesService::UserId() const { return IsAuthenticated() ? options_.testAccountId : std::string(); }
std::string DesktopGamesService::UserName() const { return IsAuthenticated() ? options_.testAccountName : std::string(); }

bool DesktopGamesService::ShowLeaderboard() {
  EventsLog::Shared().Write(kGamesServiceSink, "show_leaderboard");
  return false;
}
bool DesktopGamesService::ShowAchievements() {
  EventsLog::Shared().Write(kGamesServiceSink, "show_achievements");
  return false;
}

void DesktopGamesService::ReportScore(int64_t score, const std::string& leaderboardId, Done done) {
  const bool success = IsAuthenticated();
  EventsLog::Shared().Write(kGamesServiceSink, "report_score", {{"leaderboard", leaderboardId}, {"score", score}});
  if (done) done(success);
}

void FakeGamesService::SignIn(bool silent, Done done) {
  signInsSilent.push_back(silent);
  held_ = std::move(done);
  if (!holdSignIn) AnswerSignIn();
}

void FakeGamesService::AnswerSignIn() {
  if (signInSucceeds) signedIn = true;
  if (Done done = std::exchange(held_, nullptr)) done(signInSucceeds);
}

}  // namespace platform
