// The challenge screen's opening, closing, countdowns and game start.
#include "challenge/screen/ui_challenge.h"

#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "app/popup/lobby_bars_handler.h"
#include "app/sound/sound_manager.h"
#include "ui/ui_button_event.h"
#include <algorithm>
#include "cardgame/cg_game_manager.h"
#include "cardgame/driver/cg_script_commands.h"
#include "cardgame/main_scene_event_handler.h"
#include "challenge/popups/challenge_score_grant.h"
#include "challenge/popups/ui_popup_challenge_help.h"
#include "challenge/popups/ui_popup_challenge_least.h"
#include "challenge/popups/ui_popup_challenge_reward.h"
#include "challenge/popups/ui_popup_challenge_fail.h"
#include "challenge/screen/challenge_weekly_mission.h"
#include "challenge/popups/ui_popup_challenge_result.h"
#include "challenge/screen/challenge_screen_text.h"
#include "challenge/screen/challenge_weekly_group.h"
#include "engine/core/easing.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "farm/farm_manager.h"
#include "foundation/challenge_calendar.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "foundation/main_flow.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/child_find.h"
#include "ui/ui_popup_base.h"
#include "ui/ui_popup_push.h"

namespace cardstead {
namespace {

// The limited package that closing the screen adds when the player does not hold it, and how long
// it runs: 120 hours are five days.
constexpr int kChallengePackageId = 126;
constexpr int kChallengePackageHours = 120;

// Read anew on each call, so values that change in the database object take effect at the next
// use; without that object the defaults apply.
CChallengeBaseData Tuning() {
  const auto* db = engine::FindObjectOfType<FirebaseDatabaseManager>();
  return db ? db->_challengeBaseData : CChallengeBaseData::Defaults();
}

}  // namespace

// Points into the app manager's own record and is null without a manager, so callers test it each
// time.
UserChallenge* UIChallenge::Challenge() const {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserChallenge() : nullptr;
}

// Both flags have to agree: the screen blocks touches during its slides and game start, the group
// view through a flag of its own.
bool UIChallenge::IsCanTouch() const { return isCanTouch && (!weeklyGroup || weeklyGroup->IsCanTouch()); }

void UIChallenge::OnInit() {
  // Registered before binding, so the screen is reachable as a host even when its template is
  // incomplete and the rest of the setup is skipped.
  EventBroadcast::RegisterEvent<IChallengeDealHost>(this);
  Bind();
  if (!isBound) return;
  BindButtons();
  // The template positions are kept before ApplyAnchors first moves the parts, since the margins
  // are always counted from them.
  topBase_ = top->transform().localPosition().y;
  botBase_ = bot->transform().localPosition().y;
  midBase_ = mid->transform().localPosition().y;
  if (weeklyGroup) {
    // Set before Init, so the group view already knows its screen when its own setup runs.
    weeklyGroup->screen = this;
    weeklyGroup->Init();
  }
  if (AppManager* app = AppManager::Instance()) {
    // The pre values record the amounts as they stand at setup, and the labels are filled from the
    // same assignment so that both agree.
    SetCount(magicLabel.get(), preMagic = app->UserItem().magic);
    SetCount(undoLabel.get(), preUndo = app->UserItem().undo);
    SetCount(hintLabel.get(), preHint = app->UserItem().hint);
    prePoint = app->UserChallenge().challengePoint;
    preStar = app->UserItem().star;
    if (const CChallengeData* round = app->UserChallenge().GetCurrentChallengeData()) preRank = round->myRank;
  }
  // The item counters start invisible. Inactive widgets are included, so one switched on later
  // does not appear at full alpha.
  if (itemObj)
    for (engine::UIWidget* w : itemObj->GetComponentsInChildren<engine::UIWidget>(true)) w->SetAlpha(0);
  ApplyAnchors();
  if (auto* w = bg ? bg->GetComponent<engine::UIWidget>() : nullptr) baseSize = w->localSize();
  if (bg) {
    // Parks the background one width to the right, from where opening slides it in. With a width
    // of 1080 it waits at x 1080 and moves to 0; closing goes the other way.
    bg->transform().SetLocalPosition({baseSize.x, 0, 0});
    bg->SetActive(false);
  }
}

void UIChallenge::OnDestroy() {
  // The language handler holds a reference that dies with the screen, so it is left in place.
  EventBroadcast::UnregisterEvent<IChallengeDealHost>(this);
}

// Looks up the template's nodes and collects each missing required path instead of stopping at the
// first, so one run logs them all. isBound is true only when none is missing, and OnInit and
// StartTutorial rely on it.
void UIChallenge::Bind() {
  engine::Transform& root = transform();
  std::vector<std::string> missing;
  auto need = [&](const char* path) {
    engine::GameObject* go = Node(root, path);
    if (!go) missing.emplace_back(path);
    return go;
  };
  bg = need("Bg");
  top = need("Bg/Top");
  bot = need("Bg/Bot");
  mid = need("Bg/Mid");
  if (top) {
    engine::Transform& t = top->transform();
    timerLabel = Child<engine::UILabel>(t, "Timer");
    if (!timerLabel) missing.emplace_back("Bg/Top/Timer");
    topPointLabel = Child<engine::UILabel>(t, "TopInfo/point/Label");
    rankLabel = Child<engine::UILabel>(t, "TopInfo/Rank/rank");
    pointObj = Node(t, "PointObj");
    starObj = Node(t, "StarObj");
    pointIcon = Child<engine::UISprite>(t, "PointObj/icon");
    pointLabel = Child<engine::UILabel>(t, "PointObj/Label");
    starIcon = Child<engine::UISprite>(t, "StarObj/icon");
    starLabel = Child<engine::UILabel>(t, "StarObj/Label");
    // These labels are checked together because their lookups do not report a miss themselves,
    // unlike need.
    for (auto [path, label] : {std::pair{"TopInfo/point/Label", topPointLabel.get()}, {"TopInfo/Rank/rank", rankLabel.get()},
                               {"PointObj/Label", pointLabel.get()}, {"StarObj/Label", starLabel.get()}})
      if (!label) missing.emplace_back(std::string("Bg/Top/") + path);
    // Optional: the shop's item offer and the help button.
    itemObj = Node(t, "ItemObj");
    magicIcon = Child<engine::UISprite>(t, "ItemObj/MagicObj/icon");
    magicLabel = Child<engine::UILabel>(t, "ItemObj/MagicObj/Label");
    undoIcon = Child<engine::UISprite>(t, "ItemObj/UndoObj/icon");
    undoLabel = Child<engine::UILabel>(t, "ItemObj/UndoObj/Label");
    hintIcon = Child<engine::UISprite>(t, "ItemObj/HintObj/icon");
    hintLabel = Child<engine::UILabel>(t, "ItemObj/HintObj/Label");
    helpBtn = Node(t, "Help");
    infoBGTr = Node(t, "TopInfo");
    // The mission strip is optional, so its later uses test it for null.
    if (engine::GameObject* strip = Node(t, "WeeklyMission")) weeklyMission = strip->GetComponent<CChallengeWeeklyMission>();
  }
  if (mid) {
    engine::Transform& m = mid->transform();
    scrollView = need("Bg/Mid/ScrollView");
    closePanel = need("Bg/Mid/ClosePanel");
    weeklyGroup = Child<CChallengeWeeklyGroup>(m, "ScrollView/Step2");
    if (!weeklyGroup) missing.emplace_back("Bg/Mid/ScrollView/Step2");
    closeTime = Child<engine::UILabel>(m, "ClosePanel/back/time");
    closeTimeShadow = Child<engine::UILabel>(m, "ClosePanel/back/timeShadow");
    if (!closeTime) missing.emplace_back("Bg/Mid/ClosePanel/back/time");
    if (!closeTimeShadow) missing.emplace_back("Bg/Mid/ClosePanel/back/timeShadow");
  }
  if (bot) {
    shopObjTr = Node(bot->transform(), "MenuIcon/Shop");
    btnShop = Node(bot->transform(), "MenuIcon/Shop/back");
  }
  // BindButtons uses the shop button without a test of its own, so this list must keep covering
  // it.
  if (bot)
    for (const char* path : {"MenuIcon/Statistics/back", "MenuIcon/Ranking/back", "MenuIcon/Shop/back",
                             "MenuIcon/Return/back", "MenuIcon/Config/back"})
      if (!Node(bot->transform(), path)) missing.emplace_back(std::string("Bg/Bot/") + path);
  for (const std::string& path : missing) engine::Log::Error("challenge screen: no " + path + " in its template");
  isBound = missing.empty();
}

// Needs a complete Bind, because bot is used here without a test. The handlers hold a Ref to the
// screen, so a click after its end does nothing.
void UIChallenge::BindButtons() {
  engine::Ref<UIChallenge> self(this);
  auto bind = [&](engine::GameObject* go, void (UIChallenge::*handler)()) {
    // Lets the optional help button be absent.
    if (!go) return;
    UIButtonEvent::Get(go)->AddClickEvent([self, handler] {
      if (self) (self.get()->*handler)();
    });
  };
  engine::Transform& b = bot->transform();
  bind(Node(b, "MenuIcon/Statistics/back"), &UIChallenge::OnClickStatistics);
  bind(Node(b, "MenuIcon/Ranking/back"), &UIChallenge::OnClickRanking);
  UIButtonEvent::Get(Node(b, "MenuIcon/Shop/back"))->AddClickEvent([self] {
    if (self) self->OnClickShop(false);
  });
  bind(Node(b, "MenuIcon/Return/back"), &UIChallenge::OnClickReturn);
  bind(Node(b, "MenuIcon/Config/back"), &UIChallenge::OnClickConfig);
  bind(helpBtn.get(), &UIChallenge::OnClickHelp);
}

// Counts from the saved base positions, so it can run at each opening without adding up. With a
// base of 600 and a top margin of 40 the top part lands at 560 however often this is called.
void UIChallenge::ApplyAnchors() {
  AppManager* app = AppManager::Instance();
  const int topMargin = app ? app->screenMarginTop() : 0, botMargin = app ? app->screenMarginBottom() : 0;
  if (top) {
    engine::Vector3 p = top->transform().localPosition();
    top->transform().SetLocalPosition({p.x, topBase_ - static_cast<float>(topMargin), p.z});
  }
  if (bot) {
    engine::Vector3 p = bot->transform().localPosition();
    // The bottom margin is added where the top one is subtracted, so both bars move inwards.
    bot->transform().SetLocalPosition({p.x, botBase_ + static_cast<float>(botMargin), p.z});
  }
  // The rows start under the top part wherever the margin put it.
  if (mid) {
    engine::Vector3 p = mid->transform().localPosition();
    mid->transform().SetLocalPosition({p.x, midBase_ - static_cast<float>(topMargin), p.z});
  }
}

bool UIChallenge::IsRoundClosed() const {
  const UserChallenge* c = Challenge();
  // Without a record the round counts as open.
  return c && challenge_calendar::IsRoundClosed(c->startTime, c->endTime, AppManager::NowUTC());
}

void UIChallenge::ShowLobby(bool show, bool instant) {
  if (ILobbyBarsHandler* lobby = FirstHandler<ILobbyBarsHandler>()) lobby->SwitchUI(show, instant, 0);
}

void UIChallenge::SetMainFlow(int flow) {
  if (IMainSceneEventHandler* scene = FirstHandler<IMainSceneEventHandler>()) scene->SetMainFlow(static_cast<MainFlow>(flow));
}

// Moves the background to x and then calls done. With no background or no duration, done runs
// before this function returns, so callers must be ready for it at once.
void UIChallenge::SlideBackground(float x, float duration, std::function<void()> done) {
  // Stops a slide still under way, so that two of them do not pull the background to different
  // places.
  bgTween.Kill();
  if (!bg) {
    if (done) done();
    return;
  }
  if (duration <= 0) {
    bg->transform().SetLocalPosition({x, 0, 0});
    if (done) done();
    return;
  }
  bgTween = engine::Tweens::DOLocalMoveX(bg->transform(), x, duration);
  bgTween.SetEase(engine::Ease::OutCubic);
  if (done) bgTween.OnComplete(std::move(done));
}

void UIChallenge::ReloadUnitTexts() {
  // Kept as members because the countdown uses them every second; they have to be reloaded when
  // the language changes.
  const auto& text = FoundationTables::GameText();
  str_day = text.TextOrKey("day");
  str_hour = text.TextOrKey("hour");
  str_min = text.TextOrKey("min");
  str_sec = text.TextOrKey("sec");
}

// Opens the screen, or refreshes it when it is already open. It does nothing while isCanTouch is
// false, which also drops a second call during a slide. gaugeLerp skips the plain refresh of stars
// and points, as on the return from a won game, and reward carries last round's result if the
// caller has one.
void UIChallenge::OpenChallenge(bool is_tween, bool gaugeLerp, std::optional<CChallengeRewardData> reward) {
  if (!isCanTouch) return;
  ++openChallengeCount;
  engine::Log::Info(reward ? "challenge screen opens with last round's rank " + std::to_string(reward->rank) +
                                 " and reward " + std::to_string(reward->challengeReward)
                           : std::string("challenge screen opens"));
  UserChallenge* record = Challenge();
  // 1. A week the record holds unpaid is shown even when the lobby's copy is gone.
  if (record && record->weekResult) {
    const ChallengeWeekResult& held = *record->weekResult;
    // Board and round together identify a result. A caller's result for another week is kept as it
    // is, even when the record holds one.
    const bool same = reward && reward->boardId == held.data.boardId && reward->round == held.data.round;
    if (!reward && !held.paid) reward = held.data;
    else if (same && held.paid) reward.reset();  // paid already: its claim is resent below
  }
  rewardData = std::move(reward);
  // With nothing to show the reward step counts as done from the start; otherwise AfterSlideIn's
  // popups finish it.
  isRewardComplete = !rewardData;
  // 2.
  _isOnChallenge = true;
  if (bg) bg->SetActive(true);
  ApplyAnchors();
  SetMainFlow(static_cast<int>(MainFlow::Challenge));
  if (CGGameManager* games = CGGameManager::Existing()) games->SetPanelOrder(true);
  if (record && record->SetExistRewardFxTick(Tuning(), AppManager::NowUTCtoKorea()))
    if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
  // Hooked once per screen, since each reopening would otherwise add another handler to the global
  // list. The open flag keeps a closed screen from redrawing.
  if (!languageHooked_) {
    engine::Ref<UIChallenge> self(this);
    AppManager::onChangeLanguage.push_back([self] {
      if (self && self->_isOnChallenge) self->OnChangeLanguage();
    });
    languageHooked_ = true;
  }
  // 3.
  const bool closed = IsRoundClosed();
  if (!gaugeLerp) {
    RefreshStar(false);
    RefreshPoint(false);
  }
  SetTopInfo(!gaugeLerp);
  // 4.
  CChallengeData* round = record ? record->GetCurrentChallengeData() : nullptr;
  if (closed) {
    if (closePanel) closePanel->SetActive(true);
    if (scrollView) scrollView->SetActive(false);
    // Ends the countdown of an earlier opening, so that only one routine writes the closed panel's
    // time.
    openProc.Stop();
    openProc = StartRoutine(CalcOpenTime());
  } else {
    if (closePanel) closePanel->SetActive(false);
    if (scrollView) scrollView->SetActive(true);
    if (weeklyMission) weeklyMission->SetData(round);
    // A null round is passed on as well; the mission strip then clears its state.
    if (weeklyGroup) weeklyGroup->SetData(round, true);
    SettlePendingScore();
  }
  if (!rewardData) ResendWeekClaim();
  // 5.
  if (is_tween) {
    // Stays off until AfterSlideIn, so no tap lands on rows that are still moving.
    isCanTouch = false;
    engine::Ref<UIChallenge> self(this);
    SlideBackground(0, 0.2f, [self] {
      if (self) self->AfterSlideIn();
    });
  } else {
    SlideBackground(0, 0, {});
    ShowLobby(false, true);
  }
  // 6.
  ReloadUnitTexts();
  // The unit texts are loaded first because the countdown writes its label before its first wait.
  // Stopping the old routine keeps a reopening from running two.
  timeProc.Stop();
  timeProc = StartRoutine(TimeProc());
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog("challenge");
  // 7.
  if (!rewardData && !closed) StartTutorial();
}

// Hides the lobby only once the screen covers it, then runs the reward steps: the reward popup,
// then the new-week notice unless the round is closed, then isRewardComplete.
void UIChallenge::AfterSlideIn() {
  isCanTouch = true;
  ShowLobby(false, true);
  if (!rewardData) return;
  auto* popup = PushAppPopup<UIPopupChallengeReward>("ui_popup_challenge_reward");
  engine::Ref<UIChallenge> self(this);
  auto afterReward = [self] {
    if (!self) return;
    if (self->IsRoundClosed()) {
      self->isRewardComplete = true;
      return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::OBJ_POP, AUDIO_MIXER_CHILD::Effect);
    self->PushAndPop("ui_popup_challenge_newweek", [self](UIPopupBase*) {
      if (self) self->isRewardComplete = true;
    });
  };
  // A popup that could not be pushed must not stall the steps, so they go on directly.
  if (!popup) {
    afterReward();
    return;
  }
  popup->Init(*rewardData);
  // The closing popup is popped before the next one is pushed.
  popup->onPopupMessage = [afterReward](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    afterReward();
  };
}

void UIChallenge::StartTutorial() {
  UserChallenge* record = Challenge();
  // The guide points at the screen's objects; a screen that found none has nothing to show.
  if (!record || !isBound) return;
  // The guide has two parts. The first runs until it has been closed once; the second needs the
  // first done and at least 1 challenge point, so a player with 0 points sees neither until the
  // first win is booked.
  const bool start = !record->isTutorialStart;
  if (!start && (record->isTutorialClear || record->challengePoint < 1)) return;
  auto* help = dynamic_cast<UIPopupHelpChallenge*>(UIPopupBase::Push("ui_popup_helpchallenge"));
  if (!help) return;
  StartRoutine(start ? help->HelpChallengeStart(this) : help->HelpChallengeClear(this));
  engine::Ref<UIChallenge> self(this);
  help->onPopupMessage = [self, start](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    if (!self) return;
    // Set when the popup closes, not when it starts, so a guide cut short before that is offered
    // again at a later opening.
    if (UserChallenge* r = self->Challenge()) (start ? r->isTutorialStart : r->isTutorialClear) = true;
    if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
  };
}

// Pushes a popup that pops itself when it reports back, then runs the callback. The callback gets
// null when the push failed, so it must not rely on its argument.
void UIChallenge::PushAndPop(const char* name, std::function<void(UIPopupBase*)> then) {
  UIPopupBase* popup = UIPopupBase::Push(name);
  if (!popup) {
    if (then) then(nullptr);
    return;
  }
  popup->onPopupMessage = [then = std::move(then)](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    if (then) then(closed);
  };
}

void UIChallenge::OpenChallengeGameStart(bool is_tween, const CChallengeGameData& game) {
  ++openGameStartCount;
  openedGameStart = game;
  OpenChallenge(is_tween, false, std::nullopt);
  UserChallenge* record = Challenge();
  CChallengeData* round = record ? record->GetCurrentChallengeData() : nullptr;
  // The game passed in may be a copy, so FindSlot looks up the round's own entry for the start
  // popup to work on.
  if (weeklyGroup && round) weeklyGroup->ShowPopupGameStart(round->FindSlot(game));
}

void UIChallenge::OpenChallengeGameClear(const CChallengeGameData&) {
  // No slide, and the stars and points are left at their old display, so that the gain can still
  // be shown.
  OpenChallenge(false, true, std::nullopt);
}

// Closes to the lobby or, with is_lobby false, only hides the screen and leaves the main flow as
// it is, as PlayGame needs. The state is reset in hidden, which runs at once for an instant close
// and after the slide otherwise.
void UIChallenge::CloseChallenge(bool is_lobby, bool is_instant) {
  ++closeChallengeCount;
  // 1.
  timeProc.Stop();
  if (is_lobby) ShowLobby(true, true);
  isCanTouch = false;
  ILobbyBarsHandler* lobby = FirstHandler<ILobbyBarsHandler>();
  engine::Ref<UIChallenge> self(this);
  auto hidden = [self] {
    if (!self) return;
    // Clearing this also ends CalcOpenTime at its next check and makes late score answers and
    // language changes pass the screen by.
    self->_isOnChallenge = false;
    if (self->bg) self->bg->SetActive(false);
    self->isCanTouch = true;
    self->rankChanger.Stop();
  };
  // 2.
  if (is_instant || !bg) {
    SlideBackground(baseSize.x, 0, {});
    hidden();
  } else {
    // The lobby is already visible behind the slide, so its touches are held back until the slide
    // ends. The handler is looked up again then, because this pointer may no longer be valid.
    if (lobby) lobby->SetLobbyTouch(false);
    SlideBackground(baseSize.x, 0.2f, [self, hidden] {
      if (ILobbyBarsHandler* l = FirstHandler<ILobbyBarsHandler>()) l->SetLobbyTouch(true);
      hidden();
    });
  }
  // 3.
  if (is_lobby) {
    // A purchase marked with 1 first plays the farm's build event, and the flow changes to the
    // lobby only in its callback. Without a farm manager the flow changes directly, so the player
    // is not left in the challenge flow.
    if (itemBuyParam != 1) {
      SetMainFlow(static_cast<int>(MainFlow::Lobby));
    } else if (FarmManager* farm = FarmManager::Instance()) {
      farm->ExecuteBuildEventObject(itemBuyId, [self] {
        if (self) self->SetMainFlow(static_cast<int>(MainFlow::Lobby));
      }, false);
    } else {
      SetMainFlow(static_cast<int>(MainFlow::Lobby));
    }
    // Cleared after use, so the next close does not repeat the event.
    itemBuyParam = itemBuyId = 0;
  }
  // 4.
  if (AppManager* app = AppManager::Instance()) {
    const auto& packages = app->UserItem().GetLimitpackageDataList();
    // Checked by item id, so closing the screen again does not add a second package while one is
    // in the list.
    const bool held = std::any_of(packages.begin(), packages.end(),
                                  [](const UserLimitPackageData& p) { return p.itemID == kChallengePackageId; });
    if (!held) app->UserItem().AddLimitPackage(UserLimitPackageData(kChallengePackageId, kChallengePackageHours, AppManager::Now()));
  }
}

void UIChallenge::CloseChallengeToLobby() {
  ++closeToLobbyCount;
  CloseChallenge(true, false);
}

// The answer may come after the screen has closed, or after the round has changed, so the callback
// tests the open flag and fetches the round again. Rows are refreshed without a pay-out, and
// points and top info follow.
void UIChallenge::SettlePendingScore() {
  engine::Ref<UIChallenge> self(this);
  challenge_result::SettlePendingScore([self] {
    if (!self || !self->_isOnChallenge) return;
    UserChallenge* record = self->Challenge();
    CChallengeData* round = record ? record->GetCurrentChallengeData() : nullptr;
    if (self->weeklyMission) self->weeklyMission->SetData(round);
    if (self->weeklyGroup) self->weeklyGroup->SetData(round, false);
    self->RefreshPoint(true);
    self->SetTopInfo(true);
  });
}

// Starts a game and leaves the screen. The refusals come first, and nothing is recorded until the
// card screen has accepted the game, so a failed start leaves the play count and the screen
// untouched.
void UIChallenge::PlayGame(const CChallengeGameData& game) {
  if (game.isGetReward) return;
  // A game whose points wait for the board's answer is not played again meanwhile.
  if (const UserChallenge* record = Challenge(); record && challenge_result::IsPendingGame(*record, game)) return;
  CGGameManager* games = CardScreen();
  IMainSceneEventHandler* scene = FirstHandler<IMainSceneEventHandler>();
  // A second tap during the change finds the flow already at PlayGame and stops here.
  if (!games || (scene && scene->MainFlowState() == MainFlow::PlayGame)) return;
  if (!games->PlayGame(game, GAME_TYPE::CHALLENGE, game.gameMode, CONTROL_STATE::TAPTOPLAY, false)) return;
  games->_challengeGameNo = game.gameNo;
  if (UserChallenge* record = Challenge()) {
    CChallengeData* round = record->GetCurrentChallengeData();
    const CChallengeGameData* slot = round ? round->FindSlot(game) : nullptr;
    const CChallengeGroup* group = round && slot ? round->FindChallengeGroup(slot) : nullptr;
    // Copied by value, so the card screen keeps the group even if the round's list changes during
    // play. A game that matches no slot clears the group left by an earlier one.
    games->challengeGroup = group ? std::optional<CChallengeGroup>(*group) : std::nullopt;
    record->AddPlayCount(game.gameMode);
  }
  games->SwitchGame(true, false, 0.35f);
  SetMainFlow(static_cast<int>(MainFlow::PlayGame));
  if (NativeManager* native = NativeManager::Instance()) native->HapticVibrate(HapticType::MediumImpact);
  isCanTouch = false;
  // The screen is passed as an argument, not captured: a coroutine keeps its arguments in its own
  // frame, while captures would go with the temporary lambda. It hides after 0.3 seconds, just
  // before the 0.35 passed to SwitchGame.
  StartRoutine([](UIChallenge* self) -> engine::Routine {
    co_await engine::Seconds(0.3f);
    self->isCanTouch = true;
    self->CloseChallenge(false, true);
  }(this));
}

// Null when there is no group view or no card at that index.
engine::Transform* UIChallenge::GetStageItem(int index) const {
  CChallengeWeeklyGame* card = weeklyGroup ? weeklyGroup->GetWeeklyGameActiveItem(index) : nullptr;
  return card ? &card->transform() : nullptr;
}

UIPopupBase* UIChallenge::OpenChallengeResult(const std::optional<CChallengeGameData>& stage,
                                              const std::string& missionText) {
  auto* popup = PushAppPopup<UIPopupChallengeResult>("ui_popup_challenge_result");
  // Returns null when the popup could not be pushed, so the caller has to test the result.
  if (popup) popup->Init(stage, missionText);
  return popup;
}

UIPopupBase* UIChallenge::OpenChallengeFail(const std::optional<CChallengeGameData>& stage) {
  auto* popup = PushAppPopup<UIPopupChallengeFail>("ui_popup_challenge_fail");
  if (popup) popup->_stageData = stage;
  return popup;
}

void UIChallenge::OnChangeLanguage() {
  // Reloaded first; the running countdown reads these strings at each tick, so the timer changes
  // language within a second. The rows are redrawn without a pay-out.
  ReloadUnitTexts();
  UserChallenge* record = Challenge();
  CChallengeData* round = record ? record->GetCurrentChallengeData() : nullptr;
  if (weeklyMission) weeklyMission->SetData(round);
  if (weeklyGroup) weeklyGroup->SetData(round, false);
}

// Week countdown: once a second to the coming Sunday's end on the UTC+9 clock.
engine::Routine UIChallenge::TimeProc() {
  // Fixed for the whole run; only a new opening works out the next end.
  const int64_t end = challenge_calendar::EndOfPlay(AppManager::NowUTCtoKorea());
  while (true) {
    const int64_t left = end - AppManager::NowUTCtoKorea();
    if (timerLabel)
      timerLabel->SetText(challenge_text::WeekCountdown(left, {str_day, str_hour, str_min, str_sec}));
    // Tested after the label is written, so the countdown text is also asked for the first
    // negative value, and exactly 0 still waits one more second.
    if (left < 0) break;
    co_await engine::Seconds(1);
  }
  // The hub asks the lobby for the settlement window, and the lobby is hidden behind the screen,
  // so the week's end is also read from the calendar with the screen's own tuning.
  // The last second of Sunday is not yet the settlement, so the check repeats once a second until
  // the week counts as over; the screen's closing stops it.
  AppManager* app = AppManager::Instance();
  if (!app) co_return;
  auto over = [app] {
    // Either source is enough to end the week.
    return app->IsOpenChallengeTimeOver() || challenge_calendar::IsWeekOver(Tuning(), AppManager::NowUTCtoKorea(),
                                                                            app->UserChallenge().isExistRewardFxTime);
  };
  while (!over()) co_await engine::Seconds(1);
  UIPopupBase* popup = UIPopupBase::Push("ui_popup_challenge_timeover");
  if (!popup) co_return;
  // The back key is switched off, so the popup is left through its own message, which closes the
  // screen to the lobby.
  popup->SetIsKeyBackUsed(false);
  engine::Ref<UIChallenge> self(this);
  popup->onPopupMessage = [self](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    if (self) self->CloseChallenge(true, false);
  };
}

// The closed round's countdown to its start (UTC).
engine::Routine UIChallenge::CalcOpenTime() {
  while (_isOnChallenge) {
    const UserChallenge* record = Challenge();
    // Without a record the wait counts as over.
    const int64_t left = record ? record->startTime - AppManager::NowUTC() : 0;
    if (left <= 0) break;
    if (closeTime) closeTime->SetText(challenge_text::ClosedCountdown(left));
    if (closeTimeShadow) closeTimeShadow->SetText(challenge_text::ClosedCountdownShadow(left));
    co_await engine::Seconds(1);
  }
  // The loop ends both when the round starts and when the screen closes; only the first goes on to
  // reopen.
  if (!_isOnChallenge) co_return;
  if (closeTime) closeTime->SetText("00:00:00");
  if (closeTimeShadow) closeTimeShadow->SetText("00:00:00");
  // Waits for open popups to close, so the reopening does not rebuild the screen beneath them.
  co_await engine::Until([] { return UIPopupBase::PopupCount() == 0; });
  isCanTouch = false;
  co_await engine::Seconds(0.3f);
  // Must be back on before the next call, because OpenChallenge returns at once while it is off.
  isCanTouch = true;
  OpenChallenge(false, false, std::nullopt);
  const UserChallenge* record = Challenge();
  // Only players who are through both guide parts get the notice, so it does not land on top of a
  // guide that OpenChallenge has just started.
  if (record && record->isTutorialStart && record->isTutorialClear) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::OBJ_POP, AUDIO_MIXER_CHILD::Effect);
    PushAndPop("ui_popup_challenge_newweek");
  }
}

CARDSTEAD_REGISTER(engine::Register<UIChallenge>("UIChallenge"));

}  // namespace cardstead
