// The special mission's reward preview.
#include "farm/petmission/ui_popup_pets_info.h"

#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "farm/petmission/pet_mission_parts.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_kit.h"

namespace cardstead {

void UIPopupPetsInfo::OnAwake() {
  engine::Transform& t = transform();
  ui_title = Child<engine::UILabel>(t, "ui_bg/ui_title");
  ui_subject = Child<engine::UILabel>(t, "ui_bg/ui_subject");
  ui_clear = Child<engine::UILabel>(t, "ui_bg/ui_clear");
  ui_pets = Node(t, "ui_anchor/ui_pets");
  ui_name = Child<engine::UILabel>(t, "ui_anchor/ui_name");
  ui_desc = Child<engine::UILabel>(t, "ui_anchor/ui_desc");
  ui_texture = Child<engine::UITexture>(t, "ui_anchor/ui_texture");
  ui_shadow = Node(t, "ui_anchor/ui_texture/ui_shadow");
  if (engine::GameObject* ok = Node(t, "btn_ok")) {
    engine::Ref<UIPopupPetsInfo> self(this);
    UIButtonEvent::Get(ok)->AddClickEvent([self] {
      if (self) self->OnClickOk();
    });
  }
}

// Works from the row alone. The texts are set first, then reward_type picks one of two displays: a
// flat picture in ui_texture or a figure built under ui_pets. A row without a name or description
// gives an empty label, not leftover template text.
void UIPopupPetsInfo::SetPetsInfo(const ExportPetMissionMain& row) {
  if (ui_title) ui_title->SetText(pet_mission::Title(row));
  if (ui_subject) ui_subject->SetText(pet_mission::SubTitle(row));
  if (ui_name) ui_name->SetText(row.ItemName().value_or(std::string()));
  if (ui_desc) ui_desc->SetText(row.ItemDesc().value_or(std::string()));
  // Switches the texture object back on, because hideTexture may have turned it off. The shadow
  // node is a child of the texture node, so hideTexture needs no separate step for it.
  auto showTexture = [this](std::shared_ptr<const engine::Texture> texture, bool shadow) {
    if (!ui_texture) return;
    ui_texture->gameObject()->SetActive(true);
    ui_texture->SetTexture(std::move(texture));
    if (ui_shadow) ui_shadow->SetActive(shadow);
  };
  auto hideTexture = [this] {
    if (ui_texture) ui_texture->gameObject()->SetActive(false);
  };
  switch (row.reward_type) {
    case REWARD_TYPE::CARD_FRONT:
    case REWARD_TYPE::CARD_BACK: showTexture(ResourceHelper::GetCardShopImage(row.reward_val), true); break;
    // Here reward_val is a farm step id, and the step's res_ui names the template under "FarmUI/".
    // If the id has no step, the picture is still hidden and no figure is made.
    case REWARD_TYPE::OBJECT: {
      hideTexture();
      DataManager* data = DataManager::Instance();
      const ExportFarmStep* step = data ? data->GetFarmStepById(row.reward_val) : nullptr;
      if (step && ui_pets) figure = engine::Instantiate("FarmUI/" + step->res_ui, ui_pets.get());
      break;
    }
    // Pets take their template path from the row's own res, not from reward_val. An empty res
    // leaves the anchor without a figure.
    case REWARD_TYPE::PETS:
      hideTexture();
      if (ui_pets && !row.res.empty()) figure = engine::Instantiate(row.res, ui_pets.get());
      break;
    default: showTexture(ResourceHelper::GetTableShopImage(row.reward_val), false); break;
  }
  ui_kit::Effect(EFFECT::OBJECT_APPEAR);
}

// Only closes the popup with the Ok result. Nothing is granted in this method.
void UIPopupPetsInfo::OnClickOk() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupOk();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupPetsInfo>("UIPopupPetsInfo").Inherits<UIPopupBase>());

}  // namespace cardstead
