/*
 * Lists the music tracks in a scroll view, where each row toggles its track in the user's
 * selection or previews it. UIPopupJukeBox owns the sorted rows and the preview state, while each
 * CBgm row reads them back through its popup reference and reads the selection from the shared
 * user options. A row toggle calls back into the popup to move the select-all switch, and a
 * preview change makes the popup refresh the visible rows. Closing by OK, the back key or the
 * background goes through Close, which stops the preview and saves.
 */
#include "app/popup/ui_popup_jukebox.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "foundation/foundation_tables.h"
#include "foundation/resource_helper.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/child_find.h"

namespace cardstead {
namespace {

// Points into the AppManager instance and is null when there is none, so callers check it before
// use.
UserOptionData* Option() {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserOption() : nullptr;
}

// The colour goes to the widget and also to the HueButtonColor default where the button has one,
// so the two agree.
void Tint(engine::GameObject* button, engine::Color c) {
  if (!button) return;
  if (auto* sprite = button->GetComponent<engine::UIWidget>()) sprite->color = c;
  if (auto* hue = button->GetComponent<HueButtonColor>()) hue->SetDefaultColor(c);
}

}  // namespace

// --- one track ---

void CBgm::Awake() { Bind(); }

// Awake and Init both call this, so rows work whichever runs first; bound_ keeps the lookups and
// click bindings to a single pass.
void CBgm::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::Transform& t = transform();
  lobbyIcon = Node(t, "kindicon/lobby");
  gameIcon = Node(t, "kindicon/game");
  dot = Node(t, "dot");
  selectBtn = Node(t, "select");
  playBtn = Node(t, "play");
  if (engine::GameObject* go = Node(t, "Title")) title = go->GetComponent<engine::UILabel>();
  if (engine::GameObject* go = Node(t, "select/Label")) selectLabel = go->GetComponent<engine::UILabel>();
  // The click handlers hold a reference that tests false once the row is gone, so a late click
  // does nothing.
  engine::Ref<CBgm> self(this);
  if (selectBtn)
    UIButtonEvent::Get(selectBtn.get())->onClick = [self] {
      if (!self) return;
      if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
      self->OnClickSelect();
    };
  if (playBtn)
    UIButtonEvent::Get(playBtn.get())->onClick = [self] {
      if (!self) return;
      if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
      self->OnClickPlay();
    };
}

void CBgm::Init(int index, const ExportBgmList& bgmData, std::function<void()> onClick, UIPopupJukeBox* popupJukeBox) {
  Bind();
  data = bgmData;
  _onClick = std::move(onClick);
  _popupJukeBox = popupJukeBox;
  SelectCheck();
  // Each icon is hidden only by the opposite kind, so a track that is neither INGAME nor LOBBY
  // shows both, at x -20 and 20. A single icon sits at x 0.
  const bool lobby = data.kind != BGM_KIND::INGAME, game = data.kind != BGM_KIND::LOBBY;
  if (lobbyIcon) {
    lobbyIcon->SetActive(lobby);
    lobbyIcon->transform().SetLocalPosition({game ? -20.0f : 0.0f, 0, 0});
  }
  if (gameIcon) {
    gameIcon->SetActive(game);
    gameIcon->transform().SetLocalPosition({lobby ? 20.0f : 0.0f, 0, 0});
  }
  SetPlayIcon(popupJukeBox && popupJukeBox->_isPreListening && popupJukeBox->currentPreListening == data.bid);
  if (title) title->SetText(std::to_string(index + 1) + ". " + data.title);
  // The last row hides its dot. The test is by id against the end of the sorted rows, so it
  // depends on _bgmData being sorted before the list builds its items.
  if (dot) dot->SetActive(!popupJukeBox || popupJukeBox->_bgmData.empty() || popupJukeBox->_bgmData.back().id != data.id);
}

void CBgm::SelectCheck() {
  const UserOptionData* option = Option();
  const bool on = option && option->IsBgmSelect(data.id);
  if (selectLabel) selectLabel->SetText(on ? "On" : "Off");
  Tint(selectBtn.get(), on ? kSelected : kGrey);
}

void CBgm::SetPlayIcon(bool isPlay) { Tint(playBtn.get(), isPlay ? kPlaying : kGrey); }

// Flips this track only. The label is redrawn before the callback, which lets the popup compare
// the new selection size with the row count. UserInfoSave is not called here; Close calls it.
void CBgm::OnClickSelect() {
  UserOptionData* option = Option();
  if (!option) return;
  if (option->IsBgmSelect(data.id)) option->SubtractionBgm(data.id);
  else option->AddBgm(data.id);
  SelectCheck();
  if (_onClick) _onClick();
}

void CBgm::OnClickPlay() {
  UIPopupJukeBox* popup = _popupJukeBox.get();
  SoundManager* sound = SoundManager::Instance();
  // Pressing play on the track being previewed stops it; another track replaces it. The match is
  // on bid, so rows sharing a clip light up and stop together.
  if (popup && popup->_isPreListening && popup->currentPreListening == data.bid) {
    if (sound) sound->StopPreListening();
    popup->StopPreListening();
    return;
  }
  if (sound) sound->PlayPreListening(data.bid);
  if (popup) popup->SetCurrentPreListening(data.bid);
}

// --- the popup ---

void UIPopupJukeBox::OnAwake() {
  engine::Transform& t = transform();
  if (engine::GameObject* go = Node(t, "ScrollObj/Info/CheckBg")) {
    checkBg = go->GetComponent<engine::UISprite>();
    UIButtonEvent::Get(go)->onClick = [self = engine::Ref<UIPopupJukeBox>(this)] {
      if (self && self->IsCanTouch()) self->OnClickCheck();
    };
  }
  if (engine::GameObject* go = Node(t, "ScrollObj/Info/CheckBg/Sprite")) checkFore = go->GetComponent<engine::UISprite>();
  if (engine::GameObject* go = Node(t, "ui_btn/btn_ok"))
    UIButtonEvent::Get(go)->onClick = [self = engine::Ref<UIPopupJukeBox>(this)] {
      if (self) self->OnClickOk();
    };

  // Shown by group, then by clip.
  _bgmData = FoundationTables::BgmList().GetBgmList();
  // Rows with equal gid and bid keep their table order. This order also gives the numbers in the
  // titles, since Init prints index + 1.
  std::stable_sort(_bgmData.begin(), _bgmData.end(), [](const ExportBgmList& a, const ExportBgmList& b) {
    return a.gid != b.gid ? a.gid < b.gid : static_cast<int>(a.bid) < static_cast<int>(b.bid);
  });
  _list = std::make_unique<CUIListView>();
  _list->m_scItemList = Node(t, "ScrollObj/Scroll View");
  _list->m_pfItem = ResourceHelper::LoadAssetPrefab("UIPopup/bgm_item");
  _list->m_AddRowORColumn = 2;
  _list->OnGetItemCount = [this] { return static_cast<int>(_bgmData.size()); };
  _list->OnUpdateItem = [this](int index, engine::GameObject* item) {
    // An index outside the rows or a null item is ignored, so the row lookup below stays in range.
    if (index < 0 || static_cast<size_t>(index) >= _bgmData.size() || !item) return;
    CBgm* bgm = item->GetComponent<CBgm>();
    if (!bgm) bgm = item->AddComponent<CBgm>();
    engine::Ref<UIPopupJukeBox> self(this);
    bgm->Init(index, _bgmData[static_cast<size_t>(index)], [self] {
      if (self) self->CheckSprCheck();
    }, this);
  };
  _list->SetItemCount(static_cast<int>(_bgmData.size()));
  _list->Init();
  CheckSprCheck();
}

// The list's callbacks hold a plain pointer to this popup, so they are dropped with it here;
// RefreshItems then returns early on the null list.
void UIPopupJukeBox::OnDestoryPopup() { _list.reset(); }

// Compares sizes, not ids: with 12 rows, 12 selected ids give true and 11 give false. Missing
// options or a missing list count as 0 selected.
bool UIPopupJukeBox::AllSelected() const {
  const UserOptionData* option = Option();
  const size_t selected = option && option->bgmList ? option->bgmList->size() : 0;
  return selected == _bgmData.size();
}

void UIPopupJukeBox::RefreshItems() {
  if (!_list) return;
  for (const CListViewItem& item : _list->GetList())
    if (item.gameObject)
      if (CBgm* bgm = item.gameObject->GetComponent<CBgm>()) {
        bgm->SelectCheck();
        bgm->SetPlayIcon(_isPreListening && currentPreListening == bgm->data.bid);
      }
}

void UIPopupJukeBox::SetCurrentPreListening(BGM bgm) {
  currentPreListening = bgm;
  _isPreListening = true;
  RefreshItems();
}

void UIPopupJukeBox::StopPreListening() {
  _isPreListening = false;
  RefreshItems();
}

void UIPopupJukeBox::CheckSprCheck() {
  // Two running animations would write the same colour and position each frame, so the old one
  // stops first. The new one starts from wherever the knob is.
  if (checkMove.running()) StopRoutine(checkMove);
  checkMove = StartRoutine(CheckMoveProc(AllSelected()));
}

void UIPopupJukeBox::OnClickCheck() {
  UserOptionData* option = Option();
  if (!option) return;
  // Decided once before the loop, because each removal or addition changes what AllSelected
  // returns. A partial selection is therefore filled up, and only a complete one is cleared.
  const bool clear = AllSelected();
  for (const ExportBgmList& row : _bgmData) {
    if (clear) option->SubtractionBgm(row.id);
    else option->AddBgm(row.id);
  }
  RefreshItems();
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
  CheckSprCheck();
}

engine::Routine UIPopupJukeBox::CheckMoveProc(bool isOn) {
  const engine::Color fromColor = checkBg ? checkBg->color : kCheckOff;
  const engine::Vector3 fromPos = checkFore ? checkFore->transform().localPosition() : kKnobOff;
  const engine::Color toColor = isOn ? kCheckOn : kCheckOff;
  const engine::Vector3 toPos = isOn ? kKnobOn : kKnobOff;
  for (float t = 0; t < 1;) {
    co_await engine::NextFrame();
    // The factor 8 makes the move last about an eighth of a second. At 60 frames a second t grows
    // by 0.133 a frame, reaching 0.93 after seven and being capped at 1 on the eighth.
    t = std::min(1.0f, t + engine::Time::deltaTime() * 8);
    if (checkBg)
      checkBg->color = {fromColor.r + (toColor.r - fromColor.r) * t, fromColor.g + (toColor.g - fromColor.g) * t,
                        fromColor.b + (toColor.b - fromColor.b) * t, 1};
    if (checkFore) checkFore->transform().SetLocalPosition(fromPos + (toPos - fromPos) * t);
  }
  if (checkBg) checkBg->color = toColor;
  if (checkFore) checkFore->transform().SetLocalPosition(toPos);
}

// Refuses while the popup cannot be touched, and then changes nothing. Otherwise the options are
// updated before UserInfoSave, so the save includes them.
bool UIPopupJukeBox::Close() {
  if (!IsCanTouch()) return false;
  AppManager* app = AppManager::Instance();
  // Music as a whole is switched on or off by the selection: no selected track means off, one or
  // more means on.
  if (UserOptionData* option = Option()) option->bgm = option->bgmList && !option->bgmList->empty();
  if (SoundManager* sound = SoundManager::Instance()) sound->StopPreListening();
  _isPreListening = false;
  if (app) app->UserInfoSave();
  OnPopupOk();
  return true;
}

void UIPopupJukeBox::OnClickOk() { Close(); }
bool UIPopupJukeBox::OnKeyBack() { return Close(); }
void UIPopupJukeBox::OnClickBackgroundPopup() { Close(); }

CARDSTEAD_REGISTER(engine::Register<CBgm>("CBgm"));
CARDSTEAD_REGISTER(engine::Register<UIPopupJukeBox>("UIPopupJukeBox").Inherits<UIPopupBase>());

}  // namespace cardstead
