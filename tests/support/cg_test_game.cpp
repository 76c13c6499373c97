/*
 * Runs a minimal three-pile card game from its state changes: PREVIEW deals and moves on to READY,
 * LOAD rebuilds a saved deal and moves on to PLAY. A fresh deal and a restored one both become a
 * list of placed cards, which LayOut turns into objects, each hung on the tail of its pile. Taps
 * then move tail cards, and once enough of them lie home a routine ends the run a frame later.
 */
#include "support/cg_test_game.h"

#include <algorithm>

#include "cardgame/card/cg_card_base.h"
#include "cardgame/data/cg_deal_source.h"
#include "cardgame/table/cg_panel_base.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "foundation/json_helper.h"

namespace testing_support {

using cardstead::CGCARD_SHAPE;
using cardstead::CONTROL_STATE;

void CGTestGame::OnStateChange() {
  // Recorded before the SetState calls below, so the list keeps PREVIEW ahead of the READY that
  // follows from it.
  stateChanges.push_back(currentState());
  if (currentState() == CONTROL_STATE::PREVIEW && dealOnPreview) {
    Deal();
    // A played deal takes touches once it is laid out, as a game does after its deal animation.
    if (playsOnTap) SetCanTouch(true);
    SetState(CONTROL_STATE::READY);
  } else if (currentState() == CONTROL_STATE::LOAD && playsOnTap) {
    // RestoreSaved checks the whole saved list before it lays a card, so a refusal leaves the
    // table untouched.
    if (!RestoreSaved()) {
      engine::Log::Error("the saved test deal cannot be laid out; dealing anew");
      SetState(CONTROL_STATE::CHANCE_MODE);
    } else {
      SetCanTouch(true);
      SetState(CONTROL_STATE::PLAY);
    }
  }
  if (onStateHook) onStateHook(*this);
}

cardstead::CGGameObject* CGTestGame::MakePile(const char* name, int id, engine::Vector3 at) {
  auto* go = engine::GameObject::Create(name, gameObject());
  go->transform().SetLocalPosition(at);
  auto* pile = go->AddComponent<cardstead::CGPanelBase>();
  pile->SetPanelId(id);
  return pile;
}

void CGTestGame::MakePiles() {
  // The piles are made once and reused by later deals; column stands for all three here.
  if (column) return;
  column = MakePile("Column0", COLUMN, {-150, 200, 0});
  foundation = MakePile("Foundation0", FOUNDATION, {150, 400, 0});
  stock = MakePile("Stock0", STOCK, {150, 100, 0});
}

// The column fans downwards; the stock and the foundation are stacks.
engine::Vector3 CGTestGame::FanStep(int pile, bool onCard) {
  // Positions are relative to the card below, so the steps add up: the fourth card of the column
  // lies 3 * 40 = 120 under the first, which sits on the pile itself without an offset.
  return pile == COLUMN && onCard ? engine::Vector3{0, -40, 0} : engine::Vector3{};
}

cardstead::CGGameObject* CGTestGame::PileOf(int id) const {
  // An unknown id answers null, on which LayOut and MoveTo return early.
  return id == COLUMN ? column.get() : id == FOUNDATION ? foundation.get() : id == STOCK ? stock.get() : nullptr;
}

// The order of the list matters: within one pile the first card becomes the bottom one. The laying
// stops at the first card without a sprite or a known pile, and the cards before it stay.
void CGTestGame::LayOut(const std::vector<Placed>& cards) {
  UnloadCardObjectList(false);
  MakePiles();
  for (size_t i = 0; i < cards.size(); ++i) {
    const Placed& p = cards[i];
    cardstead::CGGameObject* pile = PileOf(p.pile);
    cardstead::CGCardSprite* sprite = TakeCardObject(&gameObject()->transform());
    if (!sprite || !pile) return;
    auto* card = sprite->gameObject()->AddComponent<cardstead::CGCardBase>();
    card->SetCardId(p.id);
    card->SetCardInfo(p.shape, p.number, p.front, p.pile);
    // The fixed deal keeps the short names the unit tests look for.
    if (!playsOnTap) sprite->gameObject()->SetName("Card" + std::to_string(i + 1));
    // An empty pile has no tail, so its first card hangs on the pile; later ones hang on the last
    // card, which makes a pile a chain of parents and children.
    cardstead::CGGameObject* on = pile->GetChildTail() ? pile->GetChildTail() : pile;
    on->AddChild(card, true, true);
    card->SetLocalPosition(FanStep(p.pile, on != pile));
    cardListAll.emplace_back(card);
  }
}

void CGTestGame::Deal() {
  std::vector<std::pair<CGCARD_SHAPE, int>> faces;
  if (playsOnTap) {
    std::vector<cardstead::CGCardData> deck;
    // These ids run 1 to 52 in shape order before the shuffle. Only shape and number are passed
    // on, so a laid card's id is its place in the dealt order instead.
    for (int s = 0; s < 4; ++s)
      for (int n = 1; n <= 13; ++n) deck.push_back({static_cast<int>(deck.size()) + 1, static_cast<CGCARD_SHAPE>(s), n});
    cardstead::CGDealSource::ShuffleCardList(deck, playRecord(), gameMode(), gameLevel());
    for (const auto& c : deck) faces.emplace_back(c.shape, c.number);
  } else {
    // The column holds a short run, bottom up K clubs, Q diamonds, J hearts, 10 spades (the
    // last face up); the other cards of the deck wait face down in the stock.
    for (int i = 0; i < static_cast<int>(kColumnCount); ++i)
      faces.emplace_back(static_cast<CGCARD_SHAPE>(i % 4), 13 - i);
    for (int s = 0; s < 4; ++s)
      for (int n = 1; n <= 13; ++n) {
        // Skipping the four faces already in the column keeps the deck at 52 without duplicates,
        // 48 of them for the stock.
        auto face = std::make_pair(static_cast<CGCARD_SHAPE>(s), n);
        if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
      }
  }
  std::vector<Placed> cards;
  for (size_t i = 0; i < faces.size(); ++i) {
    const bool inColumn = i < kColumnCount;
    cards.push_back({static_cast<int>(i) + 1, faces[i].first, faces[i].second, i == kColumnCount - 1,
                     inColumn ? COLUMN : STOCK});
  }
  LayOut(cards);
}

bool CGTestGame::RestoreSaved() {
  const auto& saved = playSave().gamePlayData;
  if (!saved || !saved->dealList || saved->dealList->empty()) return false;
  std::vector<Placed> cards;
  for (const auto& c : *saved->dealList) {
    // Valid piles are 1 to 3; a single card outside them refuses the whole deal.
    if (c.pos < COLUMN || c.pos > STOCK) return false;
    cards.push_back({c.id, c.shape, c.number, c.front, c.pos});
  }
  LayOut(cards);
  return true;
}

// Expects a card with nothing hung on it, as the tap handler ensures: only this card's pile
// number, face and list place are updated.
void CGTestGame::MoveTo(cardstead::CGCardBase* card, int pile, bool front) {
  cardstead::CGGameObject* target = PileOf(pile);
  if (!target) return;
  // The tail is read before the card is hung up, or the card could be found as its own parent.
  cardstead::CGGameObject* on = target->GetChildTail() ? target->GetChildTail() : target;
  card->SetParent(on, true, true);
  card->SetCardPosition(pile);
  card->SetCardFront(front);
  card->SetLocalPosition(FanStep(pile, on != target));
  // The card list keeps the order cards were laid on their piles, so a saved deal stacks back alike.
  auto at = std::find_if(cardListAll.begin(), cardListAll.end(), [&](auto& r) { return r.get() == card; });
  // With A B C D in the list, moving B gives A C D B.
  if (at != cardListAll.end()) std::rotate(at, at + 1, cardListAll.end());
  // The first move starts play, which the win check in OnClickObject requires.
  if (currentState() == CONTROL_STATE::READY) SetState(CONTROL_STATE::PLAY);
}

void CGTestGame::OnPressObject(cardstead::CGGameObject* go, bool pressed) {
  touches.push_back(std::string(pressed ? "press:" : "release:") + go->gameObject()->name());
}
void CGTestGame::OnDragObject(cardstead::CGGameObject* go, engine::Vector2) {
  // Repeated drags of one object in a row count as a single entry, however many move events
  // arrive.
  if (touches.empty() || touches.back() != "drag:" + go->gameObject()->name())
    touches.push_back("drag:" + go->gameObject()->name());
}
void CGTestGame::OnClickObject(cardstead::CGGameObject* go) {
  touches.push_back("tap:" + go->gameObject()->name());
  auto* card = dynamic_cast<cardstead::CGCardBase*>(go);
  // The tap is already recorded here, also for the fixed deal. Only a card with none on top of it
  // may move.
  if (!playsOnTap || !card || card->childCount() > 0) return;
  if (card->cardPosition() == COLUMN && card->isCardFront()) MoveTo(card, FOUNDATION, true);
  else if (card->cardPosition() == STOCK) MoveTo(card, COLUMN, true);
  // Asking for PLAY keeps a further tap from starting a second FinishRun after COMPLETE.
  if (winsAtHome > 0 && CardsHome() >= winsAtHome && currentState() == CONTROL_STATE::PLAY) {
    SetCanTouch(false);
    SetState(CONTROL_STATE::COMPLETE);
    StartRoutine(FinishRun());
  }
}

int CGTestGame::CardsHome() const {
  return static_cast<int>(std::count_if(cardListAll.begin(), cardListAll.end(), [](const auto& c) {
    return c && c->cardPosition() == FOUNDATION;
  }));
}

engine::Routine CGTestGame::FinishRun() {
  // Waiting a frame lets COMPLETE last before FINISH; the clear is recorded first so that it is
  // already set when FINISH arrives.
  co_await engine::NextFrame();
  playRecord().SetGameClear(true);
  SetState(CONTROL_STATE::FINISH);
}

cardstead::CGGameObject* CGTestGame::FindGameObject(const std::string& key, int value) {
  if (key == "T") return value == 0 ? column.get() : nullptr;
  if (key == "F") return value == 0 ? foundation.get() : nullptr;
  return CGGameControl::FindGameObject(key, value);
}

CARDSTEAD_REGISTER(engine::Register<CGTestGame>("CGTestGame")
                       .Field("playsOnTap", &CGTestGame::playsOnTap)
                       .Field("winsAtHome", &CGTestGame::winsAtHome)
                       .Field("gameMode", [](CGTestGame& g, const nlohmann::json& j) {
                         // A name that matches no mode leaves the current one, KLONDIKE from the
                         // constructor unless changed since.
                         if (auto m = cardstead::EnumFromName<cardstead::GAME_MODE>(j.get<std::string>()))
                           g.SetGameMode(*m);
                       }));

}  // namespace testing_support
