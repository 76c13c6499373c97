/*
 * Turns one farm step into a quest row with one of four looks: built, being built, locked or
 * closing. Init finds the child nodes through Bind, keeps a copy of the step, removes the art of
 * the row's previous use and picks the look by comparing the step with the farm's next build
 * object and last built id. ShowSkinIcon reads the kept step, so that has to be set first. Taps on
 * the icon come back through OnClickCompleteObj, which hands the step to the callback given to
 * Init.
 */
#include "farm/story/ui_mission_obj.h"

#include <string>

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "farm/farm_manager.h"
#include "farm/story/quest_lists.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {

namespace {
// A "FarmUI/<name>" copy under `parent`; none for a missing template.
engine::GameObject* FarmUICopy(const std::string& name, engine::GameObject* parent) {
  // An empty name is a normal case, a step without that art, and gives null before any path is
  // built.
  if (name.empty() || !parent) return nullptr;
  auto prefab = ResourceHelper::LoadAssetPrefab("FarmUI/" + name);
  return prefab ? engine::Instantiate(*prefab, parent) : nullptr;
}
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
// For Refs to widgets, whose game object is what gets switched. Refs to game objects go to the
// overload above through get().
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
  if (w) w->gameObject()->SetActive(on);
}
}  // namespace

void UIMissionObj::Awake() { Bind(); }

// Called from Awake and again from Init, so a row can be filled before it has woken. The flag is
// set before the lookups: a template without "MissionObj" is not searched a second time, and the
// members left null are tested where they are used.
void UIMissionObj::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::Transform& t = transform();
  missionObj = Node(t, "MissionObj");
  nativeObj = Node(t, "NativeObj");
  updateObj = Node(t, "UpdateObj");
  if (nativeObj) {
    for (const char* path : {"Btn", "Btn/Label", "icon", "Title", "BodyAnchor/Body"})
      if (engine::GameObject* n = Node(nativeObj->transform(), path)) n->SetActive(false);
  }
  if (!missionObj) return;
  engine::Transform& m = missionObj->transform();
  titleLabel = Child<engine::UILabel>(m, "title");
  iconObj = Node(m, "icon");
  progressSpr = Child<engine::UISprite>(m, "icon/ProgressObj/progress");
  progressLabel = Child<engine::UILabel>(m, "icon/ProgressObj/Label");
  lockObj = Node(m, "icon/lock");
  constructSpr = Child<engine::UISprite>(m, "icon/construct");
  contentLabel = Child<engine::UILabel>(m, "content");
  messageLabel = Child<engine::UILabel>(m, "message");
  priceObj = Node(m, "price");
  coinObj = Node(m, "price/Coin");
  priceLabel = Child<engine::UILabel>(m, "price/Coin/Label");
  numberLabel = Child<engine::UILabel>(m, "Numbering/Label");
  skinIconRoot = Node(m, "skinIcon");
  Show(skinIconRoot.get(), false);
  if (engine::GameObject* icon = iconObj.get()) {
    // The handler holds Refs and tests both at the moment of the tap, rather than relying on raw
    // pointers kept from binding time.
    engine::Ref<UIMissionObj> self(this);
    UIButtonEvent* button = UIButtonEvent::Get(icon);
    button->onClick = [self, button = engine::Ref<UIButtonEvent>(button)] {
      if (button) button->PlaySoundClick();
      if (self) self->OnClickCompleteObj();
    };
  }
}

std::string UIMissionObj::GetPrice(int64_t current, int64_t dest) { return quest_lists::PriceText(current, dest); }

// Matches on oid and step together, not on id. Without a farm, a next build object or its step
// data the answer is false.
bool UIMissionObj::CheckMissionActive() const {
  const FarmManager* farm = FarmManager::Instance();
  if (!farm || !_missionData || !farm->nextBuildObject || !farm->nextBuildObject->farmStepData) return false;
  const ExportFarmStep& next = *farm->nextBuildObject->farmStepData;
  return next.oid == _missionData->oid && next.step == _missionData->step;
}

// Relies on ids rising along the chain: with lastBuildID 12, steps up to 12 count as built and 13
// does not.
bool UIMissionObj::CheckMissionComplete() const {
  const FarmManager* farm = FarmManager::Instance();
  return farm && _missionData && farm->lastBuildID >= _missionData->id;
}

// Can be called again and again on the same row, so whatever one look switches on, the others have
// to switch off. The isHalfColor argument is ignored.
void UIMissionObj::Init(const ExportFarmStep& data, const UserItemData& userItem, bool /*isHalfColor*/, int index,
                        std::function<void(const ExportFarmStep&)> onClickCompleteObj) {
  Bind();
  _missionData = data;
  _onClickCompleteObj = std::move(onClickCompleteObj);
  // The art belongs to the step shown before. Without this a reused row would stack the new copy
  // on the old one.
  if (engine::GameObject* old = resourceObj.get()) engine::Destroy(old);
  resourceObj = nullptr;
  // The closing row is recognised by its id alone and returns early: title, number and price keep
  // their old contents, unseen under the hidden missionObj.
  if (data.id == quest_lists::kClosingRowId) {
    Show(nativeObj.get(), false);
    Show(missionObj.get(), false);
    Show(updateObj.get(), true);
    ShowSkinIcon(false);
    return;
  }
  Show(nativeObj.get(), false);
  Show(updateObj.get(), false);
  Show(missionObj.get(), true);
  // Neither flag set means locked. That is also the look when there is no farm, since both checks
  // then answer false.
  const bool current = CheckMissionActive(), built = CheckMissionComplete();
  if (titleLabel) titleLabel->SetText(data.Title().value_or(""));
  if (contentLabel) contentLabel->SetText(data.Descript().value_or(""));
  Show(contentLabel, current || built);
  Show(messageLabel, !current && !built);
  Show(lockObj.get(), !current && !built);
  Show(priceObj.get(), current);
  Show(constructSpr, current);
  // The coin bar belongs to the quest being built; the other looks show their art alone.
  if (iconObj) Show(Node(iconObj->transform(), "ProgressObj"), current);
  // Rows count from 0 and the numbering from 1, so index 0 reads "1".
  if (numberLabel) numberLabel->SetText(FormatN0(index + 1));
  ShowSkinIcon(true);
  if (built) {
    // The assignment is the test: resourceObj stays null when the step has no art, and the next
    // Init then has nothing to destroy.
    if ((resourceObj = FarmUICopy(data.res_ui, iconObj.get()))) {
      resourceObj->transform().SetLocalScale({1, 1, 1});
      resourceObj->transform().SetLocalPosition({0, -56, 0});
    }
  } else if (current) {
    Show(coinObj.get(), true);
    if (priceLabel) priceLabel->SetText(GetPrice(userItem.coins, data.cost));
    if (engine::UISprite* construct = constructSpr.get()) {
      construct->SetSprite(data.res_plant);
      const engine::Vector2 size = quest_lists::ConstructSize(data.res_plant);
      construct->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    if (progressSpr) progressSpr->fillAmount = quest_lists::ProgressFill(userItem.coins, data.cost);
    if (progressLabel) progressLabel->SetText(FormatN0(quest_lists::ProgressPercent(userItem.coins, data.cost)) + "%");
  } else if ((resourceObj = FarmUICopy(data.res_character, iconObj.get()))) {
    resourceObj->transform().SetLocalScale({2.5f, 2.5f, 1});
    resourceObj->transform().SetLocalPosition({0, -114, 0});
  }
}

// Only steps of the two skin categories ask for a skin list. Any other step, is_show false or
// missing data leaves the list empty, which hides the whole group.
void UIMissionObj::ShowSkinIcon(bool is_show) {
  engine::GameObject* group = skinIconRoot.get();
  if (!group) return;
  const bool skinStep =
      _missionData && (_missionData->cate == FARM_CATE::SKIN || _missionData->cate == FARM_CATE::EVENT_SKIN);
  const DataManager* data = DataManager::Instance();
  const std::vector<ExportFarmSkin> skins =
      is_show && skinStep && data ? data->GetFarmSkinList(_missionData->oid, false) : std::vector<ExportFarmSkin>{};
  if (skins.empty()) {
    group->SetActive(false);
    return;
  }
  std::vector<engine::Transform*> icons;
  for (int i = 0; i < group->transform().childCount(); ++i) icons.push_back(group->transform().GetChild(i));
  // The first child is the model for further icons, so without a sprite on it the group is hidden
  // instead of half filled.
  auto* first = icons.empty() ? nullptr : icons.front()->gameObject()->GetComponent<engine::UISprite>();
  if (!first) {
    group->SetActive(false);
    return;
  }
  // Further icons are made like the first: same atlas, depth and scale.
  while (icons.size() < skins.size()) {
    // Copies stay under the group for later fills. With one child and three skins, "icon_1" and
    // "icon_2" are added; a later step with two skins reuses the first two icons and hides the
    // third.
    engine::GameObject* copy = engine::GameObject::Create("icon_" + std::to_string(icons.size()), group);
    copy->SetLayer(group->layer());
    auto* sprite = copy->AddComponent<engine::UISprite>();
    sprite->SetAtlas(first->atlas());
    sprite->depth = first->depth;
    copy->transform().SetLocalScale(icons.front()->localScale());
    icons.push_back(&copy->transform());
  }
  for (size_t i = 0; i < icons.size(); ++i) {
    engine::GameObject* icon = icons[i]->gameObject();
    if (i >= skins.size()) {
      icon->SetActive(false);
      continue;
    }
    icons[i]->SetLocalPosition(quest_lists::SkinIconPosition(static_cast<int>(i)));
    if (auto* sprite = icon->GetComponent<engine::UISprite>()) {
      sprite->SetSprite(skins[i].icon);
      // Must follow SetSprite, because the size is taken from the sprite now set.
      sprite->MakePixelPerfect();
    }
    icon->SetActive(true);
  }
  group->SetActive(true);
}

std::vector<engine::UISprite*> UIMissionObj::ShownSkinIcons() const {
  std::vector<engine::UISprite*> shown;
  // The group is tested first because hiding it leaves its icons' own active flags as the last
  // fill set them.
  if (!skinIconRoot || !skinIconRoot->activeSelf()) return shown;
  for (int i = 0; i < skinIconRoot->transform().childCount(); ++i) {
    engine::GameObject* go = skinIconRoot->transform().GetChild(i)->gameObject();
    if (go->activeSelf())
      if (auto* s = go->GetComponent<engine::UISprite>()) shown.push_back(s);
  }
  return shown;
}

// Taps on a locked step or the one being built end here, though the click sound has already
// played.
void UIMissionObj::OnClickCompleteObj() {
  if (!_missionData || !CheckMissionComplete()) return;
  if (_onClickCompleteObj) _onClickCompleteObj(*_missionData);
}

CARDSTEAD_REGISTER(engine::Register<UIMissionObj>("UIMissionObj"));

}  // namespace cardstead
