/*
 * Binds the lobby's object tree, ties its event registrations to its life and visibility, and
 * switches the lobby on and off around a card game. OnInit reads the counter values from the
 * records, then the Bind methods fill the Ref fields that later methods test for null before use.
 * OnEnable and OnDisable pair up through registered_, while the handlers registered in OnInit stay
 * until OnDestroy. Showing and hiding goes through SwitchUI, which calls SetSwitchedOn at once or
 * by way of DelayedSwitchOff; switchProc_ lets a new request cancel a pending one.
 */
#include "lobby/ui_manager.h"
#include "farm/farm_manager.h"

#include "app/app_manager.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/data/cg_game_play_data.h"
#include "cardgame/driver/cg_script_commands.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "events/event_manager.h"
#include "events/ui_popup_attend_event.h"
#include "ingame/hud_binder.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"

namespace cardstead {
namespace {

using engine::GameObject;

// Adds a click handler (and the button's click sound after it) to the object's button event.
UIButtonEvent* BindClick(GameObject* go, std::function<void()> onClick, bool withSound) {
  // A missing object yields nullptr instead of a button, so callers can pass optional objects
  // straight in.
  if (!go) return nullptr;
  UIButtonEvent* button = go->GetComponent<UIButtonEvent>();
  // An existing button is reused and the handler is added to it, so binding the same object twice
  // makes both handlers run.
  if (!button) button = go->AddComponent<UIButtonEvent>();
  button->AddClickEvent(std::move(onClick));
  if (withSound) button->AddClickEvent([button] { button->PlaySoundClick(); });
  return button;
}

template <class T>
T* ComponentOf(GameObject* go) {
  // Null in, null out, which lets callers chain it onto a lookup that may have failed.
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// The position in this list is the slot number: OnInit stores it as both showOrder and itemValue
// of the slot's CPanelControl, so reordering the paths changes both.
const std::array<const char*, 12> UIManager::kTopMenuPaths = {
    "Top/SeasonPackage",   "Top/DeliveryPackage", "Top/ChallengePackage", "Top/StarterPackage",
    "Top/SpecialPackage",  "Top/Special2Package", "Top/AppCrossPanel",    "Top/newYearPackage",
    "Top/newInAppPackage", "Top/PassPackage",     "Top/WinBox",           "Top/LobbyCoinBuff"};

UIManager::CPanelControl::CPanelControl(engine::UIWidget* p, int order, int value)
    : panel(p), showOrder(order), itemValue(value) {}

void UIManager::OnInit() {
  // The card screen, the popups, the farm and the result ask the lobby for as long as it lives,
  // shown or not.
  EventBroadcast::RegisterEvent<ILobbyBarsHandler>(this);
  EventBroadcast::RegisterEvent<IFarmLobby>(this);
  EventBroadcast::RegisterEvent<IFarmHubLobby>(this);
  EventBroadcast::RegisterEvent<IResultLobbyCoins>(this);
  EventBroadcast::RegisterEvent<IZooNoticeHandler>(this);
  EventBroadcast::RegisterEvent<IDailyMissionLobby>(this);
  // Must follow the order of the Counter enum, because State() indexes this array by the enum's
  // value: Counter::Moon is 3 and has to find the _preMoon entry. Each entry points to the member
  // holding the shown value and to its label.
  counters_ = {{{&UIManager::_preCoin, &UIManager::_coinLabel, {}},
                {&UIManager::_preStar, &UIManager::_starLabel, {}},
                {&UIManager::_preEventCoin, &UIManager::_eventCoinLabel, {}},
                {&UIManager::_preMoon, &UIManager::_moonLabel, {}},
                {&UIManager::_preMagic, &UIManager::_magicLabel, {}},
                {&UIManager::_preUndo, &UIManager::_undoLabel, {}},
                {&UIManager::_preHint, &UIManager::_hintLabel, {}},
                {&UIManager::_preCp, &UIManager::_challengePointLabel, {}}}};
  // Read before the child test below, so a lobby without a tree still answers with real counter
  // values. Such a lobby returns with bound_ still false and subscribes to no coin-buff start.
  ReadCountersFromRecords();
  engine::Transform& root = gameObject()->transform();
  // A bare service (no lobby tree under it) serves the counters' values and the flags only.
  if (root.childCount() == 0) return;

  HudBinder bind(root);
  BindTop(bind);
  BindBottom(bind);
  BindGameCards(bind);
  BindFeatures(bind);
  // A missing required child is logged but does not stop the setup; the steps below go on with
  // whatever was found.
  bound_ = bind.ok();
  if (!bound_) engine::Log::Error("the lobby tree lacks: " + bind.missing());

  RefreshItemCount();
  if (_challengePointLabel) WriteCounter(Counter::Cp, _preCp);
  if (GameObject* test = GameObject::Find("TestBtn")) test->SetActive(false);
  if (_eventCoinObj) _eventCoinObj->SetActive(false);
  CheckStartCardInfo();
  CheckNoti();
  CheckDeliveryIcon();
  ShowDailyMissionWidget(true);

  _topPanelControls.clear();
  for (size_t i = 0; i < kTopMenuPaths.size(); ++i) {
    engine::Transform* t = root.Find(kTopMenuPaths[i]);
    // A path that is not found still gets a slot, with a null panel. Skipping it would shift the
    // later slots away from their index in kTopMenuPaths: without "Top/WinBox", slot 10,
    // "Top/LobbyCoinBuff" must remain slot 11.
    _topPanelControls.emplace_back(t ? ComponentOf<engine::UIWidget>(t->gameObject()) : nullptr,
                                   static_cast<int>(i), static_cast<int>(i));
  }
  // Subscribes only when the coin-buff time is not already running. The id is kept for OnDestroy,
  // and the handler goes through a Ref so that it does nothing once the lobby is gone.
  if (EventManager* events = EventManager::Instance(); events && !events->IsEventTime())
    coinBuffStartHandler_ = events->StartCoinBuffEvent.Add([ref = engine::Ref<UIManager>(this)] {
      if (UIManager* ui = ref.get()) ui->ShowCoinBuffIcon();
    });
}

void UIManager::ReadCountersFromRecords() {
  AppManager* app = AppManager::Instance();
  // Without the app the values stay at their initial 0.
  if (!app) return;
  const UserItemData& item = app->UserItem();
  _preCoin = item.coins;
  _preStar = item.star;
  _preMoon = item.moon;
  _preMagic = item.magic;
  _preUndo = item.undo;
  _preHint = item.hint;
  _preEventCoin = app->UserSeasonEvent().eventMoney;
  _preCp = app->UserChallenge().challengePoint;
}

void UIManager::BindTop(HudBinder& bind) {
  _topObj = bind.Object("Top");
  TopInfoPanel = bind.Object("TopInfoPanel");
  _botObj = bind.Object("Bottom");
  _challengePointObj = bind.Object("Top/ChallengePointObj");
  _challengePointLabel = bind.Get<engine::UILabel>("Top/ChallengePointObj/Label");
  _challengePointIconTr = bind.Object("Top/ChallengePointObj/icon");
  _moneyWidget = bind.Object("Top/MoneyWidget");
  struct Slot {
    const char* path;
    engine::Ref<GameObject>* obj;
    engine::Ref<GameObject>* icon;
    engine::Ref<engine::UILabel>* label;
    engine::Ref<engine::Animation>* ani;
  };
  // One row per counter, with the addresses of the members to fill. Magic, undo and hint have no
  // object member of their own, hence the nullptr; they are reached through their shared container
  // _itemObj. For the coin row, "Top/MoneyWidget/CoinObj" gives the object, its "/icon" child both
  // the icon and the animation, and its "/Label" child the label.
  const Slot slots[] = {
      {"Top/MoneyWidget/CoinObj", &_coinObj, &_coinIconTr, &_coinLabel, &_coinAni},
      {"Top/MoneyWidget/StarObj", &_starObj, &_starIconTr, &_starLabel, &_starAni},
      {"Top/MoneyWidget/EventCoinObj", &_eventCoinObj, &_eventCoinIconTr, &_eventCoinLabel, &_eventCoinAni},
      {"Top/MoneyWidget/MoonObj", &_moonObj, &_moonIconTr, &_moonLabel, &_moonAni},
      {"Top/ItemObj/MagicObj", nullptr, &_magicIconTr, &_magicLabel, &_magicAni},
      {"Top/ItemObj/UndoObj", nullptr, &_undoIconTr, &_undoLabel, &_undoAni},
      {"Top/ItemObj/HintObj", nullptr, &_hintIconTr, &_hintLabel, &_hintAni},
  };
  for (const Slot& s : slots) {
    const std::string path = s.path;
    if (s.obj) *s.obj = bind.Object(path);
    *s.icon = bind.Object(path + "/icon");
    *s.label = bind.Get<engine::UILabel>(path + "/Label");
    *s.ani = bind.Get<engine::Animation>(path + "/icon");
  }
  _itemObj = bind.Object("Top/ItemObj");
  BindClick(_coinObj.get(), [this] { OnClickCoin(); }, false);
  _cameraObj = bind.Object("Top/CameraObj");
  _challengeShowBlind = bind.Object("Top/ChallengeShowBlind");
  if (_challengeShowBlind) _challengeShowBlind->SetActive(false);

  // The new-year button comes only with the event's art.
  engine::Transform* top = _topObj ? &_topObj->transform() : nullptr;
  // Looked up with Find instead of the binder, so a lobby without this art is not reported as
  // incomplete. A node without children counts as absent too.
  engine::Transform* newYear = top ? top->Find("NewYear") : nullptr;
  _newYearObj = newYear && newYear->childCount() > 0 ? newYear->gameObject() : nullptr;

  // The side and offer buttons are bound with their features (BindFeatures); their click sound:
  for (const char* path : kTopMenuPaths) BindClick(bind.Object(path), [] {}, true);
  for (const char* path : {"Top/NoAds", "Top/StarBank", "Top/Randombox", "Top/QuinnAlbum"})
    BindClick(bind.Object(path), [] {}, true);
}

void UIManager::BindBottom(HudBinder& bind) {
  _menuIcon = bind.Object("Bottom/MenuIcon");
  // Splits a menu icon in two: the widget sits on the icon's root, while the returned "back" child
  // takes the click. "Shop" stores the widget of "Bottom/MenuIcon/Shop" and returns
  // "Bottom/MenuIcon/Shop/back".
  auto icon = [&](const std::string& name, engine::Ref<engine::UIWidget>& widget) -> GameObject* {
    widget = bind.Get<engine::UIWidget>("Bottom/MenuIcon/" + name);
    return bind.Object("Bottom/MenuIcon/" + name + "/back");
  };
  _farmManageBtn = bind.Object("Bottom/MenuIcon/FarmManage");
  _farmManageNoti = bind.Object("Bottom/MenuIcon/FarmManage/noti");
  BindClick(icon("FarmManage", _farmManageWidget), [this] { OnClickFarmManage(); }, false);
  _achievementBtn = bind.Object("Bottom/MenuIcon/Achieve");
  _achieveNoti = bind.Object("Bottom/MenuIcon/Achieve/noti");
  BindClick(icon("Achieve", _achieveWidget), [this] { OnClickMissionManage(); }, false);
  // Bound without the helper above, because CheckPetCollectionState also needs the sprite and the
  // label to recolour them.
  _collectionWidget = bind.Get<engine::UIWidget>("Bottom/MenuIcon/Collection");
  _collectionSpr = bind.Get<engine::UISprite>("Bottom/MenuIcon/Collection/back");
  _collectionLabel = bind.Get<engine::UILabel>("Bottom/MenuIcon/Collection/Label");
  BindClick(_collectionSpr ? _collectionSpr->gameObject() : nullptr, [this] {
    OnClickPetCollection();
    // Runs after the click's own work, so the icon takes the state of the tutorial flag as that
    // work left it.
    CheckPetCollectionState(false);
  }, false);
  _cardNoti = bind.Object("Bottom/MenuIcon/Card/noti");
  BindClick(icon("Card", _cardWidget), [this] { OnClickCardShop(); }, false);
  BindClick(icon("Shop", _shopWidget), [this] { OnClickItemShop(); }, false);
  _configBtnEvent = BindClick(icon("Config", _configWidget), [this] { OnClickConfig(); }, false);

  _transformLobbyIcon = bind.Object("Bottom/Bg/LobbyIcon");
  // The book's second button beside the side icons; the intro hides it with them.
  BindClick(bind.Object("Bottom/Bg/LobbyIcon/PetCollection/btn"), [this] { OnClickPetCollection(); }, true);
  _luckyBonusObj = bind.Object("Bottom/Bg/LobbyIcon/LuckyCard");
  _luckyWidget = bind.Get<engine::UIWidget>("Bottom/Bg/LobbyIcon/LuckyCard");
  _seasonFlyTarget = bind.Object("Bottom/Bg/LobbyIcon/SeasonEvent");
  // Like the new-year button, the holiday button comes only with its event's art.
  engine::Transform* icons = _transformLobbyIcon ? &_transformLobbyIcon->transform() : nullptr;
  engine::Transform* holiday = icons ? icons->Find("HolidayEvent") : nullptr;
  // Unlike the new-year button, the member refers to the first child, not to the node that was
  // looked up.
  _holidayEventObj = holiday && holiday->childCount() > 0 ? holiday->GetChild(0)->gameObject() : nullptr;
}

void UIManager::BindGameCards(HudBinder& bind) {
  const std::string grid = "Bottom/Bg/LobbyIcon/GameIconGrid/";
  _gameIconGrid = bind.Object("Bottom/Bg/LobbyIcon/GameIconGrid");
  // The order must match the GAME_MODE values, since the loop casts the index to the mode that a
  // tap starts. Swapping two names would make each of those cards start the other's game.
  const char* names[kGameCount] = {"GameStartKlondike", "GameStartSpider", "GameStartPyramid", "GameStartFreecell"};
  _startObjAni.clear();
  for (size_t i = 0; i < kGameCount; ++i) {
    const std::string path = grid + names[i];
    GameCard& c = _gameCards[i];
    c.obj = bind.Object(path);
    c.ani = bind.Get<engine::Animation>(path);
    // Filled in the same order as _gameCards, so one index fits both; the clear above keeps a
    // repeated bind from doubling the list.
    _startObjAni.push_back(c.ani);
    c.cardParent = bind.Object(path + "/CardParent");
    const std::string card = path + "/CardParent/Card";
    c.card = bind.Get<engine::UISprite>(card);
    c.tint = bind.Get<HueButtonColor>(card);
    c.effObj = bind.Object(card + "/effObj");
    if (c.effObj) c.effObj->SetActive(false);
    c.levelBg = bind.Get<engine::UISprite>(card + "/LevelBg");
    c.logo = bind.Get<engine::UISprite>(card + "/Logo");
    c.label = bind.Get<engine::UILabel>(card + "/Label");
    c.lucky = bind.Object(path + "/Lucky");
    c.recommend = bind.Object(path + "/Recommend");
    const GAME_MODE mode = static_cast<GAME_MODE>(i);
    // The click sits on the card sprite's object, not on the outer slot. The mode is captured by
    // value, so each card keeps its own.
    BindClick(c.card ? c.card->gameObject() : nullptr, [this, mode] { OnClickGameStart(mode); }, true);
  }
  _klondikeRecommend = _gameCards[0].recommend;

  const std::string challenge = grid + "GameStartChallenge";
  _challengeObj = bind.Object(challenge);
  _challengeAni = bind.Get<engine::Animation>(challenge);
  _challengeCardSpr = bind.Get<engine::UISprite>(challenge + "/Card");
  _challengeCalculate = bind.Object(challenge + "/Calculate");
  _challengeBubble = bind.Object(challenge + "/Bubble");
  _challengeTimeLabel = bind.Get<engine::UILabel>(challenge + "/Bubble/Time");
  // The settlement mark and the bubble start hidden; SwitchChallenge, called on a later enable,
  // deals with the challenge card.
  if (_challengeCalculate) _challengeCalculate->SetActive(false);
  if (_challengeBubble) _challengeBubble->SetActive(false);
  BindClick(_challengeCardSpr ? _challengeCardSpr->gameObject() : nullptr, [this] { OnClickChallengeStart(); },
            true);
}

void UIManager::Start() { RefreshAnchor(); }

void UIManager::OnEnable() {
  // The flag keeps a repeated enable from registering the same handlers twice; OnDisable clears
  // it.
  if (!registered_) {
    EventBroadcast::RegisterEvent<IUIEventHandler>(this);
    EventBroadcast::RegisterEvent<ILobbyEventHandler>(this);
    EventBroadcast::RegisterEvent<INoBannerEventHandler>(this);
  }
  registered_ = true;
  // Until is_init is set, an enable only registers the handlers and leaves the buttons and bars
  // alone.
  if (!is_init) return;
  // A new record reads FINISH too until its first-start help ends: its buttons wait for that.
  AppManager* app = AppManager::Instance();
  const bool finished =
      app && app->Usertutorial()._start && app->Usertutorial().startFlow == START_FLOW_STEP::FINISH;
  if (finished) SwitchShownButtons(*app);
  ShowDailyMissionWidget(true);
  SwitchChallenge();
  SwitchItemObj(false, false, 0, false, nullptr);
  // Coming back to the lobby drops the mark of an earlier game start, whether or not the start
  // flow is finished.
  _isClickGameStart = false;
  if (finished) SwitchAllPacks();
}

void UIManager::SwitchShownButtons(AppManager& app) {
  SwitchStandingButtons();
  SwitchRandomBox(false);
  // A feature that is not due is skipped, not switched off: its button keeps the state it had. The
  // random box and the album are switched regardless.
  for (const EventSwitch& e : EventSwitches(app))
    if (e.due) (this->*e.doSwitch)(false);
  SwitchQuinnAlbum(false);
}

std::vector<UIManager::EventSwitch> UIManager::EventSwitches(AppManager& app) {
  EventManager* events = EventManager::Instance();
  // The due values are worked out when the list is built, so a list kept for later would go stale;
  // callers should ask for a fresh one. The button pointers refer to members of this object and
  // must not outlive it.
  return {{&_weekendEvent, app.UserInfo().weekendEvent.CheckWeekendEventEnable(), &UIManager::SwitchWeekendEvent},
          {&_seasonEvent, app.IsEventDateValidate(), &UIManager::SwitchSeasonEvent},
          {&_holidayEvent, app.UserInfo().holidayEvent.IsValidHolidayEvent(AppManager::Now()),
           &UIManager::SwitchHolidayEvent},
          {&_anniversaryEvent, UIPopupAttendEvent::IsAttendEventValidDate(), &UIManager::SwitchAnniversaryEvent},
          {&_pass, app.IsOnPassEventButton(), &UIManager::SwitchPass},
          {&_winBox, app.UserInfo().userWinBox.winboxOn, &UIManager::SwitchWinBox},
          {&_coinBuff, events && events->IsEventTime(), &UIManager::SwitchCoinBuff}};
}

void UIManager::OnDisable() {
  // Takes back just the three handlers that OnEnable added; the ones from OnInit keep answering
  // while the lobby is hidden.
  if (registered_) {
    EventBroadcast::UnregisterEvent<IUIEventHandler>(this);
    EventBroadcast::UnregisterEvent<ILobbyEventHandler>(this);
    EventBroadcast::UnregisterEvent<INoBannerEventHandler>(this);
  }
  registered_ = false;
}

void UIManager::OnDestroy() {
  // An id of 0 means OnInit never subscribed, so there is nothing to remove.
  if (coinBuffStartHandler_ != 0)
    if (EventManager* events = engine::FindObjectOfType<EventManager>()) events->StartCoinBuffEvent.Remove(coinBuffStartHandler_);
  // Mirrors the registrations of OnInit; a handler interface added there needs its line here, or
  // the broadcaster would keep a destroyed lobby.
  EventBroadcast::UnregisterEvent<ILobbyBarsHandler>(this);
  EventBroadcast::UnregisterEvent<IFarmLobby>(this);
  EventBroadcast::UnregisterEvent<IFarmHubLobby>(this);
  EventBroadcast::UnregisterEvent<IZooNoticeHandler>(this);
  EventBroadcast::UnregisterEvent<IResultLobbyCoins>(this);
  EventBroadcast::UnregisterEvent<IDailyMissionLobby>(this);
}

void UIManager::SwitchUI(bool value, bool is_instant, float duration) {
  ++switchUICount;
  // Cancels a switch-off that is still waiting. After SwitchUI(false, false, 0.35f), a switch-on
  // 0.1 seconds later would otherwise be undone when the first wait ends.
  switchProc_.Stop();
  if (is_instant) {
    // Cleared only when switching on; hiding the lobby leaves the mark as it is.
    if (value) _isClickGameStart = false;
    SetSwitchedOn(value);
    return;
  }
  if (value) {
    _isClickGameStart = false;
    // Touch is closed while the parts are switched and open again on return. This path does not
    // wait, so duration matters only for a switch-off that is not instant.
    isCanTouch = false;
    SetSwitchedOn(true);
    isCanTouch = true;
    return;
  }
  // Touch closes now, although the lobby stays visible for the whole duration; DelayedSwitchOff
  // opens it again after hiding.
  isCanTouch = false;
  switchProc_ = StartRoutine(DelayedSwitchOff(duration));
}

engine::Routine UIManager::DelayedSwitchOff(float duration) {
  // Stopping the routine during this wait skips both steps below, so whoever stops it takes over
  // the touch flag as well.
  co_await engine::Seconds(duration);
  SetSwitchedOn(false);
  isCanTouch = true;
}

void UIManager::SetSwitchedOn(bool value) {
  SwitchTopUI(value);
  // The bottom bar is switched by its two parts, the menu icons and "Bg", so the "Bottom" object
  // itself stays active. The top bar is switched as a whole.
  if (_menuIcon) _menuIcon->SetActive(value);
  if (engine::Transform* bg = _botObj ? _botObj->transform().Find("Bg") : nullptr) bg->gameObject()->SetActive(value);
  if (!value) ShowDailyMissionWidget(false);
  if (FarmManager* farm = FarmManager::Instance()) farm->SetVisible(value);
  if (value) {
    // Badges, item bar and card animations are brought up to date on every switch-on, since they
    // may have changed while the lobby was hidden. Running card animations are stopped before the
    // check decides anew.
    CheckStartCardInfo();
    CheckNoti();
    SwitchItemObj(false, false, 0, false, nullptr);
    AllStopGameCardAnimation();
    CheckGameCardAnimation();
    ShowDailyMissionWidget(true);
  } else if (itemObjOffProc_.running()) {
    // The stopped routine can no longer finish its work, so the item bar's alpha is set to its end
    // value of 0 by hand.
    itemObjOffProc_.Stop();
    if (auto* w = ComponentOf<engine::UIWidget>(_itemObj.get())) w->SetAlpha(0);
  }
}

void UIManager::SwitchTopUI(bool value) {
  if (_topObj) _topObj->SetActive(value);
}

bool UIManager::LoadPlayGame() {
  CGGameManager* manager = engine::FindObjectOfType<CGGameManager>();
  // Until the lobby holds the card screen, the screen comes only for a deal to resume.
  if (!manager && CGGamePlaySave::LoadGamePlayData()) manager = CardScreen();
  // Both a missing manager and a refused load answer false before the lobby is touched, so the
  // caller still has it on screen. After a successful load the lobby hides at once, and the
  // instant path ignores the 0 passed as duration.
  if (!manager || !manager->PlayLoadGame()) return false;
  SwitchUI(false, true, 0);
  return true;
}

void UIManager::CheckNoti() {
  // The mission and card badges wait for the missions and the card shop to publish their notices.
  if (_achieveNoti) _achieveNoti->SetActive(false);
  if (_cardNoti) _cardNoti->SetActive(false);
}

void UIManager::CheckDeliveryIcon() {
  AppManager* app = AppManager::Instance();
  // One badge serves two sources: a collectable delivery or a zoo that has something to get is
  // enough. Without the app it is hidden.
  if (_farmManageNoti)
    _farmManageNoti->SetActive(app && (app->UserFarmDelivery().IsCollectable() || app->UserFarmZoo().IsGetable()));
}

void UIManager::CheckPetCollectionState(bool forceWhite) {
  AppManager* app = AppManager::Instance();
  // forceWhite shows the icon as open whatever the record says; otherwise the tutorial flag
  // decides, and a missing app counts as not yet open.
  const bool white = forceWhite || (app && app->Usertutorial()._petCollection);
  const engine::Color c = white ? engine::Color::white() : _collectionDisableColor;
  if (_collectionSpr) {
    _collectionSpr->color = c;
    // The collider follows the colour, so a dimmed collection icon is not a tap target either.
    _collectionSpr->hasCollider = white;
  }
  if (_collectionLabel) _collectionLabel->color = c;
}

void UIManager::SetShopCardTexture(engine::GameObject* parent, const std::string& childName,
                                   std::shared_ptr<const engine::Texture> tex) {
  // A null texture leaves the current picture in place instead of clearing it. A missing child, or
  // one without a UITexture, is skipped in the same quiet way.
  if (!tex || !parent) return;
  engine::Transform* child = parent->transform().Find(childName);
  if (auto* sprite = child ? child->gameObject()->GetComponent<engine::UITexture>() : nullptr)
    sprite->SetTexture(std::move(tex));
}

CARDSTEAD_REGISTER(engine::Register<UIManager>("UIManager"));

}  // namespace cardstead
