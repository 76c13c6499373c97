/*
 * Shows one reward, adds it to the wallet at once, then plays it flying into the lobby counters.
 * Init picks the layout and amounts by type, and Grant and MakeFlights follow in that order,
 * because the flights record wallet totals read after the grant. Receive or the back key starts
 * FlyingProc, which waits for the flights to land, hands the lobby bars back and answers Ok. A
 * description that does not fit its type goes through CloseEmpty instead, which answers Cancel.
 * The amounts in star and item and the _isClickOk flag are shared by all these steps.
 */
#include "app/popup/ui_popup_levelupreward.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "foundation/foundation_tables.h"
#include "foundation/secure_int_prefs.h"
#include "app/hub/hub_event_handlers.h"
#include "app/popup/lobby_bars_handler.h"
#include "online/firebase_analytics_manager.h"
#include "online/grade_reward_info.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"

namespace cardstead {
namespace {

std::string Text(const char* key) { return FoundationTables::GameText().GetGameText(key).value_or(""); }

engine::GameObject* FindObject(engine::Transform& root, std::string_view path) {
  engine::Transform* t = root.Find(path);
  return t ? t->gameObject() : nullptr;
}

template <class T>
T* FindComponent(engine::Transform& root, std::string_view path) {
  engine::GameObject* go = FindObject(root, path);
  return go ? go->GetComponent<T>() : nullptr;
}

// A remote amount below zero would take from the wallet; it counts as none.
int32_t Amount(int32_t value) { return std::max(value, 0); }

}  // namespace

void UIPopupLevelupReward::OnAwake() {
  engine::Transform& t = transform();
  title = FindComponent<engine::UILabel>(t, "Title");
  decoTop = FindObject(t, "Title/decoTop");
  card = FindObject(t, "Title/Card");
  cardSprite = FindComponent<engine::UISprite>(t, "Title/Card");
  effObj = FindObject(t, "Title/Card/effObj");
  levelBg = FindComponent<engine::UISprite>(t, "Title/Card/level_bg");
  logo = FindComponent<engine::UISprite>(t, "Title/Card/logo");
  cardLabel = FindComponent<engine::UILabel>(t, "Title/Card/Label");
  info = FindComponent<engine::UILabel>(t, "Info");
  receiveBtn = FindObject(t, "BtnObjs/ReceiveBtn");
  starIcon = FindObject(t, "Item/icon");
  itemSet = FindObject(t, "Item/itemSet");
  if (effObj) effObj->SetActive(false);
  if (receiveBtn) {
    UIButtonEvent* button = UIButtonEvent::Get(receiveBtn.get());
    engine::Ref<UIButtonEvent> buttonRef(button);
    button->AddClickEvent([buttonRef] {
      if (buttonRef) buttonRef->PlaySoundClick();
    });
    engine::Ref<UIPopupLevelupReward> self(this);
    button->AddClickEvent([self] {
      if (self) self->OnClickBtn();
    });
  }
}

// Borrows the lobby's bars into the popup's frame for the counters, and FlyingProc returns them.
// _type is set before the switch because CloseEmpty logs it and MakeFlights chooses start
// positions by it.
void UIPopupLevelupReward::Init(LEVELUP_REWARD_TYPE type, GAME_MODE /*mode*/, const std::any& obj) {
  engine::Transform* frame = popupRoot ? &popupRoot->transform() : &transform();
  if (ILobbyBarsHandler* ui = FirstHandler<ILobbyBarsHandler>()) {
    ui->TopBtnParentChange(frame, false);
    ui->ItemObjParentChange(frame);
    ui->SwitchItemObj(true, false, 2, false, nullptr);
  }
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(EFFECT::LEVELUP_REWARD, AUDIO_MIXER_CHILD::Effect, 1.0f);
  _type = type;

  auto setTitle = [&](const std::string& text) {
    if (title) title->SetText(text);
  };
  auto setInfo = [&](const std::string& text) {
    if (info) info->SetText(text);
  };
  // The star icon and the item set exclude each other: with starShown true the star icon is
  // visible and the set hidden, and the reverse with false.
  auto layout = [&](bool starShown, float decoY) {
    if (starIcon) starIcon->SetActive(starShown);
    if (itemSet) itemSet->SetActive(!starShown);
    if (decoTop) decoTop->transform().SetLocalPosition({0, decoY, 0});
  };
  // A generic lambda, since the two grade descriptions are different types with the same card
  // fields. Sprites without an id keep what they had. It also deletes the preference key of the
  // pending reward.
  auto showCard = [&](const auto& card_info, const char* key) {
    if (cardSprite && card_info.textureId) cardSprite->SetSprite(*card_info.textureId);
    if (levelBg && card_info.levelbgId) levelBg->SetSprite(*card_info.levelbgId);
    if (logo && card_info.logoId) logo->SetSprite(*card_info.logoId);
    if (effObj) effObj->SetActive(card_info.grade == Grade::KINGOFCARD || card_info.grade == Grade::ACE);
    if (cardLabel) cardLabel->SetText(std::to_string(card_info.levelId));
    if (SecureIntPrefs::HasKey(key)) SecureIntPrefs::DeleteKey(key);
  };
  const std::string rewardInfo = Text("leveluprewardinfo");

  switch (type) {
    case LEVELUP_REWARD_TYPE::GRADE_LEVELUP: {
      // The pointer form of any_cast gives null on a type mismatch instead of throwing, which is
      // what sends a wrong pairing to CloseEmpty.
      const auto* d = std::any_cast<GradeLevelupRewardPopupInfo>(&obj);
      if (!d) return CloseEmpty();
      layout(false, 221);
      star = 0;
      item = Amount(d->itemCount);
      // The grade name and level are joined first and go into the title text as one argument.
      setTitle(FillArgs(Text("gradeupreward"), {FillArgs("{0} {1}", {d->gradeName.value_or(""), std::to_string(d->levelId)})}));
      setInfo(FillArgs("{0} x{1:N0}", {Text("itemset"), FormatN0(item)}));
      showCard(*d, GRADE_LEVEL);
      break;
    }
    case LEVELUP_REWARD_TYPE::GRADE: {
      const auto* d = std::any_cast<GradeRewardPopupInfo>(&obj);
      if (!d) return CloseEmpty();
      layout(true, 221);
      // A grade without a configured reward still shows its card and grants nothing.
      star = d->data ? Amount(d->data->Star) : 0;
      item = d->data ? Amount(d->data->Item) : 0;
      setTitle(FillArgs(Text("gradeupreward"), {d->gradeName.value_or("")}));
      setInfo(FillArgs(rewardInfo, {FormatN0(star), FormatN0(item)}));
      showCard(*d, GRADE);
      break;
    }
    case LEVELUP_REWARD_TYPE::WINSINAROW: {
      const auto* d = std::any_cast<WinsinarowRewardPopupInfo>(&obj);
      if (!d) return CloseEmpty();
      layout(true, 54);
      // No card is shown for a streak, so showCard is not called and this case deletes its own key
      // further down.
      if (card) card->SetActive(false);
      star = d->data ? Amount(d->data->Star) : 0;
      item = d->data ? Amount(d->data->Item) : 0;
      setTitle(FillArgs(Text("winsinarowreward"), {std::to_string(d->winsInaRow)}));
      setInfo(FillArgs(rewardInfo, {FormatN0(star), FormatN0(item)}));
      if (SecureIntPrefs::HasKey(WINSINAROW)) SecureIntPrefs::DeleteKey(WINSINAROW);
      break;
    }
    default:
      return CloseEmpty();
  }
  // The CloseEmpty paths have returned by now, so only a description that was read reaches the
  // grant.
  Grant();
  MakeFlights();
}

// Setting _isClickOk blocks Receive and the back key, so FlyingProc cannot start and replace the
// Cancel answer with Ok.
void UIPopupLevelupReward::CloseEmpty() {
  engine::Log::Warning("ui_popup_levelupreward: no reward of kind " + std::to_string(static_cast<int>(_type)) +
                       " to show; closed with nothing granted");
  star = item = 0;
  itemInfo.clear();
  _isClickOk = true;
  popupParam.msg = UIPopupMsg::Cancel;
  StartRoutine(AnswerNextFrame());
}

// The item amount is given once per kind: star 5 and item 2 add 5 stars, 2 hints, 2 magics and 2
// undos. Nothing here depends on the Receive button, so the reward is already saved when the
// player first sees it.
void UIPopupLevelupReward::Grant() {
  if (star > 0) {
    if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendCurrency("rank_up", true, 0, star, 0, 0);
  }
  AppManager* app = AppManager::Instance();
  if (!app) return;
  app->AddItem(ITEM_TYPE::STAR, star, false);
  app->AddItem(ITEM_TYPE::HINT, item, false);
  app->AddItem(ITEM_TYPE::MAGIC, item, false);
  app->AddItem(ITEM_TYPE::UNDO, item, false);
  app->UserInfoSave();
}

// Builds one entry per flight, holding the wallet total its counter will show after landing. With
// star 5 and item 2 there are four entries; with both at 0 there are none, and FlyingProc goes
// straight on.
void UIPopupLevelupReward::MakeFlights() {
  itemInfo.clear();
  AppManager* app = AppManager::Instance();
  if (!app) return;
  const UserItemData& wallet = app->UserItem();
  const engine::Vector3 starPos = starIcon ? starIcon->transform().position() : engine::Vector3{};
  auto startOf = [&](const char* icon) {
    // Only a grade level-up shows the item set, so there each item leaves from its own icon.
    // Otherwise, or when the icon is not found, it leaves from the star's position.
    if (_type != LEVELUP_REWARD_TYPE::GRADE_LEVELUP || !itemSet) return starPos;
    engine::Transform* t = itemSet->transform().Find(icon);
    return t ? t->position() : starPos;
  };
  const Dimension size(60, 60);
  if (star > 0) itemInfo.push_back({ITEM_TYPE::STAR, wallet.star, starPos, size});
  if (item >= 1) {
    itemInfo.push_back({ITEM_TYPE::MAGIC, wallet.magic, startOf("magic"), size});
    itemInfo.push_back({ITEM_TYPE::UNDO, wallet.undo, startOf("undo"), size});
    itemInfo.push_back({ITEM_TYPE::HINT, wallet.hint, startOf("hint"), size});
  }
}

// The flag lets FlyingProc start once, however often Receive or the back key is pressed.
void UIPopupLevelupReward::OnClickBtn() {
  if (_isClickOk) return;
  _isClickOk = true;
  StartRoutine(FlyingProc());
}

// Back acts as Receive, so the reward animation cannot be skipped; the closing answer comes later,
// from AnswerNextFrame.
bool UIPopupLevelupReward::OnKeyBack() {
  OnClickBtn();
  return false;
}

engine::Routine UIPopupLevelupReward::FlyingProc() {
  // Reset before the first flight starts, so that no landing is lost. The wait below needs one
  // callback per entry, and passes at once when there are no entries.
  flyComplete_ = 0;
  engine::Ref<UIPopupLevelupReward> self(this);
  for (const LEVELUP_ITEM_INFO& entry : itemInfo)
    FlyToCounter(&transform(), entry.type, CounterSprite(entry.type), entry.startPos, entry.startDimension, [self] {
      if (self) ++self->flyComplete_;
    });
  co_await engine::Until([this] { return flyComplete_ >= static_cast<int32_t>(itemInfo.size()); });
  for (const LEVELUP_ITEM_INFO& entry : itemInfo) ShowCounter(entry.type, entry.count);
  // Undoes Init's changes in reverse order. It comes before the answer, so the bars no longer hang
  // under this popup when it closes.
  if (ILobbyBarsHandler* ui = FirstHandler<ILobbyBarsHandler>()) {
    ui->SwitchItemObj(false, true, 2, false, nullptr);
    ui->ItemObjParentChange(nullptr);
    ui->TopBtnParentChange(nullptr, false);
  }
  popupParam.msg = UIPopupMsg::Ok;
  co_await AnswerNextFrame();
}

// CloseEmpty starts this from inside Init, and the frame's wait keeps the answer from arriving
// before Init has returned.
engine::Routine UIPopupLevelupReward::AnswerNextFrame() {
  co_await engine::NextFrame();
  // An answer asked for while the popup animates is ignored, so wait for the animation.
  co_await engine::Until([this] { return !isPopupTween; });
  const UIPopupMsg msg = popupParam.msg;
  if (msg == UIPopupMsg::Ok) OnPopupOk();
  else OnPopupCancel();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupLevelupReward>("UIPopupLevelupReward").Inherits<UIPopupBase>());

}  // namespace cardstead
