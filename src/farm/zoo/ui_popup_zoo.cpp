/*
 * Runs the zoo popup, where three pages sit in one scroll node and the node slides to bring a page
 * into view. SetData binds the record, pages and buttons with touch locked, then OpenRoutine waits
 * for the panel's real width, lays the pages out, unlocks touch and shows the first one. Tab taps
 * pass through ChangeTab, which turns away disabled tabs, to ChangeState, which moves the scroll
 * and refreshes the page. All pages share the same ZooData pointer, and curState names the page on
 * show.
 */
#include "farm/zoo/ui_popup_zoo.h"

#include "app/app_manager.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_root.h"
#include "farm/zoo/ui_zoo_tab_adopt.h"
#include "farm/zoo/ui_zoo_tab_feeding.h"
#include "farm/zoo/ui_zoo_tab_manage.h"
#include "farm/zoo/zoo_ui_kit.h"
#include "foundation/data_manager.h"
#include "ui/child_find.h"
#include "ui/ui_popup_noads.h"
#include "ui/ui_popup_push.h"

namespace cardstead {

namespace {

// Reuses a page component already on the node and adds one otherwise, so a page is never doubled.
// A missing node gives an empty reference, which callers have to check.
template <class T>
engine::Ref<UIZooTab> AddPage(engine::Transform& root, const char* path) {
  engine::GameObject* go = Node(root, path);
  if (!go) return {};
  T* tab = go->GetComponent<T>();
  return engine::Ref<UIZooTab>(tab ? tab : go->AddComponent<T>());
}

void MoveY(engine::GameObject* go, float dy) {
  if (!go) return;
  engine::Vector3 p = go->transform().localPosition();
  p.y += dy;
  go->transform().SetLocalPosition(p);
}

void SetX(engine::GameObject* go, float x) {
  if (!go) return;
  engine::Vector3 p = go->transform().localPosition();
  p.x = x;
  go->transform().SetLocalPosition(p);
}

}  // namespace

// NONE is -1 and falls outside the range, so it gives null like a page that failed to load.
UIZooTab* UIPopupZoo::Tab(ZOO_STATE state) const {
  const int i = static_cast<int>(state);
  return i >= 0 && i < 3 ? tabMenus[static_cast<size_t>(i)].get() : nullptr;
}

engine::Transform* UIPopupZoo::RootTr() const {
  engine::UIRoot* root = cacheUIRoot();
  return root ? &root->transform() : nullptr;
}

void UIPopupZoo::SetData(AnimalType type) {
  if (isInit) return;
  isInit = true;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  curZooData = &app->UserFarmZoo().OpenFarmZoo(type);
  CurAnimalType = type;
  // Touches wait until the pages are laid out.
  SetIsCanTouch(false);
  engine::Ref<UIPopupZoo> self(this);
  SetOnClickBackground([self] {
    if (self) self->OnClickTouchBack();
  });

  engine::Transform& t = transform();
  const char* buttons[] = {"Bot/btn_adopt", "Bot/btn_feeding", "Bot/btn_manage"};
  const char* pages[] = {"Panel/Scroll/AdoptBack", "Panel/Scroll/FeedingBack", "Panel/Scroll/ManageBack"};
  tabMenus[0] = AddPage<UIZooTabAdopt>(t, pages[0]);
  tabMenus[1] = AddPage<UIZooTabFeeding>(t, pages[1]);
  tabMenus[2] = AddPage<UIZooTabManage>(t, pages[2]);
  // Adopting and feeding exclude each other, since a farm raises one baby at a time. With a baby
  // and no adult the result is {false, true, false}. The values are taken once here and are not
  // updated by later page switches.
  tabEnable = {!curZooData->HasBabyAnimal(), curZooData->HasBabyAnimal(), curZooData->HasAdultAnimal()};
  for (size_t i = 0; i < 3; ++i) {
    tabBtns[i] = engine::Ref<engine::GameObject>(Node(t, buttons[i]));
    if (!tabBtns[i]) continue;
    tabNames[i] = engine::Ref<engine::UILabel>(Child<engine::UILabel>(tabBtns[i]->transform(), "title"));
    tabSprites[i] = engine::Ref<engine::UISprite>(tabBtns[i]->GetComponent<engine::UISprite>());
    tabNameColor[i] = tabEnable[i] ? engine::Color::white() : kDisabledTab;
    if (!tabEnable[i]) {
      if (tabSprites[i]) tabSprites[i]->color = kDisabledTab;
      if (tabNames[i]) tabNames[i]->color = kDisabledTab;
    }
  }
  for (auto& page : tabMenus)
    if (page) page->gameObject()->SetActive(false);
  if (tabBtns[0]) tabOriginY = tabBtns[0]->transform().localPosition().y;
  zoo_ui::Bind(tabBtns[0].get(), this, &UIPopupZoo::ChangeTabAdopt);
  zoo_ui::Bind(tabBtns[1].get(), this, &UIPopupZoo::ChangeTabFeeding);
  zoo_ui::Bind(tabBtns[2].get(), this, &UIPopupZoo::ChangeTabManage);
  zoo_ui::BindClick(Node(t, "Top/btn_close"), this, [](UIPopupZoo& p) { p.OnKeyBack(); });
  zoo_ui::BindClick(Node(t, "Top/btn_help"), this, [](UIPopupZoo& p) { p.OnClickHelp(); });

  top = engine::Ref<engine::GameObject>(Node(t, "Top"));
  bot = engine::Ref<engine::GameObject>(Node(t, "Bot"));
  scroll = engine::Ref<engine::GameObject>(Node(t, "Panel/Scroll"));
  panel = engine::Ref<engine::UIWidget>(Child<engine::UIWidget>(t, "Panel"));
  if (!app->HasNoBannerItem()) {
    MoveY(top.get(), -kTopBannerShift);
    MoveY(Node(t, "Panel"), -kPanelBannerShift);
  }
  if (app->isIphoneX) MoveY(bot.get(), -kNotchShift);

  for (auto& page : tabMenus)
    if (page) page->SetData(curZooData, this);
  StartRoutine(OpenRoutine());
}

engine::Routine UIPopupZoo::OpenRoutine() {
  // The layout may not have sized the panel yet, and page positions depend on its width, so this
  // polls each frame until it reaches 100.
  while (!panel || panel->width() < 100) {
    if (!panel) co_return;
    co_await engine::NextFrame();
  }
  pageWidth = static_cast<float>(panel->width());
  if (auto* feeding = dynamic_cast<UIZooTabFeeding*>(Tab(ZOO_STATE::FEEDING))) feeding->SetPanelWidth(pageWidth);
  // At a width of 720 the pages stand at 0, 720 and 1440. The scroll starts at 720, one page to
  // the right, so the first ChangeState slides the content in from that side.
  for (size_t i = 0; i < 3; ++i)
    if (tabMenus[i]) SetX(tabMenus[i]->gameObject(), static_cast<float>(i) * pageWidth);
  SetX(scroll.get(), pageWidth);
  SetIsCanTouch(true);
  co_await engine::Seconds(kOpenDelay);
  ZOO_STATE state = OpeningState;
  if (state == ZOO_STATE::NONE) state = curZooData && curZooData->HasBabyAnimal() ? ZOO_STATE::FEEDING : ZOO_STATE::ADOPT;
  if (UIZooTab* page = Tab(state)) page->gameObject()->SetActive(true);
  opened = true;
  ChangeState(state);
}

void UIPopupZoo::ChangeTab(ZOO_STATE state) {
  if (!IsCanTouch()) return;
  const size_t i = static_cast<size_t>(state);
  if (!tabEnable[i]) {
    static const char* kAlerts[] = {"zoo_alert_adopt", "zoo_alert_feeding", "zoo_alert_manage"};
    if (UIPopupNoads* notice = PushAppPopup<UIPopupNoads>("ui_popup_noads")) {
      notice->Init(kAlerts[i], -450);
      notice->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
    }
    return;
  }
  ui_kit::Effect(EFFECT::BUTTON_CLICK);
  ChangeState(state);
}

void UIPopupZoo::ChangeState(ZOO_STATE state) {
  // A locked popup refuses to switch, except while popups are tweening, so the opening switch is
  // not lost to the tween's own touch lock.
  if (!isCanTouch && !IsPopupTweening()) return;
  UIZooTab* next = Tab(state);
  if (!next) return;
  if (state != curState) {
    if (UIZooTab* shown = Tab(curState)) {
      for (auto& page : tabMenus)
        if (page && page.get() != shown && page.get() != next) page->gameObject()->SetActive(false);
      const float dir = static_cast<int>(state) > static_cast<int>(curState) ? 1.0f : -1.0f;
      // The next page is put right beside the shown one, whatever its usual place, so a jump from
      // Adopt to Manage slides one width and not two. At a width of 720, Adopt at 0 puts Manage at
      // 720 and the scroll goes to -720. Going back to Feeding then puts it at 0. The third page
      // was hidden above because it may occupy that spot.
      SetX(next->gameObject(), shown->transform().localPosition().x + dir * pageWidth);
    }
    next->gameObject()->SetActive(true);
    scrollTween.Kill();
    if (scroll)
      scrollTween = engine::Tweens::DOLocalMoveX(scroll->transform(), -next->transform().localPosition().x, 0.3f)
                        .SetEase(engine::Ease::OutQuart);
    for (size_t i = 0; i < 3; ++i) {
      tabTweens[i].Kill();
      if (!tabBtns[i]) continue;
      const bool picked = static_cast<int>(i) == static_cast<int>(state);
      if (tabNames[i]) tabNames[i]->color = picked ? kSelectedTabName : tabNameColor[i];
      tabTweens[i] = engine::Tweens::DOLocalMoveY(tabBtns[i]->transform(), picked ? 20.0f : tabOriginY, 0.1f)
                         .SetEase(engine::Ease::InQuad);
    }
  }
  // Picking the current tab again skips the slide but still refreshes the page.
  curState = state;
  next->Refresh();
}

void UIPopupZoo::OnClickTouchBack() {
  if (curState != ZOO_STATE::MANAGE) return;
  // The click sounds only if the Manage page reports that it used the touch.
  if (auto* manage = dynamic_cast<UIZooTabManage*>(Tab(ZOO_STATE::MANAGE)); manage && manage->OnClickTouchBack())
    ui_kit::Effect(EFFECT::BUTTON_CLICK);
}

void UIPopupZoo::OnClickHelp() {
  ui_kit::Effect(EFFECT::BUTTON_CLICK);
  if (UIPopupBase* help = PushAppPopup<UIPopupBase>("ui_popup_zoo_help"))
    help->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
}

// The close button comes here too. If completing the animal collection unlocks a pet, the popup
// closes with OK and the app runs the unlock check; otherwise it gives way to the farm management
// popup, or just closes if that cannot open.
bool UIPopupZoo::OnKeyBack() {
  if (!IsCanTouch()) return false;
  AppManager* app = AppManager::Instance();
  if (app && app->UserPetCollection().UpdateData(PET_UNLOCK_TYPE::ALL_ANIMAL_COLLECT, 0, false)) {
    app->StartRoutine(app->CheckPetsUnlock(false, true));
    OnPopupOk();
    return false;
  }
  if (!ChangePopup("ui_popup_farmmanage")) PopupClose();
  return false;
}

void UIPopupZoo::CloseWith(int result) {
  // The result has to be stored before OnPopupOk, which is when the opener gets to read it.
  popupParam.param = result;
  OnPopupOk();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupZoo>("UIPopupZoo").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIZooTab>("UIZooTab"));

}  // namespace cardstead
