/*
 * Sends API requests from a client to a loopback peer that can misbehave on demand, and checks the
 * result code, message and record each callback receives. Callbacks complete while the fixture's
 * Until loop runs, so tests start a request and then wait on a condition. Trust must be given to
 * the peer before an exchange can succeed, and one test leaves it out on purpose.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net_fixture.h"

using cardstead::ApiMessageHandler;
using cardstead::ApiResult;
using testing_support::LoopbackPeer;

namespace {

// A loopback port with nothing listening on it.
int ClosedPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still zero from the braces above, which asks the system to pick a free one. The
  // getsockname call then reads which port it chose. As listen is never called, a connection to
  // that port is refused.
  bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  close(s);
  return ntohs(addr.sin_port);
}

// The result stays empty until the callback has run, which is what the waiting loops test for.
struct Outcome {
  std::optional<ApiResult> result;
  bool hadRecord = false;
};

// The callback keeps a reference to out, so the caller must keep it alive until the answer has
// arrived.
void Send(ApiMessageHandler* client, Outcome& out) {
  client->ApiDateTime([&out](const ApiResult& r, const std::optional<cardstead::BaseNotify>& n) {
    out.result = r;
    out.hadRecord = n.has_value();
  });
}

}  // namespace

// An HTTP error status comes through as the code itself, so a redirect gives 302 and is not
// followed. A cut body or a time-out gives 1, while a reply that arrives but cannot be read gives
// -1.
TEST(NetTransport, OutcomesOfTheExchange) {
  net_test::NetFixture f;
  LoopbackPeer peer(f.PeerKeys(), f.dir.path());
  f.Trust(peer);
  struct Case {
    const char* what;
    LoopbackPeer::Mode mode;
    int code;
    bool success;
  };
  const Case cases[] = {
      {"answered", LoopbackPeer::Mode::Normal, 0, true},
      {"not found", LoopbackPeer::Mode::Status404, 404, false},
      {"server error", LoopbackPeer::Mode::Status500, 500, false},
      {"redirect not followed", LoopbackPeer::Mode::Redirect, 302, false},
      {"body cut short", LoopbackPeer::Mode::CutBody, 1, false},
      {"maintenance", LoopbackPeer::Mode::Maintenance, 900, false},
      {"garbage", LoopbackPeer::Mode::Garbage, -1, false},
      {"wrong key", LoopbackPeer::Mode::WrongKey, -1, false},
      {"time-out", LoopbackPeer::Mode::Silent, 1, false},
  };
  for (const Case& c : cases) {
    peer.SetMode(c.mode);
    ApiMessageHandler* client = f.NewClient(peer.url());
    // Shortens the wait for the silent peer, so that case can end in a time-out while Until is
    // still waiting.
    client->HTTP_REQUEST_TIMEOUT = 1;
    Outcome out;
    Send(client, out);
    ASSERT_TRUE(f.Until([&] { return out.result.has_value(); })) << c.what;
    EXPECT_EQ(out.result->code, c.code) << c.what << ": " << out.result->ToString();
    EXPECT_EQ(out.result->success, c.success) << c.what;
    EXPECT_EQ(out.hadRecord, c.success) << c.what;
    // Code 1 has no HTTP status to explain it, so a message must come with it.
    if (c.code == 1) {
      EXPECT_FALSE(out.result->message.value_or("").empty()) << c.what;
    }
  }
}

// Three ways of failing before any reply exists share code 1 and must each carry a message. The
// last check shows that the untrusted peer never received a request, so the exchange stopped
// before any request data was sent.
TEST(NetTransport, RefusedUntrustedAndUnconfiguredServersAreCodeOne) {
  net_test::NetFixture f;
  LoopbackPeer peer(f.PeerKeys(), f.dir.path());
  // The peer's certificate is not trusted: the exchange is refused.
  std::vector<std::pair<const char*, std::string>> cases = {
      {"untrusted certificate", peer.url()},
      {"connection refused", "https://127.0.0.1:" + std::to_string(ClosedPort())},
      {"no server address", ""},
  };
  for (const auto& [what, url] : cases) {
    ApiMessageHandler* client = f.NewClient(url);
    Outcome out;
    Send(client, out);
    ASSERT_TRUE(f.Until([&] { return out.result.has_value(); })) << what;
    EXPECT_EQ(out.result->code, 1) << what;
    EXPECT_FALSE(out.result->message.value_or("").empty()) << what;
  }
  EXPECT_TRUE(peer.Received().empty());
}

TEST(NetTransport, ManyRequestsInFlightCompleteInAnyOrder) {
  net_test::NetFixture f;
  LoopbackPeer peer(f.PeerKeys(), f.dir.path());
  f.Trust(peer);
  // The delay falls as the seed rises: seed 1 gives (6 - 1) * 60 = 300 and seed 6 gives 0. All six
  // requests are sent before the first wait, so they overlap.
  constexpr int kCount = 6;
  // Later seeds are answered first.
  peer.SetDelay([](int seed) { return (kCount - seed) * 60; });
  ApiMessageHandler* client = f.NewClient(peer.url());
  std::vector<int> order;
  for (int i = 1; i <= kCount; ++i) {
    cardstead::ApiBoardMyRankRequest req;
    req.BID = "B";
    req.Round = i;
    client->ApiBoardMyRank(req, [&order](const ApiResult& r, const std::optional<cardstead::ApiBoardMyRankNotify>& n) {
      EXPECT_TRUE(r.success);
      // A missing record is stored as -1, which still lets the wait finish but makes the
      // comparison with 1 to 6 fail.
      order.push_back(n ? n->Round : -1);
    });
  }
  ASSERT_TRUE(f.Until([&] { return order.size() == kCount; }));
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_NE(order, sorted) << "replies were held in reverse order";
  // Each exchange drew its own snr value.
  std::set<std::string> snr;
  // The set merges equal query strings, so a repeated one would leave fewer than six entries.
  for (const auto& seen : peer.Received()) snr.insert(seen.query);
  EXPECT_EQ(snr.size(), static_cast<size_t>(kCount));
}
