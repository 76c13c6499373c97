#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"
#include "platform/games_service.h"
#include "platform/social_network.h"

namespace cardstead {

// The games service: sign-in, the local player, leaderboards, achievements, score reports, and
// the state of an Apple sign-in, which always fails on this platform. Sign-in answers arrive on
// the service's thread and reach the caller's action through the hub's main-thread queue.
class SocialManager : public ComponentSingleton<SocialManager> {
 public:
  using ResultAction = std::function<void(bool)>;

  // The service used from now on (tests); without one, the desktop service of the settings.
  void SetGamesService(std::shared_ptr<platform::IGamesService> service) { service_ = std::move(service); }
  platform::IGamesService& GamesService();

  void InitSocialManager();
  void SignIn(ResultAction action, bool silent);
  // How a board request ended, for a caller that tells the player.
  enum class ShowResult { Shown, SignInFailed, Unavailable };
  using ShowAction = std::function<void(ShowResult)>;
  void ShowLeaderBoard(ShowAction done = {});
  void ShowAchivement(ShowAction done = {});
  // Reports to `leaderboardId` only when the device has a network and the player is signed in.
  void ReportScore(int64_t score, const std::string& leaderboardId);
  // The leaderboard of a game mode's best streak (a setting); empty when none is set.
  static std::string LeaderboardId(GAME_MODE mode);
  void AppleSignIn(ResultAction action, bool silent);
  void InitPlayGame();
  void InitGamcenter() {}
  void InitAppleSignIn() {}

  std::string UserID();
  std::string UserName();
  bool IsLogin();

  bool IsAppleLogin() const { return _isAppleLogin; }
  const std::string& AppleUserID() const { return _appleUserID; }
  // Also sets the hash id: "SA_" and the lower-case hex MD5 of the id; none for an empty id.
  void SetAppleUserID(std::string id);
  const std::string& AppleUserHashID() const { return _appleUserhashID; }
  const std::string& AppleUserName() const { return _appleUserName; }
  const std::string& AppleSignInMessage() const { return _appleSignInMessage; }
  bool AppleSignInUsed() const { return _appleSignInUsed; }

  bool _isInit = false;
  bool _clickLeaderBoard = false;
  // A sign-in was asked and has not answered yet.
  bool IsSigningIn() const { return signInRunning_ > 0; }

 protected:
  void Init() override {}

 private:
  // Shows a screen of the service, signing in first when needed.
  void ShowSignedIn(bool (platform::IGamesService::*show)(), bool markLeaderboard, ShowAction done);

  std::shared_ptr<platform::IGamesService> service_;
  int signInRunning_ = 0;
  bool _isAppleLogin = false;
  std::string _appleUserID;
  std::string _appleUserhashID;
  std::string _appleUserName;
  std::string _appleSignInMessage;
  bool _appleSignInUsed = false;
};

// The social network: start-up, limited data use, login, the player's profile, a cached profile
// picture and a score post.
class FacebookManager : public ComponentSingleton<FacebookManager> {
 public:
  using ResultAction = std::function<void(bool)>;
  using PictureAction = std::function<void(bool, std::shared_ptr<engine::Texture>)>;

  // The SDK used from now on (tests); without one, the desktop SDK of the settings.
  void SetSocialNetwork(std::shared_ptr<platform::ISocialNetwork> network) { network_ = std::move(network); }
  platform::ISocialNetwork& SocialNetwork();

  void FacebookManagerInit();
  void SetFacebookLDU();
  void Login(ResultAction action);
  void GetUserProfile(ResultAction action = nullptr);
  // Across frames: the picture of `_pictureUrl`, from its cache file when it has one that
  // decodes, else downloaded (and then cached).
  void LoadUserPictureTexture(PictureAction action);
  void GetUserPicture(const std::string& userId, PictureAction action);
  void SetFacebookScore(int bestWinningStreak);
  void LogOut();
  void SetAdvertiserTrackingEnabled(bool) {}
  bool _isFacebookLogedIn();

  // "<sha1 of the address>.dat" in the app's data folder; empty when there is no data folder.
  static std::filesystem::path PictureCacheFile(const std::string& url);
  // Reads a "/me" reply into the three values; false, changing nothing, for a reply that is not
  // a JSON object. Fields of the wrong type keep their values.
  static bool ApplyProfile(const std::string& reply, std::string& id, std::string& name, std::string& pictureUrl);

  std::string _userId;
  std::string _userName;
  std::string _pictureUrl;
  bool _isInit = false;
  ResultAction _resultAction;
  ResultAction _getProfileResultAction;

 protected:
  void Init() override {}

 private:
  engine::Routine LoadPicture(std::string url, PictureAction action);

  std::shared_ptr<platform::ISocialNetwork> network_;
};

}  // namespace cardstead
