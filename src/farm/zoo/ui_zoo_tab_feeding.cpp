/*
 * Shows how far the baby has been fed, takes feed or stars to feed it, and swaps a full baby for
 * an adult. Both buttons add the experience to ZooData first and then start FlyFeedAniamtion,
 * which shows the gain, grows a full baby, refreshes and saves. While that runs, isFlying and the
 * popup lock hold off further clicks, and shownExp, the value on the gauge, trails behind babyExp.
 * Refresh also starts two things by itself: the first-adoption gift and the growth of a baby that
 * was saved full.
 */
#include "farm/zoo/ui_zoo_tab_feeding.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "engine/core/registry.h"
#include "engine/core/routine_signal.h"
#include "engine/core/time.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "farm/zoo/ui_popup_zoo_notices.h"
#include "farm/zoo/zoo_ui_kit.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_flying_object.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_push.h"

namespace cardstead {

namespace {

const char* KindWord(AnimalType type) {
  switch (type) {
    case AnimalType::CHICKEN: return "chicken";
    case AnimalType::SHEEP: return "sheep";
    case AnimalType::COW: return "cow";
    default: return "horse";
  }
}

void SendLog(const std::string& name) {
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog(name);
}

// A missing sprite gives a default position, so callers need no null check of their own.
engine::Vector3 PositionOf(const engine::Ref<engine::UISprite>& s) {
  return s ? s->transform().position() : engine::Vector3{};
}

}  // namespace

// One icon for every ten feed, held between 1 and 10: 7 gives 1, 35 gives 3, 250 gives 10.
int UIZooTabFeeding::FlyIconCount(int count) { return std::clamp(count / 10, 1, 10); }

void UIZooTabFeeding::SetData(ZooData* data, UIPopupZoo* menu) {
  UIZooTab::SetData(data, menu);
  Refresh();
}

void UIZooTabFeeding::SetComponent() {
  engine::Transform& t = trans();
  auto label = [&t](const char* path) { return engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, path)); };
  auto spr = [&t](const char* path) { return engine::Ref<engine::UISprite>(Child<engine::UISprite>(t, path)); };
  animalTitle = label("animalTitle");
  guideAnimal = label("guideAnimal");
  guideFeed = label("guideFeed");
  deliveryLabel = label("btn_delivery/name");
  gaugeLabel = label("ui_progress/label");
  feedBtnLabel = label("btn_feeding_feed/feed/btnLabel");
  feedCountLabel = label("btn_feeding_feed/feed/count");
  starBtnLabel = label("btn_feeding_star/star/btnLabel");
  starCountLabel = label("btn_feeding_star/star/count");
  baby = spr("image/baby");
  feedIcon = spr("btn_feeding_feed/feed/feed");
  feedCountIcon = spr("btn_feeding_feed/feed/countIcon");
  gaugeIcon = spr("ui_progress/icon");
  gauge = spr("ui_progress");
  feedBtn = spr("btn_feeding_feed");
  starBtn = spr("btn_feeding_star");
  babyAni = engine::Ref<engine::Animation>(Child<engine::Animation>(t, "image"));
  gaugeIconAni = engine::Ref<engine::Animation>(Child<engine::Animation>(t, "ui_progress/icon"));
  growEffect = engine::Ref<engine::GameObject>(Node(t, "image/baby/effect02"));
  feedGroup = engine::Ref<engine::GameObject>(Node(t, "btn_feeding_feed/feed"));
  starGroup = engine::Ref<engine::GameObject>(Node(t, "btn_feeding_star/star"));
  line = engine::Ref<engine::GameObject>(Node(t, "line/black"));
  if (growEffect) growEffect->SetActive(false);
  zoo_ui::Play(babyAni.get(), babyAniName[0]);
  // The button colours are read once, before RefreshFeedStar can dim them; a later read could take
  // kOffColor for the normal colour.
  if (!bound_) {
    bound_ = true;
    if (feedBtn) feedBtnColor = feedBtn->color;
    if (starBtn) starBtnColor = starBtn->color;
    zoo_ui::Bind(feedBtn ? feedBtn->gameObject() : nullptr, this, &UIZooTabFeeding::OnClickFeedingFeedBtn);
    zoo_ui::Bind(starBtn ? starBtn->gameObject() : nullptr, this, &UIZooTabFeeding::OnClickFeedingStarBtn);
    zoo_ui::Bind(Node(t, "btn_delivery/bg"), this, &UIZooTabFeeding::OnClickDeliveryBtn);
  }
  AppManager* app = AppManager::Instance();
  // Points into the app's own delivery record, which this page does not own. It is null without an
  // app, so its uses are guarded.
  delivery = app ? &app->UserFarmDelivery() : nullptr;
  isFlying = false;
}

void UIZooTabFeeding::SetPanelWidth(float w) {
  if (engine::UIWidget* black = line ? line->GetComponent<engine::UIWidget>() : nullptr)
    black->SetDimensions(static_cast<int>(w), black->height());
}

// Recording exp in shownExp lets the next gauge animation start from what the player sees. The
// maximum is at least 1, which avoids a division by zero; 30 of 120 fills 0.25. The bar is
// clamped, while the label prints exp as it is.
void UIZooTabFeeding::ShowGauge(int exp) {
  shownExp = exp;
  const int max = curZooData ? std::max(1, curZooData->expMax) : ZooData::kExpMax;
  if (gauge) gauge->fillAmount = std::clamp(static_cast<float>(exp) / static_cast<float>(max), 0.0f, 1.0f);
  if (gaugeLabel) gaugeLabel->SetText(FillArgs("{0} / {1}", {std::to_string(exp), std::to_string(max)}));
}

void UIZooTabFeeding::Refresh() {
  if (!curZooData) return;
  DataManager* data = DataManager::Instance();
  if (!data) return;
  const AnimalType kind = curZooData->aType;
  // Must be set before RefreshFeedStar, which uses it to look up the feed in stock.
  feedType = DataManager::GetZooFeedType(kind);
  const std::string feed = data->GetZooFeedName(kind);
  if (animalTitle) animalTitle->SetText(FillArgs(ui_kit::Text("zoo_feeding_animal_title"), {data->GetBabyName(kind)}));
  if (guideAnimal) guideAnimal->SetText(FillArgs(ui_kit::Text("zoo_feeding_guide"), {feed}));
  if (guideFeed)
    guideFeed->SetText(FillArgs(
        ui_kit::Text(kind == AnimalType::CHICKEN ? "zoo_feeding_food_guide_support" : "zoo_feeding_food_guide_unsupport"), {feed}));
  const std::string use = FillArgs(ui_kit::Text("zoo_feeding_use_food"), {feed});
  if (feedBtnLabel) feedBtnLabel->SetText(use);
  if (starBtnLabel) starBtnLabel->SetText(use);
  if (feedIcon) feedIcon->SetSprite(DataManager::GetFeedSprName(kind, false));
  if (feedCountIcon) feedCountIcon->SetSprite(DataManager::GetFeedSprName(kind, false));
  if (gaugeIcon) gaugeIcon->SetSprite(DataManager::GetFeedSprName(kind, true));
  if (deliveryLabel) deliveryLabel->SetText(FillArgs("{0} {1}", {feed, ui_kit::Text("go_get_item")}));
  if (curZooData->HasBabyAnimal() && baby) baby->SetSprite(data->GetAnimalIconSpriteName(curZooData->babyType));
  // During a flight babyExp already holds the new total, so drawing it here would make the gauge
  // jump ahead of the animation.
  if (!isFlying) ShowGauge(curZooData->babyExp);
  // Kept for the click handlers: it caps the feed spent and sets the size of the star offer.
  lackFeed = curZooData->LackExp();
  RefreshFeedStar();
  const bool visible = gameObject()->activeInHierarchy();
  // The gift needs a visible horse farm with its first baby. giftProc.running() prevents a second
  // start while the routine is under way, and giftDone_ prevents one after its popup has closed.
  if (curZooData->isFirstAdopt && visible && kind == AnimalType::HORSE && curZooData->HasBabyAnimal() && !giftDone_ &&
      !giftProc.running())
    giftProc = StartRoutine(FirstAdoptGift());
  // A baby saved full (the app stopped before it grew) grows on the next visit.
  if (visible && curZooData->HasBabyAnimal() && lackFeed == 0 && !isFlying && !giftProc.running() &&
      !data->GetZooAnimalDataList(kind, true).empty())
    StartRoutine(FlyFeedAniamtion(0, PositionOf(feedBtn)));
}

// Reads the stock and the stars again and enables each button from one unit up. The feed click
// spends from the cached feedCount, so this has to run after the stock changes.
void UIZooTabFeeding::RefreshFeedStar() {
  AppManager* app = AppManager::Instance();
  feedCount = delivery ? delivery->GetCropsCount(feedType) : 0;
  const int stars = app ? app->UserItem().star : 0;
  if (feedCountLabel) feedCountLabel->SetText(FormatN0(feedCount));
  if (starCountLabel) starCountLabel->SetText(FormatN0(stars));
  zoo_ui::SetButton(feedBtn.get(), feedCount >= 1, feedBtnColor, kOffColor);
  zoo_ui::SetButton(starBtn.get(), stars >= 1, starBtnColor, kOffColor);
  if (feedGroup) feedGroup->SetActive(true);
  if (starGroup) starGroup->SetActive(true);
}

// True when a click must be ignored. A false result also promises the handlers a popup, a farm and
// a baby, which they then use without further null checks.
bool UIZooTabFeeding::Guarded() const {
  const UIPopupZoo* popup = mainMenu.get();
  return isFlying || !popup || !popup->IsCanTouch() || !curZooData || !curZooData->HasBabyAnimal();
}

void UIZooTabFeeding::OnClickFeedingFeedBtn() {
  if (Guarded()) return;
  ui_kit::Effect(EFFECT::BUTTON_CLICK);
  // Spends no more than the baby lacks and no more than is in stock: with 40 in stock and 25
  // lacking, 25 are spent.
  const int n = std::min(feedCount, lackFeed);
  if (n <= 0) return;
  SendLog(std::string("farm_feed_") + KindWord(curZooData->aType) + "_" + std::to_string(n));
  // The experience goes in with the spent feed, in the same save: the flight only shows it.
  const int before = curZooData->babyExp;
  curZooData->AddBabyExp(n);
  if (delivery) delivery->AddCropsCount(feedType, -n);
  // Puts the gauge's starting point back to the old value: from 20 with 15 fed, it climbs from 20
  // to 35 although babyExp is already 35.
  shownExp = before;
  // Set here as well as in the routine, so Guarded refuses another click no matter when the
  // routine takes its first step.
  isFlying = true;
  mainMenu->Lock(true);
  StartRoutine(FlyFeedAniamtion(n, PositionOf(feedBtn)));
}

void UIZooTabFeeding::OnClickFeedingStarBtn() {
  if (Guarded()) return;
  ui_kit::Effect(EFFECT::BUTTON_CLICK);
  DataManager* data = DataManager::Instance();
  auto* offer = PushAppPopup<UIPopupZooFeedingLack>("ui_popup_zoo_feeding_lack");
  if (!offer || !data) return;
  offer->SetData(data->GetZooFeedName(curZooData->aType), lackFeed, curZooData->aType);
  // The page may be gone by the time the offer closes, so the callback goes through this ref and
  // checks it.
  engine::Ref<UIZooTabFeeding> self(this);
  offer->onPopupMessage = [self](UIPopupBase* p) {
    // Read before Pop, after which p is not touched again.
    const int result = p->popupParam.param;
    UIPopupBase::Pop(p);
    UIZooTabFeeding* page = self.get();
    if (!page) return;
    // With result 1 the offer has already taken the stars, so this branch adds the experience
    // without charging. The farm and baby are checked again because time has passed since the
    // click.
    if (result == 1 && page->curZooData && page->curZooData->HasBabyAnimal()) {
      // Stars cover the whole gap, whereas the feed button stops at what is in stock.
      const int lack = page->lackFeed;
      if (auto* analytics = FirebaseAnalyticsManager::Instance())
        analytics->SendSpendVirtualCurrencyStar(lack, VIRTUALCURRENCY_SPEND_DESCRIPTION::animal_feed);
      SendLog(std::string("farm_feed_") + KindWord(page->curZooData->aType) + "_" + std::to_string(lack));
      const int before = page->curZooData->babyExp;
      page->curZooData->AddBabyExp(lack);
      // Saved at once rather than at the end of the flight, so the paid experience does not depend
      // on the animation finishing.
      if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
      page->shownExp = before;
      page->isFlying = true;
      if (UIPopupZoo* popup = page->mainMenu.get()) popup->Lock(true);
      page->StartRoutine(page->FlyFeedAniamtion(lack, PositionOf(page->starBtn)));
    }
    // Runs for a cancelled offer too, so the star count and buttons match the current balance.
    page->RefreshFeedStar();
  };
}

void UIZooTabFeeding::OnClickDeliveryBtn() {
  if (Guarded()) return;
  ui_kit::Effect(EFFECT::BUTTON_CLICK);
  UIPopupZoo* popup = mainMenu.get();
  FarmManager* farm = FarmManager::Instance();
  // With isAniShow set, the delivery popup replaces this one and opens on reward selection.
  // Otherwise the click goes to DeliveryFirstClick and this popup just closes.
  if (delivery && delivery->isAniShow) {
    if (farm) farm->SetCameraFocusObject(3, true, 1.0f);
    UIPopupBase* next = popup->ChangePopup("ui_popup_farmdelivery");
    if (auto* depot = dynamic_cast<UIPopupFarmDelivery*>(next)) {
      depot->OpeningState = DeliveryState::SELECT_REWARD;
      if (IFarmLobby* lobby = FarmLobby()) lobby->SetDeliveryPopup(*depot);
    }
    return;
  }
  if (farm) farm->DeliveryFirstClick();
  popup->OnPopupCancel();
}

engine::Routine UIZooTabFeeding::FeedGaugeUpAnimation(int amount, float duration, std::function<void()> done) {
  // Copied up front because ShowGauge overwrites shownExp on each frame.
  const int start = shownExp, end = start + amount;
  float t = 0;
  while (t <= 1.0f) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime() / duration;
    const float k = std::clamp(t, 0.0f, 1.0f);
    // Rounds up, so a climb from 20 to 35 shows 28 at the halfway point (27.5).
    ShowGauge(static_cast<int>(std::ceil(static_cast<float>(start) + k * static_cast<float>(end - start))));
  }
  ShowGauge(end);
  // Called after the final value is drawn; FlyFeedAniamtion waits for it before moving on.
  if (done) done();
}

// Plays the feeding of count units that are already in babyExp, then grows the baby if it is full.
// A count of 0 skips the flight and goes straight to the growth check, which is how Refresh
// handles a baby saved full.
engine::Routine UIZooTabFeeding::FlyFeedAniamtion(int count, engine::Vector3 start) {
  UIPopupZoo* popup = mainMenu.get();
  RefreshFeedStar();
  if (popup) popup->Lock(true);
  isFlying = true;
  if (count > 0) {
    const int icons = FlyIconCount(count);
    struct Flight {
      int arrived = 0;
      bool gaugeDone = false;
    };
    // Shared by this routine, the arrival callbacks and the gauge callback, so the counters live
    // until the last of them is done.
    auto flight = std::make_shared<Flight>();
    engine::Ref<UIZooTabFeeding> self(this);
    const std::string sprite = DataManager::GetFeedSprName(curZooData->aType, true);
    const engine::Vector3 end = PositionOf(gaugeIcon);
    auto arrive = [self, flight, count](CFlyingCropsObject*) {
      UIZooTabFeeding* page = self.get();
      // Arrivals are counted one by one, but just the first starts the animations and the gauge,
      // which then rises by the full count. Starting it per icon would add count several times
      // over.
      if (!page || ++flight->arrived != 1) return;
      zoo_ui::Play(page->gaugeIconAni.get(), feedAniName[0]);
      zoo_ui::Play(page->babyAni.get(), babyAniName[1]);
      page->StartRoutine(page->FeedGaugeUpAnimation(count, kGaugeSeconds, [flight] { flight->gaugeDone = true; }));
    };
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    for (int i = 0; i < icons; ++i) {
      CFlyingCropsObject* flyer = pool ? pool->GetObject<CFlyingCropsObject>(&popup->transform()) : nullptr;
      // An icon that cannot be made counts as arrived at once; otherwise the wait below would
      // never reach the icon total.
      if (!flyer) {
        arrive(nullptr);
        continue;
      }
      flyer->Flying(start, end, sprite, Dimension(58, 60), Dimension(48, 50), 0.1f * static_cast<float>(i), arrive,
                    true, false, 0.5f);
    }
    while (flight->arrived < icons || !flight->gaugeDone) co_await engine::NextFrame();
    co_await engine::Seconds(0.3f);
    zoo_ui::Play(babyAni.get(), babyAniName[2]);
    zoo_ui::Play(gaugeIconAni.get(), feedAniName[1]);
    while (babyAni && babyAni->IsPlaying(babyAniName[2])) co_await engine::NextFrame();
    zoo_ui::Play(babyAni.get(), babyAniName[0]);
  }
  // Tests the stored experience rather than count, so a call with 0 passes as well.
  if (curZooData && curZooData->HasBabyAnimal() && curZooData->babyExp >= curZooData->expMax) {
    if (growEffect) growEffect->SetActive(true);
    ui_kit::Effect(EFFECT::CARD_BUYING);
    co_await engine::Seconds(2.0f);
    AddAdultAnimal();
  }
  // Cleared before Refresh, which leaves the gauge alone while isFlying is set.
  isFlying = false;
  if (popup) popup->Lock(false);
  Refresh();
  // Comes after the growth step, so the save includes a new adult and the removed baby.
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
}

// Swaps the full baby for a random adult of its kind, counts the achievement and pet mission, and
// closes the popup. Returns the adult's id, or -1 with nothing changed. The id is drawn before
// ResetBabyAnimal so that a failed draw leaves the baby in place.
int UIZooTabFeeding::AddAdultAnimal() {
  DataManager* data = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  if (!curZooData || !data) return -1;
  const AnimalType kind = curZooData->aType;
  const int id = data->GetRandomAdultAnimalID(kind, *curZooData);
  if (id == -1) return -1;  // a kind without adults keeps its baby
  curZooData->ResetBabyAnimal();
  curZooData->AddAdultAnimal(id, 1);
  if (app) {
    switch (kind) {
      case AnimalType::HORSE:
        app->AchievementUpdate(ACHIEVE_TYPE::ADOPT_HORSE, 1, 0);
        app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::ZOO_COLLECT_ACHIEVE_HORSE, 1);
        break;
      case AnimalType::CHICKEN:
        app->AchievementUpdate(ACHIEVE_TYPE::ADOPT_CHICKEN, 1, 0);
        app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::ZOO_COLLECT_ACHIEVE_CHICKEN, 1);
        break;
      case AnimalType::SHEEP:
        app->AchievementUpdate(ACHIEVE_TYPE::ADOPT_SHEEP, 1, 0);
        app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::ZOO_COLLECT_ACHIEVE_SHEEP, 1);
        break;
      case AnimalType::COW:
        app->AchievementUpdate(ACHIEVE_TYPE::ADOPT_CATTLE, 1, 0);
        app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::ZOO_COLLECT_ACHIEVE_CATTLE, 1);
        break;
      default: break;
    }
  }
  std::vector<ExportZooAnimalData> adults = data->GetZooAnimalDataList(kind, true);
  std::sort(adults.begin(), adults.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  const auto at = std::find_if(adults.begin(), adults.end(), [id](const auto& a) { return a.id == id; });
  // Logs the adult's place among its kind by ascending id, counted from 1: with ids 11, 12 and 14,
  // id 14 is logged as 3.
  SendLog(std::string("farm_get_") + KindWord(kind) + "_" + std::to_string(at - adults.begin() + 1));
  // Adding the base lets one result number carry both the outcome and the adult's id.
  if (UIPopupZoo* popup = mainMenu.get()) popup->CloseWith(id + UIPopupZoo::kResultGrownBase);
  return id;
}

// Shows the hay popup, waits for it to close, counts the feed label up for about a second, and
// then credits the feed. The popup stays locked throughout.
engine::Routine UIZooTabFeeding::FirstAdoptGift() {
  UIPopupZoo* popup = mainMenu.get();
  if (popup) popup->Lock(true);
  co_await engine::Seconds(1.0f);
  {
    engine::RoutineSignal closed;
    if (UIPopupBase* gift = PushAppPopup<UIPopupBase>("ui_popup_reward_hay")) {
      auto set = closed.setter();
      gift->onPopupMessage = [set](UIPopupBase* p) {
        UIPopupBase::Pop(p);
        set();
      };
    } else {
      // With no popup to close, the signal is set here, or the wait below would never end.
      closed.Set();
    }
    co_await closed;
  }
  // isFirstAdopt stays true until the feed is credited, so this flag keeps a Refresh in between
  // from starting a second gift.
  giftDone_ = true;
  co_await engine::Seconds(0.5f);
  const int from = feedCount, to = feedCount + kFirstAdoptGift;
  // Changes the display alone; the stock itself is raised after the loop.
  for (float t = 0; t < 1.0f;) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    const int shown = static_cast<int>(std::ceil(static_cast<float>(from) + std::min(t, 1.0f) * kFirstAdoptGift));
    if (feedCountLabel) feedCountLabel->SetText(FormatN0(shown));
    if (shown > 0) zoo_ui::SetButton(feedBtn.get(), true, feedBtnColor, kOffColor);
  }
  if (feedCountLabel) feedCountLabel->SetText(FormatN0(to));
  if (delivery) delivery->AddCropsCount(feedType, kFirstAdoptGift);
  // Cleared next to the credit and before the save, so both go into the same save and the gift is
  // not given again on a later visit.
  curZooData->isFirstAdopt = false;
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
  // Replaces the counted-up label with the real stock and updates feedCount, which the next feed
  // click spends from.
  RefreshFeedStar();
  if (popup) popup->Lock(false);
}

CARDSTEAD_REGISTER(engine::Register<UIZooTabFeeding>("UIZooTabFeeding"));

}  // namespace cardstead
