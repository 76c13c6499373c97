/*
 * Drives the item shop: three pages side by side in one box that slides to the chosen tab, under
 * four counters of the user's items. OnAwake finds the nodes, places the pages and builds the
 * package and star content; OnStart reads what the opener asked for, lays out the goods sections
 * and moves to the tab. A successful purchase rebuilds the lists and remembers the item in
 * currentShopItem, which the next non-instant counter refresh turns into rising numbers and then
 * clears. The items obtained are also collected, so that the caller can ask which looks they
 * unlocked.
 */
#include "shop/ui_popup_shop.h"

#include <algorithm>
#include <any>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/data_manager.h"
#include "foundation/event_broadcast.h"
#include "foundation/foundation_tables.h"
#include "ingame/shop_opener.h"
#include "shop/in_app_manager.h"
#include "shop/ui_popup_shop_resale.h"
#include "shop/ui_popup_shop_tabs.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/ui_flying_count.h"
#include "ui/ui_message_box.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_push.h"
#include "shop/shop_basics.h"

namespace cardstead {

using shop_parts::Click;

namespace {

using Category = ExportShopItem::Category;
constexpr float kFade = 0.25f;
constexpr float kSpring = 20;
constexpr float kMoreSlide = 0.3f;  // the package page follows the show-more bar

// A null root gives null like a missing path does, so lookups can be chained without a test
// between them.
engine::GameObject* Child(const engine::GameObject* root, const std::string& path) {
  engine::Transform* t = root ? root->transform().Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

void Fade(engine::UIWidget* w, float alpha) {
  if (w) engine::TweenAlpha::Begin(w->gameObject(), kFade, alpha);
}

// The shop has no scene service of its own: its opener is there from start-up.
class ShopOpener final : public IShopOpener {
 public:
  // The focus is set after the push has returned and is read in OnStart, so this relies on OnStart
  // running later than the push.
  UIPopupBase* OpenShopOnStars() override {
    UIPopupShop* shop = PushAppPopup<UIPopupShop>("ui_popup_shop");
    if (shop) shop->focusItem = UIPopupShop::FocusItem::Stars;
    return shop;
  }
};

// Its address is registered at the end of the file, so it has static lifetime.
ShopOpener opener;

}  // namespace

void UIPopupShop::OnAwake() {
  engine::Ref<UIPopupShop> self(this);
  InAppManager::onPurchaseResult.Add(this, [self](bool ok, int code, const std::string& message, int shopId) {
    if (self) self->OnPurchaseResult(ok, code, message, shopId);
  });
  currentTab = TabMenu::PACKAGE;
  // The user info is saved only when the visit changed the daily mission.
  if (AppManager* app = AppManager::Instance())
    if (app->UserDailyMission().UpdateDailyMission(DAILYMISSION_TYPE::VISIT_SHOP, 1)) app->UserInfoSave();
  // Everything below works on the nodes found here, so this has to come first.
  FindNodes();
  // The order matches tabs_, pages_ and the values of TabMenu; all of them must change together.
  const std::array<TabMenu, 3> menus = {TabMenu::PACKAGE, TabMenu::STAR, TabMenu::GOODS};
  for (size_t i = 0; i < tabs_.size(); ++i)
    Click(tabs_[i].get(), [self, menu = menus[i]] {
      // A tap on the current tab is dropped before the sound plays.
      if (!self || !self->IsCanTouch() || self->currentTab == menu) return;
      if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
      self->SetTabMenuChange(menu, false);
    });
  Click(Child(gameObject(), "ui_bg/btn_close"), [self] {
    if (self) self->OnClickBtnClose();
  });
  SetOnClickBackground([self] {
    if (self) self->OnClickBtnClose();
  });
  if (iapMsg_)
    Click(iapMsg_->gameObject(), [self] {
      if (self) self->OnClickPurchaseBonus();
    });
  for (size_t i = 0; i < pages_.size(); ++i)
    if (engine::GameObject* page = pages_[i].get()) {
      // With a page width of 600 the pages stand at x 0, 600 and 1200, and SetTabMenuChange moves
      // the box by the same steps.
      page->transform().SetLocalPosition({pageWidth_ * static_cast<float>(i), 0, 0});
      page->SetActive(true);
    }
  for (UIPopupShopBase* content : {package_.get(), stars_.get()})
    if (content) {
      // The back pointer is set before the content is activated, because activation can run Awake,
      // which calls init(), and the content may need its shop there.
      content->shop = self;
      content->gameObject()->SetActive(true);
      content->init();
    }
  if (terms_) terms_->gameObject()->SetActive(AppManager::Language() == AppLanguage::KOR);
}

// A missing node leaves its reference null, and the code that uses it skips it.
void UIPopupShop::FindNodes() {
  engine::GameObject* root = gameObject();
  const char* tabNames[] = {"ui_tabs/btn_package", "ui_tabs/btn_star", "ui_tabs/btn_item"};
  for (size_t i = 0; i < 3; ++i) tabs_[i] = Child(root, tabNames[i]);
  // The order is the one CounterIcon and UserItemRefresh index by: star, magic, undo, hint.
  const char* counterNames[] = {"ui_useritem/ui_star", "ui_useritem/ui_magic", "ui_useritem/ui_undo", "ui_useritem/ui_hint"};
  for (size_t i = 0; i < 4; ++i) counters_[i] = Child(root, counterNames[i]);
  if (engine::GameObject* msg = Child(root, "ui_iap_msg")) iapMsg_ = msg->GetComponent<engine::UIWidget>();
  if (engine::GameObject* terms = Child(root, "ui_toppanel/ui_terms")) terms_ = terms->GetComponent<engine::UIWidget>();
  // The clip width becomes the page width only when it is positive; otherwise the default of 600
  // stays.
  if (engine::GameObject* contents = Child(root, "ui_anchor/ui_contents"))
    if (auto* panel = contents->GetComponent<engine::UIPanel>(); panel && panel->baseClipRegion.width > 0)
      pageWidth_ = panel->baseClipRegion.width;
  box_ = Child(root, "ui_anchor/ui_contents/ui_box");
  // Pages are taken by child order, not by name, so the first three children of the box must be
  // package, star and goods.
  if (engine::GameObject* box = box_.get())
    for (int i = 0; i < 3 && i < box->transform().childCount(); ++i) pages_[static_cast<size_t>(i)] = box->transform().GetChild(i)->gameObject();
  if (engine::GameObject* p = Child(box_.get(), "page0/Scroll View/ui_package")) package_ = p->GetComponent<UIPopupShopPackage>();
  if (engine::GameObject* s = Child(box_.get(), "page1/Scroll View/ui_stars")) stars_ = s->GetComponent<UIPopupShopStars>();
}

// Gives null for an index outside 0 to 2, a missing page or a page without a scroll view, so
// callers test only the result.
engine::UIScrollView* UIPopupShop::PageScroll(int page) const {
  if (page < 0 || page > 2 || !pages_[static_cast<size_t>(page)]) return nullptr;
  engine::GameObject* view = Child(pages_[static_cast<size_t>(page)].get(), "Scroll View");
  return view ? view->GetComponent<engine::UIScrollView>() : nullptr;
}

void UIPopupShop::ReadOpenerParam() {
  // The in-game openers hand the tab in the parameter's object and the focus in its number.
  if (popupParam.obj.has_value()) {
    // The cast needs exactly an int32_t; an object of another type or a tab outside 0 to 2 leaves
    // the current tab alone.
    if (const int32_t* tab = std::any_cast<int32_t>(&popupParam.obj); tab && *tab >= 0 && *tab <= 2)
      currentTab = static_cast<TabMenu>(*tab);
    if (popupParam.param >= 1 && popupParam.param <= 4) focusItem = static_cast<FocusItem>(popupParam.param);
  } else if (focusItem == FocusItem::None && popupParam.param == static_cast<int>(FocusItem::Stars)) {
    // Without an object only the number for stars is accepted, and only if the opener has not set
    // a focus already.
    focusItem = FocusItem::Stars;
  }
}

// The order matters: RepositionItemList gathers the goods sections that SetFocusGoodsItem counts.
// The box first snaps to the starting tab, and a requested focus then slides on from there.
void UIPopupShop::OnStart() {
  ReadOpenerParam();
  UserItemRefresh(true);
  RepositionItemList(true);
  SetTabMenuChange(currentTab, true);
  switch (focusItem) {
    case FocusItem::Stars: SetTabMenuChange(TabMenu::STAR, false); break;
    // The numbers are positions among the goods sections, so magic, undo and hint are expected in
    // that order on the page.
    case FocusItem::Magic: SetFocusGoodsItem(0); break;
    case FocusItem::Undo: SetFocusGoodsItem(1); break;
    case FocusItem::Hint: SetFocusGoodsItem(2); break;
    case FocusItem::None: break;
  }
}

void UIPopupShop::OnOpenComplete() {
  // The resale notice goes first; when it opens, the bonus help waits for a later visit.
  if (currentTab != TabMenu::PACKAGE || ShowResalePackagePopup()) return;
  AppManager* app = AppManager::Instance();
  if (!app || app->Usertutorial()._shopBonus) return;
  // The flag is saved before the help is pushed, so the help is tried once per user.
  app->Usertutorial()._shopBonus = true;
  app->UserInfoSave();
  // The lucky-bonus help names the label; until it is built the popup only closes itself.
  if (UIPopupBase* help = UIPopupBase::Push("ui_popup_helpshopbonus")) {
    help->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
  }
}

void UIPopupShop::OnDestoryPopup() { InAppManager::onPurchaseResult.Remove(this); }

bool UIPopupShop::OnKeyBack() {
  OnClickBtnClose();
  // The key is reported by the popup's own flag, even when the close was ignored because touch is
  // off.
  return isKeyBackUsed;
}

// Recolours the tabs, moves the box, fades the notices and tells the contents about their focus.
// It also runs for the tab already current, which OnStart uses for its first placement.
void UIPopupShop::SetTabMenuChange(TabMenu menu, bool instant) {
  if (menu == TabMenu::NONE) return;
  currentTab = menu;
  for (size_t i = 0; i < tabs_.size(); ++i) {
    engine::GameObject* tab = tabs_[i].get();
    if (!tab) continue;
    const engine::Color c = static_cast<int>(i) == static_cast<int>(menu) ? kTabSelected : kTabOther;
    if (auto* sprite = tab->GetComponent<engine::UISprite>()) sprite->color = c;
    // The tint component holds a default colour of its own, so it gets the same one as the sprite.
    if (auto* tint = tab->GetComponent<HueButtonColor>()) tint->setDefaultColor(c);
    if (engine::GameObject* label = Child(tab, "label"))
      if (auto* l = label->GetComponent<engine::UILabel>()) l->color = engine::Color::white();
  }
  if (engine::GameObject* box = box_.get()) {
    // The box moves left by one page width per tab: with 600, goods (2) gives x -1200.
    const engine::Vector3 target{-pageWidth_ * static_cast<float>(menu), 0, 0};
    if (instant) {
      box->transform().SetLocalPosition(target);
    } else {
      engine::SpringPanel::Begin(box, target, kSpring);
    }
  }
  const bool goods = menu == TabMenu::GOODS;
  // The purchase message and the terms belong to the package and star pages, so both fade out on
  // goods.
  Fade(iapMsg_.get(), goods ? 0 : 1);
  Fade(terms_.get(), goods ? 0 : 1);
  // Both contents are told on each change, so the one being left hears false.
  if (package_) package_->OnFocusContent(menu == TabMenu::PACKAGE);
  if (stars_) stars_->OnFocusContent(menu == TabMenu::STAR);
}

void UIPopupShop::SetFocusGoodsItem(int index) {
  SetTabMenuChange(TabMenu::GOODS, false);
  const int n = static_cast<int>(goods_.size());
  engine::UIScrollView* view = PageScroll(2);
  // The tab has already changed at this point; only the scrolling is skipped when there are no
  // sections or no view.
  if (n < 1 || !view) return;
  // Turns a section index into a drag amount from 0 to 1. With three sections index 1 gives 1 / 2
  // = 0.5, and index 5 is clamped to 2 and gives 1. A single section gives 0, which avoids
  // dividing by zero.
  const float amount = n == 1 ? 0 : static_cast<float>(std::clamp(index, 0, n - 1)) / static_cast<float>(n - 1);
  view->SetDragAmount(0, amount);
  lastGoodsDrag = amount;
}

// Gathers the goods sections on the first call and stacks them downwards on each call, so it can
// run again after a purchase.
void UIPopupShop::RepositionItemList(bool reset_positon) {
  if (!goodsGathered_) {
    goodsGathered_ = true;
    // The sections sit on the goods page in our template.
    if (engine::GameObject* page = pages_[2].get())
      for (UIPopupShopGoods* g : page->GetComponentsInChildren<UIPopupShopGoods>(true)) goods_.push_back(g);
  }
  float y = 0;
  engine::Ref<UIPopupShop> self(this);
  for (auto& section : goods_) {
    if (!section) continue;
    section->shop = self;
    // The section is initialised before its boundsHeight is used for the next position.
    section->init();
    section->transform().SetLocalPosition({0, y, 0});
    // Sections are 50 apart: heights of 200 and 300 put the first three at y 0, -250 and -600.
    y -= section->boundsHeight + 50;
  }
  // OnStart asks for the reset, while a purchase passes false so that this call does not move the
  // goods page under the player.
  if (reset_positon)
    for (int i = 0; i < 3; ++i)
      if (engine::UIScrollView* v = PageScroll(i)) v->ResetPosition();
}

void UIPopupShop::ReLoadInappList() {
  // Rebuild is called on the concrete type, and the cast of a missing content gives null, so no
  // separate test is needed.
  if (auto* stars = dynamic_cast<UIPopupShopStars*>(stars_.get())) stars->Rebuild();
  if (auto* package = dynamic_cast<UIPopupShopPackage*>(package_.get())) package->Rebuild();
  if (engine::UIScrollView* v = PageScroll(0)) v->ResetPosition();
}

void UIPopupShop::SetMoreOpenPos() {
  // OpenMorePackage measures from this position, so it must be stored before the page is moved;
  // until then it is 0.
  if (engine::UIScrollView* v = PageScroll(0)) openScrollPos = v->transform().localPosition().y;
}

void UIPopupShop::OpenMorePackage(float delta, bool show) {
  // Hiding returns to the stored position and ignores delta, so repeated opening and closing does
  // not add up.
  StartRoutine(MoveInappScroll(show ? openScrollPos + delta : openScrollPos, 0, 0.5f));
}

// The page's panel moves to `end` with its clip offset against it, the page's own scrolling held
// meanwhile.
engine::Routine UIPopupShop::MoveInappScroll(float end, float delay, float duration) {
  engine::Ref<engine::UIScrollView> view = PageScroll(0);
  if (!view) co_return;
  engine::GameObject* page = view->gameObject();
  // The spring and the leftover momentum would pull against the tween, so both are stopped before
  // the page moves.
  if (auto* spring = page->GetComponent<engine::SpringPanel>()) spring->SetEnabled(false);
  view->StopMomentum();
  view->SetEnabled(false);
  if (delay > 0) co_await engine::Seconds(delay);
  // The view may have gone during the delay, so it is tested again.
  if (!view) co_return;
  // The slide takes 0.3 s while OpenMorePackage passes a duration of 0.5 s, so scrolling comes
  // back 0.2 s after the page has settled.
  engine::Tweens::DOLocalMoveY(view->transform(), end, kMoreSlide).SetTarget(page);
  if (engine::Ref<engine::UIPanel> panel = page->GetComponent<engine::UIPanel>()) {
    std::function<engine::Vector2()> getter = [panel] { return panel ? panel->clipOffset : engine::Vector2{}; };
    std::function<void(engine::Vector2)> setter = [panel](engine::Vector2 v) {
      if (panel) panel->SetClipOffset(v);
    };
    // The clip offset runs against the page over the same time, which keeps the visible window in
    // place while the content moves. An end of 120 gives a clip offset of -120 in y; x is
    // unchanged.
    engine::Tweens::To(getter, setter, engine::Vector2{panel->clipOffset.x, -end}, kMoreSlide).SetTarget(panel.get());
  }
  co_await engine::Seconds(duration);
  if (view) view->SetEnabled(true);
}

// Maps a category to its place in counters_; a category without a counter gives null, and
// BuyItemUserInvenCount then does nothing.
engine::GameObject* UIPopupShop::CounterIcon(Category category) const {
  const int i = category == Category::Star ? 0 : category == Category::Magic ? 1 : category == Category::Undo ? 2
                : category == Category::Hint ? 3 : -1;
  return i < 0 ? nullptr : counters_[static_cast<size_t>(i)].get();
}

// Writes the four totals, then, unless instant, plays the pops for the item last bought. The
// labels show the real amounts at once; the pops are only decoration on top.
void UIPopupShop::UserItemRefresh(bool instant) {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  const UserItemData& w = app->UserItem();
  const int values[] = {w.star, w.magic, w.undo, w.hint};
  for (size_t i = 0; i < counters_.size(); ++i) {
    engine::GameObject* label = Child(counters_[i].get(), "count");
    auto* text = label ? label->GetComponent<engine::UILabel>() : nullptr;
    if (!text) continue;
    text->SetText(FormatN0(values[i]));
    if (engine::Transform* bg = label->transform().GetChild(0))
      if (auto* sprite = bg->gameObject()->GetComponent<engine::UIWidget>()) {
        // The background grows to the text width plus 8 but does not shrink: text 70 wide asks for
        // 78, which widens a sprite of 60 and leaves one of 90 alone.
        const int wanted = static_cast<int>(text->printedSize().x) + 8;
        if (sprite->width() < wanted) sprite->SetDimensions(wanted, sprite->height());
      }
  }
  // Without a remembered purchase there is nothing to pop, so a plain refresh ends here.
  if (instant || !currentShopItem) return;
  const ExportShopItem item = *currentShopItem;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::STAR_INSERT, AUDIO_MIXER_CHILD::Effect);
  // The item's own count comes first, then one pop for each row of its package that has a counter.
  BuyItemUserInvenCount(item.cate, item.TotalCount());
  if (DataManager* tables = DataManager::Instance())
    for (const ExportShopPackage& row : tables->GetShopPackageList(item.id)) {
      switch (row.type) {
        case ITEM_TYPE::STAR: BuyItemUserInvenCount(Category::Star, row.val); break;
        case ITEM_TYPE::ITEM_SET:
          // A set gives its value of each of the three items, so a value of 5 shows +5 on hint,
          // undo and magic.
          BuyItemUserInvenCount(Category::Hint, row.val);
          BuyItemUserInvenCount(Category::Undo, row.val);
          BuyItemUserInvenCount(Category::Magic, row.val);
          break;
        case ITEM_TYPE::MAGIC: BuyItemUserInvenCount(Category::Magic, row.val); break;
        case ITEM_TYPE::HINT: BuyItemUserInvenCount(Category::Hint, row.val); break;
        case ITEM_TYPE::UNDO: BuyItemUserInvenCount(Category::Undo, row.val); break;
        default: break;
      }
    }
  // Cleared so that the next refresh does not play the same purchase again.
  currentShopItem.reset();
}

void UIPopupShop::BuyItemUserInvenCount(Category category, int count) {
  engine::GameObject* counter = CounterIcon(category);
  if (!counter) return;
  engine::GameObject* icon = Child(counter, "icon");
  engine::Transform& t = (icon ? icon : counter)->transform();
  // Two yoyo loops of 0.1 s take the icon up to 1.35 and back. The counter itself is scaled when
  // it has no icon.
  engine::Tweens::DOScale(t, 1.35f, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
  // Counted before the pool is asked, so a pop registers even when no rising number can be shown.
  ++counterPops;
  lastPopText = "+" + std::to_string(count);
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  if (!pool) return;
  if (CFlyingCount* rising = pool->GetObject<CFlyingCount>(&transform())) {
    // The pooled object is put on the shop's layer, since it may have been used elsewhere before.
    rising->gameObject()->SetLayer(gameObject()->layer());
    rising->gameObject()->SetActive(true);
    const engine::Vector3 at = t.position();
    rising->InitCount(lastPopText, {at.x, at.y + 0.02f, at.z}, nullptr);
  }
}

bool UIPopupShop::ShowResalePackagePopup() {
  AppManager* app = AppManager::Instance();
  if (!app) return false;
  // A reference, so setting noti below marks the user's own data and not a copy.
  UserResaleData& resale = app->UserItem().shopResale;
  if (!resale.HasResaleData() || resale.noti) return false;
  // The notice counts as shown only once it has opened.
  UIPopupBase* notice = UIPopupBase::Push("ui_popup_shop_resale");
  if (!notice) return false;
  resale.noti = true;
  ++resaleNotices;
  // The notice gets its data only if it has the expected type; it counts as shown either way.
  if (auto* typed = dynamic_cast<UIPopupShopResale*>(notice)) typed->SetShopResaleData(resale);
  notice->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
  return true;
}

// Handles each successful purchase heard while the shop is open, without filtering by id. The
// lists are rebuilt before the goods are laid out again.
void UIPopupShop::OnPurchaseResult(bool success, int, const std::string&, int shopId) {
  if (!success) return;
  ReLoadInappList();
  RepositionItemList(false);
  // Cleared first, so an id without a row cannot leave an earlier item waiting for its pops.
  currentShopItem.reset();
  if (DataManager* tables = DataManager::Instance())
    if (const ExportShopItem* item = tables->GetShopItemById(shopId)) {
      currentShopItem = *item;
      // Buying the same item twice adds it twice, and GetPurchaseUnlockList then returns its looks
      // twice.
      purchaseShopItemList.push_back(*item);
    }
  engine::Ref<UIPopupShop> self(this);
  // The counter pops and the resale notice wait until the player confirms the message, so they are
  // not played behind it.
  UIMessageBox::ShowOk(FoundationTables::GameText().TextOrKey("iab_complete"), [self] {
    if (!self) return;
    self->UserItemRefresh(false);
    self->ShowResalePackagePopup();
  });
  // Other listeners are told at once and do not wait for that confirmation.
  EventBroadcast::Execute<IUIEventHandler>([](IUIEventHandler& h) { h.RefreshItemCount(); });
}

// Nothing obtained gives nullopt, while purchases without any looks give an empty list; callers
// can tell the two apart.
std::optional<std::vector<UnlockItemInfo>> UIPopupShop::GetPurchaseUnlockList() const {
  if (purchaseShopItemList.empty()) return std::nullopt;
  std::vector<UnlockItemInfo> out;
  DataManager* tables = DataManager::Instance();
  if (!tables) return out;
  for (const ExportShopItem& item : purchaseShopItemList)
    for (const ExportShopPackage& row : tables->GetShopPackageList(item.id)) {
      // The first value tells cards (true) from tables (false); other row types add nothing.
      if (row.type == ITEM_TYPE::FRONT_CARD || row.type == ITEM_TYPE::BACK_CARD) out.emplace_back(true, row.val);
      if (row.type == ITEM_TYPE::TABLE) out.emplace_back(false, row.val);
    }
  return out;
}

void UIPopupShop::OnClickBtnClose() {
  if (!IsCanTouch()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
  // The banner state is refreshed before the popup closes, since a purchase during the visit may
  // have changed it.
  if (AppManager* app = AppManager::Instance()) app->RefreshNobannerItem();
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

void UIPopupShop::OnClickPurchaseBonus() {
  if (UIPopupBase* bonus = UIPopupBase::Push("ui_popup_purchase_bonus"))
    bonus->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
}

CARDSTEAD_REGISTER(engine::Register<UIPopupShop>("UIPopupShop").Inherits<UIPopupBase>());
// Registers the opener by interface, so that callers can open the shop without knowing this class.
CARDSTEAD_REGISTER(EventBroadcast::RegisterEvent<IShopOpener>(&opener));

}  // namespace cardstead
