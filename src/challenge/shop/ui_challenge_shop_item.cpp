// A challenge-shop entry's look and state: picture by kind, title, price, owned, locked, and the
// free-points counter with its wait until local midnight.
#include "challenge/shop/ui_challenge_shop_item.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "challenge/shop/challenge_shop_rules.h"
#include "challenge/shop/ui_popup_challenge_shop.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "foundation/resource_helper.h"
#include "foundation/table_touch_blend.h"
#include "foundation/user_info_data.h"
#include "online/firebase_database_manager.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_base.h"
#include "challenge/shop/shop_text.h"

namespace cardstead {

using challenge_shop_text::GameText;

namespace {

// Draws one shop entry and keeps its button in step with the player's data. Init resets a slot,
// shows the picture for the row's kind and hands over to RefreshBtn, which picks the owned,
// free-points, locked or priced state. SetButton records the outcome in touchable, which the click
// handler tests before buying. Once the free ads are used up, the AdCountdown routine runs until
// the reset time, renews the count and refreshes the button. Its handle, adProc_, must be stopped
// before another state takes over the ad label.
std::string Fill2(std::string format, const std::string& a, const std::string& b) {
  auto put = [&](const std::string& mark, const std::string& value) {
    if (size_t at = format.find(mark); at != std::string::npos) format.replace(at, mark.size(), value);
  };
  put("{0}", a);
  put("{1}", b);
  return format;
}

// Without the database manager the built-in defaults apply, so the ad limit is available either
// way.
CChallengeBaseData Tuning() {
  const auto* db = FirebaseDatabaseManager::Instance();
  return db ? db->_challengeBaseData : CChallengeBaseData::Defaults();
}

template <class T>
T* Find(engine::Transform& root, const char* path) {
  return Child<T>(root, path);
}

}  // namespace

// Looks up the child widgets and attaches the click handlers once. Init and RefreshBtn both call
// it, so either may come first. Later code tests each widget for null, so a prefab lacking a child
// simply doesn't show that part.
void UIChallengeShopItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::Transform& t = transform();
  title = Find<engine::UILabel>(t, "Title");
  newMark = Node(t, "Title/new");
  helpBtn = Node(t, "Title/Sprite");
  icon = Find<engine::UISprite>(t, "icon");
  iconBg = Node(t, "icon/Sprite");
  texture = Find<engine::UITexture>(t, "Texture");
  touchTexture = Find<engine::UITexture>(t, "Texture/touch");
  lockLabel = Find<engine::UILabel>(t, "lock");
  btn = Node(t, "Btn");
  btnSprite = Find<engine::UISprite>(t, "Btn");
  btnHue = Find<HueButtonColor>(t, "Btn");
  adBadge = Node(t, "Btn/ads");
  adSprite = Find<engine::UISprite>(t, "Btn/ads/ad");
  adIcon = Node(t, "Btn/ads/Sprite");
  adLabel = Find<engine::UILabel>(t, "Btn/ads/Label");
  priceLabel = Find<engine::UILabel>(t, "Btn/price");
  pointIcon = Node(t, "Btn/icon");
  stateLabel = Find<engine::UILabel>(t, "Btn/rewardcomplete");
  limitLabel = Find<engine::UILabel>(t, "limit");
  engine::Ref<UIChallengeShopItem> self(this);
  if (btn)
    UIButtonEvent::Get(btn.get())->onClick = [self] {
      if (!self) return;
      if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
      self->OnClickOk();
    };
  if (helpBtn)
    UIButtonEvent::Get(helpBtn.get())->onClick = [self] {
      if (!self) return;
      if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
      self->OnClickFreePointHelp();
    };
}

// Only the height changes; x and z keep the prefab's values.
void UIChallengeShopItem::SetIcon(const std::string& sprite, float y, int w, int h, bool background) {
  if (!icon) return;
  icon->gameObject()->SetActive(true);
  icon->SetSprite(sprite);
  icon->SetDimensions(w, h);
  engine::Vector3 p = icon->transform().localPosition();
  icon->transform().SetLocalPosition({p.x, y, p.z});
  if (iconBg) iconBg->SetActive(background);
}

void UIChallengeShopItem::ShowDisplay(const std::string& path, float scale, float y) {
  if (!icon || path.empty()) return;
  icon->gameObject()->SetActive(true);
  // The icon must be active because the prefab is placed under it, but its own sprite is cleared
  // so that only the prefab shows.
  icon->SetSprite("");
  if (iconBg) iconBg->SetActive(false);
  auto prefab = ResourceHelper::LoadAssetPrefab(path);
  if (!prefab) return;
  engine::GameObject* made = engine::Instantiate(*prefab, icon->gameObject());
  if (!made) return;
  made->transform().SetLocalScale({scale, scale, 1});
  made->transform().SetLocalPosition({0, y, 0});
  // Remembered so that the next Init can destroy it.
  displayInstance = made;
}

// Slots are reused for different rows, so each optional part is hidden first and the switch turns
// on just what the kind needs. Without that reset, a slot that last showed a table would keep its
// texture behind a coin.
void UIChallengeShopItem::Init(Row* data, UIPopupChallengeShop* shop) {
  Bind();
  // The prefab of the previous row goes first, or displays would pile up under the icon each time
  // the slot is reused.
  if (displayInstance) engine::Destroy(displayInstance.get());
  displayInstance = nullptr;
  _itemData = data;
  popup = shop;
  isInit = true;
  for (engine::GameObject* go : {adBadge.get(), helpBtn.get(), newMark.get()})
    if (go) go->SetActive(false);
  if (limitLabel) limitLabel->gameObject()->SetActive(false);
  if (lockLabel) lockLabel->gameObject()->SetActive(false);
  if (touchTexture) touchTexture->gameObject()->SetActive(false);
  if (texture) texture->gameObject()->SetActive(false);
  if (icon) icon->gameObject()->SetActive(false);
  // An empty slot stays hidden with a null _itemData, which makes RefreshBtn and OnClickOk return
  // early.
  if (!data) return;
  // Named for its row, so scripts and dumps can tell the recycled slots apart.
  gameObject()->SetName("ChallengeShopItem_" + std::to_string(data->id));
  DataManager* tables = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  bool known = true;
  switch (data->kind) {
    case ITEM_TYPE::COIN: SetIcon("icon_coin", 18, 92, 92, false); break;
    case ITEM_TYPE::STAR: SetIcon("icon_star", 18, 92, 92, false); break;
    case ITEM_TYPE::TABLE:
    case ITEM_TYPE::FRONT_CARD:
    case ITEM_TYPE::BACK_CARD:
      if (texture) {
        texture->gameObject()->SetActive(true);
        texture->SetTexture(data->kind == ITEM_TYPE::TABLE ? ResourceHelper::GetTableShopImage(data->itemid)
                                                            : ResourceHelper::GetCardShopImage(data->itemid));
        texture->SetDimensions(90, 124);
      }
      // Only tables have a second layer, the touch effect, with a blend chosen by the table's id.
      if (data->kind == ITEM_TYPE::TABLE && touchTexture) {
        touchTexture->gameObject()->SetActive(true);
        touchTexture->SetTexture(ResourceHelper::GetTableEffectImage(data->itemid));
        SetTableTouchBlend(*touchTexture, data->itemid);
      }
      break;
    case ITEM_TYPE::ITEM_SET: SetIcon("", 18, 92, 92, true); break;
    case ITEM_TYPE::HINT: SetIcon("item_hint_b", 18, 92, 92, true); break;
    case ITEM_TYPE::UNDO: SetIcon("item_undo_b", 18, 92, 92, true); break;
    case ITEM_TYPE::MAGIC: SetIcon("item_magic_b", 18, 92, 92, true); break;
    case ITEM_TYPE::FARM_SKIN:
      if (const ExportFarmSkin* skin = tables ? tables->GetFarmSkinData(data->id) : nullptr) ShowDisplay(skin->res_ui, 0.6f, -19);
      break;
    case ITEM_TYPE::FARM_CONSTRUCT: ShowDisplay(data->ui_res, 0.6f, -28); break;
    case ITEM_TYPE::PET:
      ShowDisplay(data->ui_res, 1, -28);
      // The new mark needs both conditions: the pet is not yet on the farm and its row still has
      // newitem at 1, which a purchase sets to 0.
      if (newMark && app && !app->UserFarm().hasPetsItem(data->itemid) && data->newitem == 1) newMark->SetActive(true);
      break;
    case ITEM_TYPE::CHALLENGE_POINT:
      if (helpBtn) helpBtn->SetActive(true);
      if (adBadge) adBadge->SetActive(true);
      if (limitLabel) limitLabel->gameObject()->SetActive(true);
      SetIcon("challenge_point_3", 18, 154, 98, false);
      // Draws the state from the stored record first; CheckAdCount then renews an expired count
      // and redraws if the reset time has passed. Free points are never owned, hence the false.
      RefreshBtn(false);
      CheckAdCount();
      return;
    case ITEM_TYPE::SUPERLUCKYTICKET:
      // Not drawn by the table of kinds; the shop's own ticket picture.
      SetIcon("halloween_SLBT", 18, 92, 92, false);
      known = false;
      break;
    default: known = false; break;
  }
  if (known) RefreshBtn(Owned());
  else RefreshBtn();
}

// Missing data or managers count as not owned.
bool UIChallengeShopItem::Owned() const {
  DataManager* tables = DataManager::Instance();
  AppManager* app = AppManager::Instance();
  return _itemData && tables && app && tables->IsChallengeShopItemOwned(*_itemData, app->UserInfo());
}

// The colour is an index into btnColors: 0 for affordable, 1 for locked, too expensive or waiting,
// 2 for owned, 3 for a ready ad. The collider follows touchable, so a blocked button takes no
// taps.
void UIChallengeShopItem::SetButton(int colour, bool canTouch) {
  buttonColor = colour;
  touchable = canTouch;
  if (btnSprite) btnSprite->color = btnColors[static_cast<size_t>(colour)];
  if (btnSprite) btnSprite->hasCollider = canTouch;
}

void UIChallengeShopItem::LimitText() {
  AppManager* app = AppManager::Instance();
  const int limit = Tuning().freePointCount;
  const int watched = app ? app->UserChallenge().showAdsCount : 0;
  // The first number is what remains: with a limit of 5 and 2 ads watched, the text receives 3 and
  // 5.
  if (limitLabel) limitLabel->SetText(Fill2(GameText("clg_point_limit"), std::to_string(limit - watched), std::to_string(limit)));
}

// Works out ownership itself and, for pets, updates the new mark too. The overload taking a flag
// leaves that mark as it is.
void UIChallengeShopItem::RefreshBtn() {
  if (_itemData && _itemData->kind == ITEM_TYPE::PET && newMark) {
    AppManager* app = AppManager::Instance();
    newMark->SetActive(app && !app->UserFarm().hasPetsItem(_itemData->itemid) && _itemData->newitem == 1);
  }
  RefreshBtn(Owned());
}

// The first matching state wins, in the order owned, free points, locked, priced. An owned entry
// therefore never shows a price or a lock.
void UIChallengeShopItem::RefreshBtn(bool isRewardComplete) {
  Bind();
  if (!_itemData) return;
  AppManager* app = AppManager::Instance();
  DataManager* tables = DataManager::Instance();
  if (title) {
    title->SetText(GetName());
    title->color = titleColors[static_cast<size_t>(challenge_shop::TitleColorIndex(*_itemData))];
  }
  auto showPrice = [&](bool on) {
    if (priceLabel) priceLabel->gameObject()->SetActive(on);
    if (pointIcon) pointIcon->SetActive(on);
  };
  // Empty text hides the label, which is how the free-points and priced states clear an earlier
  // message.
  auto state = [&](const std::string& text, int colour) {
    if (!stateLabel) return;
    stateLabel->gameObject()->SetActive(!text.empty());
    stateLabel->SetText(text);
    stateLabel->color = stateColors[static_cast<size_t>(colour)];
  };
  if (isRewardComplete) {
    SetButton(2, false);
    state(GameText("changecomplete"), 0);
    showPrice(false);
  } else if (_itemData->kind == ITEM_TYPE::CHALLENGE_POINT) {
    state("", 0);
    showPrice(false);
    if (app && app->UserChallenge().IsCanShowAds(Tuning())) {
      // A countdown still running would go on writing the remaining time over the "clg_free" text.
      adProc_.Stop();
      SetButton(3, true);
      if (adSprite) adSprite->color = adColors[0];
      if (adIcon) adIcon->SetActive(true);
      if (adLabel) {
        engine::Vector3 p = adLabel->transform().localPosition();
        // The label sits at x 9.8 while the ad icon is shown, and AdCountdown moves it back to 0
        // when it hides the icon.
        adLabel->transform().SetLocalPosition({9.8f, p.y, p.z});
        adLabel->SetText(GameText("clg_free"));
      }
      LimitText();
    } else {
      // Any earlier routine is stopped before a new one starts, so repeated refreshes leave one
      // countdown per entry.
      adProc_.Stop();
      adProc_ = StartRoutine(AdCountdown());
    }
  } else if (tables && app && tables->IsChallengeShopItemLocked(*_itemData, app->UserInfo())) {
    showPrice(false);
    // The unlock field names the item that has to be bought first; its name fills the message, or
    // an empty string if it has none.
    const std::string parent = tables->GetChallengeShopItemNameByItemID(_itemData->unlock).value_or("");
    state(Fill2(GameText("need_buy_parent"), parent, ""), 1);
    SetButton(1, false);
  } else {
    state("", 0);
    showPrice(true);
    if (priceLabel) priceLabel->SetText(FormatN0(_itemData->price));
    // An exact match is enough: 50 points buy an entry priced at 50.
    const bool afford = app && app->UserChallenge().challengePoint >= _itemData->price;
    SetButton(afford ? 0 : 1, afford);
  }
  if (btnHue) btnHue->SetCurrentDefaultColor();
}

// Catches a reset time that passed while no countdown was running. The comparison is strict, as in
// AdCountdown, so the count is renewed only once the time lies in the past.
void UIChallengeShopItem::CheckAdCount() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  UserChallenge& record = app->UserChallenge();
  if (record.nextInitAdsTime >= AppManager::Now()) return;
  record.InitShowAdsCount(AppManager::Now());
  app->UserInfoSave();
  touchable = true;
  RefreshBtn();
}

// Sets the waiting look once, then rewrites the remaining time every second. The time left is
// computed from the clock on each pass, so delays between passes do not add up.
engine::Routine UIChallengeShopItem::AdCountdown() {
  SetButton(1, false);
  if (adSprite) adSprite->color = adColors[1];
  LimitText();
  if (adIcon) adIcon->SetActive(false);
  if (adLabel) {
    engine::Vector3 p = adLabel->transform().localPosition();
    adLabel->transform().SetLocalPosition({0, p.y, p.z});
  }
  while (true) {
    AppManager* app = AppManager::Instance();
    if (!app) co_return;
    const int64_t left = app->UserChallenge().nextInitAdsTime - AppManager::Now();
    // At exactly zero the text still reads "00:00:00" for one more pass; the reset needs a
    // negative rest.
    if (left < 0) break;
    if (adLabel) adLabel->SetText(challenge_shop::AdCountdownText(left));
    co_await engine::Seconds(1);
  }
  if (AppManager* app = AppManager::Instance()) {
    // The renewed count is saved before the button is redrawn, and the redraw reads it through
    // IsCanShowAds.
    app->UserChallenge().InitShowAdsCount(AppManager::Now());
    app->UserInfoSave();
  }
  touchable = true;
  // The state below starts no countdown now that the day has reset.
  adProc_ = {};
  // The handle was emptied beforehand because RefreshBtn calls adProc_.Stop(), which would
  // otherwise be aimed at the routine making this call.
  RefreshBtn();
}

// The countdown does not resume by itself; the next Init or RefreshBtn starts it again if the wait
// still applies.
void UIChallengeShopItem::OnDisable() { adProc_.Stop(); }

// Serves both the title and the purchase confirmation. Tables and cards take their name from their
// own tables by itemid, with the kind on a second line; other kinds use the shop's name for the
// row id.
std::string UIChallengeShopItem::GetName() const {
  if (!_itemData) return "";
  DataManager* tables = DataManager::Instance();
  if (!tables) return "";
  switch (_itemData->kind) {
    case ITEM_TYPE::TABLE:
      return tables->GetTableName(_itemData->itemid).value_or("") + "\n" + GameText("table");
    case ITEM_TYPE::FRONT_CARD:
      return tables->GetCardName(_itemData->itemid).value_or("") + "\n" + GameText("front");
    case ITEM_TYPE::BACK_CARD:
      return tables->GetCardName(_itemData->itemid).value_or("") + "\n" + GameText("back");
    default:
      return tables->GetChallengeShopItemName(_itemData->id).value_or("");
  }
}

void UIChallengeShopItem::OnClickFreePointHelp() {
  UIPopupBase* help = UIPopupBase::Push("ui_popup_challengefreepoint");
  // The handler captures nothing, so the help popup can close properly even after this entry is
  // gone.
  if (help) help->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
}

CARDSTEAD_REGISTER(engine::Register<UIChallengeShopItem>("UIChallengeShopItem"));

}  // namespace cardstead
