/*
 * Builds a small card table for tests: an engine, a UI root, panels under it and cards
 * instantiated from a template. Panel and Card make single nodes, while Column links cards into
 * one chain hanging from a panel. The margin switches and sprite ids are static, so the
 * constructor sets them for the whole process before a node is made.
 */
#pragma once
#include <string>
#include <vector>

#include "cardgame/card/cg_card_base.h"
#include "cardgame/card/cg_card_sprite.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/table/cg_panel_base.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/ui_root.h"
#include "support/test_engine.h"

namespace cardstead::testing_cards {

// A headless table under a UI root: piles and cards made from the shipped card template.
struct CardScene {
  testing_support::TestEngine engine;
  engine::GameObject* root = nullptr;

  CardScene() {
    CGGameControl::AUTO_CARD_MARGIN = true;
    CGGameControl::AUTO_CARDBACK_MARGIN = true;
    CGCardSprite::CARDSPR_FRONT_ID = 1001;
    CGCardSprite::CARDSPR_BACK_ID = 2001;
    root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
  }
  // Tests switch these flags off, and being static they would carry over into the next test if
  // they were not set back here.
  ~CardScene() {
    CGGameControl::AUTO_CARD_MARGIN = true;
    CGGameControl::AUTO_CARDBACK_MARGIN = true;
  }

  CGPanelBase* Panel(int id, engine::Vector3 at = {}) {
    auto* go = engine::GameObject::Create("Panel" + std::to_string(id), root);
    go->transform().SetLocalPosition(at);
    auto* panel = go->AddComponent<CGPanelBase>();
    panel->SetPanelId(id);
    return panel;
  }

  CGCardBase* Card(int id, CGCARD_SHAPE shape, int number, bool front) {
    engine::GameObject* go = engine::Instantiate("CardGame/CardObject", root);
    if (!go) return nullptr;
    auto* card = go->AddComponent<CGCardBase>();
    card->SetCardId(id);
    card->SetCardInfo(shape, number, front, 0);
    return card;
  }

  // A fanned column: `down` face-down cards, then `up` face-up ones, each on the one before.
  std::vector<CGCardBase*> Column(CGPanelBase* panel, int down, int up, int firstId = 1) {
    std::vector<CGCardBase*> cards;
    CGGameObject* on = panel;
    for (int i = 0; i < down + up; ++i) {
      // Shapes repeat every four cards and numbers run from 13 down to 1, then start again: i = 9
      // gives shape 1 and number 4, i = 13 gives number 13.
      CGCardBase* card = Card(firstId + i, static_cast<CGCARD_SHAPE>(i % 4), 13 - i % 13, i >= down);
      on->AddChild(card, true, true);
      cards.push_back(card);
      on = card;
    }
    return cards;
  }
};

}  // namespace cardstead::testing_cards
