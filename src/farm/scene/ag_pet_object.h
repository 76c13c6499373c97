#pragma once
#include <string>

#include "engine/core/object.h"
#include "farm/scene/ag_base.h"

namespace cardstead {

// A pet's spot on a farm object. least body until the farm's pets are built: it keeps its owner
// and the clip it was handed; nothing walks or plays yet.
class AgPetObject : public AgObjectBase {
 public:
  engine::Ref<AgObjectBase> owner;
  std::string petsAniClip;

  void SetOwner(AgObjectBase* object) { owner = object; }
  void SetPetsAniClip(std::string clip) { petsAniClip = std::move(clip); }
  // least body until the farm's pets are built: the developer bench's action test keeps the clip
  // it was asked to play and counts the asks.
  void PlayActionPet_Test(std::string clip) {
    testClip = std::move(clip);
    ++actionTests;
  }
  std::string testClip;
  int actionTests = 0;
};

}  // namespace cardstead
