#pragma once
#include <cstdint>

#include "foundation/singleton.h"

namespace cardstead {

class UITouchEffect;

enum class MainFlow : int32_t { None = 0, Lobby = 1, PlayGame = 2, GameResult = 3, Challenge = 4 };

// The main scene's controller. Least body: the flow is only remembered; the scene flow work
// starts each flow's routine (the lobby-arrival chain among them).
class MainScene : public SingletonBase<MainScene> {
 public:
  void SetMainFlow(MainFlow flow) {
    if (flow == mainFlow) return;
    prevFlow = mainFlow;
    mainFlow = flow;
  }
  MainFlow mainFlow = MainFlow::None;
  MainFlow prevFlow = MainFlow::None;
  engine::Ref<UITouchEffect> touchEffect;

 protected:
  void OnInit() override {}
};

}  // namespace cardstead
