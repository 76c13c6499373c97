/*
 * Lays out a fixed farm on the live FarmManager instead of a copy. Start takes the current map
 * off, then adds the ground, the built objects, the building site and the loose tile pieces, and
 * only then sets the camera and the bubbles. Icons and sign boards go into the manager's own lists
 * and lastBuildID is overwritten, so the farm's state afterwards is that of the sample.
 */
#include "farm/scene/farm_map_sample.h"

#include "app/objectpool/object_pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_npc_object.h"
#include "foundation/data_manager.h"
#include "foundation/event_broadcast.h"

#include <algorithm>
#include <cstdio>

namespace cardstead {

namespace {
// Takes an icon from the object pool, hangs it under the farm's UI root and ties it to the object.
// With no pool, UI root or icon to be had, the object simply goes without one.
void AddCoinIcon(FarmManager& farm, AgObject& object) {
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  engine::GameObject* overlays = farm.transUIRoot.get();
  if (!pool || !overlays) return;
  AgProduct* icon = pool->GetObject<AgProduct>(&overlays->transform());
  if (!icon) return;
  icon->gameObject()->SetActive(true);
  icon->init();
  icon->SetProductObject(&object);
  icon->SetSpriteType(AgProduct::SPRITE_TYPE::COIN);
  icon->ShowIcon(true);
  farm.productPoolList.push_back(icon);
}
// The background under the map, its intro gone and the pieces of every shown step open.
void ShowBackground(FarmManager& farm, const DataManager& data, const std::string& path, int lastStep) {
  // The scene's own ground when it has one, else the named template.
  engine::GameObject* bg = farm.transBGRoot ? farm.transBGRoot.get() : engine::Instantiate(path, farm.gameObject());
  if (!bg) return;
  SetFarmLayer(bg->transform());
  if (engine::Transform* intro = bg->transform().Find("BG_intro")) engine::Destroy(intro->gameObject());
  engine::Transform* locked = bg->transform().Find("BG_locked");
  if (!locked) return;
  for (const ExportFarmStep& step : data.GetFarmStepListAll()) {
    // A step without a positive bg_id has no piece, and steps after lastStep stay covered. Opening
    // a piece means hiding its cover: bg_id 3 switches off the child "03" of BG_locked.
    if (step.bg_id <= 0 || step.id > lastStep) continue;
    char name[32];
    std::snprintf(name, sizeof name, "%02d", step.bg_id);
    if (engine::Transform* piece = locked->Find(name)) piece->gameObject()->SetActive(false);
  }
}
}  // namespace

void FarmMapSample::Start() {
  FarmManager* farm = FarmManager::Instance();
  DataManager* data = DataManager::Instance();
  if (!farm || !data) return;
  // Shared by the whole class and set before any object is added, so that NPCs arriving with the
  // objects find it.
  AgNpcObject::farmManager = farm;
  if (IFarmLobby* lobby = FarmLobby()) lobby->ShowLobby(false);
  if (engine::Camera* camera = farm->cameraFarm.get()) camera->SetEnabled(true);
  farm->UnloadFarmMap();
  // The opened pieces follow siteStep, not the steps list, and include the site's own: 12 opens
  // those of steps up to and including 12. A negative siteStep counts as 0.
  if (!background.empty()) ShowBackground(*farm, *data, background, std::max(siteStep, 0));
  for (int id : steps)
    if (AgObject* object = farm->AddFarmObject(data->GetFarmStepById(id), true);
        object && object->farmStepData && object->farmStepData->IsProducing())
      AddCoinIcon(*farm, *object);
  if (siteStep > 0) {
    // The step in progress is the one after lastBuildID, so a siteStep of 12 is stored as 11
    // before the site is created.
    farm->lastBuildID = siteStep - 1;
    farm->CreateNextFarmObject(true);
    if (AgProgress* bar = farm->nextProgress.get()) bar->SetProgress(farm->GetBuildProgress(), true);
  }
  engine::GameObject* tiles = farm->transTileRoot.get();
  engine::GameObject* overlays = farm->transUIRoot.get();
  if (engine::Transform* own = transform().Find("TileRoot"); own && tiles) {
    // Moving a piece to the tile root takes it out of this one, so the loop keeps taking child 0
    // until none is left. Counting an index upwards would skip every second piece.
    while (own->childCount() > 0) {
      engine::Transform* piece = own->GetChild(0);
      piece->SetParent(&tiles->transform(), false);
      SetFarmLayer(*piece);
      if (AgSignBoard* board = piece->gameObject()->GetComponent<AgSignBoard>();
          board && overlays && board->ShowMessage(&overlays->transform()))
        farm->signboardPoolList.push_back(board);
    }
  }
  // The camera is set up only after the objects, the site and the tile pieces are in place.
  farm->InitCameraZoom();
  farm->SetCameraCurrentObject(true);
  farm->OnChangeCamera();
  if (npcBubbles && tiles && overlays) ShowNpcBubbles(*tiles, overlays->transform());
}

void FarmMapSample::ShowNpcBubbles(engine::GameObject& tiles, engine::Transform& overlays) {
  // Only the villagers of the sample's own objects: the player's map, just taken off, still
  // shrinks away under the same root.
  std::vector<AgNpcObject*> npcs;
  FarmManager* farm = FarmManager::Instance();
  for (AgNpcObject* npc : tiles.GetComponentsInChildren<AgNpcObject>()) {
    // Empty entries in the map list are passed over, and without a farm no villager qualifies, so
    // no bubble is shown.
    const bool onMap = farm && std::ranges::any_of(farm->mapObjectList, [npc](const engine::Ref<AgObject>& o) {
      return o && npc->transform().IsChildOf(&o->transform());
    });
    if (onMap && npc->npcType == AgNpcObject::NPC_TYPE::PERSON_ALWAYS) npcs.push_back(npc);
  }
  // The bubbles go by place in the list: the first villager chats, the second shows an emoji, the
  // third a coin. With two villagers there is no coin bubble.
  if (npcs.size() > 0) npcs[0]->LoadEmoticonUI(&overlays, AgProduct::SPRITE_TYPE::CHAT);
  if (npcs.size() > 1) npcs[1]->LoadEmoticonUI(&overlays, AgProduct::SPRITE_TYPE::EMOJI);
  if (npcs.size() > 2) {
    // ShowEmoticon takes no argument, so the action has to be set before the call.
    npcs[2]->npcAction = AgNpcObject::NPC_ACTION::COIN;
    npcs[2]->ShowEmoticon();
  }
  for (AgNpcObject* npc : npcs) {
    npc->SetTimeEvent(false, 0.0f);  // held for looking at
    npc->OnChangePosition();
  }
}

// These strings are the names a template uses for the fields, so renaming one means changing the
// templates as well.
CARDSTEAD_REGISTER(engine::Register<FarmMapSample>("FarmMapSample")
                       .Field("steps", &FarmMapSample::steps)
                       .Field("siteStep", &FarmMapSample::siteStep)
                       .Field("npcBubbles", &FarmMapSample::npcBubbles)
                       .Field("background", &FarmMapSample::background));

}  // namespace cardstead
