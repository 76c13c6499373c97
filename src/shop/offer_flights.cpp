/*
 * Plays the show that follows an obtained offer. FlyOfferHome runs the steps in order on the popup
 * and waits, frame by frame, on shared flags that callbacks set. The flights count landings in a
 * counter shared by their callbacks, so the last icon to land runs the finishing step. Nothing
 * here changes the wallet; the counters show what it already holds.
 */
#include "shop/offer_flights.h"

#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "app/popup/lobby_bars_handler.h"
#include "app/sound/sound_manager.h"
#include "foundation/data_manager.h"
#include "shop/shop_basics.h"
#include "ui/child_find.h"
#include "ui/ui_message_box.h"

namespace cardstead::offer_flight {

// Integer division, then the clamp: 4 gives 0 and is raised to 1, 27 gives 5, 80 gives 16 and is
// cut to 10.
int StarIcons(int gained) { return std::clamp(gained / 5, 1, 10); }

int PackageStars(int shopId) {
  DataManager* tables = DataManager::Instance();
  if (!tables) return 0;
  int stars = 0;
  for (const ExportShopPackage& row : tables->GetShopPackageList(shopId))
    if (row.type == ITEM_TYPE::STAR) stars += row.val;
  return stars;
}

void FlyStars(engine::Transform* parent, engine::Vector3 start, int icons, std::function<void()> done) {
  // At least one icon flies, even for 0 or less; with none, no landing would run `done` and a
  // waiting caller would hang.
  const int n = std::max(icons, 1);
  auto left = std::make_shared<int>(n);
  auto finish = std::make_shared<std::function<void()>>(std::move(done));
  for (int i = 0; i < n; ++i)
    FlyToCounter(parent, ITEM_TYPE::STAR, "icon_star", start, Dimension(60, 60), [left, finish] {
      if (--*left > 0) return;
      // The wallet is read at landing, so the counter shows the stars held then, not those at
      // launch.
      if (AppManager* app = AppManager::Instance()) ShowCounter(ITEM_TYPE::STAR, app->UserItem().star);
      if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::COIN_INSERT, AUDIO_MIXER_CHILD::Effect);
      if (*finish) (*finish)();
    });
}

void FlyItems(engine::Transform* parent, engine::Vector3 start, std::function<void()> done) {
  // Must equal the number of entries in `kinds`: a larger number would keep `done` from running, a
  // smaller one would run it early.
  auto left = std::make_shared<int>(3);
  auto finish = std::make_shared<std::function<void()>>(std::move(done));
  const std::pair<ITEM_TYPE, const char*> kinds[] = {
      {ITEM_TYPE::HINT, "item_hint_b"}, {ITEM_TYPE::UNDO, "item_undo_b"}, {ITEM_TYPE::MAGIC, "item_magic_b"}};
  for (const auto& [type, sprite] : kinds)
    FlyToCounter(parent, type, sprite, start, Dimension(108, 108), [left, finish, type = type] {
      if (AppManager* app = AppManager::Instance()) {
        const UserItemData& wallet = app->UserItem();
        ShowCounter(type, type == ITEM_TYPE::HINT ? wallet.hint : type == ITEM_TYPE::UNDO ? wallet.undo : wallet.magic);
      }
      if (--*left == 0 && *finish) (*finish)();
    });
}

// `popup` and the text behind `fromPath` are not copied, so both must outlive the routine, which
// spans many frames.
engine::Routine FlyOfferHome(UIPopupBase& popup, OfferFlight flight) {
  popup.SetIsCanTouch(false);
  auto closed = std::make_shared<bool>(false);
  UIMessageBox::ShowOk(shop_parts::Text("iab_complete"), [closed] { *closed = true; });
  while (!*closed) co_await engine::NextFrame();
  if (flight.buyButton)
    if (auto* w = flight.buyButton->GetComponent<engine::UIWidget>()) w->hasCollider = false;
  engine::Transform& root = popup.transform();
  ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>();
  if (bars && flight.withItems) {
    bars->ItemObjParentChange(&root);
    bars->SwitchItemObj(true, false, 2, false, nullptr);
  }
  engine::GameObject* from = Node(root, flight.fromPath);
  const engine::Vector3 start = from ? from->transform().position() : root.position();
  if (flight.withItems) FlyItems(&root, start, {});
  if ((bars = FirstHandler<ILobbyBarsHandler>())) bars->TopBtnParentChange(&root, true);
  auto landed = std::make_shared<bool>(false);
  FlyStars(&root, start, StarIcons(PackageStars(flight.shopId)), [landed] { *landed = true; });
  while (!*landed) co_await engine::NextFrame();
  // Looked up again because frames have passed since the last lookup. The bars go back to their
  // own parent before the popup closes, so they do not stay under it.
  if ((bars = FirstHandler<ILobbyBarsHandler>())) {
    if (flight.withItems) bars->ItemObjParentChange(nullptr);
    bars->TopBtnParentChange(nullptr, false);
    if (flight.withItems) bars->SwitchItemObj(false, true, 2, false, nullptr);
  }
  popup.popupParam.msg = UIPopupMsg::Ok;
  popup.popupParam.param = 2;
  popup.OnPopupOk();
}

}  // namespace cardstead::offer_flight
