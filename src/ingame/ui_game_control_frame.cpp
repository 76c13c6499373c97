/*
 * Keeps the HUD's frame in step with the scene: it binds the top and bottom bars, resets them for
 * each deal and fits them and the card table to the screen. OnEnable registers the event handlers,
 * then resets, fits and colours the bars, and OnDisable takes the registrations back. Layout runs
 * on enable, once more after the first frame, and later whenever Update sees a new screen size.
 * Most steps return early until componentInit is set, because before that there are no widgets to
 * work on. The remaining methods handle taps on the frame, move buttons between parents and react
 * to game state changes.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "app/app_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/main_scene_event_handler.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "ingame/cg_game_tutorial.h"
#include "ingame/hud_binder.h"
#include "ingame/ui_game_control.h"
#include "ui/ui_button_event.h"
#include "ingame/ui_game_control_paths.h"

namespace cardstead {

using game_control_paths::kTop;
using game_control_paths::kBot;

namespace {

// Assigning onClick replaces the earlier action, so binding twice does not make one tap act twice.
void OnTap(engine::GameObject* button, std::function<void()> action) {
  if (UIButtonEvent* events = UIButtonEvent::Get(button)) events->onClick = std::move(action);
}

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (engine::GameObject* go = obj.get()) go->SetActive(on);
}

}  // namespace

void UIGameControl::BindFrame(HudBinder& bind) {
  const std::string top = kTop, bot = kBot;
  _transform = &transform();
  _topBtnsObj = bind.Object("Anchor/TopButtons");
  _topBtnsWidget = bind.Get<engine::UIWidget>("Anchor/TopButtons");
  _botBtnsWidget = bind.Get<engine::UIWidget>("Anchor/BotButtons");
  _topBg = bind.Get<engine::UISprite>(top + "Bg");
  // The line has no path of its own here: it is taken as the first child of the background, so the
  // order of children in the scene matters.
  if (engine::Transform* bg = bind.Node(top + "Bg"); bg && bg->childCount() > 0)
    _topLine = bg->GetChild(0)->gameObject()->GetComponent<engine::UIWidget>();
  _botBg = bind.Get<engine::UISprite>(bot + "Back");
  _tutorialSkip = bind.Object(top + "TutorialSkip");
  _challengeObj = bind.Object(top + "ChallengeObj");
  _normalObj = bind.Object(top + "NormalObj");
  _coinObjTr = bind.Node(top + "NormalObj/CoinObj");
  _starObjTr = bind.Node(top + "NormalObj/StarObj");
  _eventCoinIcon = bind.Get<engine::UISprite>(top + "NormalObj/EventCoinObj/icon");
  _messageTr = bind.Node(bot + "Message");
  _helpObj = bind.Object(bot + "HelpObj");
  // The order must match the BAR_ constants, since they index the same _barBtns array that this
  // loop fills.
  const char* groups[] = {"PauseObj", "ItemGrid/MagicObj", "ItemGrid/UndoObj", "ItemGrid/HintObj", "NewGameObj"};
  for (size_t i = 0; i < _barBtns.size(); ++i) {
    const std::string at = bot + groups[i];
    BarButton& b = _barBtns[i];
    b.obj = bind.Object(at);
    b.icon = bind.Get<engine::UIWidget>(at + "/icon");
    b.caption = bind.Get<engine::UILabel>(at + "/name");
    // Only the three item buttons have a background and a count badge; for the other two these
    // references stay empty and later code skips them.
    if (i == BAR_MAGIC || i == BAR_UNDO || i == BAR_HINT) {
      b.bg = bind.Get<engine::UISprite>(at + "/Bg");
      b.countBg = bind.Object(at + "/countBg");
    }
  }
  _undoInfinity = bind.Object(bot + "ItemGrid/UndoObj/infinity");
  // Remembers the pause button's place in the scene, to which ChangePauseParent brings it back
  // when called with null.
  if (engine::Transform* pause = _barBtns[BAR_PAUSE].obj ? &_barBtns[BAR_PAUSE].obj->transform() : nullptr)
    pauseHome_ = pause->parent();
  // Optional groups: the rank-number support and the album.
  if (engine::Transform* t = transform().Find(bot + "AlphabetSupport")) _supportObj = t->gameObject();
  if (engine::Transform* t = transform().Find(bot + "PuzzleIconUI")) _puzzleIconObj = t->gameObject();

  // The HUD lives as long as the scene: one subscription that acts only while it is shown.
  if (!languageHooked_)
    AppManager::onChangeLanguage.push_back([ref = engine::Ref<UIGameControl>(this)] {
      UIGameControl* h = ref.get();
      if (h && h->gameObject()->activeInHierarchy()) h->SetLocalizeText();
    });
  // Keeps a second bind from adding another callback to the app-wide list, which is never trimmed
  // here.
  languageHooked_ = true;
  Show(_tutorialSkip, false);
  Show(_challengeObj, false);
  Show(_normalObj, false);
  engine::Ref<UIGameControl> ref(this);
  // Turns a member function into a click action that holds a reference and not a bare pointer, so
  // a tap after the HUD is gone is ignored.
  auto tap = [ref](void (UIGameControl::*handler)()) {
    return [ref, handler] {
      if (UIGameControl* h = ref.get()) (h->*handler)();
    };
  };
  OnTap(_tutorialSkip.get(), tap(&UIGameControl::OnClickSkipTutorial));
  Show(_helpObj, false);
}

void UIGameControl::OnEnable() {
  OnInit();
  Show(_helpObj, false);
  EventBroadcast::RegisterEvent<IGameEventHandler>(this);
  EventBroadcast::RegisterEvent<IGameUIEventHandler>(this);
  // The handlers are registered even when binding has not succeeded; only the steps that need the
  // widgets are skipped.
  if (!componentInit) return;
  Init();
  RefreshAnchor();
  Show(_tutorialSkip, false);
  ApplyTableColours();
  SubscribeCoinBuffTimer(true);
  Show(_puzzleIconObj, false);
  // Runs the layout once more after a frame has passed. Until that is done Update leaves the
  // layout alone.
  if (!firstAnchorDone_) StartRoutine(AnchorOnFirstFrame());
}

// Mirrors OnEnable: every handler registered there is taken back here. The coin-buff handler is
// left in place, since it is released only in OnDestroy.
void UIGameControl::OnDisable() {
  _playMissionAni = false;
  EventBroadcast::UnregisterEvent<IGameEventHandler>(this);
  EventBroadcast::UnregisterEvent<IGameUIEventHandler>(this);
  SubscribeCoinBuffTimer(false);
  if (componentInit) SwitchTreasureBox(false, 0, 0);
  // Gains still waiting when the HUD hides are dropped with their routine.
  _plusQueue.clear();
  _scoreDepth = kFirstScoreDepth;
}

void UIGameControl::Update() {
  // RefreshAnchor stores the size it fitted, so each change of screen size leads to one new layout
  // and not to one per frame.
  if (componentInit && firstAnchorDone_ && engine::UIRoot::screenSize() != fittedScreen_) RefreshAnchor();
}

engine::Routine UIGameControl::AnchorOnFirstFrame() {
  co_await engine::NextFrame();
  firstAnchorDone_ = true;
  RefreshAnchor();
}

// Brings the HUD to the state of a fresh deal: counters at zero, clock at 00:00, buttons set for
// tutorial, challenge or free play. It can be called again for each deal without starting a second
// ticker.
void UIGameControl::Init() {
  if (!componentInit) return;
  Show(_helpObj, false);
  CGGameControl* game = CurrentGame();
  const bool tutorial = game && game->IsTutorialPlay();
  const bool challenge = game && game->gameType() == GAME_TYPE::CHALLENGE;
  AppManager* app = AppManager::Instance();
  // Asks for the item help as long as the user has not used an item; tutorials are left out
  // because they lead the player themselves.
  if (!tutorial && app && !app->Usertutorial()._useItem) _openItemHelp = true;
  Show(_topBtnsObj, true);
  _masterCount = -1;
  _preEventCoin = _preScore = _preStar = 0;
  for (auto* label : {_scoreLabel.get(), _eventCoinLabel.get(), _starLabel.get(), _clgScoreLabel.get()})
    if (label) label->SetText("0");
  InitComboGauge();
  if (engine::UILabel* l = _timeLabel.get()) l->SetText("00:00");
  if (engine::UISprite* icon = _eventCoinIcon.get()) icon->SetSprite(AppManager::GetSeasonEventCoinSprname());
  SetBotBtnsActiveTutorial(tutorial);
  // Also lets the fresh deal's box time count.
  SwitchTreasureBox(false, 0, 0);
  RefreshItemCount();
  if (_messageTr && _botBtnsObj) {
    _messageTr->SetParent(&_botBtnsObj->transform(), false);
    const bool pyramid = game && game->gameMode() == GAME_MODE::PYRAMID;
    _messageTr->SetLocalPosition({0, pyramid ? 50.0f : 130.0f, 0});
  }
  // The challenge texts take the top bar in a challenge deal; free play shows its counters.
  InitChallengeGame();
  if (!challenge) SwtichMasterMode(false);
  // Event coins are shown only when the app grants them, and neither in tutorials nor in challenge
  // deals.
  if (engine::GameObject* coins = _eventCoinObj.get())
    coins->SetActive(app && app->IsGetEventMoney() && !tutorial && !challenge);
  // A second ticker beside the first would advance tickerSeconds twice as fast.
  if (!_tickerProc.running()) _tickerProc = StartRoutine(SecondTicker());
}

// Adds up frame times and ticks when at least one second has gathered, then starts again from
// zero. With frames of 0.25 seconds it ticks on every fourth frame.
engine::Routine UIGameControl::SecondTicker() {
  float sum = 0;
  while (true) {
    co_await engine::EndOfFrame();
    sum += engine::Time::deltaTime();
    if (sum < 1.0f) continue;
    ++tickerSeconds;
    InitItemTimerSetting();
    sum = 0;
  }
}

// Fits the whole frame to the current screen, from the outside in: first the anchor widget, then
// the bars attached to it, then their decorations, and last the table, which follows the band
// between them. Each step reads the result of the one before, so the order matters.
void UIGameControl::RefreshAnchor() {
  if (!componentInit) return;
  AppManager* app = AppManager::Instance();
  const int marginTop = app ? app->screenMarginTop() : 0;
  const int marginBottom = app ? app->screenMarginBottom() : 0;
  engine::UIWidget* anchor = _anchorWidget.get();
  engine::UIRoot* root = engine::UIRoot::Find(gameObject());
  const engine::Vector2 screen = engine::UIRoot::screenSize();
  fittedScreen_ = screen;
  const float adjust = root ? root->pixelSizeAdjustment() : 1.0f;
  tableFit = TableFit(screen.x * adjust);
  if (anchor) {
    // The old anchors are cleared so that they do not override the size set just below.
    anchor->leftAnchor = anchor->rightAnchor = anchor->bottomAnchor = anchor->topAnchor = {};
    // Laid out as on a wider screen, then shrunk onto this one: the bars still meet the edges.
    anchor->transform().SetLocalScale({tableFit, tableFit, 1});
    // Dividing by the fit makes up for the scale: with a width of 800 units and a fit of 0.8 the
    // widget is 1000 units wide and covers 1000 x 0.8 = 800 on screen.
    anchor->SetDimensions(static_cast<int>(screen.x * adjust / tableFit), static_cast<int>(screen.y * adjust / tableFit));
  }
  if (_tapToStart) _tapToStart->SetLocalScale({tableFit, tableFit, 1});
  engine::GameObject* target = anchor ? anchor->gameObject() : nullptr;
  if (engine::UIWidget* top = _topBtnsWidget.get()) {
    top->bottomAnchor = {};
    top->bottomAnchor.target = target;
    top->bottomAnchor.relative = 1;
    // The bar hangs from the anchor's top edge. A top margin of 40 lowers it by 40, while at the
    // bottom the margin is added and raises the bar there.
    top->bottomAnchor.absolute = static_cast<float>(kTopBarOffset - marginTop);
    top->ResetAndUpdateAnchors();
  }
  if (engine::UIWidget* bot = _botBtnsWidget.get()) {
    bot->topAnchor = {};
    bot->topAnchor.target = target;
    bot->topAnchor.relative = 0;
    bot->topAnchor.absolute = static_cast<float>(kBotBarOffset + marginBottom);
    bot->ResetAndUpdateAnchors();
  }
  if (engine::UISprite* bg = _topBg.get()) bg->ResetAndUpdateAnchors();
  if (engine::UIWidget* line = _topLine.get()) line->ResetAndUpdateAnchors();
  CGGameManager* manager = GameManager();
  engine::UIWidget* band = manager ? manager->gamePosition.get() : nullptr;
  if (!band) return;
  band->ResetAndUpdateAnchors();
  if (CGGameControl* game = CurrentGame()) {
    // The table takes over only the band's height and depth; sideways it stays in the centre.
    const engine::Vector3 at = band->transform().localPosition();
    game->transform().SetLocalPosition({0, at.y, at.z});
    FitTable(*game);
  }
}

float UIGameControl::TableFit(float screenWidthUnits) { return engine::UIRoot::DesignWidthFit(screenWidthUnits); }

void UIGameControl::FitTable(CGGameControl& game) {
  // Drops entries of destroyed tables first, so the list holds only tables that still exist.
  std::erase_if(tableScales_, [](const auto& entry) { return !entry.first; });
  auto it = std::find_if(tableScales_.begin(), tableScales_.end(), [&game](const auto& entry) { return entry.first.get() == &game; });
  if (it == tableScales_.end()) {
    tableScales_.emplace_back(engine::Ref<CGGameControl>(&game), game.transform().localScale());
    it = std::prev(tableScales_.end());
  }
  const engine::Vector3 base = it->second;
  game.transform().SetLocalScale({base.x * tableFit, base.y * tableFit, base.z});
}

void UIGameControl::ApplyTableColours() {
  AppManager* app = AppManager::Instance();
  DataManager* data = DataManager::Instance();
  // Without user data or the colour table the bars keep their present colours.
  if (!app || !data) return;
  const engine::Color table = data->GetTableColor(app->UserItem().currentTable);
  // The design's dark shade outlines white captions: on a faint bar over the felt the shade
  // alone was too close to the table to read.
  const engine::Color shade{table.r * 0.5f, table.g * 0.5f, table.b * 0.5f, 1.0f};
  for (BarButton& b : _barBtns) {
    if (engine::UISprite* bg = b.bg.get()) bg->color = table;
    if (engine::UILabel* l = b.caption.get()) {
      l->color = engine::Color::white();
      l->effectStyle = engine::UILabel::Effect::Outline8;
      l->effectColor = shade;
      l->effectDistance = {2, 2};
    }
  }
}

void UIGameControl::SetBgAlpha(float value) {
  bgAlpha = value;
  OnInit();
  if (engine::UISprite* bg = _topBg.get()) bg->SetAlpha(value);
  if (engine::UISprite* bg = _botBg.get()) bg->SetAlpha(value);
}

// Sets the bottom buttons for the kind of deal. In a tutorial they are dimmed to 0.3 and lose
// their collider, so they cannot be pressed. In a challenge magic and hint disappear, and undo
// shows the infinity sign in place of its count.
void UIGameControl::SetBotBtnsActiveTutorial(bool isTutorial) {
  if (!componentInit) return;
  CGGameControl* game = CurrentGame();
  const bool challenge = game && game->gameType() == GAME_TYPE::CHALLENGE;
  for (size_t i : {BAR_PAUSE, BAR_MAGIC, BAR_UNDO, BAR_HINT}) {
    if (engine::UIWidget* icon = _barBtns[i].icon.get()) {
      icon->SetAlpha(isTutorial ? 0.3f : 1.0f);
      icon->hasCollider = !isTutorial;
    }
  }
  Show(_barBtns[BAR_MAGIC].countBg, !isTutorial);
  Show(_barBtns[BAR_HINT].countBg, !isTutorial);
  Show(_barBtns[BAR_MAGIC].obj, !challenge);
  Show(_barBtns[BAR_HINT].obj, !challenge);
  Show(_undoInfinity, challenge);
  Show(_barBtns[BAR_UNDO].countBg, !isTutorial && !challenge);
}

// Both kinds of flight are ended before the bar changes, whichever way it is switched, because the
// gold-card panel sits inside the bar.
void UIGameControl::SwitchBotUI(bool value) {
  StopGoldCardSlot();
  StopEventCoin();
  Show(_botBtnsObj, value);
}

void UIGameControl::ChangePauseParent(Transform* tr) {
  engine::GameObject* pause = _barBtns[BAR_PAUSE].obj.get();
  if (!pause) return;
  // Null means back to the parent found while binding; if that was not found either, the button
  // stays where it is.
  engine::Transform* to = tr ? tr : pauseHome_;
  if (!to) return;
  pause->transform().SetParent(to, true);
  // Done after the move, so each widget sees its new parent when it is told of the change.
  for (engine::UIWidget* w : pause->GetComponentsInChildren<engine::UIWidget>(true)) w->ParentHasChanged();
}

void UIGameControl::TopBtnParentChange(Transform* parent) {
  engine::Transform* to = parent ? parent : (_topBtnsObj ? &_topBtnsObj->transform() : nullptr);
  if (!to) return;
  for (engine::Transform* group : {_coinObjTr, _starObjTr}) {
    if (!group) continue;
    group->SetParent(to, true);
    for (engine::UIWidget* w : group->gameObject()->GetComponentsInChildren<engine::UIWidget>(true)) w->ParentHasChanged();
  }
}

// Shows the button only in a tutorial; if it is already visible nothing is looked up or changed.
void UIGameControl::ShowSkipButton() {
  engine::GameObject* skip = _tutorialSkip.get();
  if (!skip || skip->activeSelf()) return;
  CGGameControl* game = CurrentGame();
  skip->SetActive(game && game->IsTutorialPlay());
}

void UIGameControl::OnClickSkipTutorial() {
  CGGameControl* game = CurrentGame();
  if (!game) return;
  const CONTROL_STATE state = game->currentState();
  // Skipping is accepted only while the deal is ready, in play or behind a popup; in other states
  // the tap has no effect.
  if (state != CONTROL_STATE::READY && state != CONTROL_STATE::PLAY && state != CONTROL_STATE::POPUP) return;
  // In Spider the tutorial cannot be skipped until the score is above zero.
  if (game->gameMode() == GAME_MODE::SPIDER && game->playRecordData().score <= 0) return;
  // Blocks further touches before the skip begins; OnClickReturnLobby checks this flag, so the
  // player cannot also leave for the lobby meanwhile.
  IsCanTouch = false;
  Show(_tutorialSkip, false);
  if (CGGameManager* manager = GameManager()) manager->SkipTutorial();
}

void UIGameControl::ChangeSkipBtnParent(CGGameGuide* tutorial) {
  // The button stays pressable above the tutorial's touch block.
  if (tutorial && _tutorialSkip) tutorial->ChangeSkipBtnParent(&_tutorialSkip->transform());
}

void UIGameControl::OnClickReturnLobby() {
  if (!IsCanTouch) return;
  // The main scene is told to go to the lobby before the game is put into its exit state.
  EventBroadcast::Execute<IMainSceneEventHandler>([](IMainSceneEventHandler& h) { h.SetMainFlow(MainFlow::Lobby); });
  if (CGGameControl* game = CurrentGame()) game->SetState(CONTROL_STATE::EXIT);
}

// The height is set on each call, also when hiding, so the buttons are in the right place for the
// current mode: 170 in Pyramid and 330 elsewhere.
void UIGameControl::SetSupportBtnActive(bool active) {
  supportBtnShown = active;
  // Pyramid's stock and waste row stands at the buttons' usual height: there they go below it.
  if (engine::GameObject* support = _supportObj.get()) {
    CGGameControl* game = CurrentGame();
    const bool pyramid = game && game->gameMode() == GAME_MODE::PYRAMID;
    const engine::Vector3 at = support->transform().localPosition();
    support->transform().SetLocalPosition({at.x, pyramid ? 170.0f : 330.0f, at.z});
  }
  Show(_supportObj, active);
}

// Decides when the lucky-bonus label is seen. It hides during the preview, returns with its
// animation when the preview leads to ready, and appears without animation when ready comes from
// elsewhere or play follows directly on loading. Other changes leave it as it is.
void UIGameControl::OnGmaeStateChange() {
  CGGameControl* game = CurrentGame();
  if (!game) return;
  const CONTROL_STATE now = game->currentState(), before = game->lastState();
  if (now == CONTROL_STATE::READY) ShowLuckyBonusLabel(true, before == CONTROL_STATE::PREVIEW);
  else if (now == CONTROL_STATE::PREVIEW) ShowLuckyBonusLabel(false, false);
  else if (now == CONTROL_STATE::PLAY && before == CONTROL_STATE::LOAD) ShowLuckyBonusLabel(true, false);
}

}  // namespace cardstead
