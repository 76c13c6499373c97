/*
 * Connects the app to two outside account systems, a games service and a social network, through
 * platform interfaces that are created from the settings on first use unless one was set before.
 * Sign-in answers from the games service are queued to the main thread, while the social network's
 * callbacks run wherever that SDK calls them. Callbacks that touch a manager hold a reference to
 * it and test it first, since the manager may be gone when the answer comes. A profile request
 * fills the user id, name and picture address, so it has to succeed before the player's picture
 * can be loaded.
 */
#include "online/social_manager.h"

#include <fstream>
#include <optional>
#include <utility>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "app/app_manager.h"
#include "engine/core/engine.h"
#include "engine/core/json_util.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/net/http.h"
#include "foundation/crypt_util.h"
#include "foundation/game_settings.h"

namespace cardstead {
namespace {

// A profile picture is small; anything far larger is not one.
constexpr size_t kMaxPictureBytes = size_t{4} << 20;

// None means the file could not be opened or a read failed. An empty file yields an empty string,
// which is left to the decoder to judge.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Written beside and renamed over, so a stop mid-write leaves no half picture under the name.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ec;
  // The temporary file sits in the same folder, so the rename stays within one file system.
  const std::filesystem::path temp = file.string() + ".tmp";
  {
    // The inner scope closes the stream before the rename, because Windows does not rename a file
    // that is still open for writing.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed by hand because the destructor would swallow a write error, such as a full disk. A
    // failed open also ends up here, as the stream is then already in a failed state.
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

std::shared_ptr<engine::Texture> Decode(const std::string& bytes) {
  return engine::Texture::FromBytes(bytes.data(), bytes.size());
}

}  // namespace

// --- games service ---

platform::IGamesService& SocialManager::GamesService() {
  if (!service_) {
    const GameSettings& settings = GameSettings::Current();
    service_ = std::make_shared<platform::DesktopGamesService>(
        platform::DesktopGamesService::Options{settings.TestAccountId, settings.TestAccountName});
  }
  return *service_;
}

void SocialManager::InitSocialManager() {
  if (_isInit) return;
  InitPlayGame();
}

void SocialManager::InitPlayGame() {
  GamesService().Activate(false);
  _isInit = true;
}

// Counts the request as running until its queued answer is handled, so with two overlapping
// requests the count goes 2, 1, 0 and IsSigningIn stays true until the second answer.
void SocialManager::SignIn(ResultAction action, bool silent) {
  ++signInRunning_;
  engine::Ref<SocialManager> self(this);
  GamesService().SignIn(silent, [self, action = std::move(action)](bool success) {
    // The count is changed only inside the queued job, which keeps it on the main thread and needs
    // no lock. The action runs even when the manager is gone.
    AppManager::ActionPush([self, action, success] {
      if (self && self->signInRunning_ > 0) --self->signInRunning_;
      if (action) action(success);
    });
  });
}

std::string SocialManager::UserID() { return GamesService().UserId(); }
std::string SocialManager::UserName() { return GamesService().UserName(); }
bool SocialManager::IsLogin() { return GamesService().IsAuthenticated(); }

// Takes the screen as a member pointer so that leaderboard and achievements share one path. A
// signed-in player gets the screen and the answer before this returns; otherwise both wait for the
// sign-in.
void SocialManager::ShowSignedIn(bool (platform::IGamesService::*show)(), bool markLeaderboard, ShowAction done) {
  auto present = [show, markLeaderboard, done](SocialManager& self) {
    const bool shown = (self.GamesService().*show)();
    // Set after the attempt whether or not the screen could be shown.
    if (markLeaderboard) self._clickLeaderBoard = true;
    if (done) done(shown ? ShowResult::Shown : ShowResult::Unavailable);
  };
  if (IsLogin()) {
    present(*this);
    return;
  }
  engine::Ref<SocialManager> self(this);
  SignIn(
      [self, present, done](bool success) {
        if (!self) return;
        if (!success) {
          if (done) done(ShowResult::SignInFailed);
          return;
        }
        present(*self);
      },
      false);
}

void SocialManager::ShowLeaderBoard(ShowAction done) {
  ShowSignedIn(&platform::IGamesService::ShowLeaderboard, true, std::move(done));
}
void SocialManager::ShowAchivement(ShowAction done) {
  ShowSignedIn(&platform::IGamesService::ShowAchievements, false, std::move(done));
}

// A score that cannot be sent now is dropped, not kept for later, and no result is asked for.
void SocialManager::ReportScore(int64_t score, const std::string& leaderboardId) {
  if (!AppManager::CheckNetowrkConnect() || !IsLogin()) return;
  GamesService().ReportScore(score, leaderboardId, nullptr);
}

std::string SocialManager::LeaderboardId(GAME_MODE mode) {
  const auto& ids = GameSettings::Current().LeaderboardIds;
  const int index = static_cast<int>(mode);
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With four
  // ids set, mode 3 gives the last one and mode 4 an empty string.
  return index >= 0 && index < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(index)] : std::string();
}

// Answers false before returning. Without an action nothing happens, and the message stays as it
// was.
void SocialManager::AppleSignIn(ResultAction action, bool) {
  if (!action) return;
  _appleSignInMessage = "AppleSignIn false";
  action(false);
}

void SocialManager::SetAppleUserID(std::string id) {
  _appleUserID = std::move(id);
  // Hashes the member, not the parameter, whose content has just been moved away.
  _appleUserhashID = _appleUserID.empty() ? std::string() : "SA_" + CryptUtil::GetMD5HashString(_appleUserID);
}

// --- social network ---

platform::ISocialNetwork& FacebookManager::SocialNetwork() {
  if (!network_) {
    const GameSettings& settings = GameSettings::Current();
    network_ = std::make_shared<platform::DesktopSocialNetwork>(platform::DesktopSocialNetwork::Options{
        settings.TestAccountId, settings.TestAccountName, settings.TestAccountPictureUrl});
  }
  return *network_;
}

void FacebookManager::FacebookManagerInit() {
  if (SocialNetwork().IsInitialized()) return;
  engine::Ref<FacebookManager> self(this);
  SocialNetwork().Init(
      [self] {
        if (!self) return;
        platform::ISocialNetwork& sdk = self->SocialNetwork();
        sdk.ActivateApp();
        if (sdk.IsLoggedIn()) {
          // The token supplies the id at once; the profile reply may overwrite it later and adds
          // the name and picture address.
          self->_userId = sdk.AccessTokenUserId();
          self->GetUserProfile();
        }
        // Set without waiting for the profile, so name and picture address may still be empty when
        // this turns true.
        self->_isInit = true;
      },
      [](bool) {});
}

void FacebookManager::SetFacebookLDU() { SocialNetwork().SetDataProcessingOptions({"LDU"}, 0, 0); }

bool FacebookManager::_isFacebookLogedIn() { return SocialNetwork().IsLoggedIn(); }

// An existing login is answered at once, without fetching the profile again. A new one parks the
// action in a member until the SDK replies.
void FacebookManager::Login(ResultAction action) {
  if (_isFacebookLogedIn()) {
    if (action) action(true);
    return;
  }
  _resultAction = std::move(action);
  engine::Ref<FacebookManager> self(this);
  SocialNetwork().LogInWithReadPermissions({"public_profile", "email"}, [self](const platform::ISocialNetwork::LoginResult& r) {
    if (!self) return;
    // Empties the slot before the action runs, so an action that starts another login does not
    // have its new entry wiped.
    ResultAction done = std::exchange(self->_resultAction, nullptr);
    if (r.cancelled || !r.error.empty()) {
      if (done) done(false);
      return;
    }
    self->_userId = r.userId;
    // The login has succeeded by now, so the caller hears true even when the profile request
    // fails.
    self->GetUserProfile([done](bool) {
      if (done) done(true);
    });
  });
}

bool FacebookManager::ApplyProfile(const std::string& reply, std::string& id, std::string& name, std::string& pictureUrl) {
  const nlohmann::json j = engine::ParseJson(reply);
  if (!j.is_object()) return false;
  // The type is checked first because get throws on a value that is not a string. For example,
  // {"id":"7","picture":{"data":{"url":"u"}}} sets id and pictureUrl and leaves name alone.
  if (auto it = j.find("id"); it != j.end() && it->is_string()) id = it->get<std::string>();
  if (auto it = j.find("name"); it != j.end() && it->is_string()) name = it->get<std::string>();
  if (auto picture = j.find("picture"); picture != j.end() && picture->is_object())
    if (auto data = picture->find("data"); data != picture->end() && data->is_object())
      if (auto url = data->find("url"); url != data->end() && url->is_string()) pictureUrl = url->get<std::string>();
  return true;
}

void FacebookManager::GetUserProfile(ResultAction action) {
  _getProfileResultAction = std::move(action);
  engine::Ref<FacebookManager> self(this);
  SocialNetwork().GraphGet("/me?fields=id,name,picture", [self](const platform::ISocialNetwork::GraphReply& reply) {
    if (!self) return;
    bool success = reply.error.empty();
    // Writes straight into the members, so values from an earlier profile survive a failed request
    // or a field the reply lacks.
    if (success && !ApplyProfile(reply.text, self->_userId, self->_userName, self->_pictureUrl)) {
      engine::Log::Warning("social network: the profile reply is not a profile");
      success = false;
    }
    if (ResultAction done = std::exchange(self->_getProfileResultAction, nullptr)) done(success);
  });
}

std::filesystem::path FacebookManager::PictureCacheFile(const std::string& url) {
  const std::string dir = engine::Application::persistentDataPath();
  if (dir.empty()) return {};
  // An address holds characters such as '/' and '?' that file names cannot carry, while its hash
  // is plain and of fixed length. A changed address gets a new file, so an old picture is not
  // shown for it.
  return std::filesystem::path(dir) / (CryptUtil::GetSHA1HashString(url) + ".dat");
}

void FacebookManager::LoadUserPictureTexture(PictureAction action) {
  if (_pictureUrl.empty()) {
    if (action) action(false, nullptr);
    return;
  }
  StartRoutine(LoadPicture(_pictureUrl, std::move(action)));
}

// Takes the address by value, since the routine outlives the call and a profile reply may change
// _pictureUrl while the download runs.
engine::Routine FacebookManager::LoadPicture(std::string url, PictureAction action) {
  const std::filesystem::path cache = PictureCacheFile(url);
  std::error_code ec;
  // The overload with an error code reports a failed lookup as not existing instead of throwing,
  // which leads to the download.
  if (!cache.empty() && std::filesystem::exists(cache, ec)) {
    if (auto bytes = ReadFile(cache)) {
      if (auto picture = Decode(*bytes)) {
        if (action) action(true, picture);
        co_return;
      }
    }
    // A cache file that does not read or decode is replaced by a new download.
    engine::Log::Warning("social network: the cached profile picture is unusable; fetching it again");
    std::filesystem::remove(cache, ec);
  }
  engine::HttpRequest request;
  request.url = url;
  request.caFile = GameSettings::Current().TrustedCaFile;
  // Limits the body to 4 MiB (4 << 20 = 4194304 bytes).
  request.maxBodyBytes = kMaxPictureBytes;
  auto transfer = engine::Http::Send(std::move(request));
  engine::Until arrived = transfer->Wait();
  co_await arrived;
  const engine::HttpResponse& response = transfer->response();
  if (!response.ok() || response.body.empty()) {
    if (action) action(false, nullptr);
    co_return;
  }
  // Decoded before it is cached, so only bytes that gave a picture are written.
  auto picture = Decode(response.body);
  if (!picture) {
    // Kept out of the cache, so the next call fetches it again.
    engine::Log::Warning("social network: the profile picture does not decode");
    if (action) action(false, nullptr);
    co_return;
  }
  if (!cache.empty() && !WriteFile(cache, response.body))
    engine::Log::Warning("social network: the profile picture could not be cached");
  // A cache write that fails is only logged; the picture in hand is still delivered.
  if (action) action(true, picture);
}

// Needs nothing from the manager in its callback and uses no cache. The flag tells only whether
// the request succeeded, so the picture can be null with true when the bytes do not decode.
void FacebookManager::GetUserPicture(const std::string& userId, PictureAction action) {
  SocialNetwork().GraphGet("/" + userId + "/picture", [action = std::move(action)](const platform::ISocialNetwork::GraphReply& r) {
    std::shared_ptr<engine::Texture> picture = r.error.empty() ? Decode(r.text) : nullptr;
    if (action) action(r.error.empty(), picture);
  });
}

void FacebookManager::SetFacebookScore(int bestWinningStreak) {
  SocialNetwork().GraphPost("/me/scores", {{"score", std::to_string(bestWinningStreak)}}, nullptr);
}

void FacebookManager::LogOut() { SocialNetwork().LogOut(); }

CARDSTEAD_REGISTER(engine::Register<SocialManager>("SocialManager"));
CARDSTEAD_REGISTER(engine::Register<FacebookManager>("FacebookManager"));

}  // namespace cardstead
