/*
 * Grants a reward bundle, shows it as a centred row of slots, and then flies the currencies to the
 * lobby counters. Init does the granting, the text, the layout and the save in one pass, so it
 * must follow OnAwake and run once per bundle: a second call would grant everything again. The
 * button or the back key only starts FlyProc, which changes no balance. It borrows the lobby bars,
 * waits until every flight has landed, refreshes the counters, returns the bars and closes.
 */
#include "app/popup/ui_popup_reward_item.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "foundation/resource_helper.h"
#include "app/hub/hub_event_handlers.h"
#include "app/popup/lobby_bars_handler.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/child_find.h"

namespace cardstead {
namespace {

// A key with no text gives an empty string here, not the key itself.
std::string Text(const char* key) { return FoundationTables::GameText().GetGameText(key).value_or(""); }

engine::UILabel* LabelAt(engine::Transform& root, std::string_view path) {
  engine::GameObject* go = Node(root, path);
  return go ? go->GetComponent<engine::UILabel>() : nullptr;
}

// A design without a name is listed by its id, so id 12 reads "12 x 1".
std::string DesignName(std::optional<std::string> name, int id) { return name.value_or(std::to_string(id)); }

}  // namespace

// Slots shrink as the bundle grows, and from six rewards on the size stays at 60 with spacing 80.
// Only a single reward uses the caller's spacing.
UIPopupRewardItem::SlotLayout UIPopupRewardItem::LayoutFor(int n, float defaultSpacing) {
  switch (n) {
    case 1: return {110, defaultSpacing};
    case 2: return {100, 160};
    case 3: return {90, 150};
    case 4: return {80, 115};
    case 5: return {70, 95};
    default: return {60, 80};
  }
}

void UIPopupRewardItem::OnAwake() {
  engine::Transform& t = transform();
  ui_title = LabelAt(t, "ui_title");
  ui_info = LabelAt(t, "ui_info");
  ui_msg = LabelAt(t, "ui_msg");
  ui_item = Node(t, "ui_item");
  ui_card = Node(t, "ui_item/ui_card");
  ui_table = Node(t, "ui_item/ui_table");
  ui_coin = Node(t, "ui_item/ui_coin");
  ui_star = Node(t, "ui_item/ui_star");
  ui_magic = Node(t, "ui_item/ui_magic");
  ui_undo = Node(t, "ui_item/ui_undo");
  ui_hint = Node(t, "ui_item/ui_hint");
  ui_eventcoin = Node(t, "ui_item/ui_eventcoin");
  ui_superlucky = Node(t, "ui_item/ui_superlucky");
  ui_moon = Node(t, "ui_item/ui_moon");
  fx_reward = Node(t, "fx_reward");
  btn_reward = Node(t, "btn_reward");
  // Every slot starts hidden; ShowSlot turns on just those the bundle needs.
  for (engine::GameObject* slot : {ui_card.get(), ui_table.get(), ui_coin.get(), ui_star.get(), ui_magic.get(),
                                   ui_undo.get(), ui_hint.get(), ui_eventcoin.get(), ui_superlucky.get(), ui_moon.get()})
    if (slot) slot->SetActive(false);
  if (btn_reward) {
    engine::Ref<UIPopupRewardItem> self(this);
    UIButtonEvent::Get(btn_reward.get())->onClick = [self] {
      if (self) self->OnClickReward();
    };
  }
}

// Slots join trList in call order, which Init later uses as the left-to-right order. A missing
// slot is not added, so it leaves no gap in the row. _dimension must be set before this is called.
void UIPopupRewardItem::ShowSlot(engine::GameObject* slot) {
  if (!slot) return;
  slot->SetActive(true);
  if (auto* widget = slot->GetComponent<engine::UIWidget>()) widget->SetDimensions(_dimension, _dimension);
  trList.emplace_back(slot);
}

// Makes a textured slot under ui_item with the model's layer and depth, so it draws at the same
// level. Index 0 is the second design, hence the name suffix "_2". Size comes from ShowSlot, and
// the picture and place from Init.
engine::GameObject* UIPopupRewardItem::ExtraSlot(engine::GameObject* like, int index) {
  if (!like || !ui_item) return nullptr;
  auto* slot = engine::GameObject::Create(like->name() + "_" + std::to_string(index + 2), ui_item.get());
  slot->SetLayer(like->layer());
  auto* texture = slot->AddComponent<engine::UITexture>();
  if (auto* source = like->GetComponent<engine::UIWidget>()) texture->depth = source->depth;
  return slot;
}

// The break goes before each line but the first, so the text neither starts nor ends with an empty
// line.
void UIPopupRewardItem::AddLine(const std::string& line) {
  if (!_Sb.empty()) _Sb += "\n";
  _Sb += line;
}

void UIPopupRewardItem::Init(CRecieveItem item) {
  _item = std::move(item);
  _isCanClick = true;
  AppManager* app = AppManager::Instance();
  DataManager* data = DataManager::Instance();
  if (ui_msg) ui_msg->gameObject()->SetActive(_item.rewardKind == REWARD_KIND::COMPENSATION);
  switch (_item.rewardKind) {
    case REWARD_KIND::REWARD: if (ui_title) ui_title->SetText(Text("reward")); break;
    case REWARD_KIND::PRESENT: if (ui_title) ui_title->SetText(Text("forgift")); break;
    case REWARD_KIND::ERROR: if (ui_title) ui_title->SetText(Text("compensation")); break;
    case REWARD_KIND::COMPENSATION:
      if (ui_title) ui_title->SetText(Text("compensation_title"));
      if (ui_msg) ui_msg->SetText(Text("compensation_msg"));
      if (ui_item) {
        // The shift is relative to the current position, so repeating it would lower the row by
        // another 25.
        engine::Transform& row = ui_item->transform();
        row.SetLocalPosition(row.localPosition() + engine::Vector3{0, -25, 0});
      }
      if (fx_reward) fx_reward->SetActive(false);
      break;
  }

  // Every further design of the bundle is a reward of its own: it counts, shows and is granted.
  std::vector<int> cards{_item._cardId}, tables{_item._tableId};
  // The first design and the further ones go into one list, so a single loop handles them all. Ids
  // of zero or below mean no design and are passed over.
  cards.insert(cards.end(), _item._otherCardIds.begin(), _item._otherCardIds.end());
  tables.insert(tables.end(), _item._otherTableIds.begin(), _item._otherTableIds.end());
  auto positive = [](int v) { return v > 0; };
  // Each design counts as one reward, and each currency counts once whatever its amount. Two
  // cards, one table and 500 coins make n = 4, which gives slots of size 80 spaced 115 apart.
  const int n = static_cast<int>(std::count_if(cards.begin(), cards.end(), positive) +
                                 std::count_if(tables.begin(), tables.end(), positive)) +
                (_item._hint > 0) + (_item._magic > 0) + (_item._undo > 0) + (_item._star > 0) + (_item._coin > 0) +
                (_item._eventCoin > 0) + (_item._superLuckyTicket > 0) + (_item._moon > 0);
  // weight goes in as the default spacing and is then overwritten with the chosen one. For one
  // reward it stays at its initial 80.
  const SlotLayout layout = LayoutFor(n, weight);
  _dimension = layout.size;
  weight = layout.spacing;
  // Half a step, so that a row with an even number of slots straddles the centre.
  evenBase = weight / 2;

  trList.clear();
  _Sb.clear();
  // Without the app the slots and lines still appear, but nothing is granted.
  auto grant = [&](ITEM_TYPE type, int value, bool is_event) {
    if (app) app->AddItem(type, value, is_event);
  };
  int shownCards = 0;
  for (int id : cards) {
    if (id <= 0) continue;
    // The first card uses the template's own slot; the second gets ExtraSlot index 0, the third
    // index 1.
    engine::GameObject* slot = shownCards == 0 ? ui_card.get() : ExtraSlot(ui_card.get(), shownCards - 1);
    ++shownCards;
    ShowSlot(slot);
    if (auto* texture = slot ? slot->GetComponent<engine::UITexture>() : nullptr)
      texture->SetTexture(ResourceHelper::GetCardShopImage(id));
    AddLine(FillArgs("{0} x 1", {DesignName(data ? data->GetCardName(id) : std::nullopt, id)}));
    // For a design the granted value is its id, not a quantity, and the last argument is true,
    // unlike for the amounts below.
    grant(ITEM_TYPE::FRONT_CARD, id, true);
  }
  int shownTables = 0;
  for (int id : tables) {
    if (id <= 0) continue;
    // Tables follow the same scheme as cards, with their own counter, so the first table again
    // takes the template's slot.
    engine::GameObject* slot = shownTables == 0 ? ui_table.get() : ExtraSlot(ui_table.get(), shownTables - 1);
    ++shownTables;
    ShowSlot(slot);
    if (auto* texture = slot ? slot->GetComponent<engine::UITexture>() : nullptr)
      texture->SetTexture(ResourceHelper::GetTableShopImage(id));
    AddLine(FillArgs("{0} x 1", {DesignName(data ? data->GetTableName(id) : std::nullopt, id)}));
    grant(ITEM_TYPE::TABLE, id, true);
  }
  // Shows, lists and grants one currency together, so the three cannot drift apart. The order of
  // the calls below sets the order of both the slots and the lines.
  auto amount = [&](engine::GameObject* slot, const std::string& name, int value, ITEM_TYPE type) {
    ShowSlot(slot);
    AddLine(FillArgs("{0} x {1:N0}", {name, FormatN0(value)}));
    grant(type, value, false);
  };
  if (_item._star > 0) {
    auto* analytics = FirebaseAnalyticsManager::Instance();
    // pushReward controls only this event; the earned-currency event below is sent for stars
    // either way.
    if (pushReward && analytics) analytics->SendCurrency("push_reward", true, 0, _item._star, 0, 0);
    amount(ui_star.get(), Text("stars"), _item._star, ITEM_TYPE::STAR);
    if (analytics) analytics->SendEarnVirtualCurrencyStar(_item._star, VIRTUALCURRENCY_PLACEMENT::push_reward, VIRTUALCURRENCY_SOURCE::free);
  }
  if (_item._coin > 0) amount(ui_coin.get(), Text("coins"), _item._coin, ITEM_TYPE::COIN);
  if (_item._moon > 0) amount(ui_moon.get(), Text("moons"), _item._moon, ITEM_TYPE::MOON);
  if (_item._superLuckyTicket > 0)
    amount(ui_superlucky.get(), Text("superluckyticket"), _item._superLuckyTicket, ITEM_TYPE::SUPERLUCKYTICKET);
  if (_item._magic > 0) amount(ui_magic.get(), Text("magic"), _item._magic, ITEM_TYPE::MAGIC);
  if (_item._undo > 0) amount(ui_undo.get(), Text("undo"), _item._undo, ITEM_TYPE::UNDO);
  if (_item._hint > 0) amount(ui_hint.get(), Text("hint"), _item._hint, ITEM_TYPE::HINT);
  // Event coins outside a season event are dropped without a word (they still sized the row).
  if (_item._eventCoin <= 0 || !app || app->CurrentSeasonEvent() == SEASON_EVENT_TYPE::NONE) _item._eventCoin = 0;
  // The amount was zeroed in _item itself, so FlyProc, which reads the same field later, starts no
  // flight for dropped coins.
  if (_item._eventCoin > 0) {
    if (ui_eventcoin)
      if (auto* sprite = ui_eventcoin->GetComponent<engine::UISprite>())
        sprite->SetSprite(AppManager::GetSeasonEventCoinSprname());
    amount(ui_eventcoin.get(), AppManager::GetSeasonEventCoinName(), _item._eventCoin, ITEM_TYPE::EVENTCOIN);
  }
  if (ui_info) ui_info->SetText(_Sb);

  // The row is centred on the slots really shown, which can be fewer than n.
  const int k = static_cast<int>(trList.size());
  // Four slots at spacing 115 start at 57.5 - 230 = -172.5 and continue at -57.5, 57.5 and 172.5.
  // Three at spacing 150 with oddBase 0 sit at -150, 0 and 150.
  const float first = (k % 2 ? oddBase : evenBase) - weight * static_cast<float>(k / 2);
  for (int i = 0; i < k; ++i) {
    if (!trList[static_cast<size_t>(i)]) continue;
    engine::Transform& t = trList[static_cast<size_t>(i)]->transform();
    t.SetLocalPosition({first + weight * static_cast<float>(i), t.localPosition().y, t.localPosition().z});
  }
  // One save after all the grants covers the whole bundle, before the player has pressed anything.
  if (app) app->UserInfoSave();
}

void UIPopupRewardItem::OnOpenComplete() {
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(EFFECT::OBJECT_APPEAR, AUDIO_MIXER_CHILD::Effect, 1.0f);
  UIPopupBase::OnOpenComplete();
}

void UIPopupRewardItem::OnClickReward() {
  // The flag drops on the first press and only Init raises it again, so a double tap cannot start
  // two flights and close twice.
  if (!_isCanClick) return;
  _isCanClick = false;
  StartRoutine(FlyProc());
}

bool UIPopupRewardItem::OnKeyBack() {
  // While the flight runs the key is reported as not handled here.
  if (!_isCanClick) return false;
  OnClickReward();
  return true;
}

// Reverses what FlyProc did to the lobby bars. The item bar is switched back only if FlyProc had
// asked for it; when RandomRewardClosePopup comes without a flight, itemBarShown_ is still false
// and the bar is left alone.
void UIPopupRewardItem::GiveBarsBack() {
  ILobbyBarsHandler* ui = FirstHandler<ILobbyBarsHandler>();
  if (!ui) return;
  if (itemBarShown_) ui->SwitchItemObj(false, true, 2, false, nullptr);
  ui->ItemObjParentChange(nullptr);
  ui->TopBtnParentChange(nullptr, false);
}

void UIPopupRewardItem::RandomRewardClosePopup() {
  GiveBarsBack();
  OnPopupOk();
}

engine::Routine UIPopupRewardItem::FlyProc() {
  engine::Transform* frame = popupRoot ? &popupRoot->transform() : &transform();
  // Kept in a member because GiveBarsBack needs the same answer after the flights. Only hints,
  // magics and undos call for the item bar.
  itemBarShown_ = _item._hint > 0 || _item._magic > 0 || _item._undo > 0;
  if (ILobbyBarsHandler* ui = FirstHandler<ILobbyBarsHandler>()) {
    // The bars move under the popup's frame for the flight; GiveBarsBack must follow, or they
    // would stay there.
    ui->TopBtnParentChange(frame, _item._eventCoin > 0);
    ui->ItemObjParentChange(frame);
    ui->SwitchItemObj(itemBarShown_, itemBarShown_, 0, false, nullptr);
  }
  flights_.clear();
  const std::string eventCoinSprite = AppManager::GetSeasonEventCoinSprname();
  // Cards, tables and super lucky tickets are never added, so they have no flight.
  auto add = [&](int value, ITEM_TYPE type, const engine::Ref<engine::GameObject>& slot, std::string sprite) {
    if (value > 0) flights_.push_back({type, slot, std::move(sprite)});
  };
  add(_item._star, ITEM_TYPE::STAR, ui_star, "icon_star");
  add(_item._coin, ITEM_TYPE::COIN, ui_coin, "icon_coin");
  add(_item._moon, ITEM_TYPE::MOON, ui_moon, "icon_moon");
  add(_item._magic, ITEM_TYPE::MAGIC, ui_magic, "item_magic");
  add(_item._undo, ITEM_TYPE::UNDO, ui_undo, "item_undo");
  add(_item._hint, ITEM_TYPE::HINT, ui_hint, "item_hint");
  add(_item._eventCoin, ITEM_TYPE::EVENTCOIN, ui_eventcoin, eventCoinSprite);

  // Reset before the first launch, so no landing is lost from the count.
  arrived_ = 0;
  engine::Ref<UIPopupRewardItem> self(this);
  // Each flight starts at its slot's position, or at zero if the slot is missing. The callback
  // checks the popup reference, so a landing after the popup is gone does nothing.
  for (const Flight& f : flights_) {
    const engine::Vector3 start = f.slot ? f.slot->transform().position() : engine::Vector3{};
    FlyToCounter(&transform(), f.type, f.sprite, start, Dimension(_dimension, _dimension), [self] {
      if (self) ++self->arrived_;
    });
  }
  // With no flights, as for a bundle of cards only, 0 >= 0 holds and the routine moves on.
  co_await engine::Until([this] { return arrived_ >= static_cast<int>(flights_.size()); });
  if (AppManager* app = AppManager::Instance()) {
    // Init has already added the rewards, so these are final totals to display, not amounts to
    // add.
    const UserItemData& wallet = app->UserItem();
    for (const Flight& f : flights_) {
      switch (f.type) {
        case ITEM_TYPE::STAR: ShowCounter(f.type, wallet.star); break;
        case ITEM_TYPE::COIN: ShowCounter(f.type, wallet.coins); break;
        case ITEM_TYPE::MOON: ShowCounter(f.type, wallet.moon); break;
        case ITEM_TYPE::MAGIC: ShowCounter(f.type, wallet.magic); break;
        case ITEM_TYPE::UNDO: ShowCounter(f.type, wallet.undo); break;
        case ITEM_TYPE::HINT: ShowCounter(f.type, wallet.hint); break;
        // Event coins are kept in the season event record, not in the wallet.
        case ITEM_TYPE::EVENTCOIN: ShowCounter(f.type, app->UserSeasonEvent().eventMoney); break;
        default: break;
      }
    }
  }
  GiveBarsBack();
  co_await engine::NextFrame();
  // Closing waits for any running popup tween to end, after one frame has passed.
  co_await engine::Until([this] { return !isPopupTween; });
  OnPopupOk();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupRewardItem>("UIPopupRewardItem")
                       .Inherits<UIPopupBase>()
                       .Field("oddBase", &UIPopupRewardItem::oddBase));

}  // namespace cardstead
