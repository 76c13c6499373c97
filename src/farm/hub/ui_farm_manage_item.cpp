/*
 * Draws one entry of the farm hub and turns its tap into a call on the hub popup. SetData binds
 * the child nodes once, sets a common starting look and lets one Init method fill in the entry for
 * its kind; an entry below its opening quest ends up locked. CheckTutorial comes later and may
 * switch a due entry to its opening state, where a tap plays the unlock animation before the hub
 * hears of it. mainMenu doubles as the tap switch: once it is cleared, OnClick does nothing.
 */
#include "app/sound/sound_manager.h"
#include "engine/core/animation.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"
#include "engine/physics/colliders.h"
#include "farm/hub/ui_popup_farm_manage.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_kit.h"

namespace cardstead {

namespace {
void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}
template <class T>
void Show(const engine::Ref<T>& c, bool shown) {
  if (T* w = c.get()) w->gameObject()->SetActive(shown);
}
std::string GameText(const char* key) { return FoundationTables::GameText().TextOrKey(key); }
// Fills in the first mark, so "Quest {0}" with 26 becomes "Quest 26"; text without the mark comes
// back unchanged.
std::string FormatLevel(std::string text, int level) {
  const std::string mark = "{0}";
  if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(level));
  return text;
}
int Kind(FARM_MANAGE_TYPE type) { return static_cast<int>(type); }
}  // namespace

// These numbers are compared with lastBuildID. The 0 for the other kinds means no opening quest,
// which IsLocked takes as not locked.
int UIFarmManageItem::OpeningQuest(FARM_MANAGE_TYPE type) {
  switch (type) {
    case FARM_MANAGE_TYPE::DELIVERY: return 16;
    case FARM_MANAGE_TYPE::HORSE_FARM: return 26;
    case FARM_MANAGE_TYPE::CHICKEN_FARM: return 47;
    case FARM_MANAGE_TYPE::SHEEP_FARM: return 68;
    case FARM_MANAGE_TYPE::COW_FARM: return 69;
    default: return 0;
  }
}

// An entry opens on equality: the chicken farm needs 47, so a lastBuildID of 46 is locked and 47
// is not.
bool UIFarmManageItem::IsLocked(FARM_MANAGE_TYPE type, int32_t lastBuildID) {
  const int opening = OpeningQuest(type);
  return opening > 0 && lastBuildID < opening;
}

// Due means the quest is reached but the opening has not happened, so no entry is locked and due
// on the same facts. Delivery goes by its shown flag, and "above 15" is the same limit as quest
// 16. Naming the farm kinds case by case keeps -1 and 99 from indexing the five slots of built.
bool UIFarmManageItem::IsDue(FARM_MANAGE_TYPE type, const FarmManageFacts& facts) {
  switch (type) {
    case FARM_MANAGE_TYPE::DELIVERY: return !facts.deliveryAniShown && facts.lastBuildID > 15;
    case FARM_MANAGE_TYPE::HORSE_FARM:
    case FARM_MANAGE_TYPE::CHICKEN_FARM:
    case FARM_MANAGE_TYPE::SHEEP_FARM:
    case FARM_MANAGE_TYPE::COW_FARM:
      return !facts.built[Kind(type)] && facts.lastBuildID >= OpeningQuest(type);
    default: return false;
  }
}

void UIFarmManageItem::Bind() {
  // SetData calls this every time; without the flag a second call would register the click handler
  // again.
  if (isInitDone) return;
  isInitDone = true;
  engine::Transform& t = transform();
  nameObj = Node(t, "nameObj");
  nameLabel = Child<engine::UILabel>(t, "nameObj/name");
  unlockObj = Node(t, "unlockObj");
  notiObj = Node(t, "notiObj");
  comingObj = Node(t, "comingsoon");
  infoLabel = Child<engine::UILabel>(t, "info");
  iconSpr = Child<engine::UISprite>(t, "icon/iconSpr");
  charIconSpr_1 = Child<engine::UISprite>(t, "icon/char1");
  charIconSpr_2 = Child<engine::UISprite>(t, "icon/char2");
  lockObj = Node(t, "LockObj");
  // The two marks keep the paths the hub has always had, though their names read swapped.
  lockQuestionMark = Node(t, "LockObj/lock");
  lockLockerMark = Node(t, "LockObj/question");
  lockerAni = Child<engine::Animation>(t, "LockObj/lock/sprite");
  blindSpr = Child<engine::UISprite>(t, "LockObj/blind");
  btnCollider = gameObject()->GetComponent<engine::BoxCollider2D>();
  engine::Ref<UIFarmManageItem> self(this);
  UIButtonEvent::Get(gameObject())->AddClickEvent([self] {
    if (self) self->OnClick();
  });
}

// Lasts until the next SetData, which stores the menu again.
void UIFarmManageItem::IgnoreTaps() { mainMenu = nullptr; }

void UIFarmManageItem::SetData(FARM_MANAGE_TYPE type, UIPopupFarmManage* menu, bool /*openSkip*/,
                               const FarmManageFacts& facts) {
  Bind();
  // The menu must be stored before the switch below, because InitComing and SetLockLevel clear it
  // again to block taps. The Init methods also read MyType.
  mainMenu = menu;
  MyType = type;
  Show(notiObj, false);
  Show(unlockObj, false);
  Show(comingObj, false);
  Show(lockObj, false);
  Show(lockLockerMark, false);
  Show(lockQuestionMark, false);
  Show(iconSpr, false);
  Show(charIconSpr_1, false);
  Show(charIconSpr_2, false);
  Show(infoLabel, true);
  switch (type) {
    case FARM_MANAGE_TYPE::DELIVERY: InitDelivery(facts); break;
    case FARM_MANAGE_TYPE::HORSE_FARM:
      InitAnimal(facts, "obj_30002", "info_animalfarm_horse", "animalfarm_icon_list_horsefarm");
      break;
    case FARM_MANAGE_TYPE::CHICKEN_FARM:
      InitAnimal(facts, "obj_30011", "info_animalfarm_chicken", "animalfarm_icon_list_chickenfarm");
      break;
    case FARM_MANAGE_TYPE::SHEEP_FARM:
      InitAnimal(facts, "obj_30021", "info_animalfarm_sheep", "animalfarm_icon_list_sheepfarm");
      break;
    case FARM_MANAGE_TYPE::COW_FARM:
      InitAnimal(facts, "obj_30031", "info_animalfarm_cow", "animalfarm_icon_list_cowfarm");
      break;
    case FARM_MANAGE_TYPE::COMING_SOON: InitComing(); break;
    case FARM_MANAGE_TYPE::NONE: break;
  }
}

void UIFarmManageItem::InitDelivery(const FarmManageFacts& facts) {
  if (engine::UILabel* name = nameLabel.get()) name->SetText(GameText("cloverdale_delivery"));
  if (engine::UILabel* info = infoLabel.get()) info->SetText(GameText("info_delivery"));
  if (engine::Transform* back = transform().Find("nameObj/nameBack")) back->gameObject()->SetActive(false);
  Show(notiObj, facts.deliveryCollectable);
  // Comes last because SetLockLevel overwrites the info text set above with the quest guide.
  if (IsLocked(MyType, facts.lastBuildID)) SetLockLevel(OpeningQuest(MyType));
}

void UIFarmManageItem::InitAnimal(const FarmManageFacts& facts, const char* farmText, const char* info,
                                  const char* icon) {
  const DataManager* data = DataManager::Instance();
  // The name is left empty when there is no DataManager or it has no text for the key.
  if (engine::UILabel* name = nameLabel.get()) name->SetText(data ? data->GetFarmText(farmText).value_or("") : "");
  if (engine::UILabel* label = infoLabel.get()) label->SetText(GameText(info));
  if (engine::UISprite* spr = iconSpr.get()) {
    spr->gameObject()->SetActive(true);
    spr->SetSprite(icon);
    // The size is fitted to the image only when the sprite name resolved to one.
    if (spr->isValid()) spr->MakePixelPerfect();
  }
  Show(charIconSpr_1, true);
  Show(charIconSpr_2, true);
  // MyType is 1 to 4 here, so it fits the per-kind array.
  Show(notiObj, facts.zooGetable[Kind(MyType)]);
  if (IsLocked(MyType, facts.lastBuildID)) SetLockLevel(OpeningQuest(MyType));
}

void UIFarmManageItem::InitComing() {
  Show(nameObj, false);
  Show(comingObj, true);
  Show(lockObj, true);
  Show(lockLockerMark, true);
  Show(lockQuestionMark, false);
  Show(infoLabel, false);
  if (engine::UISprite* spr = iconSpr.get()) {
    spr->gameObject()->SetActive(true);
    spr->SetSprite("animalfarm_icon_list_comingsoon");
    if (spr->isValid()) spr->MakePixelPerfect();
  }
  Show(charIconSpr_1, false);
  Show(charIconSpr_2, false);
  IgnoreTaps();
}

void UIFarmManageItem::SetLockLevel(int level) {
  Show(lockObj, true);
  Show(lockQuestionMark, true);
  if (engine::UILabel* info = infoLabel.get()) info->SetText(FormatLevel(GameText("info_farm_open_guide"), level));
  IgnoreTaps();
}

// Looks like a locked entry but keeps mainMenu, since the tap is what starts the opening.
void UIFarmManageItem::SetNowUnlock() {
  Show(lockObj, true);
  Show(lockQuestionMark, true);
  if (engine::UILabel* info = infoLabel.get()) info->SetText(GameText("info_farm_open_now"));
}

// Returns true for the entry that takes the guide. With openSkip another entry already has it, so
// a due entry is drawn locked without its info text, loses its taps and returns false. An entry
// that is not due keeps the look SetData gave it.
bool UIFarmManageItem::CheckTutorial(bool openSkip, const FarmManageFacts& facts) {
  IsOpenNow = false;
  if (!IsDue(MyType, facts)) return false;
  if (openSkip) {
    Show(lockObj, true);
    Show(lockQuestionMark, true);
    Show(infoLabel, false);
    IgnoreTaps();
    return false;
  }
  SetNowUnlock();
  IsOpenNow = true;
  engine::Ref<UIFarmManageItem> self(this);
  // Stored here and run by OnClick, so the animation waits for the player's tap.
  setOpenAnimation = [self] {
    if (self) self->StartRoutine(self->UnlockAnimation());
  };
  return true;
}

void UIFarmManageItem::OnClick() {
  if (!mainMenu) return;
  if (IsOpenNow) {
    // Swallows further taps while the unlock animation runs, so the hub is told once.
    if (playUnlockAni) return;
    playUnlockAni = true;
    if (setOpenAnimation) setOpenAnimation();
    return;
  }
  // Menu and type are copied first, because IgnoreTaps clears mainMenu and the call below still
  // needs it.
  UIPopupFarmManage* menu = mainMenu.get();
  const FARM_MANAGE_TYPE type = MyType;
  const bool now = IsOpenNow;
  IgnoreTaps();
  if (engine::BoxCollider2D* c = btnCollider.get()) c->SetEnabled(false);
  menu->OnClickMenuItem(type, now);
}

// Hides the hub's blind panel, plays the unlock and reports to the hub when it is over. The fade
// takes 1.0 second and the wait 1.5, so the blind is gone before lockObj is hidden.
engine::Routine UIFarmManageItem::UnlockAnimation() {
  if (UIPopupFarmManage* menu = mainMenu.get())
    if (engine::GameObject* blind = menu->BlindPanel.get()) blind->SetActive(false);
  if (engine::Animation* ani = lockerAni.get()) ani->Play("zoo_lock_unlock");
  ui_kit::Effect(EFFECT::CHALLENGE_OPEN);
  if (engine::UISprite* blind = blindSpr.get())
    engine::Tweens::DOFade(*blind, 0.0f, kBlindFade).SetEase(engine::Ease::Linear);
  co_await engine::Seconds(kUnlockWait);
  Show(lockObj, false);
  // Read again after the wait, as the menu may have been cleared meanwhile. IsOpenNow goes along
  // as nowOpen; during the guide the hub ignores a tap without it.
  if (UIPopupFarmManage* menu = mainMenu.get()) {
    const bool now = IsOpenNow;
    IgnoreTaps();
    if (engine::BoxCollider2D* c = btnCollider.get()) c->SetEnabled(false);
    menu->OnClickMenuItem(MyType, now);
  }
}

CARDSTEAD_REGISTER(engine::Register<UIFarmManageItem>("UIFarmManageItem"));

}  // namespace cardstead
