/*
 * Fills and closes the small popups around the zoo: adoption result, star offer for missing feed,
 * grown-up result, sell question, help and the forced first guide. Each one binds its buttons in
 * OnAwake, while those with content get it from a later SetData call. The feed offer and the sell
 * question answer their opener with popupParam.param set to 1 before OnPopupOk. The guide is
 * different: a coroutine run by the lobby leads the player from the icon to the hub, and it has to
 * survive the guide being closed at any wait.
 */
#include "farm/zoo/ui_popup_zoo_notices.h"

#include "app/app_manager.h"
#include "app/popup/lobby_bars_handler.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "farm/hub/farm_hub_lobby.h"
#include "farm/hub/ui_popup_farm_manage.h"
#include "farm/zoo/ui_popup_zoo.h"
#include "farm/zoo/zoo_ui_kit.h"
#include "ingame/tour_waits.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_number_format.h"

namespace cardstead {

namespace {

// T is the popup and M the class that declares the method. Keeping them apart lets inherited
// methods such as UIPopupBase::OnPopupCancel be bound on a derived popup without a cast.
template <class T, class M>
void OnTap(engine::GameObject* go, T* popup, void (M::*method)()) {
  zoo_ui::BindClick(go, popup, [method](T& p) { (p.*method)(); });
}

void SetLabel(engine::Transform& t, const char* path, const std::string& text) {
  if (auto* l = Child<engine::UILabel>(t, path)) l->SetText(text);
}

void SetSprite(engine::Transform& t, const char* path, const std::string& name) {
  if (auto* s = Child<engine::UISprite>(t, path)) s->SetSprite(name);
}

}  // namespace

// --- adoption result ---

void UIPopupZooAdoptResult::OnAwake() {
  OnTap(Node(transform(), "ui_bg/ui_title/btn_close"), this, &UIPopupZooAdoptResult::ClosePopup);
}

void UIPopupZooAdoptResult::SetData(const ZooData& zoo) {
  DataManager* data = DataManager::Instance();
  if (!data) return;
  animal = zoo.aType;
  guideText = FillArgs(ui_kit::Text("zoo_baby_feeding_guide_unsupport"),
                             {data->GetZooBabyName(zoo.aType), data->GetZooFeedName(zoo.aType)});
  engine::Transform& t = transform();
  SetLabel(t, "ui_bg/ui_content/ItemGuide", guideText);
  SetSprite(t, "ui_bg/ui_content/baby", data->GetAnimalIconSpriteName(zoo.babyType));
  SetSprite(t, "ui_bg/ui_content/feed", DataManager::GetFeedSprName(zoo.aType, true));
}

void UIPopupZooAdoptResult::ClosePopup() {
  if (!IsCanTouch()) return;
  // Copied before ChangePopup, so that opening the zoo popup below does not depend on this popup's
  // own field.
  const AnimalType kind = animal;
  auto* zoo = dynamic_cast<UIPopupZoo*>(ChangePopup("ui_popup_zoo"));
  if (!zoo) {
    PopupClose();
    return;
  }
  // Set before SetData, which starts the opening routine; that routine picks a page itself only
  // when the state is NONE.
  zoo->OpeningState = ZOO_STATE::FEEDING;
  zoo->SetData(kind);
  if (IFarmHubLobby* lobby = FarmHubLobby()) lobby->SetAnimalPopup(zoo);
}

// --- star offer for missing feed ---

void UIPopupZooFeedingLack::OnAwake() {
  engine::Transform& t = transform();
  OnTap(Node(t, "ui_bg/ui_title/btn_close"), this, &UIPopupBase::OnPopupCancel);
  OnTap(Node(t, "ui_bg/ui_content/btn_cancel"), this, &UIPopupBase::OnPopupCancel);
  OnTap(Node(t, "ui_bg/ui_content/btn_ok"), this, &UIPopupZooFeedingLack::OnClickOk);
}

void UIPopupZooFeedingLack::SetData(const std::string& food, int count, AnimalType aType) {
  // Kept for OnClickOk, so the amount charged is the amount shown in the message.
  starCount = count;
  engine::Transform& t = transform();
  SetLabel(t, "ui_bg/ui_title", FillArgs(ui_kit::Text("zoo_feeding_lack_title"), {food}));
  SetLabel(t, "ui_bg/ui_title/title", FillArgs(ui_kit::Text("zoo_feeding_lack_title"), {food}));
  SetLabel(t, "ui_bg/ui_content/message",
           FillArgs(ui_kit::Text("zoo_feeding_buy_food_unsupport"), {std::to_string(count), food}));
  SetSprite(t, "ui_bg/ui_content/feed", DataManager::GetFeedSprName(aType, true));
}

void UIPopupZooFeedingLack::OnClickOk() {
  if (!IsCanTouch()) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  // Having exactly the price is enough: with 8 stars and a price of 8 the purchase goes on and
  // leaves 0. With 7 the player is asked about the shop instead, nothing is charged, and this
  // offer stays open behind the question.
  if (app->UserItem().star < starCount) {
    UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
    if (!box) return;
    box->SetPopupText(ui_kit::Text("lackofstars"));
    box->onPopupMessage = [](UIPopupBase* closed) {
      // The answer is read before Pop, since the closed popup should not be touched afterwards.
      const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
      UIPopupBase::Pop(closed);
      if (!ok) return;
      if (auto* bars = FirstHandler<ILobbyBarsHandler>()) bars->OpenItemShop();
    };
    return;
  }
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendCurrency("farm_feed", false, 0, -starCount, 0, 0);
  app->AddItem(ITEM_TYPE::STAR, -starCount, true);
  popupParam.param = 1;
  OnPopupOk();
  // One payment per offer, however fast the second tap comes.
  SetIsCanTouch(false);
}

// --- grown-up result ---

void UIPopupZooFeedingResult::OnAwake() {
  SetLabel(transform(), "ui_bg/ui_clear", "");
  OnTap(Node(transform(), "btn_ok"), this, &UIPopupBase::OnPopupCancel);
}

void UIPopupZooFeedingResult::OnStart() { ui_kit::Effect(EFFECT::OBJECT_APPEAR); }

void UIPopupZooFeedingResult::SetData(int adultID) {
  DataManager* data = DataManager::Instance();
  const ExportZooAnimalData* row = data ? data->GetZooAnimalData(adultID) : nullptr;
  // An unknown id leaves the popup without name or model, and the guide line stays blank as
  // OnAwake set it.
  if (!row) return;
  engine::Transform& t = transform();
  SetLabel(t, "ui_anchor/ui_name", data->GetZooAnimalName(adultID));
  if (engine::Transform* holder = t.Find("ui_anchor/ui_animalroot"))
    if (engine::GameObject* model = engine::Instantiate("FarmUI/" + DataManager::GetZooAnimalUIPrefabName(*row), holder->gameObject())) {
      // The prefab may carry its own offsets, so position, scale and rotation are reset to sit
      // exactly on the holder, and the model takes the popup's layer.
      model->transform().SetLocalPosition({0, 0, 0});
      model->transform().SetLocalScale({1, 1, 1});
      model->transform().SetLocalEulerAngles({0, 0, 0});
      model->SetLayer(gameObject()->layer());
    }
  // Horses, chickens and sheep get the text for supporting animals, and other types get the plain
  // one.
  const bool support = row->aType == AnimalType::HORSE || row->aType == AnimalType::CHICKEN || row->aType == AnimalType::SHEEP;
  guideKey = support ? "get_animal_guide_support" : "get_animal_guide_unsupport";
  SetLabel(t, "ui_bg/ui_clear", FillArgs(ui_kit::Text(guideKey), {data->GetAnimalTypeName(row->aType)}));
}

// --- sell question ---

void UIPopupZooSell::OnAwake() {
  engine::Transform& t = transform();
  OnTap(Node(t, "ui_bg/ui_title/btn_close"), this, &UIPopupBase::OnPopupCancel);
  OnTap(Node(t, "ui_bg/ui_content/btn_cancel"), this, &UIPopupBase::OnPopupCancel);
  zoo_ui::BindClick(Node(t, "ui_bg/ui_content/btn_ok"), this, [](UIPopupZooSell& p) {
    if (!p.IsCanTouch()) return;
    p.popupParam.param = 1;
    p.OnPopupOk();
  });
}

void UIPopupZooSell::SetData(const ExportZooAnimalData& animal) {
  DataManager* data = DataManager::Instance();
  if (!data) return;
  engine::Transform& t = transform();
  SetLabel(t, "ui_bg/ui_content/message",
           FillArgs(ui_kit::Text("zoo_sell_msg"), {data->GetZooAnimalName(animal.id), FormatN0(animal.price)}));
  SetSprite(t, "ui_bg/ui_content/animal", data->GetAnimalIconSpriteName(animal.id));
}

// --- help ---

void UIPopupZooHelp::OnAwake() { OnTap(Node(transform(), "ui_bg/btn_ok"), this, &UIPopupBase::OnPopupOk); }

// --- forced guide ---

void UIPopupHelpAnimalFarm::OnAwake() {
  finger = engine::Ref<engine::GameObject>(Node(transform(), "Finger"));
  if (finger) finger->SetActive(false);
  isKeyBackUsed = false;
}

// A null target leaves the finger where it was but still shows it. Without a finger node the
// result is null.
engine::GameObject* UIPopupHelpAnimalFarm::ShowFinger(engine::GameObject* target) {
  if (!finger) return nullptr;
  if (target) finger->transform().SetPosition(target->transform().position());
  finger->SetActive(true);
  return finger.get();
}

engine::Routine UIPopupHelpAnimalFarm::EntryRoutine(engine::Ref<engine::GameObject> icon) {
  // The lobby runs this; the guide may be closed under it, so it checks itself after each wait.
  engine::Ref<UIPopupHelpAnimalFarm> self(this);
  // Moves the icon under the guide for the length of the lesson. Every exit that follows has to
  // revert it if there was an icon, and dispose of the helper, or the icon would stay out of its
  // place in the lobby.
  FocusByChangeParent focus(icon.get(), &transform());
  if (icon) focus.Apply();
  ShowFinger(signTr ? signTr.get() : icon.get());
  {
    // The sign is preferred as the thing to tap, with the icon as fallback, matching where the
    // finger points. The inner scope ends the click wait before the hub is looked for.
    WaitClick tap(signTr ? signTr.get() : icon.get());
    while (tap.keepWaiting() && self) co_await engine::NextFrame();
  }
  if (!self) {
    if (icon) focus.Revert();
    focus.Dispose();
    co_return;
  }
  // The hub opened by the tapped button takes the player to the due farm.
  engine::Ref<UIPopupFarmManage> hub;
  // The hub need not be the popup at index 0, so the open ones are searched until the first match.
  for (int i = 0; i < UIPopupBase::PopupCount() && !hub; ++i)
    if (auto* found = dynamic_cast<UIPopupFarmManage*>(UIPopupBase::CurrentPopupIndex(i))) hub = engine::Ref<UIPopupFarmManage>(found);
  if (hub) {
    // The flag is shared because the hub keeps the callback and may call it after this coroutine
    // has ended, when a plain local would be gone. The loop also ends if the hub or the guide
    // closes first.
    auto stepDone = std::make_shared<bool>(false);
    hub->SetTutorialMode([stepDone] { *stepDone = true; });
    while (!*stepDone && hub && self) co_await engine::NextFrame();
  } else {
    co_await engine::Seconds(kNoHubWait);
  }
  if (self) co_await engine::Seconds(kEndWait);
  if (!self) {
    if (icon) focus.Revert();
    focus.Dispose();
    co_return;
  }
  if (icon) focus.Revert();
  focus.Dispose();
  if (finger) finger->SetActive(false);
  if (AppManager* app = AppManager::Instance()) {
    // Recorded and saved only after the whole wait has passed with the guide still open. A guide
    // closed earlier leaves by one of the exits above, and the flag is not set.
    app->UserFarmZoo().isPlayForceTutorial = true;
    app->UserInfoSave();
  }
  done = true;
  while (self && IsPopupTweening()) co_await engine::NextFrame();
  if (!self) co_return;
  // The guide closes first, then the hub if it is still open.
  OnPopupOk();
  if (hub) hub->OnPopupOk();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupZooAdoptResult>("UIPopupZooAdoptResult").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupZooFeedingLack>("UIPopupZooFeedingLack").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupZooFeedingResult>("UIPopupZooFeedingResult").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupZooSell>("UIPopupZooSell").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupZooHelp>("UIPopupZooHelp").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupHelpAnimalFarm>("UIPopupHelpAnimalFarm").Inherits<UIPopupBase>());

}  // namespace cardstead
