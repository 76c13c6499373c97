/*
 * Announces a resale offer and counts its remaining time down. SetShopResaleData fills the title,
 * picture and contents and stores the expiry, which the routine begun in OnStart reads once a
 * second. The expiry has to be there before OnStart: at its default of 0 the countdown ends after
 * its first refresh. Both buttons share one handler and differ in the message they close with.
 */
#include "shop/ui_popup_shop_resale.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "shop/shop_package_list.h"
#include "ui/ui_button_event.h"
#include "shop/shop_basics.h"

namespace cardstead {

using shop_parts::Part;

void UIPopupShopResale::OnAwake() {
  engine::Ref<UIPopupShopResale> self(this);
  auto answer = [self](UIPopupMsg msg) {
    if (!self || !self->IsCanTouch()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    self->popupParam.msg = msg;
    msg == UIPopupMsg::Ok ? self->OnPopupOk() : self->OnPopupCancel();
  };
  // The init capture copies msg, because a structured binding cannot be captured by name before
  // C++20.
  for (const auto& [path, msg] : {std::pair{"btn_ok", UIPopupMsg::Ok}, std::pair{"ui_bg/btn_close", UIPopupMsg::Cancel}})
    if (engine::Transform* t = transform().Find(path))
      UIButtonEvent::Get(t->gameObject())->AddClickEvent([answer, m = msg] { answer(m); });
}

void UIPopupShopResale::SetShopResaleData(const UserResaleData& data) {
  shopResaleData = data;
  // Stored before the table lookup, so the countdown still runs when the item's row is missing and
  // the rest stays unfilled.
  exprise_time = data.expires;
  DataManager* tables = DataManager::Instance();
  const ExportShopItem* row = tables ? tables->GetShopItemById(data.shopId) : nullptr;
  if (!row) return;
  exportShopItem = *row;
  if (auto* subject = Part<engine::UILabel>(gameObject(), "ui_content/ui_subject")) subject->SetText(row->Title().value_or(""));
  if (auto* product = Part<engine::UISprite>(gameObject(), "ui_content/ui_product")) {
    const std::string kept = product->spriteName();
    product->SetSprite(row->res_spr);
    if (!product->sprite()) product->SetSprite(kept);  // a picture the atlas lacks keeps the template's
  }
  // What the package holds, as its shop cell lists it.
  std::string contents;
  for (const ExportShopPackage& r : tables->GetShopPackageList(row->id)) {
    if (!contents.empty()) contents += "  ";
    contents += r.Name().value_or("");
  }
  if (auto* info = Part<engine::UILabel>(gameObject(), "ui_content/ui_info")) info->SetText(contents);
  RefreshTime();
}

void UIPopupShopResale::RefreshTime() {
  if (auto* time = Part<engine::UILabel>(gameObject(), "ui_content/ui_timebox/ui_time"))
    time->SetText(ResaleNoticeTimeText(exprise_time - AppManager::NowUTC()));
}

void UIPopupShopResale::OnStart() { StartRoutine(TimeProc()); }

engine::Routine UIPopupShopResale::TimeProc() {
  while (true) {
    // Refreshed before the test, so the label shows the text for the expired offer before the
    // routine stops.
    RefreshTime();
    if (exprise_time - AppManager::NowUTC() < 1) co_return;
    co_await engine::RealSeconds(1);
  }
}

CARDSTEAD_REGISTER(engine::Register<UIPopupShopResale>("UIPopupShopResale").Inherits<UIPopupBase>());

}  // namespace cardstead
