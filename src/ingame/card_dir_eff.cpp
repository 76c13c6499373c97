#include "ingame/card_dir_eff.h"

#include "app/objectpool/object_pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/routine.h"

namespace cardstead {

void CardDirEff::SetPosition(engine::Vector3 position) {
  transform().SetParent(nullptr, true);
  transform().SetPosition(position);
  transform().SetLocalScale(engine::Vector3::one());
  StartRoutine(ReturnLater());
}

engine::Routine CardDirEff::ReturnLater() {
  co_await engine::Seconds(kLifeSeconds);
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance())
    pools->ReturnObject(typeFront ? std::string("CardDirEff_Top") : std::string("CardDirEff"), gameObject());
}

CARDSTEAD_REGISTER(engine::Register<CardDirEff>("CardDirEff"));

}  // namespace cardstead
