/*
 * Exercises the NPC bubbles: when a coin bubble may rise, how it is collected or dropped, and how
 * the emoji and chat bubbles open and close. NpcRig supplies a farm, an overlay root, a frozen
 * clock and a season event that can be switched on. Coin bubbles share the static activeInfo
 * record, which holds their list and the earliest time for the next one, so tests move the clock
 * past that time before asking again. Closed bubbles return to an object pool, which is why tests
 * keep raw pointers to them and check that they are parked. Steps without a length advance a
 * sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_animator.h"
#include "farm/scene/ag_npc_chat.h"
#include "farm/scene/ag_npc_object.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "online/firebase_database_manager.h"
#include "support/test_engine.h"
#include "ui/ui_button_event.h"

namespace cardstead {
namespace {

using Action = AgNpcObject::NPC_ACTION;
using Type = AgNpcObject::NPC_TYPE;
constexpr int64_t kSecond = AgNpcObject::kTicksPerSecond;

// A farm with its overlay root, the shared NPC record fresh, the clock frozen and, on request, a
// season event running.
struct NpcRig {
  // Members are built in this order and destroyed in reverse: the folder outlives the engine that
  // uses it, and the overlay root exists before the farm is asked for.
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* uiRoot = [] {
    engine::GameObject* go = engine::GameObject::Create("UI Root");
    go->SetLayer(5);
    go->AddComponent<engine::UIRoot>();
    return go;
  }();
  FarmManager* farm = FarmManager::Instance();
  // Starts as a UTC instant and is replaced in the constructor by what AppManager::Now() returns
  // for it, so tests work in the game's local ticks.
  int64_t now = CivilToTicks(2026, 5, 1, 12);
  // Event coins the farm has paid for bubble taps so far.
  int Paid() const { return AppManager::Instance()->UserSeasonEvent().eventMoney - startMoney; }
  // The season record may already hold money when the rig is built, so Paid() reports the
  // difference from this start.
  int startMoney = AppManager::Instance()->UserSeasonEvent().eventMoney;

  NpcRig() {
    // The clock must be frozen before Now() is read; the difference between the two values is the
    // local offset SetClock relies on.
    Clock::FreezeUtcForTests(now);
    now = AppManager::Now();
    // activeInfo and farmManager are static and would otherwise carry bubbles and a stale farm
    // over from an earlier test.
    AgNpcObject::activeInfo = {};
    AgNpcObject::farmManager = farm;
    FoundationTables::GameText().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
  }
  // This body runs before the members are destroyed, so the statics are cleared while the farm and
  // the engine still exist.
  ~NpcRig() {
    AgNpcObject::activeInfo = {};
    AgNpcObject::farmManager = nullptr;
    Clock::FreezeUtcForTests(std::nullopt);
  }
  // The event spans an hour on either side of `now`. Tests that move the clock have to stay inside
  // it; three gaps of at most 119 s use about six minutes.
  void SeasonEvent(bool running) {
    FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
    remote->SeasonStart = running ? now - 3600 * kSecond : 0;
    remote->SeasonEnd = running ? now + 3600 * kSecond : 0;
    AppManager::Instance()->UserSeasonEventSystemData().type = SEASON_EVENT_TYPE::FESTIVAL;
  }
  // Takes local ticks and removes the local offset. If Now() ran nine hours ahead of UTC, asking
  // for 21:00 would freeze UTC at 12:00.
  void SetClock(int64_t localTicks) { Clock::FreezeUtcForTests(localTicks - (now - CivilToTicks(2026, 5, 1, 12))); }
  engine::Transform& Overlays() { return farm->transUIRoot->transform(); }

  AgNpcObject* Npc(Type type, const std::string& name = "npc", engine::GameObject* parent = nullptr) {
    // The parent is set before the component is added, so the NPC can find an animator above it
    // when it wakes. The type is set afterwards but before the first frame, so callers step once
    // before they use the NPC.
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->transform().SetParent(&parent->transform(), false);
    AgNpcObject* npc = go->AddComponent<AgNpcObject>();
    npc->npcType = type;
    return npc;
  }
  // Asks until the NPC raises a coin bubble; false when it never does.
  static bool RaiseCoin(AgNpcObject* npc, int tries = 2000) {
    // The action is drawn at random, so a single refusal proves nothing. A test that expects no
    // bubble relies on a long run of refusals.
    for (int i = 0; i < tries; ++i)
      if (npc->NpcActionSetting()) return true;
    return false;
  }
  // The villager of a built form, from the generated map templates.
  AgNpcObject* Villager(int step_id, const std::string& name) {
    // Gives null if the form cannot be placed, has no such child or the child is no NPC, so the
    // caller's assertion reports it.
    AgObject* object = farm->AddFarmObject(DataManager::Instance()->GetFarmStepById(step_id), true);
    engine::Transform* t = object ? object->transform().Find(name) : nullptr;
    return t ? t->gameObject()->GetComponent<AgNpcObject>() : nullptr;
  }
};

// A null pointer does not count as parked. The check looks at the whole hierarchy, so a bubble
// under an inactive pool holder counts even if its own flag is on.
bool Parked(const engine::Component* c) { return c && !c->gameObject()->activeInHierarchy(); }

// Asks in two ways: by letting the NPCs' own timers run through many waits of at most 15 s, and by
// calling the action draw directly thousands of times.
TEST(AgNpcObject, WithoutASeasonEventNoCoinBubbleEverShows) {
  NpcRig r;
  r.SeasonEvent(false);
  AgNpcObject* npc = r.Npc(Type::PERSON_ALWAYS);
  AgNpcObject* pet = r.Npc(Type::PET, "pet");
  r.engine.Step(1);
  EXPECT_TRUE(npc->isTimeCheck);
  EXPECT_GE(npc->waitTime, 8.0f);
  EXPECT_LE(npc->waitTime, 15.0f);
  for (int i = 0; i < 2400; ++i) {  // ten minutes of farm time
    r.engine.Step(1, 0.25f);
    ASSERT_FALSE(npc->agProduct || pet->agProduct) << "at frame " << i;
  }
  EXPECT_FALSE(NpcRig::RaiseCoin(npc));
  EXPECT_EQ(AgNpcObject::activeInfo.CoinCount(), 0);
  EXPECT_TRUE(npc->isTimeCheck) << "it keeps trying";
}

TEST(AgNpcObject, AtMostThreeCoinBubblesEachBlockingNewOnesForItsDrawnGap) {
  NpcRig r;
  r.SeasonEvent(true);
  std::vector<AgNpcObject*> npcs;
  for (int i = 0; i < 5; ++i) npcs.push_back(r.Npc(Type::PERSON, "npc" + std::to_string(i)));
  r.engine.Step(1);
  ActiveNPCInfo& info = AgNpcObject::activeInfo;

  std::set<int64_t> gaps;
  for (int up = 0; up < 3; ++up) {
    SCOPED_TRACE(up);
    ASSERT_TRUE(NpcRig::RaiseCoin(npcs[up]));
    // The clock is frozen, so this is the same instant the NPC used when it drew the gap, and the
    // difference below is exact.
    const int64_t asked = AppManager::Now();
    const int64_t gap = info.coinAddTime - asked;
    EXPECT_GE(gap, 90 * kSecond);
    EXPECT_LE(gap, 119 * kSecond);
    EXPECT_EQ(gap % kSecond, 0);
    gaps.insert(gap);
    EXPECT_EQ(info.CoinCount(), up + 1);
    // No other NPC gets one until the gap has passed, not even at its last tick.
    EXPECT_FALSE(NpcRig::RaiseCoin(npcs[4], 300));
    // At coinAddTime itself the request is still refused and one tick later it is allowed: the
    // current time must be strictly greater.
    r.SetClock(info.coinAddTime);
    EXPECT_FALSE(NpcRig::RaiseCoin(npcs[4], 300));
    r.SetClock(info.coinAddTime + 1);
  }
  // Two equal gaps out of three are possible by chance, so the test only rules out all three being
  // the same.
  EXPECT_GE(gaps.size(), 2u) << "the gap is drawn afresh each time";
  // The clock already stands one tick past the third gap, so the count of three is what refuses
  // here, not the time.
  EXPECT_FALSE(NpcRig::RaiseCoin(npcs[3], 500)) << "three are up";
  EXPECT_FALSE(NpcRig::RaiseCoin(npcs[0], 50)) << "an NPC with a bubble keeps it";

  // One collected: a fourth may come.
  npcs[1]->OnClickProductIcon(npcs[1]->agProduct.get());
  EXPECT_EQ(info.CoinCount(), 2);
  // Collecting frees a place without starting a new gap, so the fourth bubble can rise with the
  // clock unchanged.
  EXPECT_TRUE(NpcRig::RaiseCoin(npcs[3]));
  EXPECT_EQ(info.CoinCount(), 3);
}

TEST(AgNpcObject, TimersStandStillWhileTheFarmIsHidden) {
  NpcRig r;
  r.SeasonEvent(true);
  AgNpcObject* npc = r.Npc(Type::PERSON_ALWAYS);
  r.engine.Step(1);
  r.engine.Step(60);
  const float waited = npc->fs;
  EXPECT_GT(waited, 0.9f);
  AgNpcObject::activeInfo.isActive = false;
  // 120 frames of half a second make a minute, four times the longest wait, so a timer that still
  // counted would have run out.
  r.engine.Step(120, 0.5f);
  EXPECT_FLOAT_EQ(npc->fs, waited);
  EXPECT_TRUE(npc->isTimeCheck);
  EXPECT_FALSE(npc->agProduct);
  EXPECT_FALSE(NpcRig::RaiseCoin(npc, 300)) << "no new bubble while hidden";
  AgNpcObject::activeInfo.isActive = true;
  r.engine.Step(1);
  EXPECT_GT(npc->fs, waited);
}

TEST(AgNpcObject, ATapOnTheNpcDoesNothingATapOnItsBubbleCollectsOnce) {
  NpcRig r;
  r.SeasonEvent(true);
  AgNpcObject* npc = r.Npc(Type::PERSON_ALWAYS, "farmer");
  npc->topMargin = {0, 10};
  r.engine.Step(1);
  ASSERT_TRUE(NpcRig::RaiseCoin(npc));
  // A raw pointer is kept because the NPC lets go of its bubble on collection, while the pooled
  // object lives on and can still be checked.
  AgProduct* bubble = npc->agProduct.get();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->spriteType, AgProduct::SPRITE_TYPE::CANDY);
  EXPECT_EQ(bubble->ui_icon->spriteName(), AppManager::GetSeasonEventCoinSprname());
  EXPECT_EQ(bubble->gameObject()->name(), "NPCProduct_farmer");
  EXPECT_EQ(bubble->transform().parent(), &r.Overlays());
  EXPECT_TRUE(npc->OnChangePosition());

  npc->OnSelectNPC();
  r.engine.Step(240);  // past the NPC's own 3 s and any wait
  EXPECT_EQ(r.Paid(), 0);
  EXPECT_EQ(npc->npcAction, Action::COIN);
  EXPECT_EQ(npc->agProduct.get(), bubble);

  UIButtonEvent::Get(bubble->ui_icon->gameObject())->OnClick();
  // The amount is drawn, one or two coins, so it is stored and later compared with itself to show
  // that nothing more was paid.
  const int paid = r.Paid();
  EXPECT_TRUE(paid == 1 || paid == 2) << paid;
  EXPECT_EQ(npc->npcAction, Action::NONE);
  EXPECT_FALSE(npc->agProduct);
  EXPECT_EQ(AgNpcObject::activeInfo.CoinCount(), 0);
  EXPECT_TRUE(Parked(bubble)) << "back in the pool";
  // The callback has to be dropped on parking; the pooled bubble would otherwise still call this
  // NPC after being handed to another.
  EXPECT_FALSE(bubble->onClick);
  UIButtonEvent::Get(bubble->ui_icon->gameObject())->OnClick();
  EXPECT_EQ(r.Paid(), paid) << "a parked bubble pays nothing";
  EXPECT_TRUE(npc->isTimeCheck) << "the wait starts again";

  // An NPC that goes takes its bubble down and leaves the shared list.
  r.SetClock(AgNpcObject::activeInfo.coinAddTime + 1);
  ASSERT_TRUE(NpcRig::RaiseCoin(npc));
  AgProduct* second = npc->agProduct.get();
  // Destroy takes effect during the next frame, hence the step before the shared list is checked.
  // An entry left behind would hold one of the three places for good.
  engine::Destroy(npc->gameObject());
  r.engine.Step(1);
  EXPECT_EQ(AgNpcObject::activeInfo.CoinCount(), 0);
  EXPECT_TRUE(AgNpcObject::activeInfo.coinList.empty());
  EXPECT_TRUE(Parked(second));
}

TEST(AgNpcObject, AnUnclaimedBubbleGoesWithTheTimerOrWhenTheAnimatorIdles) {
  NpcRig r;
  r.SeasonEvent(true);
  // A villager on a timer drops its bubble when the wait runs out.
  AgNpcObject* always = r.Npc(Type::PERSON_ALWAYS);
  r.engine.Step(1);
  ASSERT_TRUE(NpcRig::RaiseCoin(always));
  AgProduct* dropped = always->agProduct.get();
  // 16 s at 60 frames a second, one more than the longest wait of 15 s.
  r.engine.Step(16 * 60);
  EXPECT_TRUE(Parked(dropped));
  EXPECT_EQ(r.Paid(), 0);

  // A PERSON acts while its animator plays an action and drops the bubble back at idle.
  engine::GameObject* body = engine::GameObject::Create("body");
  // The body has no Animator, so this AgAnimator switches itself off and SetState would do
  // nothing. The test writes the state field and calls the subscribers by hand.
  AgAnimator* animator = body->AddComponent<AgAnimator>();
  AgNpcObject* person = r.Npc(Type::PERSON, "person", body);
  // The bubble raised above set a gap that binds this NPC too, though that bubble is already gone.
  r.SetClock(AgNpcObject::activeInfo.coinAddTime + 1);
  r.engine.Step(1);
  ASSERT_EQ(person->agAnimator.get(), animator);
  bool raised = false;
  // Each change to Action gives the NPC one draw. Going through Idle in between ends a failed
  // action, so the next change counts as a new one.
  for (int i = 0; i < 2000 && !raised; ++i) {
    animator->SetStateField(AgAnimator::AniState::Action);
    animator->ExecuteEventState();
    raised = person->npcAction == Action::COIN;
    if (!raised) {
      animator->SetStateField(AgAnimator::AniState::Idle);
      animator->ExecuteEventState();
    }
  }
  ASSERT_TRUE(raised);
  AgProduct* bubble = person->agProduct.get();
  ASSERT_NE(bubble, nullptr);
  animator->SetStateField(AgAnimator::AniState::Idle);
  animator->ExecuteEventState();
  EXPECT_EQ(person->npcAction, Action::NONE);
  EXPECT_FALSE(person->agProduct);
  EXPECT_TRUE(Parked(bubble));
  EXPECT_EQ(r.Paid(), 0);
  EXPECT_EQ(AgNpcObject::activeInfo.CoinCount(), 0);

  // Gone with its NPC, it no longer calls.
  engine::Destroy(person->gameObject());
  r.engine.Step(1);
  // An entry left in the list would make the animator call an NPC that no longer exists.
  EXPECT_TRUE(animator->eventStateList.empty());
}

TEST(AgNpcObject, WithoutAFarmNoBubbleOpens) {
  NpcRig r;
  r.SeasonEvent(true);
  AgNpcObject::farmManager = nullptr;
  AgNpcObject* npc = r.Npc(Type::PERSON);
  r.engine.Step(1);
  // Taking the action and opening its bubble are separate steps: the call succeeds even though
  // there is no farm to show anything on.
  ASSERT_TRUE(NpcRig::RaiseCoin(npc)) << "the action is taken";
  EXPECT_FALSE(npc->agProduct);
  EXPECT_FALSE(npc->OnChangePosition());
  EXPECT_EQ(npc->LoadProductUI(nullptr), nullptr);
  EXPECT_EQ(npc->LoadEmoticonUI(nullptr, AgProduct::SPRITE_TYPE::CHAT), nullptr);
}

TEST(AgNpcObject, TheEmoticonPathOpensTheEmojiBubble) {
  NpcRig r;
  AgNpcObject* npc = r.Npc(Type::PERSON_ALWAYS);
  npc->npcAction = Action::EMOTICON;
  r.engine.Step(1);
  // A tap on the NPC clears the action first: the bubble shows the coin and goes after 3 s.
  npc->OnSelectNPC();
  ASSERT_TRUE(npc->agProduct);
  EXPECT_EQ(npc->agProduct->spriteType, AgProduct::SPRITE_TYPE::COIN);
  EXPECT_EQ(npc->npcAction, Action::NONE);
  // 170 frames are 2.83 s and the 20 that follow make 3.17 s, one check on each side of the 3 s
  // limit.
  r.engine.Step(170);
  EXPECT_TRUE(npc->agProduct);
  r.engine.Step(20);
  EXPECT_FALSE(npc->agProduct);

  // Its bubble tapped, an EMOTICON NPC opens one of the five emoji in its place.
  npc->npcAction = Action::EMOTICON;
  npc->ShowEmoticon();
  ASSERT_TRUE(npc->agProduct);
  EXPECT_EQ(npc->agProduct->spriteType, AgProduct::SPRITE_TYPE::EMOJI);
  // The tapped bubble is swapped for another object, so the emoji has to be read from agProduct
  // again afterwards.
  npc->OnClickProductIcon(npc->agProduct.get());
  AgNpcEmoji* emoji = dynamic_cast<AgNpcEmoji*>(npc->agProduct.get());
  ASSERT_NE(emoji, nullptr);
  EXPECT_EQ(emoji->gameObject()->name(), "NPCChat_npc");
  const std::string sprite = emoji->ui_icon->spriteName();
  // The prefix is ten characters long, so the digit sits at index 10 and the whole name has
  // eleven.
  EXPECT_TRUE(sprite.size() == 11 && sprite.starts_with("npc_emoji_") && sprite[10] >= '1' && sprite[10] <= '5') << sprite;
  emoji->OnClick();
  EXPECT_FALSE(npc->agProduct);
  EXPECT_EQ(npc->npcAction, Action::NONE);
  EXPECT_TRUE(Parked(emoji));
}

// ---- the chat bubble

TEST(AgNpcChat, ATapInTheFirstSecondIsIgnoredALaterOneClosesItUntouchedItClosesAfterThreeSeconds) {
  struct Case {
    const char* name;
    float tapAt;        // seconds after it opened; below 0 for no tap
    float closesAfter;  // seconds after it opened
  };
  for (const Case c : {Case{"early tap", 0.5f, 3.0f}, Case{"late tap", 1.5f, 1.5f}, Case{"untouched", -1, 3.0f}}) {
    SCOPED_TRACE(c.name);
    // Each case builds its own rig, so no bubble or clock state reaches the next one.
    NpcRig r;
    AgNpcObject* bob = r.Villager(2, "npc_bob");
    ASSERT_NE(bob, nullptr) << "the farmhouse has Bob";
    EXPECT_EQ(bob->FrontSpriteName(), "npc_bob_front");
    r.engine.Step(1);
    auto* chat = dynamic_cast<AgNpcChat*>(bob->LoadEmoticonUI(&r.Overlays(), AgProduct::SPRITE_TYPE::CHAT));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->characterName, "npc_bob_front");
    EXPECT_FALSE(chat->ui_text->text().empty());
    // The unfolding takes about a quarter of a second; scale and box are checked once it has
    // ended, and the tap times below count from here.
    r.engine.Step(16);  // opened
    EXPECT_FLOAT_EQ(chat->transform().localScale().x, 1.0f);
    // The background grows with the drawn text, so the tap area is compared with its size at this
    // moment and not with fixed numbers.
    const engine::Vector2 box = chat->collider->size();
    EXPECT_NEAR(box.x, chat->ui_bg->width(), 1.0f);
    EXPECT_NEAR(box.y, chat->ui_bg->height(), 1.0f);

    const int tapFrame = c.tapAt < 0 ? -1 : static_cast<int>(c.tapAt * 60);
    // Stays at -1 if the bubble does not close within the 240 frames, which then fails the
    // comparison below.
    int closedAt = -1;
    for (int f = 0; f < 240 && closedAt < 0; ++f) {
      // The tap comes before the step of the same round, so a bubble that obeys it is seen closing
      // at f == tapFrame: 1.5 s gives frame 90.
      if (f == tapFrame) chat->OnClick();
      r.engine.Step(1);
      if (chat->playClose) closedAt = f;
    }
    EXPECT_NEAR(closedAt, static_cast<int>(c.closesAfter * 60), 2);
    // True for the late tap alone: both numbers are the literal 1.5f, so comparing floats for
    // equality is exact here.
    if (tapFrame >= 0 && c.closesAfter == c.tapAt) {
      EXPECT_EQ(closedAt, tapFrame) << "on the frame after the tap";
    }
    // playClose marks the start of the closing. The NPC holds on to the bubble until the fold has
    // ended, about 16 frames later.
    EXPECT_TRUE(bob->agProduct) << "still folding";
    r.engine.Step(16);
    EXPECT_FALSE(bob->agProduct);
    EXPECT_TRUE(Parked(chat));
  }
}

TEST(AgNpcChat, ANamedNpcSaysItsOwnLinesAboutHalfTheTimeAndNothingWithoutLines) {
  NpcRig r;
  DataManager* data = DataManager::Instance();
  std::set<std::string> bobLines, generalLines;
  for (const ExportNpcChat& row : data->exportNpcChatList) {
    EXPECT_EQ(row.text.size(), 12u) << row.id;
    for (const std::string& t : row.text) EXPECT_FALSE(t.empty()) << row.id;
    if (row.category == "bob") bobLines.insert(AgNpcChat::Text(row));
    if (row.category == "all") generalLines.insert(AgNpcChat::Text(row));
  }
  ASSERT_FALSE(bobLines.empty());
  ASSERT_FALSE(generalLines.empty());

  engine::GameObject* go = engine::Instantiate("ObjectPool/AgNpcChat", r.farm->transUIRoot.get());
  auto* chat = go->GetComponent<AgNpcChat>();
  ASSERT_NE(chat, nullptr);
  // The bubble is made directly from its template, not through the NPC, so the test has to call
  // init itself before it sets a name.
  chat->init();
  chat->SetCharacterName("npc_bob_front");
  int own = 0;
  constexpr int kDraws = 400;
  for (int i = 0; i < kDraws; ++i) {
    ASSERT_TRUE(chat->FindText());
    const std::string said = chat->ui_text->text();
    ASSERT_TRUE(bobLines.contains(said) || generalLines.contains(said)) << said;
    own += bobLines.contains(said);
  }
  // An even choice gives about 200 of 400 with a standard deviation of 10. The limits of 140 and
  // 260 are six deviations away, so chance will hardly break them.
  EXPECT_GT(own, kDraws * 35 / 100);
  EXPECT_LT(own, kDraws * 65 / 100);

  // A sprite naming nobody says general lines only.
  chat->SetCharacterName("npc_pet_dog_front");
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(chat->FindText());
    ASSERT_TRUE(generalLines.contains(chat->ui_text->text()));
  }
  for (const auto& [name, named] : std::vector<std::pair<std::string, bool>>{
           {"npc_bob_front", true}, {"npc_billy_front", true}, {"npc_pet_dog_front", false}, {"", false}})
    EXPECT_EQ(AgNpcChat::IsNamedNpc(name), named) << name;

  // A table with nothing for this NPC: no bubble at all.
  std::erase_if(data->exportNpcChatList, [](const ExportNpcChat& row) { return row.category != "bob"; });
  // Only Bob's rows are left in the shared table by now, and this NPC is not Bob, so there is no
  // line to draw.
  AgNpcObject* npc = r.Npc(Type::PERSON_ALWAYS, "dog");
  r.engine.Step(1);
  EXPECT_EQ(npc->LoadEmoticonUI(&r.Overlays(), AgProduct::SPRITE_TYPE::CHAT), nullptr);
  EXPECT_FALSE(npc->agProduct);
  r.engine.Step(30);
  // The bubble this test made itself is still open and has to be left out; the others must be back
  // in the pool.
  for (AgNpcChat* c : engine::FindObjectsOfType<AgNpcChat>())
    EXPECT_TRUE(c == chat || Parked(c)) << "no bubble shows";
}

}  // namespace
}  // namespace cardstead
