#include "support/cg_recorders.h"

#include "cardgame/card/cg_card_base.h"
#include "cardgame/table/cg_panel_base.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"

namespace testing_support {

using cardstead::CONTROL_STATE;

std::string BroadcastRecorder::StateName() const {
  if (!game_) return "?";
  static const char* names[] = {"NONE", "LOAD", "TAPTOPLAY", "CHANCE_MODE", "PREVIEW", "READY", "PLAY",
                                "COMPLETE", "FINISH", "EXIT", "POPUP", "FAIL", "PAUSE"};
  return names[static_cast<int>(game_->currentState())];
}

void CGTestGame::OnStateChange() {
  stateChanges.push_back(currentState());
  if (currentState() == CONTROL_STATE::PREVIEW && dealOnPreview) {
    Deal();
    SetState(CONTROL_STATE::READY);
  }
  if (onStateHook) onStateHook(*this);
}

void CGTestGame::Deal() {
  UnloadCardObjectList(false);
  if (!column) {
    auto* go = engine::GameObject::Create("Column0", gameObject());
    go->transform().SetLocalPosition({0, 100, 0});
    auto* pile = go->AddComponent<cardstead::CGPanelBase>();
    pile->SetPanelId(1);
    column = pile;
    auto* fgo = engine::GameObject::Create("Foundation0", gameObject());
    fgo->transform().SetLocalPosition({200, 300, 0});
    auto* fpile = fgo->AddComponent<cardstead::CGPanelBase>();
    fpile->SetPanelId(2);
    foundation = fpile;
  }
  cardstead::CGGameObject* on = column.get();
  for (int i = 0; i < kStockCount; ++i) {
    cardstead::CGCardSprite* sprite = TakeCardObject(&gameObject()->transform());
    if (!sprite) return;
    auto* card = sprite->gameObject()->AddComponent<cardstead::CGCardBase>();
    card->SetCardId(i + 1);
    card->SetCardInfo(static_cast<cardstead::CGCARD_SHAPE>(i % 4), 13 - i, i == kStockCount - 1, 0);
    sprite->gameObject()->SetName("Card" + std::to_string(i + 1));
    on->AddChild(card, true, true);
    cardListAll.emplace_back(card);
    on = card;
  }
}

void CGTestGame::OnPressObject(cardstead::CGGameObject* go, bool pressed) {
  touches.push_back(std::string(pressed ? "press:" : "release:") + go->gameObject()->name());
}
void CGTestGame::OnDragObject(cardstead::CGGameObject* go, engine::Vector2) {
  if (touches.empty() || touches.back() != "drag:" + go->gameObject()->name())
    touches.push_back("drag:" + go->gameObject()->name());
}
void CGTestGame::OnClickObject(cardstead::CGGameObject* go) { touches.push_back("tap:" + go->gameObject()->name()); }

cardstead::CGGameObject* CGTestGame::FindGameObject(const std::string& key, int value) {
  if (key == "T") return value == 0 ? column.get() : nullptr;
  if (key == "F") return value == 0 ? foundation.get() : nullptr;
  return CGGameControl::FindGameObject(key, value);
}

}  // namespace testing_support
