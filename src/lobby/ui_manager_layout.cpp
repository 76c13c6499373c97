// The top-menu column, the anchoring of the bars and the side buttons as a whole.
#include <algorithm>
#include <ctime>

#include "app/app_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "lobby/ui_manager.h"

namespace cardstead {
namespace {

void SetTopEdge(engine::UIWidget* w, float relative, float absolute) {
  w->topAnchor.relative = relative;
  w->topAnchor.absolute = absolute;
}

engine::UIWidget* WidgetOf(const engine::Ref<engine::GameObject>& go) {
  return go ? go->GetComponent<engine::UIWidget>() : nullptr;
}

}  // namespace

void UIManager::CheckTopMenu(bool isIn) {
  // Every slot's condition reads an offer, pass, win-box or coin-buff record that comes with the
  // lobby's features; until then no slot is due and each button's own switch keeps it hidden.
  for (CPanelControl& slot : _topPanelControls) slot.on = false;
  SortPanels(_topPanelControls, 148, -106, isIn, 0, 6);
}

void UIManager::SortPanels(const std::vector<CPanelControl>& panels, int start, int interval, bool /*isIn*/,
                           int /*maxCount*/, int showCount) {
  std::vector<CPanelControl> copy = panels;
  std::stable_sort(copy.begin(), copy.end(), [](const CPanelControl& a, const CPanelControl& b) {
    if (a.on != b.on) return a.on;
    return a.itemValue < b.itemValue;
  });
  if (showCount >= 0 && copy.size() > static_cast<size_t>(showCount)) {
    for (size_t i = static_cast<size_t>(showCount); i < copy.size(); ++i)
      if (copy[i].panel) copy[i].panel->gameObject()->SetActive(false);
    copy.resize(static_cast<size_t>(showCount));
  }
  std::stable_sort(copy.begin(), copy.end(), [](const CPanelControl& a, const CPanelControl& b) {
    if (a.on != b.on) return a.on;
    return a.showOrder < b.showOrder;
  });
  for (const CPanelControl& slot : copy) {
    if (!slot.on) continue;
    if (engine::UIWidget* w = slot.panel.get()) {
      SetTopEdge(w, 1, static_cast<float>(start));
      w->bottomAnchor.relative = 1;
      w->bottomAnchor.absolute = static_cast<float>(start - 2);
      w->ResetAndUpdateAnchors();
    }
    start += interval;
  }
}

void UIManager::RefreshAnchor() {
  ++refreshAnchorCount;
  if (gameObject()->activeInHierarchy()) StartRoutine(AnchorRoutine());
}

engine::Routine UIManager::AnchorRoutine() {
  co_await engine::EndOfFrame();
  AppManager* app = AppManager::Instance();
  if (engine::UIWidget* top = WidgetOf(_topObj)) {
    top->ResetAndUpdateAnchors();
    engine::Vector3 at = _topObj->transform().localPosition();
    at.y -= static_cast<float>(app ? app->screenMarginTop() : 0);
    _topObj->transform().SetLocalPosition(at);
  }
  const bool notch = app && app->isIphoneX;
  if (engine::UIWidget* strip = WidgetOf(_menuIcon)) {
    strip->bottomAnchor.relative = 0;
    strip->bottomAnchor.absolute = -10;
    SetTopEdge(strip, 0, notch ? 168.f : 118.f);
    strip->ResetAndUpdateAnchors();
  }
  if (_botObj)
    if (engine::Transform* bg = _botObj->transform().Find("Bg"))
      if (auto* w = bg->gameObject()->GetComponent<engine::UIWidget>()) w->ResetAndUpdateAnchors();
}

void UIManager::SetSideUIVisible(bool is_enable) {
  if (is_enable && IsLobbyFlow) return;
  CheckPetCollectionState(false);
  AppManager* app = AppManager::Instance();
  const bool on = is_enable && app && app->Usertutorial().startFlow == START_FLOW_STEP::FINISH;
  if (_transformLobbyIcon)
    if (engine::Transform* lucky = _transformLobbyIcon->transform().Find("LuckyCard"))
      lucky->gameObject()->SetActive(on);
  if (_cameraObj) _cameraObj->SetActive(false);
  if (_newYearObj) _newYearObj->SetActive(on && IsNewYearObjectEventPeriod());
  if (on) SwitchChallenge();
  CheckRecommendGame();
  CheckTopMenu(true);
  // The unlock steps show their buttons while the start flow runs.
  if (is_enable && app && app->Usertutorial().startFlow != START_FLOW_STEP::FINISH) SetStartFlow();
}

bool UIManager::IsNewYearObjectEventPeriod() const {
  // The farm's own objects arrive with the farm: until then the new-year object is never owned.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900 == 2023 && local.tm_mon == 0;
}

}  // namespace cardstead
