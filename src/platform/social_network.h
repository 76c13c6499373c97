#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

// The social network's SDK: start-up, data-use options, login, graph requests. Graph replies are
// the network's JSON text, decoded by the caller.
class ISocialNetwork {
 public:
  struct LoginResult {
    bool cancelled = false;
    std::string error;   // empty: no error
    std::string userId;  // the access token's user
  };
  struct GraphReply {
    std::string error;  // empty: no error
    std::string text;   // the reply body
  };
  using GraphDone = std::function<void(const GraphReply&)>;

  virtual ~ISocialNetwork() = default;
  // `onInit` runs once the SDK has started; the desktop answers at once, also offline.
  virtual void Init(std::function<void()> onInit, std::function<void(bool shown)> onHide) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessTokenUserId() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const LoginResult&)> done) = 0;
  virtual void GraphGet(const std::string& query, GraphDone done) = 0;
  virtual void GraphPost(const std::string& path, const std::map<std::string, std::string>& form, GraphDone done) = 0;
  virtual void LogOut() = 0;
};

// Desktop: no network SDK exists here. Start-up answers at once; a login succeeds only for the
// settings' test account, whose profile ("/me") is the settings' name and picture address; other
// graph requests answer an error. Every call is written to the events log under "social".
class DesktopSocialNetwork : public ISocialNetwork {
 public:
  struct Options {
    std::string testAccountId;  // empty: every login fails
    std::string testAccountName;
    std::string testAccountPictureUrl;
  };
  explicit DesktopSocialNetwork(Options options) : options_(std::move(options)) {}
  void Init(std::function<void()> onInit, std::function<void(bool)> onHide) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override;
  void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override;
  bool IsLoggedIn() const override { return loggedIn_; }
  std::string AccessTokenUserId() const override { return loggedIn_ ? options_.testAccountId : std::string(); }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const LoginResult&)> done) override;
  void GraphGet(const std::string& query, GraphDone done) override;
  void GraphPost(const std::string& path, const std::map<std::string, std::string>& form, GraphDone done) override;
  void LogOut() override;

 private:
  Options options_;
  bool initialized_ = false;
  bool loggedIn_ = false;
};

// Tests: answers as told and remembers every call.
class FakeSocialNetwork : public ISocialNetwork {
 public:
  void Init(std::function<void()> onInit, std::function<void(bool)>) override {
    ++inits;
    initialized = true;
    if (onInit) onInit();
  }
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override { ++activations; }
  void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override {
    dataOptions = options;
    dataCountry = country;
    dataState = state;
  }
  bool IsLoggedIn() const override { return loggedIn; }
  std::string AccessTokenUserId() const override { return loggedIn ? login.userId : std::string(); }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const LoginResult&)> done) override;
  void GraphGet(const std::string& query, GraphDone done) override;
  void GraphPost(const std::string& path, const std::map<std::string, std::string>& form, GraphDone done) override;
  void LogOut() override { loggedIn = false; }

  bool initialized = false;
  bool loggedIn = false;
  LoginResult login{false, "", "S-FAKE"};  // what the next login answers
  std::map<std::string, GraphReply> graph;   // replies by query; others answer an error
  int inits = 0, activations = 0, logins = 0;
  std::vector<std::string> dataOptions;
  int dataCountry = -1, dataState = -1;
  std::vector<std::string> permissions;
  std::vector<std::string> gets;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> posts;
};

}  // namespace platform
