// The deal record's operations that also tell the HUD, the wallet and the missions; the four games
// share them so their counters agree with the result.
#include <algorithm>

#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/album_piece_handler.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/game_ui_event_handler.h"
#include "online/firebase_analytics_manager.h"

namespace cardstead {
namespace {
// The HUD calls below go through this broadcast, so the deal code holds no pointer to the HUD.
void Hud(const std::function<void(IGameUIEventHandler&)>& f) { EventBroadcast::Execute<IGameUIEventHandler>(f); }
}  // namespace

// Combo help is step 1 of each game's in-game tutorial.
bool CGGameControl::ComboHelpSeen(GAME_MODE mode) {
  AppManager* app = AppManager::Instance();
  // With no app there is no tutorial record to read, so the lesson counts as seen and AddComboCard
  // does not start it.
  if (!app) return true;
  auto& t = app->Usertutorial();
  const std::vector<bool>* steps = mode == GAME_MODE::KLONDIKE ? &t._kIngame
                                   : mode == GAME_MODE::SPIDER ? &t._sIngame
                                   : mode == GAME_MODE::PYRAMID ? &t._pIngame
                                   : mode == GAME_MODE::FREECELL ? &t._fIngame
                                                                  : nullptr;
  // A mode without a step list counts as seen. A list too short to hold index 1, such as an empty
  // one, counts as not seen, and the size test keeps the index in range.
  return !steps || (steps->size() > 1 && (*steps)[1]);
}

CGDealContext CGGameControl::DealContext() const { return {_gameMode, _gameType, _currentState, _isTutorialPlay}; }

void CGGameControl::SetScore(int total, int value, Vector3 pos) {
  // The HUD gets the score and value the record hands back, not the raw arguments, so the display
  // follows what was stored.
  const CGPlayRecord::ScoreChange change = _playRecord.SetScore(total, value);
  Hud([change, pos](IGameUIEventHandler& h) { h.OnChangeScore(change.score, change.value, pos); });
}

void CGGameControl::AddScore(int value, Vector3 pos) {
  // The new total is built from the stored score: at 120, a value of 10 calls SetScore(130, 10,
  // pos).
  SetScore(_playRecord.data().score + value, value, pos);
  EventBroadcast::Execute<IAlbumPieceHandler>([](IAlbumPieceHandler& h) { h.CheckDropAlbumPiece(); });
}

bool CGGameControl::AddComboCard(CGCardBase* card) {
  // The record decides first; when it refuses, the card, the list and the sound stay untouched.
  if (!card || !_playRecord.comboCards.Add(card->cardId(), DealContext())) return false;
  card->SetCardCombo(true, CGComboCards::kComboTime);
  // Drops dead references and any earlier entry for this card, so the append below leaves it
  // listed once.
  std::erase_if(comboCardList, [card](const engine::Ref<CGCardBase>& r) { return !r || r.get() == card; });
  comboCardList.emplace_back(card);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::DING, AUDIO_MIXER_CHILD::CardEffect);
  if (!ComboHelpSeen(_gameMode)) StartComboTutorialPopup();
  return true;
}

std::optional<int> CGGameControl::CompleteComboCard(CGCardBase* card) {
  if (!card) return std::nullopt;
  // The card leaves the list before the outcome is known, so a card that earns no stars is removed
  // as well.
  std::erase_if(comboCardList, [card](const engine::Ref<CGCardBase>& r) { return !r || r.get() == card; });
  AppManager* app = AppManager::Instance();
  std::optional<int> stars = _playRecord.CompleteComboCard(card->cardId(), _gameMode, app ? &app->UserPlay() : nullptr,
                                                           app ? &app->UserDailyMission() : nullptr);
  // The combo mark is cleared before the early return, so it goes whether or not stars were
  // earned.
  card->SetCardCombo(false, 0);
  if (!stars) return stars;
  const Vector3 at = card->position();
  Hud([n = *stars, at](IGameUIEventHandler& h) { h.OnChangeStarCount(n, at); });
  if (app) app->UserInfoSave();
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(EFFECT::COMBO_SUCCESS, AUDIO_MIXER_CHILD::CardEffect);
  if (NativeManager* native = NativeManager::Instance()) native->HapticVibrate(HapticType::MediumImpact);
  return stars;
}

void CGGameControl::StartAutoCompleteEffect() {
  Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
}

bool CGGameControl::CheckGoldCard(Vector3 /*pos*/, CGCardBase* /*card*/, CGCardBase* /*second*/, bool /*magic*/) {
  // Once _isWeekendEventValidate is false this returns early, so the refresh below can turn the
  // flag off but never back on.
  if (_isTutorialPlay || _gameType == GAME_TYPE::CHALLENGE || IsFlyingGoldCardPlay || !_isWeekendEventValidate)
    return false;
  AppManager* app = AppManager::Instance();
  _isWeekendEventValidate = app && app->UserInfo().weekendEvent.CheckWeekendEventEnable();
  return _isWeekendEventValidate && (_currentState == CONTROL_STATE::PREVIEW ||
                                     _currentState == CONTROL_STATE::READY || _currentState == CONTROL_STATE::PLAY);
}

bool CGGameControl::FlyGoldCard(int number, Vector3 pos, bool isMagic) {
  // Zero is a valid card number; only a negative one means the roll gave nothing.
  if (number < 0) return false;
  _playRecord.AddGetGoldCardCount(1);
  // Blocks further drops in CheckGoldCard while a card is in flight. It is set before the
  // broadcast, so a handler that clears it during the call is not overwritten.
  IsFlyingGoldCardPlay = true;
  Hud([number, pos, isMagic](IGameUIEventHandler& h) { h.FlyingGoldCard(number, pos, isMagic); });
  return true;
}

void CGGameControl::SpendMagicItem() {
  AppManager* app = AppManager::Instance();
  // While the timed item runs, the use is free and feeds no total, achievement or mission.
  if (!app || app->UserInfo().userWinBox.HaveTimeItem(ITEM_TYPE::MAGICTIME)) return;
  app->AddItem(ITEM_TYPE::MAGIC, -1, false);
  app->Play().AddTotalItemUse(ITEM_TYPE::MAGIC);
  app->AchievementUpdate(ACHIEVE_TYPE::USED_ITEM_MAGIC, 1, 0);
  if (IsGameLevelMaster()) app->PetMissionUpdate(_gameMode, PET_MISSION::MASTER_USE_MAGIC, 1);
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendLog(FirebaseAnalyticsManager::EVENT_MAGIC, {{"value", 1}});
  app->UserDailyMission().UpdateDailyMission(DAILYMISSION_TYPE::USE_MAGIC, 1);
  // Saved after the wallet and mission updates, so one save covers them all.
  app->UserInfoSave();
  Hud([](IGameUIEventHandler& h) { h.RefreshItemCount(); });
}

}  // namespace cardstead
