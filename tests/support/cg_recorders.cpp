#include "support/cg_recorders.h"

#include "cardgame/card/cg_card_base.h"
#include "cardgame/table/cg_panel_base.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"

#include <algorithm>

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

cardstead::CGGameObject* CGTestGame::MakePile(const char* name, int id, engine::Vector3 at) {
  auto* go = engine::GameObject::Create(name, gameObject());
  go->transform().SetLocalPosition(at);
  auto* pile = go->AddComponent<cardstead::CGPanelBase>();
  pile->SetPanelId(id);
  return pile;
}

void CGTestGame::Deal() {
  UnloadCardObjectList(false);
  if (!column) {
    column = MakePile("Column0", 1, {-150, 200, 0});
    foundation = MakePile("Foundation0", 2, {150, 400, 0});
    stock = MakePile("Stock0", 3, {150, 100, 0});
  }
  // The column holds a short run, bottom up K clubs, Q diamonds, J hearts, 10 spades (the last
  // face up); the other cards of the deck wait face down in the stock.
  std::vector<std::pair<cardstead::CGCARD_SHAPE, int>> faces;
  for (int i = 0; i < static_cast<int>(kColumnCount); ++i)
    faces.emplace_back(static_cast<cardstead::CGCARD_SHAPE>(i % 4), 13 - i);
  for (int s = 0; s < 4; ++s)
    for (int n = 1; n <= 13; ++n) {
      auto face = std::make_pair(static_cast<cardstead::CGCARD_SHAPE>(s), n);
      if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
    }
  cardstead::CGGameObject* on = column.get();
  for (size_t i = 0; i < faces.size(); ++i) {
    if (i == kColumnCount) on = stock.get();
    cardstead::CGCardSprite* sprite = TakeCardObject(&gameObject()->transform());
    if (!sprite) return;
    auto* card = sprite->gameObject()->AddComponent<cardstead::CGCardBase>();
    card->SetCardId(static_cast<int>(i) + 1);
    card->SetCardInfo(faces[i].first, faces[i].second, i == kColumnCount - 1, 0);
    sprite->gameObject()->SetName("Card" + std::to_string(i + 1));
    // The stock is one face-down stack.
    on->AddChild(card, true, true);
    if (i >= kColumnCount) card->SetLocalPosition({});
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
