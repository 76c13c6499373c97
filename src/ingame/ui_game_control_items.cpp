/*
 * Binds the bottom bar's item, message, pause and new-game widgets, then runs what the hint, undo
 * and magic taps lead to. A tap checks the touch and game state first, then the stock or a running
 * timed item, and asks the current CGGameControl to perform the use; hint and undo are charged
 * here after success. A tap without stock goes through a notice popup to the shop and back to
 * play. Item fly-ins, timer labels, the dimmed item background and the bottom message share the
 * widgets bound here, so BindBottomFeatures has to run before them. The background fade and the
 * message are coroutines, with one handle each so that a new run can replace the old.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/cg_popup.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "ingame/hud_binder.h"
#include "ingame/hud_text.h"
#include "ingame/ui_game_control.h"
#include "cardgame/popup/ui_popup_ingame_help.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_button_event.h"
#include "ui/ui_flying_object.h"
#include "ui/ui_popup_base.h"
#include "engine/core/math.h"
#include "ingame/ui_game_control_paths.h"

namespace cardstead {

using game_control_paths::kBot;

using engine::Mathf::Clamp01;

namespace {

// Both tables are read with the same index as _itemBtns and itemTaps, so hint, undo, magic must
// stay in this order in all of them.
constexpr const char* kItemObjs[] = {"HintObj", "UndoObj", "MagicObj"};
constexpr ITEM_TYPE kTimeKinds[] = {ITEM_TYPE::HINTTIME, ITEM_TYPE::UNDOTIME, ITEM_TYPE::MAGICTIME};
// The shop's goods tab and its focus items.
constexpr int kShopTabGoods = 2;
constexpr int kFocusMagic = 2, kFocusUndo = 3, kFocusHint = 4;

void Effect(EFFECT effect) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(effect, AUDIO_MIXER_CHILD::Effect, 1.0f);
}

void Analytics(const char* name) {
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog(name);
}

void Analytics(const char* name, double value) {
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog(name, "value", value);
}

// Without an AppManager nothing counts as free, and the tap handlers then skip their stock check
// as well.
bool TimedFree(ITEM_TYPE kind) {
  AppManager* app = AppManager::Instance();
  return app && app->UserInfo().userWinBox.HaveTimeItem(kind);
}

// The end instant of a timed free item minus now, on the clock it was stored in.
int64_t TimeLeft(ITEM_TYPE kind) {
  AppManager* app = AppManager::Instance();
  if (!app) return 0;
  const UserWinBoxData& box = app->UserInfo().userWinBox;
  // Any kind other than HINTTIME and UNDOTIME reads the magic end, so pass only the three timed
  // kinds.
  const DateTime& end = kind == ITEM_TYPE::HINTTIME   ? box.hintEndDateTime
                        : kind == ITEM_TYPE::UNDOTIME ? box.undoEndDateTime
                                                      : box.magicEndDateTime;
  // Ticks of the two clocks differ by the time zone offset: a UTC end compared with local time at
  // UTC+9 would look nine hours shorter. The result is zero or negative once the end is reached.
  const int64_t now = end.kind == DateTimeKind::Utc ? Clock::UtcNowTicks() : Clock::LocalNowTicks();
  return end.ticks - now;
}

}  // namespace

void UIGameControl::BindBottomFeatures(HudBinder& bind) {
  const std::string bot = kBot;
  engine::Ref<UIGameControl> ref(this);
  // The click closure outlives this call, so it copies ref, handler and sound instead of referring
  // to locals. A click does nothing once ref no longer yields the control.
  auto tap = [&](engine::GameObject* button, void (UIGameControl::*handler)(), bool sound) {
    if (!button) return;
    UIButtonEvent::Get(button)->onClick = [ref, handler, sound] {
      UIGameControl* h = ref.get();
      if (!h) return;
      if (sound)
        if (SoundManager* s = SoundManager::Instance()) s->PlayButtonClick();
      (h->*handler)();
    };
  };
  void (UIGameControl::*itemTaps[])() = {&UIGameControl::OnClickHintItem, &UIGameControl::OnClickUndoItem,
                                          &UIGameControl::OnClickMagicItem};
  for (size_t i = 0; i < _itemBtns.size(); ++i) {
    const std::string at = bot + "ItemGrid/" + kItemObjs[i] + "/";
    ItemButton& b = _itemBtns[i];
    b.obj = bind.Object(bot + "ItemGrid/" + kItemObjs[i]);
    b.icon = bind.Object(at + "icon");
    b.timeObj = bind.Object(at + "TimeObjBg");
    b.timeLabel = bind.Get<engine::UILabel>(at + "TimeObjBg/TimeObj/Label");
    b.fxGetItem = bind.Get<engine::ParticleSystem>(at + "fx_getitem");
    // No click sound for the items, because their handlers play ITEM_USE or NO_HINT according to
    // the outcome.
    tap(b.icon.get(), itemTaps[i], false);
  }
  _magicUsingFx = bind.Get<engine::ParticleSystem>(bot + "ItemGrid/MagicObj/fx_usingitem/fx_loop");
  _messageObj = bind.Object(bot + "Message");
  _messageWidget = bind.Get<engine::UIWidget>(bot + "Message");
  _messageLabel = bind.Get<engine::UILabel>(bot + "Message/Label");
  _messageCancel = bind.Object(bot + "Message/Cancel");
  // The message starts transparent; MessageProc raises both alphas to 1 when there is a text to
  // show.
  if (engine::UIWidget* w = _messageWidget.get()) w->SetAlpha(0);
  if (engine::UILabel* l = _messageLabel.get()) l->SetAlpha(0);
  tap(_messageCancel.get(), &UIGameControl::OnClickItemCancel, true);
  _pauseObj = bind.Object(bot + "PauseObj");
  _pauseIcon = bind.Object(bot + "PauseObj/icon");
  tap(_pauseIcon.get(), &UIGameControl::OnClickPause, false);
  tap(bind.Object(bot + "NewGameObj/icon"), &UIGameControl::OnClickNewGame, true);
  BindEventWidgets(bind);
  BindTreasureBox(bind);
}

// --- the three buttons ---

void UIGameControl::OnClickHintItem() {
  CGGameControl* game = CurrentGame();
  if (!IsCanTouch || !game || game->gameType() != GAME_TYPE::GENERAL || game->currentState() != CONTROL_STATE::PLAY)
    return;
  AppManager* app = AppManager::Instance();
  // Read once before the use, so that the stock check and the charge agree even if the timed item
  // runs out in between.
  const bool free = TimedFree(ITEM_TYPE::HINTTIME);
  if (app && app->UserItem().hint < 1 && !free) {
    ItemUseDenied("hint");
    return;
  }
  const USE_ITEM_RESULT result = game->UseItemHint();
  // Only CAN_NOT_USED, the case with no hint left to give, also shows a text. Other failures just
  // play the sound, and neither kind reaches ChargeItem.
  if (result == USE_ITEM_RESULT::CAN_NOT_USED) {
    Effect(EFFECT::NO_HINT);
    PopupMessage(HudText("nomorehint"), nullptr);
    return;
  }
  if (result != USE_ITEM_RESULT::SUCCESS) {
    Effect(EFFECT::NO_HINT);
    return;
  }
  Effect(EFFECT::ITEM_USE);
  if (!free) ChargeItem(ITEM_TYPE::HINT, game->IsGameLevelMaster());
}

void UIGameControl::OnClickUndoItem() {
  CGGameControl* game = CurrentGame();
  if (!IsCanTouch || !game || game->currentState() != CONTROL_STATE::PLAY) return;
  // Despite its name, this is true for a GENERAL game, where undos are counted against the stock.
  // Unlike hint and magic, undo also goes on when the type is not GENERAL.
  const bool freePlay = game->gameType() == GAME_TYPE::GENERAL;
  AppManager* app = AppManager::Instance();
  const bool free = TimedFree(ITEM_TYPE::UNDOTIME);
  if (freePlay && app && app->UserItem().undo < 1 && !free) {
    ItemUseDenied("undo");
    return;
  }
  if (game->UseItemUndo() != USE_ITEM_RESULT::SUCCESS) {
    Effect(EFFECT::NO_HINT);
    return;
  }
  Effect(EFFECT::ITEM_USE);
  // A challenge deal undoes for free and without limit.
  if (!free && freePlay) ChargeItem(ITEM_TYPE::UNDO, game->IsGameLevelMaster());
}

void UIGameControl::OnClickMagicItem() {
  CGGameControl* game = CurrentGame();
  if (!IsCanTouch || !game || game->gameType() != GAME_TYPE::GENERAL || game->currentState() != CONTROL_STATE::PLAY)
    return;
  AppManager* app = AppManager::Instance();
  // The stock is only tested here, not reduced, so a magic that gets cancelled has cost nothing in
  // this handler.
  if (app && app->UserItem().magic < 1 && !TimedFree(ITEM_TYPE::MAGICTIME)) {
    ItemUseDenied("magic");
    return;
  }
  if (game->UseItemMagic() != USE_ITEM_RESULT::SUCCESS) {
    Effect(EFFECT::NO_HINT);
    return;
  }
  // The card game charges the magic when the aimed move is made.
  if (game->gameMode() != GAME_MODE::KLONDIKE && app && !app->Usertutorial().GetIngameTutorialIndex(game->gameMode(), 2))
    OpenMagicHelp(*game);
  Effect(EFFECT::ITEM_USE);
}

// Shows the magic explanation once per mode: the tap handler opens it while tutorial index 2 is
// unset, and done sets and saves that index. done also leaves the POPUP state through lastState,
// so it must run on every way out, including when the popup can't be created.
void UIGameControl::OpenMagicHelp(CGGameControl& game) {
  game.SetState(CONTROL_STATE::POPUP);
  const GAME_MODE mode = game.gameMode();
  engine::Ref<CGGameControl> gameRef(&game);
  auto done = [gameRef, mode] {
    if (AppManager* app = AppManager::Instance()) {
      app->Usertutorial().SetIngameTutorialIndex(mode, 2);
      app->UserInfoSave();
    }
    if (CGGameControl* g = gameRef.get()) g->SetState(g->lastState());
  };
  UIPopupBase* popup = PushCardPopup("ui_popup_ingamehelp");
  if (!popup) {
    done();
    return;
  }
  // The same number goes into InitPushed's list below, so the two stay in step if it changes.
  popup->popupParam.param = mode == GAME_MODE::PYRAMID ? 7 : 6;
  UIPopupIngameHelp::InitPushed(popup, mode, HudText("howtomagic"), false, {popup->popupParam.param});
  popup->onPopupMessage = [done](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    done();
  };
}

// Books one used hint or undo: stock, daily mission, totals, achievement, save, label and
// analytics. Everything that is not HINT is booked as undo in the missions, achievement and
// analytics, so pass only HINT or UNDO. Call it after the game reported SUCCESS, since nothing
// here can take the charge back.
void UIGameControl::ChargeItem(ITEM_TYPE item, bool masterLevel) {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  const bool hint = item == ITEM_TYPE::HINT;
  app->AddItem(item, -1);
  app->UserDailyMission().UpdateDailyMission(hint ? DAILYMISSION_TYPE::USE_HINT : DAILYMISSION_TYPE::USE_UNDO, 1);
  app->Play().AddTotalItemUse(item);
  app->AchievementUpdate(hint ? ACHIEVE_TYPE::USED_ITEM_HINT : ACHIEVE_TYPE::USED_ITEM_UNDO, 1, 0);
  app->UserInfoSave();
  RefreshItemCount();
  Analytics(hint ? "HINT_ITEM_USE" : "UNDO_ITEM_USE", 1);
  if (masterLevel)
    app->PetMissionUpdate(CGGameManager::gameMode, hint ? PET_MISSION::MASTER_USE_HINT : PET_MISSION::MASTER_USE_UNDO, 1);
}

// Leads from an empty stock to the shop: notice popup, then on Ok the shop, then fresh counts and
// play again. itemKey is both the locale key of the item's name and the choice of shop focus,
// where anything but "hint" and "undo" focuses magic.
void UIGameControl::ItemUseDenied(const char* itemKey) {
  CGGameControl* game = CurrentGame();
  if (!game) return;
  const bool hint = std::string(itemKey) == "hint";
  const int focus = hint ? kFocusHint : std::string(itemKey) == "undo" ? kFocusUndo : kFocusMagic;
  game->SetState(CONTROL_STATE::POPUP);
  Effect(EFFECT::NO_HINT);
  if (hint) Analytics("ingame_store_q");
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
  engine::Ref<CGGameControl> gameRef(game);
  engine::Ref<UIGameControl> self(this);
  // Each way out has to end here, or the game stays in POPUP and the item buttons, which demand
  // PLAY, stop answering. Plain PLAY is right because the three callers tested for that state.
  auto resume = [gameRef] {
    if (CGGameControl* g = gameRef.get()) g->SetState(CONTROL_STATE::PLAY);
  };
  if (!box) {
    resume();
    return;
  }
  box->SetPopupTitle(HudText("notice"));
  box->SetPopupText(FillArgs(HudText("notenoughitem"), {HudText(itemKey)}));
  box->onPopupMessage = [self, resume, hint, focus](UIPopupBase* p) {
    // The answer is read before Pop, so the popup is not touched after it has been closed.
    const bool ok = p->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(p);
    if (!ok) {
      resume();
      return;
    }
    if (hint) Analytics("ingame_store");
    // Resuming hangs on the game reference alone, so it works even if the HUD is gone and only the
    // count refresh is skipped.
    auto afterShop = [self, resume] {
      if (UIGameControl* h = self.get()) h->RefreshItemCount();
      resume();
    };
    UIPopupBase* shop = PushCardPopup("ui_popup_shop");
    if (!shop) {
      afterShop();
      return;
    }
    // The shop reads its tab and focus item from the parameter until its own set-up lands.
    shop->popupParam = UIPopupBase::PopupParameter(UIPopupMsg::Ok, std::any(kShopTabGoods), focus);
    shop->onPopupMessage = [afterShop](UIPopupBase* s) {
      UIPopupBase::Pop(s);
      afterShop();
    };
  };
}

void UIGameControl::OnClickItemCancel() {
  if (CGGameControl* game = CurrentGame()) game->UseItemCancel();
}

// --- fly-ins and timed labels ---

void UIGameControl::OnChangeHint(int /*count*/, Vector3 pos) { FlyItemIn(HINT_SLOT, "item_hint", pos); }
void UIGameControl::OnChangeUndo(int /*count*/, Vector3 pos) { FlyItemIn(UNDO_SLOT, "item_undo", pos); }
void UIGameControl::OnChangeMagic(int /*count*/, Vector3 pos) { FlyItemIn(MAGIC_SLOT, "item_magic", pos); }

// Flies a pooled sprite from pos to the item's button and updates the counts only when it lands.
// If the pool, the target or the flying object is missing, the counts are refreshed at once, so
// the label is right without the animation. The count passed to OnChange is ignored because
// RefreshItemCount reads the stored stock.
void UIGameControl::FlyItemIn(ItemSlot slot, const char* sprite, Vector3 pos) {
  engine::GameObject* target = _itemBtns[slot].obj.get();
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  auto* fly = pools && target ? pools->GetObject<CFlyingObject>(&transform()) : nullptr;
  if (!fly) {
    RefreshItemCount();
    return;
  }
  engine::Ref<UIGameControl> self(this);
  fly->Flying(pos, target->transform().position(), sprite, Dimension{100, 108}, Dimension{80, 86},
              [self, slot](CFlyingObject* done) {
                // Returned before the HUD check, so the object goes back to the pool even when the
                // HUD has gone during the flight.
                if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject(done);
                UIGameControl* h = self.get();
                if (!h) return;
                h->RefreshItemCount();
                if (engine::ParticleSystem* fx = h->_itemBtns[slot].fxGetItem.get()) fx->Play();
              },
              false, true);
}

// Formats as minutes and seconds, dropping fractions of a second: 125.9 seconds becomes 125, then
// 125 / 60 = 2 and 125 % 60 = 5, giving "02:05".
std::string UIGameControl::ItemTimeText(int64_t ticks) {
  const int64_t seconds = ticks / kTicksPerSecond;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

// Takes one snapshot per call; nothing here counts down, so the text is as fresh as the latest
// call. An expired item has its timer hidden and its old label text left in place.
void UIGameControl::InitItemTimerSetting() {
  for (size_t i = 0; i < _itemBtns.size(); ++i) {
    const int64_t left = TimeLeft(kTimeKinds[i]);
    ItemButton& b = _itemBtns[i];
    if (engine::GameObject* t = b.timeObj.get()) t->SetActive(left > 0);
    if (left > 0)
      if (engine::UILabel* l = b.timeLabel.get()) l->SetText(ItemTimeText(left));
  }
}

// --- item background ---

void UIGameControl::SwitchItemBg(bool active, Transform* /*card*/, Transform* /*parent*/) {
  // Switching on starts the particles and the klondike background before the fade, while switching
  // off leaves both to the end of ItemBgFade, so they last until the dimming is gone.
  CGGameControl* game = CurrentGame();
  if (!game) return;
  if (active) {
    if (engine::ParticleSystem* fx = _magicUsingFx.get()) fx->Play();
    game->SwitchItemBg4Klondike(true);
  }
  // Two fades at once would write different alphas to the same widget, so the running one is
  // stopped first.
  if (_itemBgProc.running()) StopRoutine(_itemBgProc);
  _itemBgProc = StartRoutine(ItemBgFade(active));
}

engine::Routine UIGameControl::ItemBgFade(bool active) {
  CGGameControl* game = CurrentGame();
  engine::Ref<engine::UIWidget> bg(game ? game->ITEM_USE_BG_WIDGET() : nullptr);
  const float start = bg ? bg->alpha() : 0.0f;
  const float target = active ? 0.5f : 0.0f;
  float progress = 0;
  while (progress < 1) {
    progress += 5 * engine::Time::deltaTime();
    if (engine::UIWidget* w = bg.get()) w->SetAlpha(start + Clamp01(progress) * (target - start));
    if (progress >= 1) break;
    co_await engine::NextFrame();
  }
  if (engine::UIWidget* w = bg.get()) w->SetAlpha(target);
  // The rest is the clean-up for switching off; a fade-in must not reach it or it would stop the
  // effect it belongs to.
  if (active) co_return;
  if (engine::ParticleSystem* fx = _magicUsingFx.get()) fx->Stop();
  if (CGGameControl* g = CurrentGame()) g->SwitchItemBg4Klondike(false);
}

// --- bottom message ---

void UIGameControl::PopupMessage(const std::string& msg, Transform* parent) {
  // The count and the last message are recorded even when there is no message object to show them
  // on.
  ++popupMessages;
  lastPopupMessage = msg;
  lastPopupParent = parent;
  if (!_messageObj) return;
  // A message still in its two-second hold is reused in place and the new parent is not applied.
  // Once it is fading, the routine has to be replaced.
  if (_messageProc.running() && !_messageFading) {
    // Still held: the new text takes its place and the hold starts over where it is.
    if (engine::UILabel* l = _messageLabel.get()) {
      l->SetText(msg);
      l->SetAlpha(1);
    }
    if (engine::UIWidget* w = _messageWidget.get()) w->SetAlpha(1);
    _hintDelay = 0;
    return;
  }
  // Left running, the old fade would keep lowering the alpha and finally deactivate the new
  // message.
  if (_messageProc.running()) StopRoutine(_messageProc);
  // MessageProc does not reset these itself. A leftover delay of 2 would skip the hold, and a
  // stopped fade never reaches the line that clears its flag.
  _hintDelay = 0;
  _messageFading = false;
  if (engine::UILabel* l = _messageLabel.get()) l->SetText(msg);
  _messageProc = StartRoutine(MessageProc(parent));
}

// Holds the text for 2 seconds, then fades it at 2 per second, about 2.5 seconds in all. It uses
// the message object unchecked, relying on PopupMessage having tested it.
engine::Routine UIGameControl::MessageProc(Transform* parent) {
  engine::GameObject* message = _messageObj.get();
  if (parent) message->transform().SetParent(parent, true);
  message->SetActive(true);
  if (engine::GameObject* cancel = _messageCancel.get()) cancel->SetActive(false);
  engine::UILabel* label = _messageLabel.get();
  engine::UIWidget* widget = _messageWidget.get();
  if (widget) widget->SetAlpha(1);
  if (label) {
    label->SetAlpha(1);
    label->transform().SetLocalPosition({0, 0, 0});
  }
  // The delay is a member so that PopupMessage can set it back to 0 and prolong the hold from
  // outside.
  while (_hintDelay < 2) {
    co_await engine::NextFrame();
    _hintDelay += engine::Time::deltaTime();
  }
  _messageFading = true;
  float progress = 0;
  while (progress < 1) {
    co_await engine::NextFrame();
    progress += 2 * engine::Time::deltaTime();
    if (widget) widget->SetAlpha(1 - Clamp01(progress));
    if (label) label->SetAlpha(1 - Clamp01(progress));
  }
  _messageFading = false;
  // Undoes any move to a caller's parent, because a later message with a null parent is shown
  // wherever this one was left.
  if (_botBtnsObj) message->transform().SetParent(&_botBtnsObj->transform(), true);
  message->SetActive(false);
}

}  // namespace cardstead
