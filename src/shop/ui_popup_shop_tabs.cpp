// The star and goods pages of the item shop, and the package page's cells.
#include "shop/ui_popup_shop_tabs.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "foundation/resource_helper.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "shop/in_app_manager.h"
#include "shop/shop_package_list.h"
#include "shop/ui_popup_shop_package_info.h"
#include "engine/core/animation.h"
#include "engine/core/time.h"
#include "foundation/date_time.h"
#include "ui/ui_button_event.h"
#include "ui/ui_message_box.h"
#include "ui/ui_number_format.h"
#include "shop/shop_basics.h"

namespace cardstead {

using shop_parts::Click;
using shop_parts::Part;
using shop_parts::Text;

namespace {

using Category = ExportShopItem::Category;

void SetText(engine::GameObject* root, const char* path, const std::string& text) {
  if (auto* label = Part<engine::UILabel>(root, path)) label->SetText(text);
}

// Takes a null root and returns null for a missing path, so calls can be passed on with one test
// at the end.
engine::GameObject* Child(engine::GameObject* root, const char* path) {
  engine::Transform* t = root ? root->transform().Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

void ClearChildren(engine::GameObject* grid) {
  if (!grid) return;
  // The children are gathered first, so destroying them cannot shift the indexes of a loop still
  // running over the grid. Each is also hidden, which keeps old cells from showing beside new
  // ones.
  std::vector<engine::GameObject*> children;
  for (int i = 0; i < grid->transform().childCount(); ++i) children.push_back(grid->transform().GetChild(i)->gameObject());
  for (engine::GameObject* c : children) {
    c->SetActive(false);
    engine::Destroy(c);
  }
}

// Every category other than Hint and Undo reads "magic". The word serves as text key, as the end
// of the icon's sprite name and as the analytics name, so changing it affects all three.
const char* GoodsName(Category c) { return c == Category::Hint ? "hint" : c == Category::Undo ? "undo" : "magic"; }

}  // namespace

// Lays cells out in columns at -200, 0 and 200 with rows 270 apart, and centres a short last row.
// Of 5 cells, index 3 and 4 stand at -100 and 100 with y at -270; of 4 cells, index 3 stands at 0.
engine::Vector3 StarCellPosition(int index, int count) {
  const int row = index / 3, col = index % 3;
  const int lastRowStart = count - count % 3;
  const int r = count % 3;
  const float y = -270.0f * static_cast<float>(row);
  // r is 0 when the last row is full, and that row then keeps the normal columns.
  if (r != 0 && index >= lastRowStart) return {static_cast<float>((3 - r) * 100 - 200 + col * 200), y, 0};
  return {static_cast<float>(-200 + col * 200), y, 0};
}

// The limits belong to the larger picture: 499 gives "icon_star", 500 gives "star2", and 3000 or
// more gives "star5". The numbers beside the name are the width and height it is drawn at.
StarPicture StarPictureFor(int val) {
  if (val < 500) return {"icon_star", 74, 71};
  if (val < 1000) return {"star2", 96, 84};
  if (val < 2000) return {"star3", 96, 85};
  if (val < 3000) return {"star4", 124, 84};
  return {"star5", 130, 87};
}

// For val 300 and bonus 50, a one-time pack gets the first-purchase corner and the line "300 + 50
// Bonus"; any other pack gets "+50 Bonus" in the corner and no line. Without a bonus the texts
// stay empty.
StarPackTexts StarPackTextsFor(const ExportShopItem& item) {
  StarPackTexts out;
  if (item.bonus < 1) return out;
  if (item.once) {
    out.corner = Text("first_iap");
    out.firstSprite = true;
    out.bonusLine = FormatN0(item.val) + " + " + FormatN0(item.bonus) + " Bonus";
  } else {
    out.corner = "+" + FormatN0(item.bonus) + " Bonus";
  }
  return out;
}

void UIPopupShopBase::init() {
  if (inited_) return;
  // Set before Oninit runs, so a call to init from inside it returns at once. The pages rely on a
  // single run, since setting up the star bank shifts the grid from where it stands.
  inited_ = true;
  Oninit();
}

// ---- goods ----

void UIShopGoodsItem::SetShopItem(const ExportShopItem& item) {
  exportShopItem = item;
  engine::GameObject* go = gameObject();
  if (auto* icon = Part<engine::UISprite>(go, "ui_icon")) {
    icon->SetSprite(std::string("item_") + GoodsName(item.cate));
    // Comes after SetSprite, because the size is taken from the sprite just chosen.
    icon->MakePixelPerfect();
  }
  SetText(go, "ui_count", FormatN0(item.val));
  SetText(go, "btn_price/value", FormatN0(item.cost));
  engine::Ref<UIShopGoodsItem> self(this);
  // onClick is read when the tap comes, not now, so the page may assign it after this call, as
  // Oninit does.
  Click(Child(go, "btn_price"), [self] {
    if (self && self->onClick) self->onClick(*self);
  });
}

void UIPopupShopGoods::Oninit() {
  items.clear();
  engine::GameObject* go = gameObject();
  engine::GameObject* grid = Child(go, "ui_grid");
  ClearChildren(grid);
  // category has to be set before init, because the title, the description and the rows all follow
  // from it.
  const auto cate = static_cast<Category>(category);
  SetText(go, "ui_title", Text(GoodsName(cate)));
  SetText(go, "ui_descript", Text(std::string("shop_") + GoodsName(cate) + "_desc"));
  DataManager* tables = DataManager::Instance();
  if (!tables || !grid) return;
  const auto rows = tables->GetShopItemByCategory(cate, true);
  engine::Ref<UIPopupShopGoods> self(this);
  for (size_t i = 0; i < rows.size(); ++i) {
    engine::GameObject* cell = engine::Instantiate("UIPopup/ui_shop_goods_item", grid);
    if (!cell) break;
    cell->SetName("item" + std::to_string(i));
    // Two columns at -140 and 140 with rows 230 apart: item 3 stands at 140, -230.
    cell->transform().SetLocalPosition({-140.0f + 280.0f * static_cast<float>(i % 2), -230.0f * static_cast<float>(i / 2), 0});
    auto* item = cell->AddComponent<UIShopGoodsItem>();
    item->SetShopItem(rows[i]);
    item->onClick = [self](UIShopGoodsItem& c) {
      if (self) self->OnClickItem(c);
    };
    items.push_back(item);
  }
  const auto* desc = Part<engine::UILabel>(go, "ui_descript");
  const float descHeight = desc ? static_cast<float>(desc->height()) : 0;
  // The grid starts at the description's y less its height and another 130: a y of -100 and a
  // height of 40 put it at -270. It is worked out after the text is set, since the label's height
  // is read here.
  grid->transform().SetLocalPosition({0, (desc ? desc->transform().localPosition().y : 0) - (descHeight + 130), 0});
  // Rounds up, so 5 items take 3 rows. An empty category still counts as one row below. With a
  // description 40 high, 5 items give 40 + 130 + 690 + 60 = 920.
  const int rowsCount = static_cast<int>((rows.size() + 1) / 2);
  boundsHeight = descHeight + 130 + 230.0f * static_cast<float>(std::max(rowsCount, 1)) + 60;
}

void UIPopupShopGoods::OnClickItem(UIShopGoodsItem& cell) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
  AppManager* app = AppManager::Instance();
  if (!app) return;
  // Copied, since the question is answered later and the cell may have been cleared from the grid
  // by then.
  const ExportShopItem item = cell.exportShopItem;
  engine::Ref<UIPopupShop> frame = shop;
  // Too few stars: on Ok the frame moves to the package tab and brings the star items into focus,
  // and nothing is bought. A balance equal to the cost is enough.
  if (app->UserItem().star < item.cost) {
    UIMessageBox::AskOkCancel(Text("lackofstars"), [frame](bool ok) {
      if (!ok || !frame) return;
      frame->SetTabMenuChange(UIPopupShop::TabMenu::PACKAGE, true);
      frame->SetFocusStarItem();
    });
    return;
  }
  const std::string question =
      "[" + Text(GoodsName(item.cate)) + " x" + std::to_string(item.val) + "]\n\n" + Text("buy_item");
  engine::Ref<UIPopupShopGoods> self(this);
  UIMessageBox::AskOkCancel(question, [self, item](bool ok) {
    if (ok && self) self->BuyGoods(item);
  });
}

void UIPopupShopGoods::BuyGoods(const ExportShopItem& item) {
  AppManager* app = AppManager::Instance();
  // The balance is tested again, because it may have changed while the question was open. A
  // purchase that no longer fits ends here with nothing taken.
  if (!app || app->UserItem().star < item.cost) return;
  if (shop) shop->currentShopItem = item;
  FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance();
  const std::string kind = GoodsName(item.cate);
  if (analytics) analytics->SendCurrencyMinus(kind + "_item", false, 0, -item.cost, 0, 0);
  app->AddStar(-item.cost, true, true);
  const int count = item.TotalCount();
  using Spend = VIRTUALCURRENCY_SPEND_DESCRIPTION;
  // The starting values belong to magic, whose branch is the default one; hint and undo replace
  // both.
  Spend spend = Spend::magic_purchase;
  APP_EVENT event = APP_EVENT::MAGIC_BUY;
  switch (item.cate) {
    case Category::Hint:
      app->AddItemHint(count, true);
      spend = Spend::hint_purchase;
      event = APP_EVENT::HINT_BUY;
      break;
    case Category::Undo:
      app->AddItemUndo(count, true);
      spend = Spend::undo_purchase;
      event = APP_EVENT::UNDO_BUY;
      break;
    default: app->AddItemMagic(count, true); break;
  }
  if (analytics) analytics->SendSpendVirtualCurrencyStar(item.cost, spend);
  if (AppEventLog* log = AppEventLog::Instance()) log->SendEvent(event, count);
  app->PetMissionUpdate(GAME_MODE::FREECELL, PET_MISSION::ITEM_BUY_STAR, 1);
  // Saved after the stars are taken and the goods added, so the stored record holds both sides of
  // the trade. The frame's display is refreshed last, from the finished balances.
  app->UserInfoSave();
  if (shop) shop->UserItemRefresh(false);
}

// ---- stars ----

void UIShopStarsItem::SetShopItem(const ExportShopItem& item) {
  exportShopItem = item;
  DataManager* tables = DataManager::Instance();
  // Keeps a pointer to the table's row and not a copy, so the tables must outlive the cell:
  // RefreshPrice reads through it again later.
  exportIAB = tables ? tables->GetIABById(item.iabid) : nullptr;
  engine::GameObject* go = gameObject();
  SetText(go, "ui_count", FormatN0(item.TotalCount()));
  RefreshPrice();
  const StarPackTexts texts = StarPackTextsFor(item);
  if (engine::GameObject* bonus = Child(go, "ui_bonus")) {
    // Empty for packs that are not one-time as well as for packs without a bonus, so both hide the
    // line.
    bonus->SetActive(!texts.bonusLine.empty());
    SetText(go, "ui_bonus", texts.bonusLine);
  }
  // Chosen by the base amount alone, while the count above includes the bonus: 450 stars plus a
  // bonus still show the plain star.
  const StarPicture picture = StarPictureFor(item.val);
  if (auto* star = Part<engine::UISprite>(go, "ui_icon/star")) {
    star->SetSprite(picture.sprite);
    // Pictures the atlas lacks keep the plain star, drawn at the size of the one asked for.
    if (!star->sprite()) star->SetSprite("icon_star");
    star->SetDimensions(picture.width, picture.height);
  }
  if (engine::GameObject* first = Child(go, "ui_first")) {
    // Shown for any bonus. firstSprite then tells the one-time label from the ordinary one.
    first->SetActive(item.bonus > 0);
    if (auto* sprite = first->GetComponent<engine::UISprite>()) {
      const std::string kept = sprite->spriteName();
      sprite->SetSprite(texts.firstSprite ? "bg_label" : "bg_label_02");
      if (!sprite->sprite()) sprite->SetSprite(kept);  // an atlas without the label keeps the plain one
    }
    SetText(go, "ui_first/Label", texts.corner);
  }
  engine::Ref<UIShopStarsItem> self(this);
  Click(Child(go, "btn_price"), [self] {
    if (self && self->onClick) self->onClick(*self);
  });
}

// Apart from SetShopItem so that the page can read the price again on gaining focus without
// rebuilding the cells.
void UIShopStarsItem::RefreshPrice() {
  SetText(gameObject(), "btn_price/value", exportIAB ? exportIAB->PriceString(AppManager::GetSystemLanguage()) : "");
}

// Turns ticks into text, dropping parts of a second. 93,900 seconds read as 1 day, 2 hours and 5
// minutes, without seconds; 3,725 seconds read as 1 hour, 2 minutes and 5 seconds. A time already
// past reads as zeros.
std::string StarBankTimeText(int64_t remainingTicks) {
  const std::string d = Text("day"), h = Text("hour"), m = Text("min"), sec = Text("sec");
  if (remainingTicks < 0) return "0" + h + " 0" + m + " 0" + sec;
  const int64_t total = remainingTicks / kTicksPerSecond;
  const int64_t days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
  auto part = [](int64_t n, const std::string& unit) { return std::to_string(n) + unit; };
  if (days >= 1) return part(days, d) + " " + part(hours, h) + " " + part(minutes, m);
  return part(total / 3600, h) + " " + part(minutes, m) + " " + part(seconds, sec);
}

void UIPopupShopStars::Oninit() {
  // Found before SetUpBank, which moves the grid down to make room for the banner.
  grid_ = Child(gameObject(), "ui_grid");
  SetUpBank();
  Rebuild();
}

// Shown only while the star bank runs; the packs move down below it.
void UIPopupShopStars::SetUpBank() {
  bank_ = Child(gameObject(), "ui_bankBanner");
  AppManager* app = AppManager::Instance();
  bankShown = bank_ && app && app->IsStarBankValidate();
  if (bank_) bank_->SetActive(bankShown);
  if (!bankShown) return;
  engine::GameObject* active = Child(bank_.get(), "Active");
  engine::Ref<UIPopupShopStars> self(this);
  Click(active, [self] {
    if (self) self->OnClickStarBank();
  });
  const auto* touch = active ? active->GetComponent<engine::UIWidget>() : nullptr;
  if (grid_ && touch) {
    // Moved relative to where it stands, by 1.2 times the banner's height: a height of 200 lowers
    // the packs by 240. A second run would lower them again.
    const engine::Vector3 at = grid_->transform().localPosition();
    grid_->transform().SetLocalPosition({at.x, at.y - 1.2f * static_cast<float>(touch->height()), at.z});
  }
  RefreshBankTime();
  StartRoutine(BankCountdown());
  StartRoutine(BankBannerAnimation());
}

void UIPopupShopStars::RefreshBankTime() {
  AppManager* app = AppManager::Instance();
  if (!app || !bank_) return;
  UserStarBank& bank = app->UserStarBank();
  const int64_t now = AppManager::Now();
  // The later of the two dates counts, and BankCountdown stops by the same one, so label and
  // routine end together.
  SetText(bank_.get(), "Active/Time/Time", StarBankTimeText(std::max(bank.endDate, bank.buyEndDate) - now));
  if (engine::GameObject* hot = Child(bank_.get(), "Active/hotTime")) hot->SetActive(bank.IsHotTimeNow(now));
}

// Once a second, keeping the remainder, until the bank's time is out.
engine::Routine UIPopupShopStars::BankCountdown() {
  float since = 0;
  while (true) {
    co_await engine::NextFrame();
    since += engine::Time::deltaTime();
    if (since <= 1) continue;
    // Taking off 1 instead of resetting keeps the count from drifting: frames of 0.4 seconds
    // refresh at 1.2 and carry 0.2 over. After a long frame the refreshes owed follow one per
    // frame.
    since -= 1;
    RefreshBankTime();
    AppManager* app = AppManager::Instance();
    if (!app) co_return;
    const UserStarBank& bank = app->UserStarBank();
    // Tested after the refresh, so the label already shows the zero time when the routine ends.
    if (std::max(bank.endDate, bank.buyEndDate) - AppManager::Now() < 0) co_return;
  }
}

engine::Routine UIPopupShopStars::BankBannerAnimation() {
  engine::GameObject* active = bank_ ? Child(bank_.get(), "Active") : nullptr;
  // Held as a Ref and tested after each wait, because the banner may disappear between frames.
  engine::Ref<engine::Animation> ani = active ? active->GetComponent<engine::Animation>() : nullptr;
  if (!ani) co_return;
  ani->Stop();
  ani->Play("starbank_shop_in");
  co_await engine::EndOfFrame();
  while (ani && ani->isPlaying()) co_await engine::NextFrame();
  if (ani) ani->Play("starbank_shop_idle");
}

void UIPopupShopStars::OnClickStarBank() {
  // Without a frame the tap is let through; with one, it counts only while the frame accepts
  // touches.
  if (shop && !shop->IsCanTouch()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
  // Whatever message the star bank popup sends, it is taken off the stack.
  if (UIPopupBase* bank = UIPopupBase::Push(std::string("ui_popup_starbank")))
    bank->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
}

void UIPopupShopStars::Rebuild() {
  items.clear();
  engine::GameObject* grid = grid_.get();
  ClearChildren(grid);
  DataManager* tables = DataManager::Instance();
  if (!tables || !grid) return;
  const auto rows = tables->GetShopItemByCategory(Category::Star, true);
  std::vector<std::pair<size_t, ExportShopItem>> shown;
  // Keeps each pack's index among all rows for its name, while its place counts the unlocked ones
  // alone. With the second of three packs locked, the cells are "item0" and "item2" and stand side
  // by side without a gap.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].IsUnlock()) shown.push_back({i, rows[i]});
  engine::Ref<UIPopupShopStars> self(this);
  for (size_t k = 0; k < shown.size(); ++k) {
    engine::GameObject* cell = engine::Instantiate("UIPopup/ui_shop_stars_item", grid);
    if (!cell) break;
    cell->SetName("item" + std::to_string(shown[k].first));
    cell->transform().SetLocalPosition(StarCellPosition(static_cast<int>(k), static_cast<int>(shown.size())));
    auto* item = cell->AddComponent<UIShopStarsItem>();
    item->SetShopItem(shown[k].second);
    item->onClick = [self](UIShopStarsItem& c) {
      if (!self) return;
      if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
      // The choice is recorded on the page and the frame before the purchase starts, so it is in
      // place whenever the result comes.
      self->select_item = c.exportShopItem;
      if (self->shop) self->shop->currentShopItem = c.exportShopItem;
      if (InAppManager* iap = InAppManager::Instance()) iap->BuyShopItem(c.exportShopItem.id);
    };
    items.push_back(item);
  }
}

// On return to the page the banner plays its entrance again, if it is shown, and the prices are
// read anew. Losing focus changes nothing.
void UIPopupShopStars::OnFocusContent(bool is_focus) {
  if (!is_focus) return;
  if (bankShown && gameObject()->activeInHierarchy()) StartRoutine(BankBannerAnimation());
  for (auto& item : items)
    if (item) item->RefreshPrice();
}

// ---- packages ----

void UIShopPackageItem::SetShopItem(const ExportShopItem& item, int64_t exprite) {
  exportShopItem = item;
  // An expiry of 0 means the package has no running resale offer; the subject line and Update both
  // treat values below 1 that way.
  expriseTick = exprite;
  engine::GameObject* go = gameObject();
  if (auto* picture = Part<engine::UISprite>(go, "ui_picture")) {
    const std::string kept = picture->spriteName();
    picture->SetSprite(item.res_spr);
    if (!picture->sprite()) picture->SetSprite(kept);  // a picture the atlas lacks keeps the template's
  }
  // Only the season package wears the festival mark.
  if (engine::GameObject* mark = Child(go, "ui_picture/bonusMark")) {
    mark->SetActive(item.id == 178);
    if (auto* sprite = mark->GetComponent<engine::UISprite>(); sprite && item.id == 178) {
      sprite->SetSprite("pkg_festival_mark");
      // The size is adjusted only when the atlas holds the mark.
      if (sprite->sprite()) sprite->MakePixelPerfect();
    }
  }
  SetText(go, "ui_title", item.Title().value_or(""));
  std::string contents;
  int glowTable = 0;
  if (DataManager* tables = DataManager::Instance()) {
    const std::vector<ExportShopPackage> rows = tables->GetShopPackageList(item.id);
    for (const ExportShopPackage& row : rows) {
      if (!contents.empty()) contents += "  ";
      contents += row.Name().value_or("");
    }
    // Stays 0 when the package holds no table, and the glow below is then hidden.
    glowTable = PackageGlowTable(rows);
    const ExportIAB* product = tables->GetIABById(item.iabid);
    SetText(go, "btn_price/value", product ? product->PriceString(AppManager::GetSystemLanguage()) : "");
  }
  // The season package leads with its coin boost while the festival runs.
  if (AppManager* app = AppManager::Instance(); app && item.id == 178 && app->IsEventDateValidate())
    if (const std::string boost = GetBoostString(app->CurrentSeasonEvent()); !boost.empty())
      contents = Text(boost) + "\n" + contents;
  SetText(go, "ui_contents", contents);
  // The glow: the touch picture of the first table the package holds.
  if (engine::GameObject* glow = Child(go, "ui_picture/touch_effect")) {
    auto picture = glowTable ? ResourceHelper::GetTableEffectImage(glowTable) : nullptr;
    glow->SetActive(picture != nullptr);
    if (auto* texture = glow->GetComponent<engine::UITexture>()) {
      // Set even when the picture is null, so a cell filled a second time does not keep the glow
      // of its former package.
      texture->SetTexture(picture);
      texture->SetShader(PackageGlowShader(glowTable));
    }
  }
  // The line has something to say for a one-time item or a timed offer; RefreshExprise writes the
  // matching text, the countdown taking precedence.
  if (engine::GameObject* subject = Child(go, "ui_subject")) subject->SetActive(item.once || expriseTick >= 1);
  RefreshExprise();
  if (engine::GameObject* label = Child(go, "ui_label")) {
    label->SetActive(item.label_type != ExportShopItem::LABEL_TYPE::NONE);
    // BEST_DEAL and VALUE have their own texts, a label_value of 30 reading "30%". Other types
    // fall to the one-time text, and for NONE the label is hidden anyway.
    SetText(go, "ui_label/Label",
            item.label_type == ExportShopItem::LABEL_TYPE::BEST_DEAL ? "BEST\nDEAL"
            : item.label_type == ExportShopItem::LABEL_TYPE::VALUE   ? std::to_string(item.label_value) + "%"
                                                                     : Text("onetime_only"));
  }
  engine::Ref<UIShopPackageItem> self(this);
  Click(Child(go, "btn_price"), [self] {
    if (self && self->onClick) self->onClick(*self);
  });
  Click(Child(go, "ui_picture"), [self] {
    if (self && self->onDetails) self->onDetails(*self);
  });
}

void UIShopPackageItem::RefreshExprise() {
  engine::GameObject* go = gameObject();
  if (expriseTick >= 1) {
    const int64_t left = expriseTick - AppManager::NowUTC();
    SetText(go, "ui_subject", ResaleCountdownText(left));
    // Written after the final text, so the label shows the offer's end while Update, which returns
    // for values below 1, stops refreshing it.
    if (left < 1) expriseTick = -1;
  } else if (exportShopItem.once) {
    SetText(go, "ui_subject", "(" + Text("onetime_only") + ")");
  }
}

void UIShopPackageItem::Update() {
  if (expriseTick < 1) return;
  sinceRefresh_ += engine::Time::deltaTime();
  if (sinceRefresh_ < 1) return;
  // Dropping the remainder does no harm here: the text is worked out from the clock each time, so
  // a late refresh still shows the right time.
  sinceRefresh_ = 0;
  RefreshExprise();
}

void UIPopupShopPackage::Oninit() {
  grid_ = Child(gameObject(), "ui_grid");
  Rebuild();
}

UIShopPackageItem* UIPopupShopPackage::MakeCell(const ExportShopItem& row, size_t index, engine::GameObject* parent,
                                                engine::Vector3 at) {
  AppManager* app = AppManager::Instance();
  // app is tested here because the resale data is read from it just below. Without it no cell is
  // made.
  engine::GameObject* cell = app ? engine::Instantiate("UIPopup/ui_shop_package_item", parent) : nullptr;
  if (!cell) return nullptr;
  const UserResaleData& resale = app->UserItem().shopResale;
  cell->SetName("item" + std::to_string(index));
  cell->transform().SetLocalPosition(at);
  auto* item = cell->AddComponent<UIShopPackageItem>();
  // Only the package the current resale offer names gets its expiry; any other cell gets 0 and no
  // countdown.
  item->SetShopItem(row, resale.shopId == row.id ? resale.expires : 0);
  engine::Ref<UIPopupShopPackage> self(this);
  item->onClick = [self](UIShopPackageItem& c) {
    if (!self) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    if (self->shop) self->shop->currentShopItem = c.exportShopItem;
    if (InAppManager* iap = InAppManager::Instance()) iap->BuyShopItem(c.exportShopItem.id);
  };
  item->onDetails = [self](UIShopPackageItem& c) {
    if (self) self->OnClickPackageBackground(c.exportShopItem);
  };
  return item;
}

void UIPopupShopPackage::Rebuild() {
  items.clear();
  // The bar is a child of the grid, so the pointer is cleared before ClearChildren destroys it.
  moreItem = nullptr;
  engine::GameObject* grid = grid_.get();
  ClearChildren(grid);
  AppManager* app = AppManager::Instance();
  if (!app || !grid) return;
  UserItemData& wallet = app->UserItem();
  PackageLists lists = BuildPackageLists(wallet, app->IsEventDateValidate());
  float y = 0;
  for (size_t i = 0; i < lists.featured.size(); ++i)
    if (lists.featured[i].IsUnlock(wallet)) {
      if (UIShopPackageItem* cell = MakeCell(lists.featured[i], i, grid, {0, y, 0})) items.push_back(cell);
      // Room is kept for an unlocked package even if its cell could not be made. Locked ones take
      // none, so the visible cells stand without gaps.
      y -= 350;
    }
  // The bar appears only if it would reveal something: when the remaining packages are all locked,
  // the page ends here.
  const bool more = std::any_of(lists.remaining.begin(), lists.remaining.end(),
                                [&](const ExportShopItem& r) { return r.IsUnlock(wallet); });
  if (!more) return;
  engine::GameObject* bar = engine::Instantiate("UIPopup/ui_shop_showmore", grid);
  if (!bar) return;
  bar->SetName("showMore");
  bar->SetActive(true);
  // y is already one step below the last cell: after three packages it is -1050, which puts the
  // bar at -947.
  bar->transform().SetLocalPosition({0, y + 103, 0});
  moreItem = bar->AddComponent<UIShopMoreItem>();
  // The list is moved out and must not be read after this; the test for unlocked items above had
  // to come first.
  moreItem->SetData(std::move(lists.remaining), shop.get(), this);
  moreItem->ShowSlide(false);
}

UIPopupBase* UIPopupShopPackage::OnClickPackageBackground(const ExportShopItem& item) {
  // A package without a popup name has no details, so the tap makes no sound and null is returned,
  // as it is when the popup cannot be opened.
  if (item.res_pop.empty()) return nullptr;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
  UIPopupBase* popup = UIPopupBase::Push(item.res_pop);
  if (!popup) return nullptr;
  // The season package has its own class; any other kind opens without an item.
  auto* info = dynamic_cast<UIPopupShopPackageInfo*>(popup);
  const bool season = item.id == 178;
  // Both sides must agree: item 178 with the season class, or another item with the general class.
  if (info && season == (dynamic_cast<UIPopupShopPackageInfoSeason*>(popup) != nullptr)) {
    // Has to reach the popup before its OnStart, where Init looks the item up by this id.
    info->SetShopPackageID(item.id);
    info->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
  }
  return popup;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupShopGoods>("UIPopupShopGoods").Field("category", &UIPopupShopGoods::category));
CARDSTEAD_REGISTER(engine::Register<UIPopupShopStars>("UIPopupShopStars"));
CARDSTEAD_REGISTER(engine::Register<UIPopupShopPackage>("UIPopupShopPackage"));

}  // namespace cardstead
