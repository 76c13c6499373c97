/*
 * Answers social-network calls locally: the desktop class from its configured test account, the
 * fake from values a test sets. On the desktop a login raises the flag that graph requests check,
 * and a logout clears it. Completion callbacks run inside the call that received them, after the
 * state has changed, and may be empty.
 */
#include "platform/social_network.h"

#include <nlohmann/json.hpp>

#include "platform/events_log.h"

namespace platform {
namespace {
constexpr const char* kSocialNetworkSink = "social";
}

// The flag is set before onInit runs, so the callback already sees IsInitialized() as true. The
// second callback is never called.
void DesktopSocialNetwork::Init(std::function<void()> onInit, std::function<void(bool)>) {
  initialized_ = true;
  EventsLog::Shared().Write(kSocialNetworkSink, "init");
  if (onInit) onInit();
}

void DesktopSocialNetwork::ActivateApp() { EventsLog::Shared().Write(kSocialNetworkSink, "activate_app"); }

void DesktopSocialNetwork::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
  EventsLog::Shared().Write(kSocialNetworkSink, "data_processing_options",
                            {{"options", options}, {"country", country}, {"state", state}});
}

void DesktopSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    std::function<void(const LoginResult&)> done) {
  // An empty error is what marks success, for the caller and for the logged "success" value alike;
  // cancelled stays false on both paths.
  LoginResult result;
  if (options_.testAccountId.empty()) {
    result.error = "no test account";
  } else {
    loggedIn_ = true;
    result.userId = options_.testAccountId;
  }
  EventsLog::Shared().Write(kSocialNetworkSink, "login", {{"permissions", permissions}, {"success", result.error.empty()}});
  if (done) done(result);
}

void DesktopSocialNetwork::GraphGet(const std::string& query, GraphDone done) {
  GraphReply reply;
  if (!loggedIn_) {
    // The login check comes first, so even a profile query fails before a login. The next test is
    // a prefix match: "/me?fields=id" passes, while "/me" and "/me/friends" get the error. The
    // query's field list is not consulted; id, name and picture are always returned.
    reply.error = "not logged in";
  } else if (query.rfind("/me?", 0) == 0) {
    const nlohmann::json me = {{"id", options_.testAccountId},
                               {"name", options_.testAccountName},
                               {"picture", {{"data", {{"url", options_.testAccountPictureUrl}}}}}};
    reply.text = me.dump();
  } else {
    reply.error = "not available on the desktop";
  }
  EventsLog::Shared().Write(kSocialNetworkSink, "graph_get", {{"query", query}, {"success", reply.error.empty()}});
  if (done) done(reply);
}

void DesktopSocialNetwork::GraphPost(const std::string& path, const std::map<std::string, std::string>& form,
                                     GraphDone done) {
  GraphReply reply;
  // Once logged in, a post succeeds with an empty reply text; its form goes only to the events
  // log.
  if (!loggedIn_) reply.error = "not logged in";
  EventsLog::Shared().Write(kSocialNetworkSink, "graph_post", {{"path", path}, {"form", form}, {"success", reply.error.empty()}});
  if (done) done(reply);
}

void DesktopSocialNetwork::LogOut() {
  loggedIn_ = false;
  EventsLog::Shared().Write(kSocialNetworkSink, "logout");
}

void FakeSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& perms,
                                                 std::function<void(const LoginResult&)> done) {
  ++logins;
  permissions = perms;
  // A cancelled or failed answer leaves loggedIn as it was, so an earlier login survives it.
  if (!login.cancelled && login.error.empty()) loggedIn = true;
  if (done) done(login);
}

void FakeSocialNetwork::GraphGet(const std::string& query, GraphDone done) {
  gets.push_back(query);
  auto it = graph.find(query);
  // The lookup needs the exact query string. The reply is copied, so the callback may change
  // `graph` while it holds the reply.
  const GraphReply reply = it != graph.end() ? it->second : GraphReply{"no reply", ""};
  if (done) done(reply);
}

void FakeSocialNetwork::GraphPost(const std::string& path, const std::map<std::string, std::string>& form,
                                  GraphDone done) {
  posts.emplace_back(path, form);
  if (done) done({});
}

}  // namespace platform
