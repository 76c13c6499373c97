#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "foundation/foundation_tables.h"
#include "support/test_engine.h"
#include "ui/ui_popup_base.h"

namespace popup_test {

// A phone-sized UI root with the game texts loaded and an empty popup stack.
struct PopupScene {
  testing_support::TestEngine engine;
  engine::GameObject* rootObject = nullptr;
  std::vector<std::string> answers;  // one entry per callback: the answer's name

  PopupScene() {
    cardstead::UIPopupBase::Clear();
    rootObject = engine::GameObject::Create("UI Root");
    rootObject->SetLayer(5);
    rootObject->AddComponent<engine::UIRoot>();
    engine::UIRoot::SetScreenSize(640, 1136);
    if (auto text = engine::Resources::current()->LoadText("JsonData/ExportGameText"))
      cardstead::FoundationTables::GameText().Load(text->text);
  }
  ~PopupScene() { cardstead::UIPopupBase::Clear(); }

  // A popup object with a root panel at `rootDepth` and child panels at `childDepths`.
  static engine::GameObject* MakePopup(const std::string& name, int rootDepth = 0, std::vector<int> childDepths = {},
                                       cardstead::UIPopupTween kind = cardstead::UIPopupTween::Tween) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::UIPanel>()->depth = rootDepth;
    for (size_t i = 0; i < childDepths.size(); ++i)
      engine::GameObject::Create("inner" + std::to_string(i), go)->AddComponent<engine::UIPanel>()->depth = childDepths[i];
    go->AddComponent<cardstead::UIPopupBase>()->popupTween = kind;
    return go;
  }

  cardstead::UIPopupBase* Push(const std::string& name, cardstead::UIPopupTween kind = cardstead::UIPopupTween::Tween) {
    cardstead::UIPopupBase* p = cardstead::UIPopupBase::Push(MakePopup(name, 0, {}, kind));
    Listen(p);
    return p;
  }

  void Listen(cardstead::UIPopupBase* p) {
    p->onPopupMessage = [this](cardstead::UIPopupBase* closed) {
      static const char* names[] = {"Ok", "Cancel", "Custom"};
      answers.push_back(names[static_cast<int>(closed->popupParam.msg)]);
    };
  }

  // Frames for `seconds` of game time, rounded up.
  void Run(float seconds) { engine.Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 2); }

  static engine::UIPanel* FramePanel(cardstead::UIPopupBase* p) { return p->popupRoot->GetComponent<engine::UIPanel>(); }
};

}  // namespace popup_test
