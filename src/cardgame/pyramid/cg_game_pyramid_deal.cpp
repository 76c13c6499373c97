/*
 * Builds the pyramid deck, deals it onto the rows and runs the coroutine of each game state.
 * Entering a state stops the former coroutine and starts the new one; the load and preview
 * coroutines end by setting the next state themselves. A new deal shuffles faces, gathers the
 * cards on the stock and flies them to the rows, while a saved game lays its stored list over the
 * same card objects. Position in cardListAll ties a card object to its entry in a card order, so
 * shuffling and restoring both rewrite cards in place.
 */
#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/pyramid/cg_game_pyramid.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/card_game_no_odds.h"
#include "foundation/data_manager.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"

namespace cardstead {

namespace {

// Any value other than the three named suits falls to "S", so the result is never null and can go
// straight into an object name.
const char* SuitLetter(CGCARD_SHAPE s) {
  switch (s) {
    case CGCARD_SHAPE::CLOVER: return "C";
    case CGCARD_SHAPE::DIAMOND: return "D";
    case CGCARD_SHAPE::HEART: return "H";
    default: return "S";
  }
}

}  // namespace

// --- cards and their order ---

void CGGamePyramid::CreateCards() {
  // Ids start at 1 because undo reads an id below 1 as the move of a whole pile. They run on
  // across suits: the id is s * CARD_NUMBER_COUNT + n, so the first card of the second suit gets
  // CARD_NUMBER_COUNT + 1.
  int id = 1;
  for (int s = 0; s < CARD_SET_COUNT; ++s)
    for (int n = 1; n <= CARD_NUMBER_COUNT; ++n, ++id) {
      CGCardSprite* sprite = TakeCardObject(&gameObject()->transform());
      if (!sprite) return;
      // A sprite object handed out here may already carry a card component, so one is added only
      // when the lookup finds none.
      auto* card = sprite->gameObject()->GetComponent<CGCardBase>();
      if (!card) card = sprite->gameObject()->AddComponent<CGCardBase>();
      card->SetCardId(id);
      card->SetCardInfo(static_cast<CGCARD_SHAPE>(s), n, false, 0);
      card->SetSupportMode(CGGameManager::isSupportMode);
      cardListAll.emplace_back(card);
    }
  // Writing the cards' own order back changes no face; it sets the sprites and the object names.
  ApplyOrder(CardOrder());
}

// Returns values, not cards, so a shuffle can rearrange the copy while the table keeps its faces
// until ApplyOrder runs.
std::vector<CGCardData> CGGamePyramid::CardOrder() const {
  std::vector<CGCardData> out;
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get()) out.push_back({card->cardId(), card->cardShape(), card->cardNumber()});
  return out;
}

// Gives the card at position i the face of order[i] and stops at the shorter list. The id in the
// entry is not used: a card keeps its own id, so if order[0] is the 13 of hearts, the first card
// becomes "Card_H13" under its old id.
void CGGamePyramid::ApplyOrder(const std::vector<CGCardData>& order) {
  for (size_t i = 0; i < cardListAll.size() && i < order.size(); ++i) {
    CGCardBase* card = cardListAll[i].get();
    if (!card) continue;
    card->SetCardShape(order[i].shape);
    card->SetCardNumber(order[i].number);
    // The sprite is chosen from the card itself, so shape and number must be set before this call.
    if (CGCardSprite* sprite = card->cardSprite()) sprite->SetCardSprite(*card);
    // Named by face, so scripts and tests find a card by what it shows ("Card_H13").
    card->gameObject()->SetName(std::string("Card_") + SuitLetter(order[i].shape) + std::to_string(order[i].number));
  }
}

// Makes the cards if there are none, then picks a deal: the tutorial deck, a counted easy deck,
// the challenge number or a plain shuffle. Without is_shuffle the faces stay as they are, which
// lets a retry replay the same deal. When an easy deck is turned down, control falls through to
// the shuffles below, in the tutorial too.
void CGGamePyramid::LoadCardObjectAll(bool is_shuffle) {
  if (cardListAll.empty()) CreateCards();
  if (!is_shuffle) return;
  std::vector<CGCardData> order = CardOrder();
  AppManager* app = AppManager::Instance();
  CGGameManager* manager = CGGameManager::Instance();
  if (_isTutorialPlay) {
    if (dealSource.EasyCardDeckSetting(order, _playRecord, CARD_DRAW::ONE, 0)) {
      // A tutorial deal moves a draw-one counter of 0 to 1 and leaves a higher count alone, so
      // repeating the tutorial does not advance it.
      if (app && app->Usertutorial()._pDeckOne == 0) app->Usertutorial()._pDeckOne = 1;
      ApplyOrder(order);
      return;
    }
  } else if (app) {
    // Draw-one has its own counter and other draw modes share the second one. The reference binds
    // to the stored number, not to a copy.
    int& counter = _cardDrawMode == CARD_DRAW::ONE ? app->Usertutorial()._pDeckOne : app->Usertutorial()._pDeckThree;
    if (dealSource.EasyCardDeckSettingByCount(order, _playRecord, _cardDrawMode, counter)) {
      ApplyOrder(order);
      return;
    }
  }
  if (_gameType == GAME_TYPE::CHALLENGE && manager) {
    const int number = CGDealSource::ShuffleCardList(order, _playRecord, manager->_challengeGameNo);
    if (IsGameLevelMaster()) {
      // The flip limit is 2 unless the odds table has a row for this challenge number with a
      // division of at least 1. A division of 3 gives 3 flips; a division of 0 or a missing row
      // keeps 2.
      int limit = 2;
      DataManager* data = DataManager::Instance();
      if (const ChallengeGameNoOdds* odds = data ? data->GetChallengeOdds(_gameMode) : nullptr)
        if (auto row = odds->GetGameMasterLevelData(number); row && row->division >= 1) limit = row->division;
      _playRecord.SetCardFlipCountMax(limit);
    }
  } else {
    // A challenge game also lands here when there is no game manager to supply its number.
    CGDealSource::ShuffleCardList(order, _playRecord, _gameMode, _gameLevel);
  }
  ApplyOrder(order);
}

// Gathers every card face down on the stock, ready to be dealt. The score count and the gold and
// coin marks are read before Reset and written back only with keep_marks, so Reset has the last
// word otherwise.
void CGGamePyramid::WaitPanelSetMoveCardAll(bool /*is_shuffle*/, bool keep_marks) {
  if (!waitCardPanel) return;
  waitCardPanel->RemoveChildAll();
  for (auto& ref : cardListAll) {
    CGCardBase* card = ref.get();
    if (!card) continue;
    const int gain = card->scoreGainCount();
    const bool gold = card->IsGoldCardGin(), coin = card->IsEventCoinGin();
    // A tween still running from the last game would go on moving the card after it is put on the
    // stock.
    engine::Tweens::Kill(card->gameObject());
    card->SetLocalRotation({});
    card->SetCardBack();
    card->SetLocalScale(Vector3::one());
    card->Reset();
    if (keep_marks) {
      card->SetScoreGainCount(gain);
      card->SetGoldCardGain(gold);
      card->SetEventCoinGain(coin);
    }
    CardMoveToPanelNow(waitCardPanel.get(), card);
  }
  for (auto& ref : pyramidPanelList)
    if (CGPanelPyramid* row = ref.get()) row->RemoveCardChildAll();
}

// Deals from the top of the stock, row by row and slot by slot, and finishes only when the last
// card has landed. A card leaves every 0.02 s and flies for 0.25 s, so about a dozen are in the
// air at once.
engine::Routine CGGamePyramid::WaitCardListToPyramidPanel(std::function<void()> onComplete) {
  // The count is shared with the move callbacks because a state change can stop this coroutine
  // while cards are still flying, and a callback must not write to a dead frame.
  auto arrivals = std::make_shared<int>(0);
  int n = 0;
  for (auto& ref : pyramidPanelList) {
    CGPanelPyramid* row = ref.get();
    if (!row) continue;
    row->RemoveCardChildAll();
    for (int slot = 0; slot < row->panelRow; ++slot) {
      CGCardBase* card = GetPanelTopCard(waitCardPanel.get());
      // An empty stock ends the row early. As n counts only cards that really started, the wait
      // below still comes to an end.
      if (!card) break;
      row->SetCardChild(slot, card, false);
      card->SetCardFrontTween(true, 0.2f, 0);
      // Each card flies above those dealt before it; the rows set the resting depths once all have
      // landed.
      card->SetOrderDepth(CARD_OVER_DEPTH + n, true);
      card->TransMove(row->GetCardPosition(slot), 0.25f,
                      [arrivals](CGCardBase*) {
                        ++*arrivals;
                        if (SoundManager* sound = SoundManager::Instance())
                          sound->PlayOneShot(EFFECT::CARD_MOVE, AUDIO_MIXER_CHILD::CardEffect);
                      },
                      false, false);
      ++n;
      co_await engine::Seconds(0.02f);
    }
  }
  while (*arrivals < n) co_await engine::NextFrame();
  for (auto& ref : pyramidPanelList)
    if (CGPanelPyramid* row = ref.get()) row->SetOrderDepthChild(true);
  if (onComplete) onComplete();
}

void CGGamePyramid::UnloadCardAllPanel() {
  // Focus frames go first, while the cards they point to are still in place.
  CardFocusClearAll();
  // The loop walks a copy of the children because RemoveChild changes the list itself. Children
  // that are not cards stay on the pile.
  for (CGPanelBase* pile : {waitCardPanel.get(), nextCardPanel.get(), freeCardPanel.get(), clearCardPanel.get()})
    if (pile)
      for (auto& ref : std::vector<engine::Ref<CGGameObject>>(pile->children()))
        if (auto* card = dynamic_cast<CGCardBase*>(ref.get())) pile->RemoveChild(card);
  for (auto& ref : pyramidPanelList)
    if (CGPanelPyramid* row = ref.get()) row->RemoveCardChildAll();
  for (auto& ref : openPanelList)
    if (CGPanelBase* pile = ref.get()) pile->RemoveChildAll();
  UnloadCardObjectList(true);
}

// Clears what belongs to one deal. The undo records must go, since they name cards by id and the
// same ids serve the next deal: an old record would move a card of the new game.
void CGGamePyramid::InitGameData() {
  SetCardFlipCount(0);
  _cardResetCount = 0;
  isHint = false;
  _isMagicItemUsing = false;
  undoInfoStack.clear();
  rowClearPaid.fill(RowPaid::None);
  CardFocusClearAll();
  if (masterLimitObj) masterLimitObj->SetActive(false);
}

void CGGamePyramid::SetActiveAllCard(bool active) {
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get()) card->gameObject()->SetActive(active);
}

// Every card is written, true or false, so marks from an earlier deal do not linger. The ids come
// from the present faces, so call this after the deal order has been applied.
void CGGamePyramid::GameWinCardSetting() {
  const std::vector<int> ids = _playRecord.GameWinCardSetting(CardOrder());
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get())
      card->SetMissionCard(std::find(ids.begin(), ids.end(), card->cardId()) != ids.end());
}

// --- states ---

void CGGamePyramid::OnStateChange() {
  // Stopping the old coroutine first keeps an unfinished deal from moving cards in the new state.
  // Touch is off by default; a state that takes input must turn it on again.
  currentEnumerator.Stop();
  currentEnumerator = {};
  _isCanTouch = false;
  auto showRule = [this](bool on) {
    if (engine::UILabel* label = pyramidDescript.get()) label->gameObject()->SetActive(on);
  };
  // Stays empty for states that need no coroutine, such as TAPTOPLAY and FINISH, and nothing is
  // started for them.
  std::optional<engine::Routine> routine;
  switch (_currentState) {
    case CONTROL_STATE::LOAD:
      isNewGame = false;
      routine = StateLoadProc();
      break;
    case CONTROL_STATE::TAPTOPLAY:
      // These two flags steer the later preview: the first makes it shuffle, the second makes it
      // play the layout tween.
      isNewGame = true;
      isLayoutChange = true;
      _isCanTouch = true;
      showRule(false);
      SetTableLayoutPosition(true);
      break;
    case CONTROL_STATE::CHANCE_MODE:
      routine = StateChanceModeProc();
      break;
    case CONTROL_STATE::PREVIEW:
      showRule(true);
      routine = StatePreviewProc();
      break;
    case CONTROL_STATE::READY:
      showRule(true);
      routine = StateReadyProc();
      break;
    case CONTROL_STATE::PLAY:
      showRule(true);
      routine = StatePlayProc();
      break;
    case CONTROL_STATE::COMPLETE:
      showRule(false);
      routine = StateCompleteProc();
      break;
    case CONTROL_STATE::FINISH:
      showRule(false);
      break;
    case CONTROL_STATE::EXIT:
      routine = StateExitProc();
      break;
    case CONTROL_STATE::PAUSE:
      routine = StatePauseProc();
      break;
    default:
      break;
  }
  if (routine) currentEnumerator = StartRoutine(std::move(*routine));
}

engine::Routine CGGamePyramid::StateLoadProc() {
  InitGameData();
  SetTableLayoutPosition(IsGameLevelEasy());
  // No shuffle, because the saved list supplies the faces.
  LoadCardObjectAll(false);
  std::string why;
  if (!RestoreSavedDeal(why)) {
    engine::Log::Warning("pyramid: the saved deal cannot be restored (" + why + "); a new deal is dealt");
    // A failed restore can leave cards half set up, so the table is emptied and isNewGame makes
    // the next preview shuffle.
    UnloadCardAllPanel();
    isNewGame = true;
    SetState(CONTROL_STATE::CHANCE_MODE);
    co_return;
  }
  RefreshMasterLimit();
  // A play time other than 0 means the game was under way, so it resumes in PLAY; at 0 it waits in
  // READY.
  SetState(_playRecord.data().playTime != 0 ? CONTROL_STATE::PLAY : CONTROL_STATE::READY);
}

// Lays the saved deal over the cards and puts the reason for a failure in `why`. The list is read
// into copies first, so one that does not fit the deck leaves the cards untouched; a later failure
// does not, and the caller clears the table.
bool CGGamePyramid::RestoreSavedDeal(std::string& why) {
  if (!initError.empty()) {
    why = initError;
    return false;
  }
  if (!_playSave.gamePlayData || !_playSave.gamePlayData->dealList) {
    why = "no saved card list";
    return false;
  }
  std::vector<CGCardInfo> cards;
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get()) cards.push_back(card->GetCardInfo<CGCardInfo>());
  if (!CGGamePlaySave::SetDealCardInfoList(*_playSave.gamePlayData->dealList, cards)) {
    why = "the saved card list does not fit the deck";
    return false;
  }
  for (size_t i = 0; i < cards.size() && i < cardListAll.size(); ++i)
    if (CGCardBase* card = cardListAll[i].get()) card->SetCardInfo(cards[i]);
  // The faces are already right here; this brings sprites and object names into line with them.
  ApplyOrder(CardOrder());
  if (!LoadCustomPlayData(&why)) return false;
  GameWinCardSetting();
  return true;
}

// Shows the marker only when a master game has an empty stock and no flips left. With a maximum of
// 2, it appears at flip count 2 and not at 1.
void CGGamePyramid::RefreshMasterLimit() {
  if (!masterLimitObj) return;
  masterLimitObj->SetActive(IsGameLevelMaster() && waitCardPanel && waitCardPanel->childCount() == 0 &&
                            _cardFlipCount >= cardFlipCountMax());
}

// Sets no next state, so the game rests on the empty table until SetState is called from
// elsewhere.
engine::Routine CGGamePyramid::StateChanceModeProc() {
  UnloadCardAllPanel();
  SetTableLayoutPosition(true);
  co_return;
}

engine::Routine CGGamePyramid::StatePreviewProc() {
  InitGameData();
  LoadCardObjectAll(isNewGame);
  SetCardFlipCount(0);
  // Cards stay hidden while a full-screen ad shows and the layout moves, and come back just before
  // they are gathered.
  SetActiveAllCard(false);
  while (AdsManager::Instance() && AdsManager::Instance()->_isFullBannerShow()) co_await engine::NextFrame();
  if (!isLayoutChange || IsGameLevelEasy()) {
    SetTableLayoutPosition(IsGameLevelEasy());
  } else {
    // The tween takes 0.8 s and the wait 1.5 s, so the layout has settled before cards are dealt
    // to its positions.
    SetTableLayoutChanceTween(false, 0.8f, {});
    co_await engine::Seconds(1.5f);
  }
  SetActiveAllCard(true);
  isLayoutChange = false;
  // Order matters: the cards are gathered and reset, then the win cards are marked, then the deal
  // starts.
  WaitPanelSetMoveCardAll(isNewGame);
  GameWinCardSetting();
  co_await WaitCardListToPyramidPanel({});
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendGameStart();
  EventBroadcast::Execute<IGameUIEventHandler>([](IGameUIEventHandler& h) { h.ShowWinStreakHelp(); });
  SetState(CONTROL_STATE::READY);
}

engine::Routine CGGamePyramid::StateReadyProc() {
  // From here on a preview without a new request replays this deal instead of shuffling.
  isNewGame = false;
  _isCanTouch = true;
  co_return;
}

engine::Routine CGGamePyramid::StatePlayProc() {
  _isCanTouch = true;
  if (masterLimitObj)
    if (auto* sprite = masterLimitObj->GetComponent<engine::UISprite>()) {
      DataManager* data = DataManager::Instance();
      AppManager* app = AppManager::Instance();
      if (data && app) sprite->color = data->GetTableColor(app->UserItem().currentTable);
    }
  co_return;
}

engine::Routine CGGamePyramid::StateExitProc() {
  UnloadCardAllPanel();
  co_return;
}

// Ends after one frame and sets no state; input stays off because OnStateChange turned it off.
engine::Routine CGGamePyramid::StatePauseProc() { co_await engine::NextFrame(); }

void CGGamePyramid::OnClickNewGamePopup(PAUSE_KIND pauseKind) {
  CGGameControl::OnClickNewGamePopup(pauseKind);
  switch (pauseKind) {
    case PAUSE_KIND::EXIT:
      SetState(CONTROL_STATE::FINISH);
      break;
    case PAUSE_KIND::RETRY:
      // Retry goes straight to the preview with the faces kept, while a new game passes through
      // CHANCE_MODE, which unloads the cards, and then shuffles.
      isNewGame = false;
      SetState(CONTROL_STATE::PREVIEW);
      break;
    case PAUSE_KIND::NEWGAME:
      isNewGame = true;
      SetState(CONTROL_STATE::CHANCE_MODE);
      break;
    default:
      break;
  }
}

}  // namespace cardstead
