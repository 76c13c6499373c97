// The top-menu column, the anchoring of the bars and the side buttons as a whole.
#include <algorithm>
#include <ctime>

#include "app/app_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"
#include "events/event_manager.h"
#include "events/ui_popup_attend_event.h"
#include "farm/farm_manager.h"
#include "foundation/date_time.h"
#include "lobby/ui_manager.h"
#include "rewards/random_box_rules.h"
#include "online/firebase_message_manager.h"

namespace cardstead {
namespace {

void SetTopEdge(engine::UIWidget* w, float relative, float absolute) {
  w->topAnchor.relative = relative;
  w->topAnchor.absolute = absolute;
}

engine::UIWidget* WidgetOf(const engine::Ref<engine::GameObject>& go) {
  return go ? go->GetComponent<engine::UIWidget>() : nullptr;
}

// A limited offer the wallet holds that has not run out and was not bought.
bool LimitPackageValid(const UserItemData& item, int id) {
  for (const UserLimitPackageData& p : item.limitPackageList)
    if (p.itemID == id) return p.itemID != -1 && Clock::LocalNowTicks() < p.endTime && !item.hasPurchaseItem(id);
  return false;
}

// The lobby is laid out for the design width: on a screen narrower than 9:16 the whole tree
// shrinks as the card table does, and its edge anchors, read through that scale, still meet the
// screen's edges. 9:16 itself is a unit short of the design width and is left as it is.
void FitToScreenWidth(engine::GameObject& lobby) {
  engine::UIRoot* root = engine::UIRoot::Find(&lobby);
  const float adjust = root ? root->pixelSizeAdjustment() : 1.0f;
  const engine::Vector2 screen = engine::UIRoot::screenSize();
  const bool narrow = screen.x * 16 < screen.y * 9;
  const float fit = narrow ? engine::UIRoot::DesignWidthFit(screen.x * adjust) : 1.0f;
  lobby.transform().SetLocalScale({fit, fit, 1});
}

// Shows every object of the list, or hides it.
void SetAllActive(std::initializer_list<engine::GameObject*> objects, bool on) {
  for (engine::GameObject* go : objects)
    if (go) go->SetActive(on);
}

}  // namespace

void UIManager::CheckTopMenu(bool isIn) {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  const UserItemData& item = app->UserItem();
  const bool holiday = app->UserInfo().holidayEvent.IsValidHolidayEvent(AppManager::Now());
  EventManager* events = EventManager::Instance();
  const bool on[12] = {app->IsEventDateValidate() && !item.hasPurchaseItem(178),
                       LimitPackageValid(item, 125),
                       LimitPackageValid(item, 126),
                       LimitPackageValid(item, 101),
                       LimitPackageValid(item, 107),
                       LimitPackageValid(item, 130),
                       false,
                       !item.hasPurchaseItem(holiday ? 176 : 173),
                       !item.hasPurchaseItem(179),
                       app->IsPassEventValidate(),
                       app->UserInfo().userWinBox.winboxOn,
                       events && events->IsEventTime()};
  for (size_t i = 0; i < _topPanelControls.size() && i < 12; ++i) _topPanelControls[i].on = on[i];
  SortPanels(_topPanelControls, 148, -106, isIn, 0, 6);
}

void UIManager::SortPanels(const std::vector<CPanelControl>& panels, int start, int interval, bool /*isIn*/,
                           int /*maxCount*/, int showCount) {
  std::vector<CPanelControl> copy = panels;
  std::stable_sort(copy.begin(), copy.end(), [](const CPanelControl& a, const CPanelControl& b) {
    if (a.on != b.on) return a.on;
    return a.itemValue < b.itemValue;
  });
  if (showCount >= 0 && copy.size() > static_cast<size_t>(showCount)) {
    for (size_t i = static_cast<size_t>(showCount); i < copy.size(); ++i)
      if (copy[i].panel) copy[i].panel->gameObject()->SetActive(false);
    copy.resize(static_cast<size_t>(showCount));
  }
  std::stable_sort(copy.begin(), copy.end(), [](const CPanelControl& a, const CPanelControl& b) {
    if (a.on != b.on) return a.on;
    return a.showOrder < b.showOrder;
  });
  for (const CPanelControl& slot : copy) {
    if (!slot.on) continue;
    if (engine::UIWidget* w = slot.panel.get()) {
      SetTopEdge(w, 1, static_cast<float>(start));
      w->bottomAnchor.relative = 1;
      w->bottomAnchor.absolute = static_cast<float>(start - 2);
      w->ResetAndUpdateAnchors();
    }
    start += interval;
  }
}

void UIManager::RefreshAnchor() {
  ++refreshAnchorCount;
  // Laid onto the bar's anchors at once too: a lobby hidden before the routine's frame ends (a
  // new player's first deal) shows the bar below the banner when it comes back.
  FitToScreenWidth(*gameObject());
  ApplyTopBarMargin();
  if (gameObject()->activeInHierarchy()) StartRoutine(AnchorRoutine());
}

void UIManager::ApplyTopBarMargin() {
  engine::UIWidget* top = WidgetOf(_topObj);
  if (!top) return;
  if (!topBarEdges_) topBarEdges_ = std::make_pair(top->topAnchor.absolute, top->bottomAnchor.absolute);
  AppManager* app = AppManager::Instance();
  // The margin is screen room: read through the lobby's own fit.
  const float fit = std::max(gameObject()->transform().localScale().y, 0.01f);
  const float margin = static_cast<float>(app ? app->screenMarginTop() : 0) / fit;
  top->topAnchor.absolute = topBarEdges_->first - margin;
  top->bottomAnchor.absolute = topBarEdges_->second - margin;
  if (_topObj->activeInHierarchy()) top->ResetAndUpdateAnchors();
}

void UIManager::Update() {
  if (is_init && engine::UIRoot::screenSize() != fittedScreen_) StartRoutine(AnchorRoutine());
}

engine::Routine UIManager::AnchorRoutine() {
  fittedScreen_ = engine::UIRoot::screenSize();
  FitToScreenWidth(*gameObject());
  co_await engine::EndOfFrame();
  AppManager* app = AppManager::Instance();
  ApplyTopBarMargin();
  const bool notch = app && app->isIphoneX;
  if (engine::UIWidget* strip = WidgetOf(_menuIcon)) {
    strip->bottomAnchor.relative = 0;
    strip->bottomAnchor.absolute = -10;
    SetTopEdge(strip, 0, notch ? 168.f : 118.f);
    strip->ResetAndUpdateAnchors();
  }
  if (_botObj)
    if (engine::Transform* bg = _botObj->transform().Find("Bg"))
      if (auto* w = bg->gameObject()->GetComponent<engine::UIWidget>()) w->ResetAndUpdateAnchors();
}

engine::GameObject* UIManager::LobbyIcon(const char* name) const {
  engine::Transform* t = _transformLobbyIcon ? _transformLobbyIcon->transform().Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

engine::GameObject* UIManager::TopChild(const char* name) const {
  engine::Transform* t = _topObj ? _topObj->transform().Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

void UIManager::SetSideUIVisible(bool is_enable) {
  if (is_enable && IsLobbyFlow) return;
  CheckPetCollectionState(false);
  AppManager* app = AppManager::Instance();
  const bool on = is_enable && app && app->Usertutorial().startFlow == START_FLOW_STEP::FINISH;
  SetAllActive({LobbyIcon("LuckyCard")}, on);
  if (on) {
    ShowDueSideButtons(*app);
  } else {
    SetAllActive({LobbyIcon("WeekendEvent"), LobbyIcon("SeasonEvent"), LobbyIcon("Annibersary"),
                  LobbyIcon("HolidayEvent"), TopChild("Randombox"), TopChild("SeasonPackage"),
                  TopChild("newYearPackage"), TopChild("PassPackage"), TopChild("WinBox"), TopChild("LobbyCoinBuff"),
                  TopChild("newInAppPackage")},
                 false);
  }
  const bool album = is_enable && app && app->IsOnAlbumEventButton();
  SetAllActive({TopChild("QuinnAlbum")}, album);
  if (album) SwitchQuinnAlbum(false);
  SetAllActive({TopChild("StarterPackage"), TopChild("SpecialPackage"), TopChild("Special2Package"),
                TopChild("AppCrossPanel"), TopChild("ChallengePackage"), TopChild("DeliveryPackage"),
                TopChild("NoAds"), TopChild("StarBank")},
               on);
  if (_cameraObj) _cameraObj->SetActive(false);
  if (_newYearObj) _newYearObj->SetActive(on && IsNewYearObjectEventPeriod());
  if (on) {
    SwitchStandingButtons();
    SwitchChallenge();
    SwitchAllPacks();
  }
  CheckRecommendGame();
  CheckTopMenu(true);
  // The unlock steps show their buttons while the start flow runs.
  if (is_enable && app && app->Usertutorial().startFlow != START_FLOW_STEP::FINISH) SetStartFlow();
}

void UIManager::ShowDueSideButtons(AppManager& app) {
  CheckRecommandPackage();
  SwitchSeasonReward();
  // Each button is shown and switched only while its feature is due; one whose feature ended
  // since the last showing is hidden rather than left standing.
  for (const EventSwitch& e : EventSwitches(app)) {
    if (e.button->obj) e.button->obj->SetActive(e.due);
    if (e.due) (this->*e.doSwitch)(false);
  }
  // The box's own switch also takes back the idle of a box no longer due.
  if (_randomBox.obj) _randomBox.obj->SetActive(RandomBoxRules::IsDue(app));
  SwitchRandomBox(false);
  // The season, new-year and other packs show themselves while on sale.
  SwitchAllPacks();
}

void UIManager::SwitchStandingButtons() {
  SwitchLuckyBonus(false);
  SwitchNoAds(false);
  SwitchStarBank(false);
  SwitchNewYear(false, false);
}

void UIManager::SwitchAllPacks() {
  for (CUILimitPackage* ui : _limitPackList) ui->Switch(false);
}

engine::Routine UIManager::IntroAnimationProc(float delay) {
  engine::Ref<engine::GameObject> bg;
  if (_botObj)
    if (engine::Transform* t = _botObj->transform().Find("Bg")) bg = t->gameObject();
  std::vector<engine::GameObject*> side;
  for (const char* name : {"LuckyCard", "WeekendEvent", "SeasonEvent", "HolidayEvent", "Annibersary", "PetCollection"})
    side.push_back(LobbyIcon(name));
  for (const char* name : {"Randombox", "NoAds", "StarBank", "PassPackage", "WinBox", "LobbyCoinBuff", "QuinnAlbum"})
    side.push_back(TopChild(name));
  for (const char* path : kTopMenuPaths) side.push_back(TopChild(path + 4));  // past "Top/"
  if (_newYearObj) side.push_back(_newYearObj.get());
  SetAllActive({_topObj.get(), bg.get(), _menuIcon.get()}, false);
  for (engine::GameObject* go : side)
    if (go) go->SetActive(false);

  co_await AnchorRoutine();
  if (delay > 0) co_await engine::Seconds(delay);

  // The bars come in: the top fades in, the menu strip rises 150 units into place.
  SetAllActive({_topObj.get(), _menuIcon.get(), bg.get()}, true);
  engine::UIWidget* top = WidgetOf(_topObj);
  engine::Vector3 stripHome = _menuIcon ? _menuIcon->transform().localPosition() : engine::Vector3{};
  // The game cards rise 50 units and fade in one after another.
  struct Rise {
    engine::Ref<engine::GameObject> card;
    engine::Vector3 home;
    float wait;
  };
  std::vector<Rise> cards;
  if (_gameIconGrid)
    for (int i = 0; i < _gameIconGrid->transform().childCount(); ++i) {
      engine::GameObject* card = _gameIconGrid->transform().GetChild(i)->gameObject();
      cards.push_back({card, card->transform().localPosition(), 0.1f * static_cast<float>(i)});
    }
  const float total = 0.1f * static_cast<float>(cards.size()) + 0.5f;
  for (float t = 0;; t += engine::Time::deltaTime()) {
    const float bars = std::clamp(t / 0.3f, 0.f, 1.f);
    if (top) top->SetAlpha(bars);
    if (_menuIcon) _menuIcon->transform().SetLocalPosition({stripHome.x, stripHome.y - 150 * (1 - bars), stripHome.z});
    for (const Rise& r : cards) {
      if (!r.card) continue;
      const float k = std::clamp((t - r.wait) / 0.5f, 0.f, 1.f);
      r.card->transform().SetLocalPosition({r.home.x, r.home.y - 50 * (1 - k), r.home.z});
      if (engine::UIWidget* w = r.card->GetComponent<engine::UIWidget>()) w->SetAlpha(k);
    }
    if (t >= total) break;
    co_await engine::NextFrame();
  }

  AllStopGameCardAnimation();
  CheckGameCardAnimation();
  AppManager* found = AppManager::Instance();
  if (!found) co_return;
  AppManager& app = *found;
  const UserItemData& item = app.UserItem();
  const int64_t now = AppManager::Now();
  const bool season = app.IsEventDateValidate();
  const bool holiday = app.UserInfo().holidayEvent.IsValidHolidayEvent(now);
  const UserWinBoxData& winBox = app.UserInfo().userWinBox;
  EventManager* events = EventManager::Instance();
  const bool coinBuff = events && events->IsEventTime();
  SetAllActive({LobbyIcon("LuckyCard"), TopChild("StarBank"), TopChild("StarterPackage"), TopChild("SpecialPackage"),
                TopChild("Special2Package"), TopChild("ChallengePackage"), TopChild("AppCrossPanel"),
                TopChild("DeliveryPackage")},
               true);
  SetAllActive({LobbyIcon("WeekendEvent")}, app.UserInfo().weekendEvent.CheckWeekendEventEnable());
  SetAllActive({LobbyIcon("SeasonEvent")}, season);
  SetAllActive({TopChild("SeasonPackage")}, season && app.IsPackagePanelValidate());
  SetAllActive({LobbyIcon("HolidayEvent")}, holiday);
  SetAllActive({TopChild("newYearPackage")}, holiday || !item.hasPurchaseItem(173));
  SetAllActive({TopChild("Randombox")}, RandomBoxRules::IsDue(app));
  SetAllActive({TopChild("NoAds")}, !item.hasNoBanner);
  if (_newYearObj) _newYearObj->SetActive(IsNewYearObjectEventPeriod());
  SetAllActive({TopChild("WinBox")}, winBox.winboxOn);
  if (winBox.winboxOn && _WinBoxCount) _WinBoxCount->SetText(std::to_string(winBox.winningStreak));
  SetAllActive({TopChild("LobbyCoinBuff")}, coinBuff);
  SetAllActive({TopChild("newInAppPackage")}, !item.hasPurchaseItem(179));
  SetAllActive({TopChild("QuinnAlbum")}, app.IsOnAlbumEventButton());
  const bool pass = app.IsOnPassEventButton();
  SetAllActive({TopChild("PassPackage")}, pass);
  if (pass) StartPassTimer(true);
  SetAllActive({LobbyIcon("Annibersary")}, UIPopupAttendEvent::IsAttendEventValidDate());

  // Every button's own switch then settles its look, without animation.
  SwitchStandingButtons();
  SwitchWeekendEvent(false);
  SwitchStarBank(false);
  SwitchSeasonEvent(false);
  SwitchHolidayEvent(false);
  SwitchAnniversaryEvent(false);
  SwitchRandomBox(false);
  SwitchChallenge();
  SwitchPass(false);
  SwitchWinBox(false);
  // The coin buff's switch always shows its button: it is asked only inside its window.
  if (coinBuff) SwitchCoinBuff(false);
  SwitchQuinnAlbum(false);
  SwitchAllPacks();
  CheckTopMenu(true);
}

void UIManager::StartCheckFarm() {
  if (FarmManager* farm = FarmManager::Instance()) StartRoutine(farm->CheckFarmBuildRoutine());
}

#ifdef CARDSTEAD_DEVELOPER
void UIManager::Sub01() {
  if (auto* push = FirebaseMessageManager::Instance()) push->Sub01();
}

void UIManager::Sub02() {
  if (auto* push = FirebaseMessageManager::Instance()) push->Sub02();
}
#endif

bool UIManager::IsNewYearObjectEventPeriod() const {
  // The farm's own objects arrive with the farm: until then the new-year object is never owned.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900 == 2023 && local.tm_mon == 0;
}

}  // namespace cardstead
