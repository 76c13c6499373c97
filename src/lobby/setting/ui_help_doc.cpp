/*
 * Measures and runs the documents of the help tab. A document initialises itself once, and its
 * bounds are worked out afresh from its widgets on request. A game document picks its text keys
 * from its game mode, then shows one page at a time. The arrows go through SetPageNum, which
 * brings the index into range, recolours the dots, changes the caption and slides the two pages.
 * The dots, the caption key and the page count must be ready before the first page is set.
 */
#include "lobby/setting/ui_help_doc.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_widget.h"
#include "foundation/utility_tools.h"
#include "lobby/setting/ui_popup_setting.h"
#include "ui/ui_button_event.h"

namespace cardstead {
namespace {

struct DocKeys {
  const char* title;
  const char* desc;
  const char* info;
};

// A mode without a case of its own gets the Klondike texts.
DocKeys KeysOf(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::SPIDER: return {"spider", "help_sdesc", "help_sinfo"};
    case GAME_MODE::PYRAMID: return {"pyramid", "help_pdesc", "help_pinfo"};
    case GAME_MODE::FREECELL: return {"freecell", "help_fdesc", "help_finfo"};
    default: return {"klondike", "help_kdesc", "help_kinfo"};
  }
}

}  // namespace

// The flag is set before OnInit runs, so a nested or later call returns at once. Awake and an
// outside caller may both call this, in either order.
void UIHelpDoc::Init() {
  if (isInit_) return;
  isInit_ = true;
  OnInit();
}

// Builds the union of the active widgets' rectangles, relative to the document's position. Widgets
// spanning x 0 to 100 and -50 to 40 give a left edge of -50 and a width of 150. With no widget the
// result is an empty rectangle at the origin.
engine::Rect UIHelpDoc::bounds() const {
  bool any = false;
  float left = 0, right = 0, bottom = 0, top = 0;
  const engine::Vector3 origin = const_cast<UIHelpDoc*>(this)->transform().position();
  for (engine::UIWidget* w : const_cast<UIHelpDoc*>(this)->gameObject()->GetComponentsInChildren<engine::UIWidget>(false)) {
    const engine::Rect r = w->localRect();
    const engine::Vector3 p = w->transform().position() - origin;
    const float l = p.x + r.x, b = p.y + r.y;
    // The first widget seeds the box; starting from the zeros would pull the origin into it.
    if (!any) {
      left = l, right = l + r.width, bottom = b, top = b + r.height;
      any = true;
    } else {
      left = std::min(left, l), right = std::max(right, l + r.width);
      bottom = std::min(bottom, b), top = std::max(top, b + r.height);
    }
  }
  return {left, bottom, right - left, top - bottom};
}

void UIHelpDocGame::OnInit() {
  engine::Transform& t = transform();
  auto find = [&](const char* path) -> engine::GameObject* {
    engine::Transform* c = t.Find(path);
    return c ? c->gameObject() : nullptr;
  };
  if (auto* go = find("ui_title")) ui_title = go->GetComponent<UILocaleText>();
  if (auto* go = find("ui_desc")) ui_desc = go->GetComponent<UILocaleText>();
  if (auto* go = find("ui_info")) ui_info = go->GetComponent<UILocaleText>();
  transPage = find("page");
  transPageNum = find("pagenum");
  // Inactive dots are collected too, because a dot's place in the list is the page it stands for.
  if (transPageNum)
    for (engine::UISprite* dot : transPageNum->GetComponentsInChildren<engine::UISprite>(true)) arrPageNumSprite.emplace_back(dot);
  engine::Ref<UIHelpDocGame> self(this);
  if (auto* go = find("btn_left"))
    UIButtonEvent::Get(go)->onClick = [self] {
      if (self) self->OnClickBtnLeft();
    };
  if (auto* go = find("btn_right"))
    UIButtonEvent::Get(go)->onClick = [self] {
      if (self) self->OnClickBtnRight();
    };
  const DocKeys keys = KeysOf(gameMode);
  if (ui_title) ui_title->SetFindKey(keys.title);
  if (ui_desc) ui_desc->SetFindKey(keys.desc);
  info_text_key = keys.info;
  currentIndex = 0;
  // With no page holder this is 0; a holder without children gives -1, which SetPageNum turns away
  // as a count of 0.
  maxIndex = (transPage ? transPage->transform().childCount() : 1) - 1;
  SetPageNum(0, true);
}

engine::GameObject* UIHelpDocGame::Page(int index) const {
  if (!transPage || index < 0 || index >= transPage->transform().childCount()) return nullptr;
  engine::Transform* page = transPage->transform().GetChild(index);
  return page ? page->gameObject() : nullptr;
}

// Returns true when a page was set, which the arrows use to decide on the click sound. The arrows
// pass currentIndex - 1 or + 1 unchecked and rely on GetLoopIndex for a valid page.
bool UIHelpDocGame::SetPageNum(int index, bool is_instant) {
  const int count = maxIndex + 1;
  if (count <= 0) return false;
  index = UtilityTools::GetLoopIndex(index, count);
  SetPageBar(index);
  if (is_instant) {
    currentIndex = index;
    for (int i = 0; i < count; ++i)
      if (engine::GameObject* page = Page(i)) {
        page->SetActive(i == index);
        if (i == index) page->transform().SetLocalPosition({0, 0, 0});
      }
    return true;
  }
  // A document with a single page ends here after an arrow click, so nothing slides.
  if (index == currentIndex) return false;
  // Going from page 0 to 1, the old page leaves to -640 while the new one comes in from 640; a
  // lower index mirrors this.
  const bool forward = index >= currentIndex;
  if (engine::GameObject* old = Page(currentIndex)) {
    engine::Ref<engine::GameObject> ref(old);
    engine::Tweens::DOLocalMoveX(old->transform(), forward ? -pageMagin : pageMagin, kSlideSeconds).OnComplete([ref] {
      if (ref) ref->SetActive(false);
    });
  }
  if (engine::GameObject* next = Page(index)) {
    // The page is moved aside before it is activated, so it does not show at its old place first.
    next->transform().SetLocalPosition({forward ? pageMagin : -pageMagin, 0, 0});
    next->SetActive(true);
    engine::Tweens::DOLocalMoveX(next->transform(), 0, kSlideSeconds);
  }
  currentIndex = index;
  return true;
}

void UIHelpDocGame::SetPageBar(int index) {
  for (size_t i = 0; i < arrPageNumSprite.size(); ++i)
    if (engine::UISprite* dot = arrPageNumSprite[i].get())
      dot->color = static_cast<int>(i) == index ? UIPopupSetting::SPRITE_COLOR[3] : engine::Color{0.5f, 0.5f, 0.5f, 1};
  // Caption keys count from 1: page 0 of Spider reads "help_sinfo1".
  if (ui_info) ui_info->SetFindKey(info_text_key + std::to_string(index + 1));
}

void UIHelpDocGame::UIRefresh() {
  if (!transPageNum || !ui_info) return;
  for (engine::UIWidget* w : transPageNum->GetComponentsInChildren<engine::UIWidget>(false)) w->ResetAndUpdateAnchors();
  engine::Vector3 p = ui_info->transform().localPosition();
  // Read after the anchors are updated, so the caption sits 20 units below where the dots end up.
  p.y = transPageNum->transform().localPosition().y - 20;
  ui_info->transform().SetLocalPosition(p);
}

void UIHelpDocGame::OnClickBtnLeft() {
  if (SetPageNum(currentIndex - 1, false))
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

void UIHelpDocGame::OnClickBtnRight() {
  if (SetPageNum(currentIndex + 1, false))
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

CARDSTEAD_REGISTER(engine::Register<UIHelpDoc>("UIHelpDoc"));
// OnInit reads gameMode once to choose the keys, so a value set after that leaves the texts as
// they are.
CARDSTEAD_REGISTER(engine::Register<UIHelpDocGame>("UIHelpDocGame").Inherits<UIHelpDoc>().Field("gameMode", &UIHelpDocGame::gameMode));

}  // namespace cardstead
