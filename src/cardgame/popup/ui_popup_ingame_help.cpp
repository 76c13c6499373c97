/*
 * Shows a game's help as a row of pages with dots, arrows and one button that first turns pages
 * and later confirms. OnAwake finds the child objects and wires the buttons; Init then fills in
 * the pages for one game mode and has to run before there is anything to turn. The three buttons
 * and the back key end in Turn, which scrolls, recolours the dots and changes the text, or in a
 * message that carries the popup's result.
 */
#include "cardgame/popup/ui_popup_ingame_help.h"

#include <utility>

#include "cardgame/cg_popup.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/resource_helper.h"
#include "ui/ui_button_event.h"

namespace cardstead {

namespace {

// The tables here and kCaptions are all indexed by ModeIndex, so their entries must stay in the
// order of the first four GAME_MODE values.
constexpr const char* kPagePrefix[] = {"help_k_", "help_s_", "help_p_", "help_f_"};
// Each game's pages are their own atlas, drawn at the phone's scale.
constexpr const char* kPageAtlas[] = {"UI/HelpKlondike", "UI/HelpSpider", "UI/HelpPyramid", "UI/HelpFreeCell"};
constexpr const char* kInfoPrefix[] = {"help_kinfo", "help_sinfo", "help_pinfo", "help_finfo"};
constexpr const char* kCaptions[] = {"k", "s", "p", "f"};

// Gives -1 for a mode without help pages; callers test for it before using it as an index.
int ModeIndex(GAME_MODE mode) {
  const int i = static_cast<int>(mode);
  return i >= 0 && i < 4 ? i : -1;
}

}  // namespace

// Dots are 20 apart and centred on 0. Three dots start at -20 and stand at -20, 0, 20; four start
// at -30 and stand at -30, -10, 10, 30.
float UIPopupIngameHelp::FirstDotX(int n) {
  const int half = n / 2;
  return n % 2 == 1 ? static_cast<float>(half) * -20.0f : -(static_cast<float>(half) * 20.0f - 10.0f);
}

std::string UIPopupIngameHelp::PageTextKey(GAME_MODE mode, int page) {
  const int m = ModeIndex(mode);
  return m < 0 ? std::string() : kInfoPrefix[m] + std::to_string(page);
}

void UIPopupIngameHelp::OnAwake() {
  engine::Transform& root = transform();
  auto find = [&root](const std::string& path) -> engine::GameObject* {
    engine::Transform* t = root.Find(path);
    return t ? t->gameObject() : nullptr;
  };
  // A child that is not found leaves its reference null, and later code tests for that, so a
  // layout may lack some parts.
  if (engine::GameObject* go = find("Title")) _title = go->GetComponent<engine::UILabel>();
  if (engine::GameObject* go = find("Content")) _contents = go->GetComponent<engine::UILabel>();
  if (engine::GameObject* go = find("Ok/Label")) _btnLabel = go->GetComponent<engine::UILabel>();
  _scrollView = find("Scroll/ScrollView");
  _left = find("Left");
  _right = find("Right");
  _okBtn = find("Ok");
  indexSpr = find("indexSpr");
  for (int i = 0; i < kMaxPages; ++i) {
    const std::string n = std::to_string(i);
    if (engine::GameObject* page = find("Scroll/ScrollView/" + n)) {
      _sprs[size_t(i)] = page->GetComponent<engine::UISprite>();
      for (size_t m = 0; m < 4; ++m)
        if (engine::Transform* caption = page->transform().Find(kCaptions[m])) {
          // The captions of all modes start hidden; Init shows those of its own mode if asked to.
          caption->gameObject()->SetActive(false);
          _helpInfoLabel[m].emplace_back(caption->gameObject());
        }
    }
    if (engine::GameObject* dot = find("indexSpr/" + n)) {
      _dots[size_t(i)] = dot->GetComponent<engine::UISprite>();
      if (engine::UISprite* s = _dots[size_t(i)].get()) s->color = i == 0 ? kDotCurrent : kDotOther;
    }
  }
  engine::Ref<UIPopupIngameHelp> self(this);
  auto bind = [self](engine::GameObject* go, void (UIPopupIngameHelp::*handler)()) {
    if (!go) return;
    // A click is dropped when the popup is gone or does not accept touch at that moment.
    UIButtonEvent::Get(go)->onClick = [self, handler] {
      if (UIPopupIngameHelp* me = self.get(); me && me->IsCanTouch()) (me->*handler)();
    };
  };
  bind(_okBtn.get(), &UIPopupIngameHelp::OnClickOk);
  bind(_left.get(), &UIPopupIngameHelp::OnClickLeft);
  bind(_right.get(), &UIPopupIngameHelp::OnClickRight);
  if (engine::UILabel* l = _btnLabel.get()) l->SetText(CardText("next"));
}

void UIPopupIngameHelp::Init(GAME_MODE mode, const std::string& Title, bool OnText, std::vector<int> args) {
  // Pages and dots have kMaxPages slots, so a longer list is cut to fit.
  if (args.size() > size_t(kMaxPages)) args.resize(size_t(kMaxPages));
  if (engine::UILabel* l = _title.get()) l->SetText(Title);
  _args = std::move(args);
  _gameMode = mode;
  _maxIndex = static_cast<int>(_args.size());
  _currentIndex = 0;
  const int m = ModeIndex(mode);
  if (m >= 0)
    for (auto& caption : _helpInfoLabel[size_t(m)])
      if (engine::GameObject* go = caption.get()) go->SetActive(OnText);
  for (int i = 0; i < kMaxPages; ++i) {
    engine::UISprite* page = _sprs[size_t(i)].get();
    if (!page) continue;
    page->gameObject()->SetActive(i < _maxIndex);
    if (i >= _maxIndex || m < 0) continue;
    if (auto atlas = ResourceHelper::LoadObject<engine::Atlas>(kPageAtlas[m])) page->SetAtlas(std::move(atlas));
    // The entries of args are page numbers, not positions: for the first mode, args 2, 5 show
    // help_k_2 and help_k_5, with texts help_kinfo2 and help_kinfo5.
    page->SetSprite(kPagePrefix[m] + std::to_string(_args[size_t(i)]));
    page->MakePixelPerfect();
  }
  const float first = FirstDotX(_maxIndex);
  for (int i = 0; i < kMaxPages; ++i) {
    engine::UISprite* dot = _dots[size_t(i)].get();
    if (!dot) continue;
    dot->gameObject()->SetActive(i < _maxIndex);
    dot->transform().SetLocalPosition({first + 20.0f * static_cast<float>(i), 0, 0});
  }
  ShowPageText();
  // With a single page there is nothing to turn, so dots and arrows go away and Ok confirms at
  // once.
  if (_maxIndex <= 1) {
    for (auto* go : {indexSpr.get(), _left.get(), _right.get()})
      if (go) go->SetActive(false);
    if (engine::UILabel* l = _btnLabel.get()) l->SetText(CardText("btn_confirm"));
    _canClickOk = true;
  }
}

void UIPopupIngameHelp::InitPushed(UIPopupBase* popup, GAME_MODE mode, const std::string& Title, bool OnText,
                                   std::vector<int> args) {
  // A null pointer or a popup of another type fails the cast and is left alone.
  if (auto* help = dynamic_cast<UIPopupIngameHelp*>(popup)) help->Init(mode, Title, OnText, std::move(args));
}

void UIPopupIngameHelp::ShowPageText() {
  // Also covers an empty page list, where index 0 has no entry to read.
  if (_currentIndex < 0 || _currentIndex >= _maxIndex) return;
  if (engine::UILabel* l = _contents.get()) l->SetText(CardText(PageTextKey(_gameMode, _args[size_t(_currentIndex)])));
}

void UIPopupIngameHelp::Turn(int index) {
  // The callers have already wrapped the index into the page range.
  _currentIndex = index;
  pos = {static_cast<float>(index) * WIDTH_BASE, 0, 0};
  if (engine::GameObject* view = _scrollView.get()) engine::SpringPanel::Begin(view, pos, 8);
  for (int i = 0; i < kMaxPages; ++i)
    if (engine::UISprite* dot = _dots[size_t(i)].get()) dot->color = i == index ? kDotCurrent : kDotOther;
  ShowPageText();
}

void UIPopupIngameHelp::OnClickRight() {
  if (_maxIndex <= 0) return;
  // Wraps past the end: three pages run 0, 1, 2, 0. Arriving at the last page turns the button
  // into confirm, and it stays so when the reader pages on.
  const int next = _currentIndex + 1 >= _maxIndex ? 0 : _currentIndex + 1;
  if (next == _maxIndex - 1) {
    if (engine::UILabel* l = _btnLabel.get()) l->SetText(CardText("btn_confirm"));
    _canClickOk = true;
  }
  Turn(next);
}

void UIPopupIngameHelp::OnClickLeft() {
  if (_maxIndex <= 0) return;
  Turn(_currentIndex - 1 < 0 ? _maxIndex - 1 : _currentIndex - 1);
}

void UIPopupIngameHelp::OnClickOk() {
  if (_canClickOk) OnMessageParam(UIPopupMsg::Ok, popupParam.param, {});
  else OnClickRight();
}

void UIPopupIngameHelp::OnClickClose() { OnMessageParam(UIPopupMsg::Cancel, popupParam.param, {}); }

// The back key acts as Ok, not as close: it turns the page until confirming is allowed. It returns
// true even while touch is closed.
bool UIPopupIngameHelp::OnKeyBack() {
  if (IsCanTouch()) OnClickOk();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupIngameHelp>("UIPopupIngameHelp").Inherits<UIPopupBase>());

}  // namespace cardstead
