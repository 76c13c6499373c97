/*
 * Verifies how AppManager::AddItem routes an item kind to the right field of the player record,
 * and which listeners hear about it. The first test compares a one-line text snapshot of the
 * record before and after each call and uses the record's save counter, sid, to detect saves. The
 * others register small probes with EventBroadcast and check what they received. Probes are
 * registered by address, so each has to be unregistered before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "foundation/data_manager.h"
#include "app/hub/hub_event_handlers.h"
#include "hub_fixture.h"

using cardstead::AppManager;
using cardstead::DELIVERY_REWARD_KIND;
using cardstead::ITEM_TYPE;
using cardstead::UserInfoData;

namespace {
// Writes each counter callback as one line of text, so a single vector comparison checks the
// kinds, values, order and lerp flag together.
struct CounterListener : cardstead::IUIEventHandler {
  std::vector<std::string> got;
  void OnChangeCoinCount(int n, bool lerp) override { got.push_back("coin " + std::to_string(n) + (lerp ? " lerp" : "")); }
  void OnChangeStarCount(int n, bool lerp) override { got.push_back("star " + std::to_string(n) + (lerp ? " lerp" : "")); }
  void OnChangeEventCoinCount(int n, bool lerp) override {
    got.push_back("event " + std::to_string(n) + (lerp ? " lerp" : ""));
  }
  void RefreshItemCount() override {}
};

// The parts of the root record the dispatcher may touch, as one comparable line.
std::string Snapshot(const UserInfoData& u) {
  // An absent crop has no entry and Get returns null; it is shown as 0, so a missing crop and a
  // crop with a count of zero compare as equal.
  const auto crop = [&](DELIVERY_REWARD_KIND k) {
    const int32_t* v = u.farmDelivery.cropsInventory.Get(k);
    return std::to_string(v ? *v : 0);
  };
  // The format matters to the test below: fields are "name=value", separated by one space, with no
  // space before the first. A new field must follow this, and its name should not start with "t"
  // or "c" plus a digit unless it is an owned design.
  return "coin=" + std::to_string(u.item.coins) + " star=" + std::to_string(u.item.star) +
         " moon=" + std::to_string(u.item.moon) + " hint=" + std::to_string(u.item.hint) +
         " undo=" + std::to_string(u.item.undo) + " magic=" + std::to_string(u.item.magic) +
         " ticket=" + std::to_string(u.item.superLuckyTicket) + " ev=" + std::to_string(u.seasonEvent.eventMoney) +
         " cp=" + std::to_string(u.userChallenge.challengePoint) + " t5=" + std::to_string(u.item.IsTableOwnID(5)) +
         " c1500=" + std::to_string(u.item.IsCardDeckOwn(1500)) + " c2500=" + std::to_string(u.item.IsCardDeckOwn(2500)) +
         " horse=" + crop(DELIVERY_REWARD_KIND::FEED_HORSE) + " chicken=" + crop(DELIVERY_REWARD_KIND::FEED_CHICKEN) +
         " tomato=" + crop(DELIVERY_REWARD_KIND::DELIVERY_TOMATO) + " potato=" + crop(DELIVERY_REWARD_KIND::DELIVERY_POTATO) +
         " carrot=" + crop(DELIVERY_REWARD_KIND::DELIVERY_CARROT) + " lettuce=" + crop(DELIVERY_REWARD_KIND::DELIVERY_LETTUCE);
}
}  // namespace

TEST(HubItems, AddItemRoutesEveryKind) {
  struct Case {
    ITEM_TYPE type;
    int val;
    std::string changed;  // the snapshot fields that change, "" for none
  };
  // Values in the third column are final values, not differences: ITEM_SET 2 raises the three
  // helpers from 5 to 7. Stars may go below zero (-10), while a delivery crop stops at 0. CARD_SET
  // 1500 is looked up in the card set row and grants its table and both card designs; 1777 matches
  // no row and changes nothing. The last rows are kinds that leave the snapshot untouched,
  // including an unknown id.
  const std::vector<Case> cases = {
      {ITEM_TYPE::COIN, 100, "coin=100"},       {ITEM_TYPE::STAR, 50, "star=50"},
      {ITEM_TYPE::STAR, -10, "star=-10"},       {ITEM_TYPE::MOON, 2, "moon=2"},
      {ITEM_TYPE::TABLE, 5, "t5=1"},            {ITEM_TYPE::FRONT_CARD, 1500, "c1500=1"},
      {ITEM_TYPE::BACK_CARD, 2500, "c2500=1"},  {ITEM_TYPE::ITEM_SET, 2, "hint=7 undo=7 magic=7"},
      {ITEM_TYPE::HINT, 1, "hint=6"},           {ITEM_TYPE::UNDO, 1, "undo=6"},
      {ITEM_TYPE::MAGIC, 1, "magic=6"},         {ITEM_TYPE::SUPERLUCKYTICKET, 1, "ticket=1"},
      {ITEM_TYPE::EVENTCOIN, 30, "ev=30"},      {ITEM_TYPE::CHALLENGE_POINT, 40, "cp=40"},
      {ITEM_TYPE::CARD_SET, 1500, "t5=1 c1500=1 c2500=1"}, {ITEM_TYPE::CARD_SET, 1777, ""},
      {ITEM_TYPE::FEED_HORSE, 3, "horse=3"},    {ITEM_TYPE::FEED_CHICKEN, 3, "chicken=3"},
      {ITEM_TYPE::DELIVERY_TOMATO, 3, "tomato=3"}, {ITEM_TYPE::DELIVERY_POTATO, 3, "potato=3"},
      {ITEM_TYPE::DELIVERY_CARROT, 3, "carrot=3"}, {ITEM_TYPE::DELIVERY_LETTUCE, -4, ""} /* clamped at 0 */,
      {ITEM_TYPE::PET, 304, ""},                {ITEM_TYPE::FARM_SKIN, 23, ""},
      {ITEM_TYPE::HINTTIME, 1, ""},             {static_cast<ITEM_TYPE>(777), 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " x " + std::to_string(c.val));
    // A new hub for each row, so ownership and counts from one case cannot leak into the next.
    hub_test::HubFixture hub;
    AppManager& app = hub.app();
    // The one card set the CARD_SET rows can find: it ties cards 1500 and 2500 to table 5.
    cardstead::DataManager::Instance()->exportCardSetList = {{1, 1500, 2500, 5}};
    // Fixed starting amounts make the absolute values in the table hold whatever a new player is
    // given.
    app.UserItem().coins = app.UserItem().star = app.UserItem().moon = 0;
    app.UserItem().hint = app.UserItem().undo = app.UserItem().magic = 5;
    const std::string before = Snapshot(app.UserInfo());
    const int64_t sid = app.UserInfo().sid;
    app.AddItem(c.type, c.val, false);
    std::string expected = before;
    std::stringstream changes(c.changed);
    // Builds the expected line by overwriting the named fields in the old one. For "hint=7" the
    // key is "hint=", and "hint=5" up to the next space is replaced. Searching for the key with a
    // leading space ties the match to the start of a field; "coin=" is first and has no such
    // space, hence the plain search as fallback. The last field has no space after it, so its end
    // is the end of the string.
    for (std::string field; changes >> field;) {
      const std::string key = field.substr(0, field.find('=') + 1);
      const size_t at = expected.find(" " + key) != std::string::npos ? expected.find(" " + key) + 1 : expected.find(key);
      const size_t end = expected.find(' ', at);
      expected.replace(at, (end == std::string::npos ? expected.size() : end) - at, field);
    }
    EXPECT_EQ(Snapshot(app.UserInfo()), expected);
    // Decided by the kind's id and not by a visible change, so a crop in this range that is
    // clamped to the same count is still expected to save once.
    const bool crops = static_cast<int>(c.type) >= 3000 && static_cast<int>(c.type) <= 3013;
    // A newly owned design adds to the delivery's card allowance, which saves.
    int designs = 0;
    std::stringstream added(c.changed);
    // Counts fields whose name is "t" or "c" followed by a digit: "t5=1" and "c1500=1" count,
    // "ticket=1", "tomato=3" and "coin=100" do not. CARD_SET 1500 therefore expects three saves,
    // one for each design. The cast is needed because isdigit is undefined for negative char
    // values.
    for (std::string field; added >> field;) designs += field.size() > 1 && (field[0] == 't' || field[0] == 'c') && std::isdigit(static_cast<unsigned char>(field[1]));
    EXPECT_EQ(app.UserInfo().sid, sid + (crops ? 1 : designs)) << "only the delivery crops and allowance save themselves";
  }
}

// A star counter (the zoo, the star bank) that keeps what it was given.
struct StarProbe : cardstead::IStarEventHandler {
  // Registration lasts exactly as long as the object, so a failing test cannot leave a dangling
  // handler. The vector is a reference and must outlive the probe.
  explicit StarProbe(std::vector<int>& into) : got(into) { cardstead::EventBroadcast::RegisterEvent<IStarEventHandler>(this); }
  ~StarProbe() override { cardstead::EventBroadcast::UnregisterEvent<IStarEventHandler>(this); }
  void AddStar(int star) override { got.push_back(star); }
  std::vector<int>& got;
};

// The lobby's super-lucky effect, counted.
struct LuckyProbe : cardstead::ILobbyEventHandler {
  explicit LuckyProbe(int& into) : effects(into) { cardstead::EventBroadcast::RegisterEvent<ILobbyEventHandler>(this); }
  ~LuckyProbe() override { cardstead::EventBroadcast::UnregisterEvent<ILobbyEventHandler>(this); }
  bool IsChallengeCalcTime() const override { return false; }
  void PlaySuperLuckyEffect() override { ++effects; }
  int& effects;
};

TEST(HubItems, StarsFeedTheZooAndStarBankAndCountersBroadcastOnRequest) {
  hub_test::HubFixture hub;
  std::vector<int> zoo, bank;
  // Two handlers of the same interface show that one broadcast reaches them both, not just the
  // first.
  StarProbe zooProbe(zoo), bankProbe(bank);
  CounterListener listener;
  // Registered after the hub has started, so counter events from start-up are not recorded.
  cardstead::EventBroadcast::RegisterEvent<cardstead::IUIEventHandler>(&listener);
  AppManager& app = hub.app();
  app.UserItem().star = 0;
  app.UserItem().coins = 0;

  app.AddItem(ITEM_TYPE::STAR, 50, true);
  app.AddItem(ITEM_TYPE::STAR, -10, true);
  // With false the coins are added silently; the next call then reports the total of 105, not its
  // own 5.
  app.AddItem(ITEM_TYPE::COIN, 100, false);
  app.AddItem(ITEM_TYPE::COIN, 5, true);
  app.AddItem(ITEM_TYPE::EVENTCOIN, 7, true);
  app.AddItem(ITEM_TYPE::HINT, 1, true);
  cardstead::EventBroadcast::UnregisterEvent<cardstead::IUIEventHandler>(&listener);

  // Only the gain of 50 arrives: spending 10 stars lowers the player's count but is not passed to
  // the star handlers.
  EXPECT_EQ(zoo, std::vector<int>{50});
  EXPECT_EQ(bank, std::vector<int>{50});
  // The counters receive the new total instead of the amount added. HINT has no counter callback
  // here, so it leaves no line.
  EXPECT_EQ(listener.got, (std::vector<std::string>{"star 50 lerp", "star 40 lerp", "coin 105 lerp",
                                                    "event " + std::to_string(app.UserSeasonEvent().eventMoney) + " lerp"}));
}

TEST(HubItems, ASuperLuckyTicketSetsTheFlagAndPlaysTheEffectOnce) {
  hub_test::HubFixture hub;
  int effects = 0;
  LuckyProbe lobby(effects);
  hub.app().AddItem(ITEM_TYPE::SUPERLUCKYTICKET, 1);
  EXPECT_TRUE(hub.app().UserLuckyBonus()._isSuperLucky);
  hub.app().AddItem(ITEM_TYPE::SUPERLUCKYTICKET, 1);
  // The second ticket finds the flag already set, so the effect is not played again.
  EXPECT_EQ(effects, 1);
  EXPECT_TRUE(hub.app().ExistSuperLuckyTicket());
}
