// The feature buttons' switches: each decides from its feature's record whether its button shows
// and plays the open, idle and close clips; the lucky badges on the game cards; the pass countdown.
#include "app/app_manager.h"
#include "app/main_scene.h"
#include "app/popup/counter_flight.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "events/ui_popup_attend_event.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/farm_gates.h"
#include "foundation/game_text_table.h"
#include "foundation/foundation_tables.h"
#include "ingame/hud_binder.h"
#include "lobby/ui_manager.h"
#include "rewards/random_box_rules.h"
#include "ui/hue_button_color.h"
#include "ui/ui_number_format.h"
#include "ui/ui_button_event.h"
#include "lobby/lobby_basics.h"

namespace cardstead {

using lobby_parts::App;
using lobby_parts::Optional;
using lobby_parts::Show;

namespace {

// Null both when the path is missing and when the object lacks the component, so callers need one
// check.
template <class T>
T* OptionalGet(engine::Transform& root, const std::string& path) {
  engine::GameObject* go = Optional(root, path);
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// The object a tap on the button reaches: the button itself or the first child that takes touches.
engine::GameObject* UIManager::Tappable(engine::GameObject* go) {
  if (!go) return nullptr;
  // A collider on the object itself wins over those of its children.
  if (auto* w = go->GetComponent<engine::UIWidget>(); w && w->hasCollider) return go;
  for (engine::UIWidget* w : go->GetComponentsInChildren<engine::UIWidget>(true))
    if (w->hasCollider) return w->gameObject();
  // With no collider anywhere the object itself is returned, so the result is null only for a null
  // argument.
  return go;
}

namespace {

// A null target is ignored, which lets buttons without art be passed in unchecked. An existing
// UIButtonEvent is reused rather than doubled.
void Click(engine::GameObject* target, std::function<void()> onClick) {
  engine::GameObject* go = UIManager::Tappable(target);
  if (!go) return;
  UIButtonEvent* button = go->GetComponent<UIButtonEvent>();
  if (!button) button = go->AddComponent<UIButtonEvent>();
  button->AddClickEvent(std::move(onClick));
}

// The clips every feature button may play, added once when the lobby binds.
void AddClips(const engine::Ref<engine::Animation>& ani, std::initializer_list<const char*> clips) {
  // Buttons without an animation may be passed in as they are.
  if (!ani) return;
  for (const char* clip : clips)
    if (!ani->GetClip(clip)) ani->AddClip(std::string_view(clip));
}

}  // namespace

// Fills the lobby's feature buttons, lucky badges, star bank and no-ads button, then the offers.
// The order matters: the animations are found before clips are added to them, and the objects
// before their taps are attached.
void UIManager::BindFeatures(HudBinder& bind) {
  engine::Transform& root = gameObject()->transform();
  const std::string icons = "Bottom/Bg/LobbyIcon/";
  struct Slot {
    FeatureButton* b;
    std::string obj, ani;
  };
  const Slot slots[] = {
      {&_luckyBonus, icons + "LuckyCard", "LuckycardPanel"},
      {&_weekendEvent, icons + "WeekendEvent", "GoldcardPanel"},
      {&_seasonEvent, icons + "SeasonEvent", "SeasonEventPanel"},
      {&_anniversaryEvent, icons + "Annibersary", "Annibersary"},
      {&_randomBox, "Top/Randombox", "Randombox_btn"},
      {&_quinnAlbum, "Top/QuinnAlbum", "QuinnAlbum_btn"},
      {&_pass, "Top/PassPackage", "Package_btn"},
      {&_winBox, "Top/WinBox", "Package_btn"},
      {&_coinBuff, "Top/LobbyCoinBuff", "CoinBuffBtn"},
  };
  for (const Slot& s : slots) {
    s.b->obj = bind.Object(s.obj);
    // The animation sits on a child of the button object, for example "Top/WinBox/Package_btn", so
    // the panel can be hidden while its container stays active.
    s.b->ani = bind.Get<engine::Animation>(s.obj + "/" + s.ani);
  }
  // The event buttons come only with their events' art.
  if (_holidayEventObj) {
    _holidayEvent.obj = _holidayEventObj;
    // These buttons have no fixed panel path, so the first animation found below the object is
    // taken.
    _holidayEvent.ani = _holidayEventObj->GetComponentInChildren<engine::Animation>(true);
  }
  if (_newYearObj) {
    _newYear.obj = _newYearObj;
    _newYear.ani = _newYearObj->GetComponentInChildren<engine::Animation>(true);
  }
  // These six share the LuckycardPanel clips; the top buttons below use the petbook clips. A clip
  // name passed to SwitchButton must be added here for that button first.
  for (FeatureButton* b : {&_luckyBonus, &_weekendEvent, &_seasonEvent, &_anniversaryEvent, &_holidayEvent, &_newYear})
    AddClips(b->ani, {"LuckycardPanel_in", "LuckycardPanel_idle", "LuckycardPanel_out"});
  AddClips(_randomBox.ani, {"petbook_in", "Randombox_btnidle", "petbook_out", "Randombox_btnidle_reward"});
  for (FeatureButton* b : {&_pass, &_winBox, &_coinBuff, &_quinnAlbum})
    AddClips(b->ani, {"petbook_in", "petbook_idle", "petbook_out", "Randombox_btnidle"});

  const std::string lucky = icons + "LuckyCard/LuckycardPanel/";
  _luckyBonus.fx = Optional(root, lucky + "root/sign/fx_superlucky");
  _luckyLockBg = Optional(root, lucky + "root/sign/lockObj");
  _luckyLock = Optional(root, lucky + "root/sign/lock");
  _luckyLockInfo = Optional(root, lucky + "LockInfo");
  if (auto* ani = _luckyLockInfo ? _luckyLockInfo->GetComponent<engine::Animation>() : nullptr) {
    _luckyLockAni = ani;
    AddClips(_luckyLockAni, {"LuckyLockInfo"});
    ani->SetClip("LuckyLockInfo");
  }
  _luckyFinger = Optional(root, lucky + "Finger");
  // The weekend and season panels' glow comes as its own template, behind the sign.
  const std::pair<FeatureButton*, const char*> glows[] = {{&_weekendEvent, "WeekendEvent/GoldcardPanel/root"},
                                                          {&_seasonEvent, "SeasonEvent/SeasonEventPanel/root"}};
  for (const auto& [button, panel] : glows) {
    engine::GameObject* node = Optional(root, icons + panel);
    // Glow already present in the panel is used as it is; the template is created only when there
    // is none.
    button->fx = node ? Optional(node->transform(), "fx") : nullptr;
    if (node && !button->fx) {
      button->fx = engine::Instantiate("Lobby/PanelFx", node);
      if (button->fx) button->fx->transform().SetSiblingIndex(0);
    }
  }
  _passTime = OptionalGet<engine::UILabel>(root, "Top/PassPackage/Package_btn/Root/dayLabel");
  _WinBoxCount = OptionalGet<engine::UILabel>(root, "Top/WinBox/Package_btn/Root/dayLabel");
  // The finger, the lock and the help bubble come as their own small templates.
  auto dress = [](engine::GameObject* node, const char* tmpl) {
    // Only an empty node is filled, so a node that already has children keeps its own content.
    if (node && node->transform().childCount() == 0) engine::Instantiate(tmpl, node);
  };
  dress(_luckyFinger.get(), "Lobby/LuckyFinger");
  dress(_luckyLockBg.get(), "Lobby/LuckyLock");
  _luckybonusHelpParent = Optional(root, "luckybonusHelp");
  if (!_luckybonusHelpParent) _luckybonusHelpParent = engine::Instantiate("Lobby/LuckyBonusHelp", gameObject());
  _luckybonusHelpBg = _luckybonusHelpParent ? Optional(_luckybonusHelpParent->transform(), "bg") : nullptr;
  // The help bubble starts hidden; RefreshLuckyBadge hides it again whenever no game carries a
  // bonus.
  if (_luckybonusHelpParent) _luckybonusHelpParent->SetActive(false);

  for (size_t i = 0; i < kGameCount; ++i) {
    GameCard& card = _gameCards[i];
    // Stored before the check below so that the array index stays equal to the game index even for
    // a card without an object.
    _luckyObjsOnCard[i] = card.lucky;
    if (!card.obj) continue;
    engine::Transform& c = card.obj->transform();
    _luckyBonusIcons[i] = OptionalGet<engine::UISprite>(c, "Lucky/icon");
    _luckyBonusLabels[i] = OptionalGet<engine::UILabel>(c, "Lucky/Label");
    SuperLuckyBadge& badge = _superLuckyBadges[i];
    badge.obj = Optional(c, "Lucky_super");
    if (!badge.obj) continue;
    // Icons are numbered from 1 without gaps, as the first missing number ends the search: with
    // icon_1, icon_2 and icon_4 only two are found.
    for (int n = 1;; ++n) {
      auto* icon = OptionalGet<engine::UISprite>(badge.obj->transform(), "icon_" + std::to_string(n));
      if (!icon) break;
      badge.icons.emplace_back(icon);
      // Pushed even when null, so that labels[n] belongs to icons[n].
      badge.labels.emplace_back(OptionalGet<engine::UILabel>(icon->transform(), "Label"));
    }
  }

  // Taps: the feature buttons' handlers.
  auto target = [](const FeatureButton& b) -> engine::GameObject* { return b.obj.get(); };
  Click(target(_luckyBonus), [this] { OnClickLuckyBonus(); });
  Click(target(_weekendEvent), [this] { OnClickWeekendEvent(); });
  Click(target(_seasonEvent), [this] { OnClickSeasonEvent(); });
  Click(target(_anniversaryEvent), [this] { OnClickAnniversaryEvent(); });
  Click(target(_randomBox), [this] { OnClickRandomBox(); });
  Click(target(_quinnAlbum), [this] { OnClickQuinnAlbumBtn(); });
  Click(target(_pass), [this] { OnclickPassBtn(); });
  Click(target(_winBox), [this] { OnClickWinBoxBtn(); });
  Click(target(_holidayEvent), [this] { OnClickHolidayEvent(); });
  Click(target(_newYear), [this] { OnClickNewYear(); });
  Click(_cameraObj.get(), [this] { OnClickCamera(); });
  _starBankObj = bind.Object("Top/StarBank");
  _starBankAni = bind.Get<engine::Animation>("Top/StarBank/StarBankPanel");
  _starBankSignTr = bind.Object("Top/StarBank/StarBankPanel/root/sign");
  _starBankHotTime = Optional(root, "Top/StarBank/StarBankPanel/root/sign/hottime");
  _starBankHotTimeFx = Optional(root, "Top/StarBank/StarBankPanel/root/sign/fx_hottime");
  _noAdsObj = bind.Object("Top/NoAds");
  _noAdsAni = bind.Get<engine::Animation>("Top/NoAds/NoadsPanel");
  for (auto* ani : {&_starBankAni, &_noAdsAni}) AddClips(*ani, {"LuckycardPanel_in", "LuckycardPanel_idle", "LuckycardPanel_out"});
  Show(_starBankHotTime, false);
  Show(_starBankHotTimeFx, false);
  Click(Optional(root, "Top/NoAds"), [this] { OnClickNoAds(); });
  Click(Optional(root, "Top/StarBank"), [this] {
    // Marks the opening as the player's tap; the star flight opens the bank through the same
    // method without it.
    ClickStarBank = true;
    OnClickStarBank();
  });
  BindOffers();
}

// Waits for the open clip to finish, then plays the idle clip and marks the button idle. An empty
// clip name skips the play but still sets the flag, and a button without an animation never gets
// it here. The clip name is taken by value because the routine outlives the caller's string.
engine::Routine UIManager::PlayIdle(FeatureButton* button, std::string clip, bool waitEndOfFrame) {
  if (waitEndOfFrame) co_await engine::EndOfFrame();
  while (button->ani && button->ani->isPlaying()) co_await engine::NextFrame();
  if (!button->ani) co_return;
  if (!clip.empty()) button->ani->Play(clip);
  button->idle = true;
}

// The shared switch of the feature buttons. onContainer picks what is shown and hidden, the whole
// button object or just the animated panel; keepIdle leaves the idle flag alone on a repeated
// opening. Turning off plays the close clip with isAni and hides at once without it.
void UIManager::SwitchButton(FeatureButton& b, bool on, bool isAni, const std::string& openClip,
                             const std::string& idleClip, const std::string& closeClip, bool keepIdle,
                             bool onContainer) {
  // Null when the chosen object is missing, which is why each use below checks it.
  engine::GameObject* shown = onContainer ? b.obj.get() : b.ani ? b.ani->gameObject() : nullptr;
  if (on) {
    if (onContainer && b.obj) b.obj->SetActive(true);
    if (shown) shown->SetActive(true);
    if (!keepIdle) b.idle = false;
    if (b.ani) b.ani->Play(openClip);
    // Routines cannot run on a hidden lobby: the button stays without its idle clip until the
    // lobby is shown and switches it again.
    if (!gameObject()->activeInHierarchy()) return;
    // The lucky button has its own routine, as its tutorial step comes between the open and idle
    // clips; the idleClip argument is not used for it.
    if (&b == &_luckyBonus) StartRoutine(PlayLuckyIdle());
    else StartRoutine(PlayIdle(&b, idleClip, true));
    return;
  }
  // Cleared whatever keepIdle says, so a closing button does not count as idle.
  b.idle = false;
  if (isAni) {
    if (shown) shown->SetActive(true);
    if (b.ani) b.ani->Play(closeClip);
  } else if (shown) {
    shown->SetActive(false);
  }
}

void UIManager::SwitchWeekendEvent(bool isAni) {
  const bool on = App().UserInfo().weekendEvent.CheckWeekendEventEnable();
  // The glow is brought up to date before the panel appears, so it does not open with an old
  // state.
  if (on) RefreshWeekendEventPanelFx();
  SwitchButton(_weekendEvent, on, isAni, "LuckycardPanel_in", "LuckycardPanel_idle", "LuckycardPanel_out", false, false);
}

void UIManager::SwitchSeasonEvent(bool isAni) {
  const bool on = App().IsEventDateValidate();
  if (on) RefreshSeasonPanelFx();
  else Show(_seasonEvent.fx, false);
  SwitchButton(_seasonEvent, on, isAni, "LuckycardPanel_in", "LuckycardPanel_idle", "LuckycardPanel_out", false, false);
}

void UIManager::SwitchHolidayEvent(bool isAni) {
  // The button exists only with its event's art; without it there is nothing to switch.
  if (!_holidayEvent.obj) return;
  const bool on = App().UserInfo().holidayEvent.IsValidHolidayEvent(AppManager::Now());
  SwitchButton(_holidayEvent, on, isAni, "LuckycardPanel_in", "LuckycardPanel_idle", "LuckycardPanel_out", false, false);
}

void UIManager::SwitchAnniversaryEvent(bool isAni) {
  // Two conditions must hold: the farm has reached the build that opens the attendance event, and
  // the event's dates are valid.
  const bool on = FarmGateOpen(FarmGate::ATTENDANCE_EVENT, App().UserFarm().lastBuildID) && UIPopupAttendEvent::IsAttendEventValidDate();
  SwitchButton(_anniversaryEvent, on, isAni, "LuckycardPanel_in", "LuckycardPanel_idle", "LuckycardPanel_out", false,
               false);
}

void UIManager::SwitchRandomBox(bool isAni) {
  const bool on = RandomBoxRules::IsDue(App());
  // A button already idle keeps taking taps while its open clip replays.
  SwitchButton(_randomBox, on, isAni, "petbook_in", "Randombox_btnidle", "petbook_out", true, false);
}

// Handled partly by hand because the countdown belongs to the button: it is started whenever the
// button is shown, also for the close clip, where the container must be active for the clip to be
// seen.
void UIManager::SwitchPass(bool isAni) {
  const bool on = App().IsOnPassEventButton();
  if (on) {
    SwitchButton(_pass, true, isAni, "petbook_in", "Randombox_btnidle", "petbook_out", false, true);
    StartPassTimer(true);
    return;
  }
  _pass.idle = false;
  if (!isAni) {
    // Hides the whole container and returns without starting a countdown.
    Show(_pass.obj, false);
    return;
  }
  Show(_pass.obj, true);
  StartPassTimer(true);
  if (_pass.ani) _pass.ani->Play("petbook_out");
}

void UIManager::SwitchWinBox(bool isAni) {
  const UserWinBoxData& box = App().UserInfo().userWinBox;
  if (box.winboxOn) {
    SwitchButton(_winBox, true, isAni, "petbook_in", "Randombox_btnidle", "petbook_out", false, true);
    // The label carries the current winning streak, so a streak of 3 reads "3".
    if (_WinBoxCount) _WinBoxCount->SetText(std::to_string(box.winningStreak));
    return;
  }
  _winBox.idle = false;
  if (!isAni) return;
  Show(_winBox.obj, true);
  if (_winBox.ani) _winBox.ani->Play("petbook_out");
}

// Shows the button with its open clip and has no off case, so isAni makes no difference.
void UIManager::SwitchCoinBuff(bool /*isAni*/) {
  Show(_coinBuff.obj, true);
  if (_coinBuff.ani) _coinBuff.ani->Play("petbook_in");
  _coinBuff.idle = false;
  if (gameObject()->activeInHierarchy()) StartRoutine(PlayIdle(&_coinBuff, "Randombox_btnidle", true));
}

void UIManager::SwitchQuinnAlbum(bool isAni) {
  SwitchButton(_quinnAlbum, App().IsOnAlbumEventButton(), isAni, "petbook_in", "Randombox_btnidle", "petbook_out",
               false, true);
}

// The button shows while the bonus is still to be received. Once received it moves to a game card,
// which RefreshLuckyBadge takes care of at the end.
void UIManager::SwitchLuckyBonus(bool isAni) {
  AppManager& app = App();
  const bool unlocked = app.Usertutorial().IsTutorialPlayClearAll();
  // The sign gets its default colour back only after the tutorial is cleared; until then the lock
  // and its background cover it.
  if (unlocked)
    if (engine::GameObject* sign = _luckyLock ? _luckyLock->transform().parent()->gameObject() : nullptr)
      if (auto* tint = sign->GetComponent<HueButtonColor>()) tint->SetCurrentDefaultColor();
  Show(_luckyLockBg, !unlocked);
  Show(_luckyLock, !unlocked);
  const UserLuckyBonus& lucky = app.UserLuckyBonus();
  if (lucky._isSuperLucky) PlaySuperLuckyFx();
  else StopSuperLuckyFx();
  // The idle clip is left empty because SwitchButton runs PlayLuckyIdle for this button, and that
  // names the clip itself.
  SwitchButton(_luckyBonus, !lucky._isReceive, isAni, "LuckycardPanel_in", "", "LuckycardPanel_out", false, false);
  RefreshLuckyBadge();
}

engine::Routine UIManager::PlayLuckyIdle() {
  co_await engine::EndOfFrame();
  while (_luckyBonus.ani && _luckyBonus.ani->isPlaying()) co_await engine::NextFrame();
  // The tutorial state is read after the open clip has ended, not when the button was switched.
  if (App().Usertutorial().IsTutorialPlayClearAll()) SwitchLuckyTutorial(true);
  if (_luckyBonus.ani) _luckyBonus.ani->Play("LuckycardPanel_idle");
  _luckyBonus.idle = true;
}

// The button stays until the second argument's build step of the New Year farm is complete.
// isForceOff comes before that check and plays the close clip whatever isAni says.
void UIManager::SwitchNewYear(bool isAni, bool isForceOff) {
  if (!_newYear.obj) return;
  // Without an animation the container itself is shown and hidden.
  engine::GameObject* button = _newYear.ani ? _newYear.ani->gameObject() : _newYear.obj.get();
  auto close = [&] {
    button->SetActive(true);
    if (_newYear.ani) _newYear.ani->Play("LuckycardPanel_out");
    _newYear.idle = false;
  };
  if (isForceOff) {
    close();
    return;
  }
  if (App().UserFarm().IsBuildComplete(NEW_YEAR_FARM_ID, 2)) {
    _newYear.idle = false;
    if (isAni) close();
    else button->SetActive(false);
    return;
  }
  button->SetActive(true);
  // Reset before the open clip; PlayIdle sets it again when that clip has ended.
  _newYear.idle = false;
  if (_newYear.ani) _newYear.ani->Play("LuckycardPanel_in");
  if (gameObject()->activeInHierarchy()) StartRoutine(PlayIdle(&_newYear, "LuckycardPanel_idle", false));
}

// Lays the prizes over the badge's icons by index. With two prizes and three icons the third icon
// is hidden; prizes beyond the last icon are not shown.
void UIManager::SuperLuckyBadge::SetValues(const std::vector<SuperLuckyPrizeRate>& prizes) {
  for (size_t i = 0; i < icons.size(); ++i) {
    const bool used = i < prizes.size();
    if (icons[i]) icons[i]->gameObject()->SetActive(used);
    if (!used) continue;
    const SuperLuckyPrizeRate& prize = prizes[i];
    if (prize.type != ITEM_TYPE::STAR && prize.type != ITEM_TYPE::COIN) continue;  // keeps what it showed
    const bool star = prize.type == ITEM_TYPE::STAR;
    if (icons[i]) icons[i]->SetSprite(star ? "icon_star" : "icon_coin");
    // Stars are added and coins multiplied, so 5 stars read "+5" and a coin prize of 3 reads "X3".
    if (i < labels.size() && labels[i]) labels[i]->SetText(FillArgs(star ? "+{0:N0}" : "X{0:N0}", {FormatN0(prize.count)}));
  }
}

// Puts the received bonus on the card of its game. Before it is received, or once it is complete,
// every badge and the help bubble are hidden; otherwise the plain or the super badge is set,
// depending on the flags.
void UIManager::RefreshLuckyBadge() {
  const UserLuckyBonus& lucky = App().UserLuckyBonus();
  if (!lucky._isReceive || lucky._isComplete) {
    Show(_luckybonusHelpParent, false);
    for (auto& badge : _luckyObjsOnCard) Show(badge, false);
    for (auto& badge : _superLuckyBadges) Show(badge.obj, false);
    return;
  }
  // The game mode serves directly as the index of the card arrays, so both must keep the same
  // order.
  const int g = static_cast<int>(lucky._gameMode);
  // A super bonus that is also flagged _isNormalLucky is shown with the plain badge.
  if (!lucky._isSuperLucky || lucky._isNormalLucky) {
    // Walks over all cards and not just the chosen one, so a badge left on another game is taken
    // off.
    for (int i = 0; i < static_cast<int>(kGameCount); ++i) {
      const size_t at = static_cast<size_t>(i);
      if (i != g) {
        Show(_luckyObjsOnCard[at], false);
        continue;
      }
      Show(_luckyObjsOnCard[at], true);
      engine::UILabel* label = _luckyBonusLabels[at].get();
      if (label) label->SetText(FormatN0(lucky._bonusCount));
      SwitchLuckyBonusHelp(_luckyObjsOnCard[at].get());
      engine::UISprite* icon = _luckyBonusIcons[at].get();
      if (lucky._itemType == ITEM_TYPE::STAR) {
        if (icon) icon->SetSprite("icon_star");
      } else if (lucky._itemType == ITEM_TYPE::COIN) {
        if (icon) icon->SetSprite("icon_coin");
        // Wraps the text set above: a count of 3 is first written as "3" and becomes "X3" for
        // coins, while stars keep the bare number.
        if (label) label->SetText(FillArgs("X{0}", {label->text()}));
      }
    }
    return;
  }
  for (int i = 0; i < static_cast<int>(kGameCount); ++i) {
    SuperLuckyBadge& badge = _superLuckyBadges[static_cast<size_t>(i)];
    if (i != g) {
      Show(badge.obj, false);
      continue;
    }
    badge.SetValues(lucky._superLuckyPrize);
    Show(badge.obj, true);
    SwitchLuckyBonusHelp(badge.obj.get());
  }
}

// Asks the plain badges alone, by their own active flag, so a hidden lobby or card does not change
// the answer.
bool UIManager::IsOnLuckyBonus() const {
  for (const auto& badge : _luckyObjsOnCard)
    if (badge && badge->activeSelf()) return true;
  return false;
}

void UIManager::PlaySuperLuckyFx() { Show(_luckyBonus.fx, true); }
void UIManager::StopSuperLuckyFx() { Show(_luckyBonus.fx, false); }

void UIManager::RefreshWeekendEventPanelFx() {
  // The panel glows while the current weekend data lists at least one reward combination.
  Show(_weekendEvent.fx, !App().UserInfo().weekendEvent.GetCurrentWeekendEventData().IsRewardCombination().empty());
}

void UIManager::RefreshSeasonPanelFx() { Show(_seasonEvent.fx, App().UserSeasonEvent().ExistBuyItem()); }

void UIManager::SwitchSeasonReward() {
  // Checked first because the reward must not come up over an open popup or while touches are
  // blocked; outside the lobby flow nothing happens either.
  if (!isCanTouch || UIPopupBase::PopupCount() >= 1) return;
  MainScene* scene = engine::FindObjectOfType<MainScene>();
  if (!scene || scene->MainFlowState() != MainFlow::Lobby) return;
  UserSeasonEvent& season = App().UserSeasonEvent();
  // Both must hold: the round is over and its reward is still to be shown.
  if (season.IsEndRound(AppManager::Now()) && season.IsShowReward()) SeasonRankingCheeck();
}

// The running countdown is stopped first, so there is never a second one writing the same label.
// With start false it just stops.
void UIManager::StartPassTimer(bool start) {
  timeProc.Stop();
  isPlayingPassTimer = false;
  if (!start) return;
  timeProc = StartRoutine(PassTimer(_passTime));
  isPlayingPassTimer = true;
}

std::string UIManager::PassTimeText(int64_t remainingTicks) {
  // A moment already past counts as zero, so the label never shows negative numbers.
  const int64_t left = remainingTicks > 0 ? remainingTicks : 0;
  const int64_t days = left / kTicksPerDay;
  // The hours are what is left after whole days, rounded down: one day and five and a half hours
  // give 1 and 5.
  const int64_t hours = (left % kTicksPerDay) / kTicksPerHour;
  // The pass texts come with the pass; until then the shared text table holds "ui_02".
  const std::string format = FoundationTables::GameText().TextOrKey("ui_02");
  return FillArgs(format, {std::to_string(days), std::to_string(hours)});
}

// Refreshes the countdown label twice a second and, when the time is up, has the pass checked and
// the side buttons switched again. The label is held as a Ref and checked before each write, since
// it may be gone after a wait.
engine::Routine UIManager::PassTimer(engine::Ref<engine::UILabel> _target) {
  const UserPassEvent& pass = App().UserInfo().userPassEvent;
  auto endTicks = [&pass]() -> int64_t {
    // The state is read again on each pass, so a pass going from PLAY to SETTLE moves on from
    // settleDate to endDate without a new routine. Any other state yields the current time, which
    // lets the countdown run out.
    switch (pass.state) {
      case PASS_STATE::SETTLE: return pass.endDate.ticks;
      case PASS_STATE::READY:
      case PASS_STATE::START:
      case PASS_STATE::PLAY: return pass.settleDate.ticks;
      default: return AppManager::Now();
    }
  };
  int64_t remaining = endTicks() - AppManager::Now();
  while (true) {
    // Tests the value worked out before the last wait, so the final text stays up for half a
    // second before the buttons change.
    if (remaining <= 0) {
      if (_target) _target->SetText(PassTimeText(0));
      // The pass leaves its running states before the buttons are re-shown, so the pass switch
      // does not start another countdown that ends at once in the same frame.
      App().IsPassEventValidate();
      // Cleared before the side buttons are shown again, so that they do not find a countdown
      // marked as running.
      isPlayingPassTimer = false;
      SetSideUIVisible(false);
      SetSideUIVisible(true);
      co_return;
    }
    remaining = endTicks() - AppManager::Now();
    if (_target) _target->SetText(PassTimeText(remaining));
    co_await engine::Seconds(0.5f);
  }
}

// Brings the button up directly in its idle state, without the open clip and its wait.
// CheckTopMenu comes first so that the state set here is the one that stays.
void UIManager::ShowCoinBuffIcon() {
  CheckTopMenu(true);
  Show(_coinBuff.obj, true);
  if (_coinBuff.ani) _coinBuff.ani->Play("Randombox_btnidle");
  _coinBuff.idle = true;
}

}  // namespace cardstead
