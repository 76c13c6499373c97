/*
 * Checks the coin products on farm objects: which objects get one, when its icon shows, what a tap
 * pays, and the event coins an NPC gives. ProductRig freezes the clock, seeds the random numbers
 * and adds hand-made objects to the farm's own list, each tied to a saved record. A product lives
 * in that record, and the object reads its state from it on UIRefresh, which then decides about
 * the icon. A tap pays out, empties the record and rolls the free slot again, so records, icons,
 * ledger and lobby counters are checked together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "farm/farm_test_kit.h"
#include "farm/scene/ag_npc_object.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

// Every product start is counted back from this frozen time, so ages are exact and no test depends
// on the real clock.
constexpr int64_t kNow = 638'000'000'000'000'000;
constexpr int64_t kMinute = AgObject::kTicksPerMinute;
constexpr int kQuest = 30;  // quest 31 is being built


// A farm with hand-made objects: each has its own oid (100 + its step id) and a built record.
struct ProductRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  FarmManager* farm = FarmManager::Instance();
  farm_test::LobbyStub lobby;
  std::shared_ptr<platform::FakeAnalytics> reports = std::make_shared<platform::FakeAnalytics>();

  // The clock, the seed and the listeners are set before the first object is added. The rig itself
  // takes step id 31 for the next construction, so a test that adds 31 again would share its
  // record.
  ProductRig() {
    Clock::FreezeUtcForTests(kNow);
    engine::Random::InitState(7);
    EventBroadcast::RegisterEvent<IFarmLobby>(&lobby);
    FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
    farm->lastBuildID = kQuest;
    farm->nextBuildObject = Add(kQuest + 1);
    // The next construction costs what the table asks, so the coins decide whether it is covered.
    if (const ExportFarmStep* step = DataManager::Instance()->GetFarmStepById(kQuest + 1))
      farm->nextBuildObject->farmStepData->cost = step->GetCostCoin();
  }
  // The stub must be unregistered while it still exists, and the clock is shared, so it is set
  // running again for later tests.
  ~ProductRig() {
    EventBroadcast::UnregisterEvent<IFarmLobby>(&lobby);
    Clock::FreezeUtcForTests(std::nullopt);
  }
  AppManager& app() { return *AppManager::Instance(); }
  UserObjectInfo& Record(const AgObject* o) { return *app().UserFarm().GetObjectData(o->objectOid, true); }

  // The default 150 to 320 coins make an object that can produce; a savedStep of 0 marks it as not
  // built. The saved step is written before InitObject, and the entry in mapObjectList is what
  // lets the roll see the object.
  AgObject* Add(int id, int cmin = 150, int cmax = 320, int savedStep = 1) {
    auto source = engine::Template::Parse(R"({"name": "obj", "components": [{"type": "SortingGroup"}, {"type": "AgObject"}],
        "children": [{"name": "Root"}, {"name": "top", "position": [0, 60, 0]}]})", "obj");
    AgObject* o = engine::Instantiate(*source)->GetComponent<AgObject>();
    ExportFarmStep row;
    row.id = id, row.oid = 100 + id, row.step = 1, row.cmin = cmin, row.cmax = cmax;
    app().UserFarm().GetObjectData(row.oid, true)->step = savedStep;
    o->SetFarmManager(farm);
    o->InitObject(std::nullopt, row);
    farm->mapObjectList.emplace_back(o);
    return o;
  }
  // An object holding a product that started `agoMinutes` ago and lasts 30 minutes.
  AgObject* Holding(int id, int agoMinutes, int coins = 200) {
    // With a 30-minute product, 40 minutes ago is ripe and 10 minutes ago has 20 to go. The
    // refresh comes after the record is written, or the object would keep its old state.
    AgObject* o = Add(id);
    Record(o).SetProductInfo(kNow - agoMinutes * kMinute, 30, coins);
    o->UIRefresh();
    return o;
  }
  // Counts records with a product, growing or ripe, and not icons, which only ripe ones show.
  int Holders(const std::vector<AgObject*>& objects) {
    return static_cast<int>(std::ranges::count_if(objects, [this](AgObject* o) { return Record(o).HasProduct(); }));
  }
  // One line for each currency event, with only the five compared fields, in the order they were
  // sent. Strings are taken without quotes, numbers as they print, and each pair ends in a space,
  // the last one too.
  std::vector<std::string> Ledger() const {
    std::vector<std::string> out;
    for (const auto& e : reports->events) {
      if (e.name != "currency_log") continue;
      std::string line;
      for (const auto& [key, value] : e.params)
        if (key == "in_out" || key == "delta_coin" || key == "cur_coin" || key == "delta_cb" || key == "cur_cb")
          line += key + "=" + (value.is_string() ? value.get<std::string>() : value.dump()) + " ";
      out.push_back(line);
    }
    return out;
  }
};

TEST(FarmProducts, TheRollFillsTheFreeSlotsUpToFiveWithFreshProducts) {
  struct Case {
    int candidates, present, rolled;
  };
  // The roll gives min(candidates, 5 - present): 10 and 0 give 5, 3 and 2 give 3, 4 and 5 give 0,
  // 6 and 4 give 1.
  for (const Case c : {Case{10, 0, 5}, Case{3, 2, 3}, Case{4, 5, 0}, Case{6, 4, 1}}) {
    ProductRig r;
    std::vector<AgObject*> idle;
    for (int i = 0; i < c.present; ++i) r.Holding(2 + i, i % 2 == 0 ? 40 : 10);  // ripe and growing alike
    for (int i = 0; i < c.candidates; ++i) idle.push_back(r.Add(40 + i));
    r.farm->SetObjectProductRandom();
    EXPECT_EQ(r.Holders(idle), c.rolled) << c.candidates << " candidates, " << c.present << " present";
    for (AgObject* o : idle) {
      const UserObjectInfo& info = r.Record(o);
      if (!info.HasProduct()) continue;
      EXPECT_EQ(info.btime, kNow);
      EXPECT_TRUE(std::set<int>({15, 30, 60, 120}).contains(info.ctime)) << info.ctime;
      // Amounts go in steps of 50, so a maximum of 320 pays at most 300.
      EXPECT_TRUE(info.ccount >= 150 && info.ccount <= 300 && info.ccount % 50 == 0) << info.ccount;
      EXPECT_EQ(o->State(), AgObject::ObjectState::Cultivate);
    }
  }
}

TEST(FarmProducts, OnlyBuiltProducingObjectsOffTheChainsNextStepAreRolled) {
  ProductRig r;
  // In turn: the garden, an object with no coins, one whose maximum is 0, one not built yet, and
  // the chain's next step. No product is present, so all five slots are free and only these rules
  // can hold the roll back.
  const std::vector<AgObject*> never = {r.Add(1), r.Add(2, 0, 0), r.Add(3, 150, 0), r.Add(4, 150, 320, 0),
                                        r.farm->nextBuildObject.get()};
  r.farm->SetObjectProductRandom();
  for (AgObject* o : never) EXPECT_FALSE(r.Record(o).HasProduct()) << "step id " << o->objectId;

  // This object meets every rule by itself; clearing the next construction is the only thing that
  // stops it.
  AgObject* ready = r.Add(5);
  r.farm->nextBuildObject = nullptr;
  r.farm->SetObjectProductRandom();
  EXPECT_FALSE(r.Record(ready).HasProduct()) << "a finished chain grows nothing";
}

TEST(FarmProducts, ARipeProductShowsOneIconUnlessTheGardenOrTheNextStepStandsThere) {
  ProductRig r;
  AgObject* house = r.Holding(2, 10);
  EXPECT_TRUE(r.farm->productPoolList.empty()) << "a growing product shows nothing";
  // 10 minutes old plus 20 is exactly the 30 it lasts, so a product is ripe at the limit itself.
  // Moving the clock changes nothing on the object until the refresh.
  Clock::FreezeUtcForTests(kNow + 20 * kMinute);
  house->UIRefresh();
  ASSERT_EQ(r.farm->productPoolList.size(), 1u);
  AgProduct* icon = r.farm->productPoolList[0].get();
  // The name carries the step id 2, not the object id 102.
  EXPECT_EQ(icon->gameObject()->name(), "AgProduct_2");
  EXPECT_EQ(icon->transform().parent(), &r.farm->transUIRoot->transform());
  EXPECT_EQ(icon->agBase(), house);
  // State changes can be reported again for a product that already has its icon, and must not add
  // a second one.
  r.farm->OnObjectStateChange(house);
  EXPECT_EQ(r.farm->productPoolList.size(), 1u) << "never twice";

  AgObject* garden = r.Holding(1, 40);
  AgObject* next = r.farm->nextBuildObject.get();
  r.Record(next).SetProductInfo(kNow - 40 * kMinute, 30, 200);
  next->UIRefresh();
  EXPECT_EQ(r.farm->GetProductIcon(garden), nullptr) << "the garden bubble stands there";
  EXPECT_EQ(r.farm->GetProductIcon(next), nullptr);
  // Flag and report go together: the icon is held back while the harvest can be taken, and appears
  // only when the state is reported again after that.
  r.app().UserInfo().farming._isCanReceive = false;  // today's harvest taken
  r.farm->OnObjectStateChange(garden);
  EXPECT_NE(r.farm->GetProductIcon(garden), nullptr);

  // Hiding keeps the icon in place and only switches it off, so the same one comes back.
  r.farm->ProductVisible(false);
  EXPECT_FALSE(icon->gameObject()->activeSelf());
  r.farm->ProductVisible(true);
  EXPECT_TRUE(icon->gameObject()->activeSelf());
  house->ResetProductTime();
  EXPECT_EQ(r.farm->GetProductIcon(house), nullptr) << "a cleared product takes its icon down";
}

TEST(FarmProducts, ATapOnAnIconWhoseObjectIsNotRipePaysNothing) {
  ProductRig r;
  AgObject* growing = r.Holding(2, 10);
  // The icon is made directly, past the ripeness check that normally comes first, so the tap
  // itself has to refuse an unripe product.
  AgProduct* icon = r.farm->ProductCreate(growing);
  ASSERT_NE(icon, nullptr);
  const int coins = r.app().UserItem().coins, achievements = r.app().achievementUpdates;
  icon->OnClick();
  EXPECT_EQ(r.app().UserItem().coins, coins);
  EXPECT_EQ(r.Record(growing).ccount, 200) << "the product keeps growing";
  EXPECT_EQ(r.app().achievementUpdates, achievements);
  EXPECT_TRUE(r.Ledger().empty());
}

TEST(FarmProducts, APaidTapGrantsCountsOnceSavesAndRefillsTheSlot) {
  ProductRig r;
  // A current mission whose one goal this tap meets, so the badges are refreshed.
  ExportPetMissionMain mission;
  mission.id = 9901, mission.gid = 1, mission.num = 1;
  ExportPetMissionData goal;
  goal.id = 1, goal.mid = 9901, goal.atype = PET_MISSION::GET_FARM_COIN, goal.val = 1;
  // Both tables are replaced by a single row, so no other mission can be the current one, and the
  // player's progress is emptied to match.
  DataManager::Instance()->exportPetMissionMainList = {mission};
  DataManager::Instance()->exportPetMissionDataList = {goal};
  r.app().UserInfo().petMission = UserPetMissionData{};
  r.app().UserItem().coins = 100;
  std::vector<AgObject*> all = {r.Holding(2, 40, 250)};
  // One ripe and four growing products fill all five slots, so the idle object can only get one
  // after the tap has freed a slot.
  for (int id = 3; id <= 6; ++id) all.push_back(r.Holding(id, 10));
  AgObject* idle = r.Add(7);
  all.push_back(idle);
  r.farm->SetObjectProductRandom();
  EXPECT_FALSE(r.Record(idle).HasProduct()) << "five present block the roll";
  AgProduct* icon = r.farm->GetProductIcon(all[0]);
  ASSERT_NE(icon, nullptr);
  // These counters are not reset by the rig, so the test compares with their values before the
  // tap.
  const int gifts = r.app().UserSeasonEvent().giftMissionUpdates;
  const int achievements = r.app().achievementUpdates, pets = r.app().petMissionUpdates;

  icon->OnClick();
  // The first tap already emptied the product. 100 + 250 = 350 and a single ledger line show that
  // the second one paid nothing.
  r.farm->OnClickProduct(icon);  // a second tap on the same icon
  EXPECT_EQ(r.app().UserItem().coins, 350);
  EXPECT_EQ(r.Ledger(), std::vector<std::string>{"cur_coin=350 delta_coin=250 cur_cb=0 delta_cb=0 in_out=building_tap "});
  EXPECT_EQ(r.app().UserSeasonEvent().giftMissionUpdates, gifts + 1);
  EXPECT_EQ(r.app().achievementUpdates, achievements + 1);
  EXPECT_EQ(r.app().lastAchievement.type, ACHIEVE_TYPE::GET_FARMCOIN_COUNT);
  EXPECT_EQ(r.app().lastAchievement.amount, 1);
  EXPECT_EQ(r.app().petMissionUpdates, pets + 1);
  EXPECT_EQ(r.app().lastPetMission.type, PET_MISSION::GET_FARM_COIN);
  EXPECT_EQ(r.app().lastPetMission.mode, GAME_MODE::NONE);
  EXPECT_EQ(r.lobby.notis, 1) << "the changed pet mission refreshes the badges";
  // The list holds both the paid object and the idle one, so the count is right whichever gets the
  // new product.
  EXPECT_EQ(r.Holders(all), 5) << "the freed slot is filled at once";
  EXPECT_EQ(r.farm->GetProductIcon(all[0]), nullptr);
  EXPECT_EQ(r.lobby.coinFlights, 1);
  // The bar is not full: the tap shows the object as a plain tap does.
  EXPECT_EQ(r.farm->farmBuildChecks, 0);
  EXPECT_EQ(r.lobby.unlockNotices, 1);
  EXPECT_EQ(r.farm->ObjectInfoUI->agObject(), all[0]);

  // A copy, because the records are cleared two lines below. With coins and records wiped,
  // matching values after the load can only come from the save.
  const UserObjectInfo paid = r.Record(all[0]);
  r.app().UserItem().coins = 0;
  r.app().UserFarm().objInfoList.clear();
  r.app().UserInfoLoad();
  EXPECT_EQ(r.app().UserItem().coins, 350) << "saved";
  EXPECT_EQ(r.Record(all[0]), paid) << "the paid product is gone from the saved record too";
  EXPECT_EQ(r.Holders(all), 5);
}

TEST(FarmProducts, ATapThatFillsTheBarStartsTheBuildCheckInsteadOfTheName) {
  ProductRig r;
  const int cost = DataManager::Instance()->GetFarmStepById(kQuest + 1)->GetCostCoin();
  // The coins lack exactly 200, which is what the ripe product pays, so the tap lands on the cost
  // itself and that already counts as covered.
  r.app().UserItem().coins = cost - 200;
  AgObject* ripe = r.Holding(2, 40, 200);
  r.farm->OnClickProduct(r.farm->GetProductIcon(ripe));
  EXPECT_EQ(r.farm->farmBuildChecks, 1);
  EXPECT_EQ(r.lobby.unlockNotices, 0);
  EXPECT_EQ(r.farm->ObjectInfoUI->agObject(), nullptr);
}

TEST(FarmProducts, AnNpcCoinPaysOneOrTwoEventCoinsOnlyForACoinNpcWithItsBubble) {
  struct Case {
    const char* name;
    AgNpcObject::NPC_ACTION action;
    bool bubble, pays;
  };
  // Payment needs both the coin action and a bubble; each of the other rows lacks at least one of
  // them.
  const Case cases[] = {{"coin npc", AgNpcObject::NPC_ACTION::COIN, true, true},
                        {"bubble gone", AgNpcObject::NPC_ACTION::COIN, false, false},
                        {"emoticon", AgNpcObject::NPC_ACTION::EMOTICON, true, false},
                        {"idle", AgNpcObject::NPC_ACTION::NONE, false, false}};
  for (const Case& c : cases) {
    ProductRig r;
    AgNpcObject* npc = engine::GameObject::Create("npc")->AddComponent<AgNpcObject>();
    npc->npcAction = c.action;
    // Any pooled product serves as the bubble. It is not used up by a tap: the same NPC pays all
    // 12 times.
    if (c.bubble) npc->agProduct = ObjectPoolManager::Instance()->GetObject<AgProduct>(&r.farm->transUIRoot->transform());
    const int gifts = r.app().UserSeasonEvent().giftMissionUpdates, coins = r.app().UserItem().coins;
    std::set<int> paid;
    // The amount is random, so 12 seeds are tried and the different payments collected. The set
    // must hold both 1 and 2 and nothing else, or only 0 when nothing may be paid.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      engine::Random::InitState(seed);
      const int before = r.app().UserSeasonEvent().eventMoney;
      r.farm->OnSelectNpcObject(npc);
      paid.insert(r.app().UserSeasonEvent().eventMoney - before);
    }
    EXPECT_EQ(paid, c.pays ? std::set<int>({1, 2}) : std::set<int>({0})) << c.name;
    EXPECT_EQ(r.app().UserSeasonEvent().giftMissionUpdates - gifts, c.pays ? 12 : 0) << c.name;
    EXPECT_EQ(r.lobby.candyFlights, c.pays ? 12 : 0) << c.name;
    EXPECT_EQ(r.app().UserItem().coins, coins) << c.name;
    // Cases that pay nothing stop here, as they have no ledger line to read and no total to save.
    if (!c.pays) continue;
    const int total = r.app().UserSeasonEvent().eventMoney;
    EXPECT_NE(r.Ledger().front().find("in_out=building_tap"), std::string::npos);
    // The total is cleared in memory first, so the load has to bring it back from the save.
    r.app().UserSeasonEvent().eventMoney = 0;
    r.app().UserInfoLoad();
    EXPECT_EQ(r.app().UserSeasonEvent().eventMoney, total) << "saved";
  }
}

}  // namespace
}  // namespace cardstead
