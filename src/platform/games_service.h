#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// The phone's games service: sign-in, the local player, leaderboards, achievements and score
// reports. A sign-in answer may arrive on any thread; callers move it to their own.
class IGamesService {
 public:
  using Done = std::function<void(bool success)>;
  virtual ~IGamesService() = default;
  // Makes the service the platform's social provider; the desktop is ready at once.
  virtual void Activate(bool debugLog) = 0;
  // Silent: the automatic sign-in; otherwise the interactive one.
  virtual void SignIn(bool silent, Done done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string UserId() const = 0;
  virtual std::string UserName() const = 0;
  // Whether a board came on screen; false where the platform has none to show.
  virtual bool ShowLeaderboard() = 0;
  virtual bool ShowAchievements() = 0;
  virtual void ReportScore(int64_t score, const std::string& leaderboardId, Done done) = 0;
};

// Desktop: no service exists here. It reports activated at once, also offline; a sign-in
// succeeds only for the test account the settings name, and answers before it returns. Every
// call is written to the events log under "games_service".
class DesktopGamesService : public IGamesService {
 public:
  struct Options {
    std::string testAccountId;  // empty: every sign-in fails
    std::string testAccountName;
  };
  explicit DesktopGamesService(Options options) : options_(std::move(options)) {}
  void Activate(bool debugLog) override;
  void SignIn(bool silent, Done done) override;
  bool IsAuthenticated() const override;
  std::string UserId() const override;
  std::string UserName() const override;
  // The desktop has no boards: the request is logged and answered false.
  bool ShowLeaderboard() override;
  bool ShowAchievements() override;
  void ReportScore(int64_t score, const std::string& leaderboardId, Done done) override;

 private:
  Options options_;
  mutable std::mutex mutex_;
  bool signedIn_ = false;
};

// Tests: answers as told and remembers every call. With `holdSignIn` the answer waits until
// `AnswerSignIn`, from whatever thread the test likes.
class FakeGamesService : public IGamesService {
 public:
  struct Score {
    int64_t score = 0;
    std::string leaderboardId;
    bool operator==(const Score&) const = default;
  };
  void Activate(bool debugLog) override {
    ++activations;
    lastDebugLog = debugLog;
  }
  void SignIn(bool silent, Done done) override;
  bool IsAuthenticated() const override { return signedIn; }
  std::string UserId() const override { return signedIn ? accountId : std::string(); }
  std::string UserName() const override { return signedIn ? accountName : std::string(); }
  bool ShowLeaderboard() override {
    ++leaderboardShown;
    return boardsShow;
  }
  bool ShowAchievements() override {
    ++achievementsShown;
    return boardsShow;
  }
  void ReportScore(int64_t score, const std::string& leaderboardId, Done done) override {
    scores.push_back({score, leaderboardId});
    if (done) done(true);
  }
  // Answers the held sign-in with `signInSucceeds`.
  void AnswerSignIn();

  bool boardsShow = true;
  std::string accountId = "G-FAKE";
  std::string accountName = "Fake player";
  bool signInSucceeds = true;
  bool signedIn = false;
  bool holdSignIn = false;
  int activations = 0;
  bool lastDebugLog = true;
  std::vector<bool> signInsSilent;
  int leaderboardShown = 0;
  int achievementsShown = 0;
  std::vector<Score> scores;

 private:
  Done held_;
};

}  // namespace platform
