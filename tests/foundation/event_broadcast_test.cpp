/*
 * Pins down the order and reach of event broadcasts, above all when handlers join or leave while
 * one is running. Probes add their names to a log as they are called, and a hook on a probe
 * changes the handler list from inside the call. Comparing logs then shows who was called, in what
 * order and how often. The lists belong to EventBroadcast and outlive a test, so the fixture takes
 * its probes out afterwards.
 */
#include "foundation/event_broadcast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cardstead;

namespace {

class IProbe : public IEventHandler {
 public:
  virtual void Hit(std::vector<std::string>& log) = 0;
};
class IOther : public IEventHandler {
 public:
  virtual void Ping() = 0;
};

struct Probe : IProbe, IOther {
  explicit Probe(std::string n) : name(std::move(n)) {}
  std::string name;
  std::function<void()> onHit;
  int pings = 0;
  void Hit(std::vector<std::string>& log) override {
    log.push_back(name);
    // Runs after the name is logged, so a probe that removes itself in the hook still appears in
    // the log.
    if (onHit) onHit();
  }
  void Ping() override { ++pings; }
};

class EventBroadcastTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The probes die with the fixture, and a pointer left in a shared list would dangle.
    // Unregistering one that was never added does nothing, so no test has to track its own.
    for (Probe* p : {&a, &b, &c, &d}) {
      EventBroadcast::UnregisterEvent<IProbe>(p);
      EventBroadcast::UnregisterEvent<IOther>(p);
    }
  }
  std::vector<std::string> Broadcast() {
    // A fresh log per broadcast keeps a nested one from mixing its names into the outer one.
    std::vector<std::string> log;
    EventBroadcast::Execute<IProbe>([&](IProbe& h) { h.Hit(log); });
    return log;
  }
  using Log = std::vector<std::string>;
  Probe a{"A"}, b{"B"}, c{"C"}, d{"D"};
};

}  // namespace

TEST_F(EventBroadcastTest, CallsInRegistrationOrderOncePerHandler) {
  EXPECT_EQ(Broadcast(), Log{});  // nobody registered: nothing happens
  EventBroadcast::RegisterEvent<IProbe>(&a);
  EventBroadcast::RegisterEvent<IProbe>(&b);
  EventBroadcast::RegisterEvent<IProbe>(&b);
  EventBroadcast::RegisterEvent<IProbe>(&c);
  EXPECT_EQ(Broadcast(), (Log{"A", "B", "C"}));
  EventBroadcast::UnregisterEvent<IProbe>(&b);
  EventBroadcast::RegisterEvent<IProbe>(&b);
  EXPECT_EQ(Broadcast(), (Log{"A", "C", "B"}));
  EventBroadcast::UnregisterEvent<IProbe>(&d);  // never registered: nothing happens
  EXPECT_EQ(Broadcast(), (Log{"A", "C", "B"}));
}

TEST_F(EventBroadcastTest, ListsAreKeyedByTheExactInterface) {
  EventBroadcast::RegisterEvent<IProbe>(&a);
  EventBroadcast::RegisterEvent<IOther>(&b);
  EventBroadcast::Execute<IOther>([](IOther& h) { h.Ping(); });
  // Probe A implements this interface too but registered only for the other, so it must not be
  // pinged.
  EXPECT_EQ(a.pings, 0);
  EXPECT_EQ(b.pings, 1);
  EXPECT_EQ(Broadcast(), Log{"A"});
}

TEST_F(EventBroadcastTest, HandlerAddedDuringABroadcastIsCalledInIt) {
  EventBroadcast::RegisterEvent<IProbe>(&a);
  a.onHit = [&] { EventBroadcast::RegisterEvent<IProbe>(&b); };
  EXPECT_EQ(Broadcast(), (Log{"A", "B"}));
  a.onHit = nullptr;
  EXPECT_EQ(Broadcast(), (Log{"A", "B"}));
}

TEST_F(EventBroadcastTest, HandlerLeavingDuringABroadcastDoesNotMakeTheNextOneMissIt) {
  for (Probe* p : {&a, &b, &c}) EventBroadcast::RegisterEvent<IProbe>(p);
  // When B leaves, C moves into its place; a walk that simply went on to the next index would skip
  // C.
  b.onHit = [&] { EventBroadcast::UnregisterEvent<IProbe>(&b); };
  EXPECT_EQ(Broadcast(), (Log{"A", "B", "C"}));
  EXPECT_EQ(Broadcast(), (Log{"A", "C"}));
  EXPECT_EQ(EventBroadcast::HandlerCount<IProbe>(), 2u);
}

TEST_F(EventBroadcastTest, HandlerRemovedBeforeItsTurnIsNotCalled) {
  for (Probe* p : {&a, &b, &c}) EventBroadcast::RegisterEvent<IProbe>(p);
  // C leaves for good, while B leaves and rejoins at the end, so B is still reached, and once
  // only.
  a.onHit = [&] {
    EventBroadcast::UnregisterEvent<IProbe>(&c);
    EventBroadcast::UnregisterEvent<IProbe>(&b);
    EventBroadcast::RegisterEvent<IProbe>(&b);  // back at the end
  };
  EXPECT_EQ(Broadcast(), (Log{"A", "B"}));
  a.onHit = nullptr;
  EXPECT_EQ(Broadcast(), (Log{"A", "B"}));
}

TEST_F(EventBroadcastTest, NestedBroadcastsKeepEveryHandlerInPlace) {
  for (Probe* p : {&a, &b, &c}) EventBroadcast::RegisterEvent<IProbe>(p);
  Log inner;
  a.onHit = [&] {
    a.onHit = nullptr;
    EventBroadcast::UnregisterEvent<IProbe>(&a);
    inner = Broadcast();
  };
  // The inner broadcast runs to its end while the outer one is still at A, on a list that A has
  // just left. The outer one must then go on with B, neither skipping nor repeating it.
  EXPECT_EQ(Broadcast(), (Log{"A", "B", "C"}));
  EXPECT_EQ(inner, (Log{"B", "C"}));
  EXPECT_EQ(Broadcast(), (Log{"B", "C"}));
}
