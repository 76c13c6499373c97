#pragma once
#include <functional>

#include "cardgame/table/cg_game_object.h"

namespace cardstead {

// A pile: its cards form the first-child chain below it. Re-spacing fans that chain.
class CGPanelBase : public CGGameObject {
 public:
  using Callback = std::function<void(CGPanelBase*)>;

  int _panelId() const { return _objectId; }
  void SetPanelId(int id) { _objectId = id; }

  // Re-spaces the chain, counting its cards (face-up ones only under the back-margin rule).
  void SetChildReposition(float duration, Callback callback = {});
  // The same, counting `k` cards about to be added as well.
  void SetChildRepositionPreCalc(int k, float duration, Callback callback = {});
  void SetChildReposition(int n, float duration, Callback callback);

  engine::Sequence tweenSeq;

 private:
  int CountChain() const;
};

}  // namespace cardstead
