#pragma once
#include "engine/core/math.h"
#include "foundation/event_broadcast.h"
#include "foundation/main_flow.h"

namespace cardstead {

// What the card screen and the screens over it ask of the main scene. The main scene registers
// itself while it is the live one (Awake to OnDestroy); with none, nothing happens.
class IMainSceneEventHandler : public IEventHandler {
 public:
  virtual void SetMainFlow(MainFlow /*flow*/) {}
  virtual MainFlow MainFlowState() const { return MainFlow::None; }
  virtual void SetTouchEffect(int /*tableId*/) {}
  // A table's touch effect repeating over a preview (a package's picture), until stopped.
  virtual void SetPreviewTouchEffect(int /*tableId*/, engine::Vector3 /*position*/, float /*interval*/) {}
  virtual void StopPreviewTouchEffect() {}
  // Shows that must run to their end ignore the back key meanwhile.
  virtual void SetIsCanBackKey(bool /*value*/) {}
  virtual bool IsCanBackKey() const { return true; }
};

}  // namespace cardstead
