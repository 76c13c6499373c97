/*
 * Drives the games-service and social-network singletons through sign-in, score reporting, login,
 * profile parsing and picture caching. The fixture installs in-memory fakes; a test sets the
 * fake's answer, calls the singleton, then checks both the callback result and what the fake
 * recorded. Games-service sign-in answers wait for an engine step, whereas login and profile
 * answers from the fake network arrive before the call returns. The singletons outlive a test, so
 * tests that depend on stored profile fields write them first. Picture loading runs against a
 * loopback peer and a cache file on disk.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <fstream>
#include <thread>

#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "foundation/crypt_util.h"
#include "net_fixture.h"
#include "online/network_manager.h"
#include "online/social_manager.h"
#include "platform/device_platform.h"
#include "platform/events_log.h"

using cardstead::FacebookManager;
using cardstead::SocialManager;
using platform::FakeGamesService;
using platform::FakeSocialNetwork;

namespace {

// Fakes behind both services, a reachable network and the events log in memory.
struct Social : net_test::NetFixture {
  // The fixture keeps its own share of each fake, so a test can change the fake's answers and read
  // its records after the singletons have been given it.
  std::shared_ptr<FakeGamesService> games = std::make_shared<FakeGamesService>();
  std::shared_ptr<FakeSocialNetwork> network = std::make_shared<FakeSocialNetwork>();
  std::shared_ptr<platform::FakeDeviceControl> control = std::make_shared<platform::FakeDeviceControl>();

  // The NetFixture base is built before this body runs, so its members already exist when the
  // singletons are first touched. The fake control goes into the platform before that platform is
  // handed over.
  Social() {
    platform::DevicePlatform devices = platform::DevicePlatform::Desktop({});
    devices.control = control;
    cardstead::NativeManager::UsePlatform(devices);
    cardstead::AppManager::Instance();  // drains the main-thread queue every frame
    SocialManager::Instance()->SetGamesService(games);
    FacebookManager::Instance()->SetSocialNetwork(network);
  }
  // Drops the platform override, so the fake control does not stay in force for the next test in
  // the same process. This runs before the base class is torn down.
  ~Social() { cardstead::NativeManager::UsePlatform(std::nullopt); }
  SocialManager& gs() { return *SocialManager::Instance(); }
  FacebookManager& fb() { return *FacebookManager::Instance(); }
  // Edits a copy and stores the whole of it, so settings the callback does not touch keep their
  // current values.
  void WithSettings(const std::function<void(cardstead::GameSettings&)>& change) {
    cardstead::GameSettings s = cardstead::GameSettings::Current();
    change(s);
    cardstead::GameSettings::SetCurrent(s);
  }
};

// Checks that the sign-in action runs once, on the thread that steps the engine, whichever thread
// the service answered from.
TEST(GamesService, SignInAnswersOnTheMainThreadThroughTheHubQueue) {
  struct Case {
    bool succeeds;
    bool silent;
    bool fromWorker;
  };
  // The third case sets holdSignIn, so the fake keeps its answer until AnswerSignIn is called from
  // a worker thread. The first two are answered without that extra call.
  for (const Case c : {Case{true, true, false}, Case{false, false, false}, Case{true, false, true}}) {
    SCOPED_TRACE(std::to_string(c.succeeds) + std::to_string(c.silent) + std::to_string(c.fromWorker));
    Social s;
    s.games->signInSucceeds = c.succeeds;
    s.games->holdSignIn = c.fromWorker;
    std::vector<bool> results;
    std::thread::id ranOn;
    s.gs().SignIn(
        [&](bool ok) {
          results.push_back(ok);
          ranOn = std::this_thread::get_id();
        },
        c.silent);
    // Joining first makes sure the answer has been given before the next check. An empty list then
    // shows that the answer was queued, not merely late.
    if (c.fromWorker) std::thread([&] { s.games->AnswerSignIn(); }).join();
    EXPECT_TRUE(results.empty()) << "not before the hub drains its queue";
    s.engine->Step(1);
    EXPECT_EQ(results, std::vector<bool>{c.succeeds});
    // In the worker case, an action run directly by the answering thread would leave a different
    // id here.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(s.games->signInsSilent, std::vector<bool>{c.silent});
    EXPECT_EQ(s.gs().IsLogin(), c.succeeds);
    // A failed sign-in must leave the id empty and must not show the id of the fake account.
    EXPECT_EQ(s.gs().UserID(), c.succeeds ? "G-FAKE" : "");
  }
  Social s;
  s.gs().SignIn(nullptr, true);  // the splash's silent sign-in has no action
  s.engine->Step(1);
  EXPECT_TRUE(s.gs().IsLogin());
}

// The first loop starts signed out, so asking for the leaderboard triggers a sign-in and the board
// appears only if that succeeds. The second loop reports a score with the network or the sign-in
// missing in turn.
TEST(GamesService, LeaderboardSignsInFirstAndScoresNeedNetworkAndSignIn) {
  for (bool succeeds : {false, true}) {
    SCOPED_TRACE(succeeds);
    Social s;
    s.games->signInSucceeds = succeeds;
    s.gs().ShowLeaderBoard();
    // The board is shown from the sign-in answer, so nothing can be checked until this frame has
    // run.
    s.engine->Step(1);
    EXPECT_EQ(s.games->signInsSilent, std::vector<bool>{false}) << "an interactive sign-in";
    EXPECT_EQ(s.games->leaderboardShown, succeeds ? 1 : 0);
    EXPECT_EQ(s.gs()._clickLeaderBoard, succeeds);
  }
  struct Case {
    bool network, signedIn, reported;
  };
  // Only the case with both conditions met reaches the service. With one missing the score is
  // dropped without an error.
  for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    SCOPED_TRACE(std::to_string(c.network) + std::to_string(c.signedIn));
    Social s;
    s.control->reachable = c.network;
    s.games->signedIn = c.signedIn;
    s.gs().ReportScore(12, "LB");
    EXPECT_EQ(s.games->scores.size(), c.reported ? 1u : 0u);
  }
}

// Streak values add up: 2 while signed out, then 1 more, makes 3, and that total is reported.
// After InitWinningStreak the run restarts, so a further 2 stays below the best of 3 and sends
// nothing. The expected list therefore has one SPIDER score and one PYRAMID score.
TEST(GamesService, ABestStreakIsReportedOnceSignedIn) {
  Social s;
  s.WithSettings([](cardstead::GameSettings& g) { g.LeaderboardIds = {"LB_K", "LB_S"}; });
  cardstead::UserPlayData play;
  cardstead::PlayRecords stats(play);
  stats.SetWinningStreak(cardstead::GAME_MODE::SPIDER, 2);  // signed out: dropped
  // No frame is stepped after this, yet the next streak is reported. Reporting depends on the
  // service being signed in, not on the queued answer having run.
  s.gs().SignIn(nullptr, true);
  stats.SetWinningStreak(cardstead::GAME_MODE::SPIDER, 1);
  stats.SetWinningStreak(cardstead::GAME_MODE::PYRAMID, 1);  // no leaderboard set: an empty id
  stats.InitWinningStreak(cardstead::GAME_MODE::SPIDER);
  stats.SetWinningStreak(cardstead::GAME_MODE::SPIDER, 2);  // not above the best of 3
  EXPECT_EQ(s.games->scores, (std::vector<FakeGamesService::Score>{{3, "LB_S"}, {1, ""}}));
}

// The stub answers inside the call, so no engine step is needed. A silent call leaves the message
// empty, while an interactive one records its failure there.
TEST(GamesService, AppleSignInIsAStubAndItsHashFollowsTheId) {
  Social s;
  std::vector<bool> results;
  s.gs().AppleSignIn(nullptr, true);
  EXPECT_EQ(s.gs().AppleSignInMessage(), "");
  s.gs().AppleSignIn([&](bool ok) { results.push_back(ok); }, false);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(s.gs().AppleSignInMessage(), "AppleSignIn false");
  EXPECT_FALSE(s.gs().IsAppleLogin());
  EXPECT_FALSE(s.gs().AppleSignInUsed());
  s.gs().SetAppleUserID("apple-1");
  EXPECT_EQ(s.gs().AppleUserHashID(), "SA_" + cardstead::CryptUtil::GetMD5HashString("apple-1"));
  // The prefix takes 3 characters and an MD5 hash in hex takes 32, which gives 35.
  EXPECT_EQ(s.gs().AppleUserHashID().size(), 35u);
  s.gs().SetAppleUserID("");
  EXPECT_EQ(s.gs().AppleUserHashID(), "");
}

// Runs once without a test account and once with one. Both services must finish starting up and
// answer in each round, but only the account makes the answer true and fills in the id and name.
TEST(DesktopServices, ReadyAtOnceAndSignedInOnlyWithTheTestAccount) {
  for (const std::string account : {"", "T-1"}) {
    SCOPED_TRACE(account);
    Social s;
    s.WithSettings([&](cardstead::GameSettings& g) {
      g.TestAccountId = account;
      g.TestAccountName = "Tess";
    });
    // Passing null takes the fixture's fakes out and leaves the desktop services in use. The
    // account settings are stored before this, so they are in place when the services start.
    s.gs().SetGamesService(nullptr);
    s.fb().SetSocialNetwork(nullptr);
    // Clears lines left by the previous round, so the log checks at the end can only match what
    // this round wrote.
    platform::EventsLog::Shared().ClearRecent();
    cardstead::NetworkManager::SetOffline(true);
    s.fb().FacebookManagerInit();
    EXPECT_TRUE(s.fb()._isInit) << "also offline";
    s.gs().InitSocialManager();
    EXPECT_TRUE(s.gs()._isInit);
    // An optional tells no answer from a false one: an empty optional does not equal false, so a
    // callback that never ran fails the checks below.
    std::optional<bool> signedIn, loggedIn;
    s.gs().SignIn([&](bool ok) { signedIn = ok; }, true);
    s.fb().Login([&](bool ok) { loggedIn = ok; });
    s.engine->Step(1);
    // The offline flag is static and would carry over into the next round and later tests.
    cardstead::NetworkManager::SetOffline(false);
    const bool has = !account.empty();
    EXPECT_EQ(signedIn, has);
    EXPECT_EQ(loggedIn, has);
    EXPECT_EQ(s.gs().UserID(), account);
    EXPECT_EQ(s.gs().UserName(), has ? "Tess" : "");
    EXPECT_EQ(s.fb()._userId, account);
    EXPECT_EQ(s.fb()._userName, has ? "Tess" : "");
    std::string lines;
    for (const std::string& line : platform::EventsLog::Shared().RecentLines()) lines += line + "\n";
    EXPECT_NE(lines.find(R"("sink":"games_service")"), std::string::npos) << lines;
    EXPECT_NE(lines.find(R"("sink":"social")"), std::string::npos) << lines;
    EXPECT_NE(lines.find(R"("name":"sign_in")"), std::string::npos) << lines;
  }
}

// Calling the start-up twice must initialise and activate the network only once. Because a user is
// already logged in, start-up also fetches the profile, so the id and name are set without a Login
// call.
TEST(SocialNetwork, StartUpRestoresALoggedInUserAndSetsLimitedDataUse) {
  Social s;
  s.network->loggedIn = true;
  s.network->login.userId = "S-7";
  // The fake answers by exact request path, so this key must match the field list the manager asks
  // for. The pair holds the error text first and the reply body second.
  s.network->graph["/me?fields=id,name,picture"] = {"", R"({"id":"S-7","name":"Sam"})"};
  s.fb().FacebookManagerInit();
  s.fb().FacebookManagerInit();
  EXPECT_EQ(s.network->inits, 1);
  EXPECT_EQ(s.network->activations, 1);
  EXPECT_TRUE(s.fb()._isInit);
  EXPECT_EQ(s.fb()._userId, "S-7");
  EXPECT_EQ(s.fb()._userName, "Sam");
  s.fb().SetFacebookLDU();
  EXPECT_EQ(s.network->dataOptions, std::vector<std::string>{"LDU"});
  EXPECT_EQ(s.network->dataCountry, 0);
  EXPECT_EQ(s.network->dataState, 0);
  s.fb().SetFacebookScore(9);
  ASSERT_EQ(s.network->posts.size(), 1u);
  EXPECT_EQ(s.network->posts[0].first, "/me/scores");
  // The score travels as text, so the number 9 is compared with the string.
  EXPECT_EQ(s.network->posts[0].second.at("score"), "9");
}

// Only a completed login replaces the stored id. Being logged in already answers true without any
// request, and a failed profile request does not undo a login that succeeded.
TEST(SocialNetwork, LoginOutcomes) {
  struct Case {
    const char* what;
    bool already, cancelled;
    std::string error;
    bool profileAnswers;
    bool result;
    std::string userId;
    int logins, profileRequests;
  };
  const Case cases[] = {
      {"already logged in", true, false, "", true, true, "old", 0, 0},
      {"logged in", false, false, "", true, true, "S-1", 1, 1},
      {"profile failed still logs in", false, false, "", false, true, "S-1", 1, 1},
      {"cancelled", false, true, "", true, false, "old", 1, 0},
      {"error", false, false, "denied", true, false, "old", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Social s;
    // A known starting id shows whether an outcome left the field alone, cleared it or replaced
    // it.
    s.fb()._userId = "old";
    s.network->loggedIn = c.already;
    s.network->login = {c.cancelled, c.error, "S-1"};
    // Without this entry the fake has no profile to give, which makes the profile request fail.
    // The reply carries no id, so S-1 can only come from the login itself.
    if (c.profileAnswers) s.network->graph["/me?fields=id,name,picture"] = {"", R"({"name":"Sam"})"};
    std::vector<bool> results;
    s.fb().Login([&](bool ok) { results.push_back(ok); });
    // Comparing the whole list also catches an action that is called twice or not at all.
    EXPECT_EQ(results, std::vector<bool>{c.result});
    EXPECT_EQ(s.fb()._userId, c.userId);
    EXPECT_EQ(s.network->logins, c.logins);
    EXPECT_EQ(static_cast<int>(s.network->gets.size()), c.profileRequests);
    if (c.logins) {
      EXPECT_EQ(s.network->permissions, (std::vector<std::string>{"public_profile", "email"}));
    }
  }
}

// A profile field is taken only when it has the expected type; otherwise the old value stays. For
// example, an id of 9 sent as a number leaves i0 in place, yet the call still answers true because
// the reply is a JSON object. A request error answers false and its body is ignored, even when it
// holds a valid id.
TEST(SocialNetwork, ProfileRepliesOfEveryShape) {
  struct Case {
    const char* what;
    std::string error, text;
    bool ok;
    std::string id, name, url;
  };
  const Case cases[] = {
      {"full", "", R"({"id":"9","name":"Ann","picture":{"data":{"url":"https://p.example/a.png"}}})", true, "9", "Ann",
       "https://p.example/a.png"},
      {"picture not a map", "", R"({"id":"9","name":"Ann","picture":"https://p.example/b.png"})", true, "9", "Ann", "u0"},
      {"data not a map", "", R"({"picture":{"data":[1]}})", true, "i0", "n0", "u0"},
      {"wrong types", "", R"({"id":9,"name":null,"picture":{"data":{"url":5}}})", true, "i0", "n0", "u0"},
      {"not JSON", "", "<html>", false, "i0", "n0", "u0"},
      {"not an object", "", "[]", false, "i0", "n0", "u0"},
      {"request error", "timeout", R"({"id":"9"})", false, "i0", "n0", "u0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Social s;
    s.fb()._userId = "i0";
    s.fb()._userName = "n0";
    s.fb()._pictureUrl = "u0";
    s.network->graph["/me?fields=id,name,picture"] = {c.error, c.text};
    std::optional<bool> result;
    s.fb().GetUserProfile([&](bool ok) { result = ok; });
    EXPECT_EQ(result, c.ok);
    EXPECT_EQ(s.fb()._userId, c.id);
    EXPECT_EQ(s.fb()._userName, c.name);
    EXPECT_EQ(s.fb()._pictureUrl, c.url);
    EXPECT_FALSE(s.fb()._getProfileResultAction) << "the action is forgotten";
  }
}

// Makes real PNG data by way of a file, since the image library is given a path to save to. The
// stream buffer iterators copy the bytes unchanged, without skipping white space. A second call
// with the same directory overwrites the first picture.
std::string PngBytes(int w, int h, const testing_support::TempDir& dir) {
  auto picture = engine::Texture::Blank(w, h);
  const auto file = dir.path() / "picture.png";
  EXPECT_EQ(IMG_SavePNG(picture->surface(), file.string().c_str()), 0);
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SocialNetwork, APictureIsFetchedOnceThenCachedAndABadCacheFileIsFetchedAgain) {
  Social s;
  // The peer's files live in a separate directory from s.dir, where the cache is written. Declared
  // before the peer, this directory is removed only after the peer has been destroyed.
  testing_support::TempDir certDir;
  testing_support::LoopbackPeer peer(net_test::NetFixture::PeerKeys(), certDir.path());
  s.Trust(peer);
  peer.ServeFile("me.png", PngBytes(6, 4, certDir));
  peer.ServeFile("empty.png", "");
  peer.ServeFile("garbage.png", "not a picture");

  struct Load {
    std::optional<bool> ok;
    std::shared_ptr<engine::Texture> picture;
  };
  // The callback writes into a local by reference, so the lambda waits for the answer before it
  // returns the result.
  auto load = [&](const std::string& url) {
    s.fb()._pictureUrl = url;
    Load out;
    s.fb().LoadUserPictureTexture([&](bool ok, std::shared_ptr<engine::Texture> p) {
      out.ok = ok;
      out.picture = std::move(p);
    });
    EXPECT_TRUE(s.Until([&] { return out.ok.has_value(); }));
    return out;
  };

  Load none = load("");
  EXPECT_EQ(none.ok, false);
  EXPECT_FALSE(none.picture);

  const std::string url = peer.url() + "/files/me.png";
  const auto cache = FacebookManager::PictureCacheFile(url);
  // The file name is a hash of the full URL, so a changed picture URL leads to a different cache
  // file.
  EXPECT_EQ(cache, s.dir.path() / (cardstead::CryptUtil::GetSHA1HashString(url) + ".dat"));
  // Round 0 downloads the picture and round 1 must read it from disk, so the fetch count stays at
  // 1 in both. The unequal sides, 6 by 4, would reveal swapped dimensions.
  for (int round = 0; round < 2; ++round) {
    Load got = load(url);
    EXPECT_EQ(got.ok, true);
    ASSERT_TRUE(got.picture);
    EXPECT_EQ(got.picture->width(), 6);
    EXPECT_EQ(got.picture->height(), 4);
    EXPECT_EQ(peer.FileFetches(), 1) << "round " << round;
  }
  EXPECT_TRUE(std::filesystem::exists(cache));

  // The temporary stream is closed at the end of this statement, so the broken content is on disk
  // before the next load reads it.
  std::ofstream(cache, std::ios::binary | std::ios::trunc) << "broken";
  Load again = load(url);
  EXPECT_EQ(again.ok, true);
  ASSERT_TRUE(again.picture);
  EXPECT_EQ(peer.FileFetches(), 2) << "an undecodable cache file is fetched again";
  EXPECT_EQ(load(url).ok, true);
  EXPECT_EQ(peer.FileFetches(), 2) << "and cached again";

  // Failed downloads answer (false, none) and leave no cache file.
  for (const std::string bad : {"/files/missing.png", "/files/empty.png", "/files/garbage.png"}) {
    SCOPED_TRACE(bad);
    // The three URLs fail in different ways: no such file, a file with no bytes, and bytes that do
    // not decode as a picture.
    Load failed = load(peer.url() + bad);
    EXPECT_EQ(failed.ok, false);
    EXPECT_FALSE(failed.picture);
    EXPECT_FALSE(std::filesystem::exists(FacebookManager::PictureCacheFile(peer.url() + bad)));
  }
}

}  // namespace
