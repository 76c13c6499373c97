#pragma once
#include "engine/core/object.h"
#include "farm/scene/ag_base.h"
#include "farm/scene/ag_overlays.h"

namespace cardstead {

// A farm NPC: only what the farm's coin tap reads of it. The full NPC (its actions, timers and
// bubbles) replaces this header.
class AgNpcObject : public AgBase {
 public:
  enum class NPC_ACTION { NONE = 0, EMOTICON = 1, COIN = 2, INTERACTION = 3 };

  NPC_ACTION npcAction = NPC_ACTION::NONE;
  engine::Ref<AgProduct> agProduct;  // the bubble that is up, if any

 protected:
  void OnInit() override {}
};

}  // namespace cardstead
