/*
 * Shows one farm's adoption missions, works out whether a baby may be adopted, and carries out the
 * adoption. SetComponent finds the widgets, SetData passes the farm to the base tab, and Refresh
 * redraws the page from curZooData and switches the button. A click ends in OnClickAdopt, which
 * changes the farm data, counts a pet mission, saves, and closes the popup with kResultAdopt. A
 * widget ref is null when its child is missing, so Refresh tests the refs before using them.
 */
#include "farm/zoo/ui_zoo_tab_adopt.h"

#include "app/app_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "farm/zoo/zoo_ui_kit.h"
#include "ui/child_find.h"

namespace cardstead {

const char* UIZooTabAdopt::KeeperSprite(AnimalType type) {
  switch (type) {
    case AnimalType::CHICKEN: return "animalfarm_icon_frank";
    case AnimalType::SHEEP: return "animalfarm_icon_giana";
    case AnimalType::COW: return "animalfarm_icon_lotte";
    default: return "animalfarm_icon_bob";
  }
}

// Returns text keys, which Refresh looks up through ui_kit::Text. HORSE has no case of its own and
// takes the default, as in KeeperSprite.
const char* UIZooTabAdopt::KeeperSpeech(AnimalType type) {
  switch (type) {
    case AnimalType::CHICKEN: return "zoo_adopt_mission_msg_chicken";
    case AnimalType::SHEEP: return "zoo_adopt_mission_msg_sheep";
    case AnimalType::COW: return "zoo_adopt_mission_msg_cow";
    default: return "zoo_adopt_mission_msg_horse";
  }
}

// The base call comes first because Refresh reads curZooData and returns at once when it is null.
void UIZooTabAdopt::SetData(ZooData* data, UIPopupZoo* menu) {
  UIZooTab::SetData(data, menu);
  Refresh();
}

void UIZooTabAdopt::SetComponent() {
  engine::Transform& t = trans();
  title = engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, "line/title"));
  npcIcon = engine::Ref<engine::UISprite>(Child<engine::UISprite>(t, "npc/icon"));
  npcTitle = engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, "npc/talkBack/npcTitle"));
  for (int i = 0; i < missionCount; ++i) {
    MissionRow& row = missions[static_cast<size_t>(i)];
    engine::Transform* item = t.Find("missionList/missionItem" + std::to_string(i));
    // A missing row keeps null refs and draws nothing, but Refresh still counts its mission
    // towards allDone.
    if (!item) continue;
    row.root = engine::Ref<engine::GameObject>(item->gameObject());
    row.check = engine::Ref<engine::GameObject>(Node(*item, "checkBox/check"));
    row.title = engine::Ref<engine::UILabel>(Child<engine::UILabel>(*item, "missionTitle"));
    row.slider = engine::Ref<engine::UISprite>(Child<engine::UISprite>(*item, "ui_slider"));
    row.sliderLabel = engine::Ref<engine::UILabel>(Child<engine::UILabel>(*item, "ui_slider/value"));
  }
  adoptBtn = engine::Ref<engine::UISprite>(Child<engine::UISprite>(t, "btn_adopt"));
  adoptLabel = engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, "btn_adopt/btnLabel"));
  adoptAni = engine::Ref<engine::Animation>(Child<engine::Animation>(t, "btn_adopt"));
  // Done once even if SetComponent runs again: a later pass would bind the click twice and could
  // read the dimmed colour into adoptColor.
  if (adoptBtn && !bound_) {
    bound_ = true;
    adoptColor = adoptBtn->color;
    zoo_ui::Bind(adoptBtn->gameObject(), this, &UIZooTabAdopt::OnClickAdopt);
  }
  if (adoptLabel && curZooData)
    adoptLabel->SetText(FillArgs("{0} {1}", {DataManager::Instance()->GetBabyName(curZooData->aType),
                                                   ui_kit::Text("luckybonusads")}));
}

void UIZooTabAdopt::Refresh() {
  if (!curZooData) return;
  DataManager* data = DataManager::Instance();
  if (npcIcon) npcIcon->SetSprite(KeeperSprite(curZooData->aType));
  if (npcTitle) npcTitle->SetText(ui_kit::Text(KeeperSpeech(curZooData->aType)));
  if (title && data)
    title->SetText(FillArgs(ui_kit::Text("zoo_adopt_mission_title"),
                                  {data->GetScenarioNameText(curZooData->GetNpcID())}));
  // Starts true, so for a farm with no mission rows the baby checks below decide alone.
  bool allDone = true;
  for (int i = 0; i < missionCount; ++i) {
    MissionRow& row = missions[static_cast<size_t>(i)];
    const ExportZooMissionData* mission = curZooData->GetZooMissionDataByIndex(i);
    if (!mission) {
      // No row: it shows nothing and does not hold the button back.
      if (row.root) row.root->SetActive(false);
      continue;
    }
    if (row.root) row.root->SetActive(true);
    const int value = curZooData->GetMissionValue(i), target = mission->val;
    const std::string subject = data ? data->GetZooMissionSubject(*mission) : "";
    if (row.title)
      row.title->SetText(FillArgs("{0} ({1}/{2})", {subject, std::to_string(value), std::to_string(target)}));
    // Overshoot is capped: 3 of 4 fills 0.75 and 6 of 4 fills 1.0. A target of zero or less shows
    // a full bar and avoids the division.
    if (row.slider) row.slider->fillAmount = target > 0 ? std::min(1.0f, static_cast<float>(value) / static_cast<float>(target)) : 1.0f;
    if (row.sliderLabel) row.sliderLabel->SetText(FillArgs("{0}/{1}", {std::to_string(value), std::to_string(target)}));
    const bool done = value >= target;
    if (row.check) row.check->SetActive(done);
    allDone = allDone && done;
  }
  // A kind without a baby row cannot adopt.
  const bool hasBaby = data && !data->GetZooBabyAnimalDataList(curZooData->aType).empty();
  // Refresh can run many times, so the flag limits the warning to one per page object.
  if (!hasBaby && !warnedNoBaby) {
    warnedNoBaby = true;
    engine::Log::Warning("animal farm: the kind has no baby row; adopting stays off");
  }
  // A farm holds one baby at a time, so a baby already there keeps the button off even with the
  // missions done.
  const bool on = allDone && hasBaby && !curZooData->HasBabyAnimal();
  zoo_ui::SetButton(adoptBtn.get(), on, adoptColor, kAdoptOff);
  if (on) zoo_ui::Play(adoptAni.get(), "zoo_adopt_btn");
}

void UIZooTabAdopt::OnClickAdopt() {
  UIPopupZoo* popup = mainMenu.get();
  // With a baby in place a repeated click stops here, before it could reset the missions or draw
  // another baby.
  if (!curZooData || !popup || !popup->IsCanTouch() || curZooData->HasBabyAnimal()) return;
  curZooData->ResetMission();
  curZooData->SetRandomBaby();
  if (curZooData->babyType == -1) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  switch (curZooData->aType) {
    case AnimalType::HORSE: app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::ZOO_HORSE_ADOPT, 1); break;
    case AnimalType::CHICKEN: app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::ZOO_CHICKEN_ADOPT, 1); break;
    case AnimalType::SHEEP: app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::ZOO_SHEEP_ADOPT, 1); break;
    case AnimalType::COW: app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::ZOO_CATTLE_ADOPT, 1); break;
    default: break;
  }
  // The save comes before CloseWith, so it is requested before the popup's result goes out.
  app->UserInfoSave();
  popup->CloseWith(UIPopupZoo::kResultAdopt);
}

CARDSTEAD_REGISTER(engine::Register<UIZooTabAdopt>("UIZooTabAdopt"));

}  // namespace cardstead
