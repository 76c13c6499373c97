// The challenge shop's reward popup: the bought thing by kind, and the item icons' flight on Ok.
#include "challenge/shop/ui_popup_challenge_item_buy.h"

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/popup/lobby_bars_handler.h"
#include "app/sound/sound_manager.h"
#include "challenge/screen/ui_challenge.h"
#include "challenge/shop/ui_popup_challenge_shop.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "foundation/table_touch_blend.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_flying_object.h"

namespace cardstead {
namespace {

// Changes the local height only, keeping x and z; a missing widget is ignored.
void SetY(engine::Component* c, float y) {
  if (!c) return;
  engine::Vector3 p = c->transform().localPosition();
  c->transform().SetLocalPosition({p.x, y, p.z});
}

}  // namespace

void UIPopupChallengeItemBuy::OnAwake() {
  // Touchable from the end of the opening animation.
  isCanTouch = false;
  engine::Transform& t = transform();
  nameLabel = Child<engine::UILabel>(t, "Back/name");
  titleLabel = Child<engine::UILabel>(t, "Back/Title");
  picture = Child<engine::UITexture>(t, "Back/Texture");
  touchTexture = Child<engine::UITexture>(t, "Back/Texture/Touch");
  itemIcon = Child<engine::UISprite>(t, "Back/Item");
  okButton = Node(t, "Back/Ok");
  fxReward = Child<engine::ParticleSystem>(t, "Back/ParticleParent/fx_reward");
  fxGlow = Child<engine::ParticleSystem>(t, "Back/fx_glow_circle");
  // The click handler holds a Ref and tests it on each click, so a click arriving after the popup
  // is gone does nothing.
  engine::Ref<UIPopupChallengeItemBuy> self(this);
  if (okButton)
    UIButtonEvent::Get(okButton.get())->onClick = [self] {
      if (!self || !self->IsCanTouch()) return;
      self->PlaySoundBtnClick();
      self->OnClickClose();
    };
  // Taps beside the popup get an empty handler, which leaves Ok and the back key as the ways into
  // OnClickClose.
  SetOnClickBackground([] {});
}

// Shows a prefab in place of a flat picture. Callers hide the picture first, and this switches it
// on again only when there is a path, so a row without one leaves the area empty. The texture is
// cleared so that no earlier image stays behind the instance.
void UIPopupChallengeItemBuy::ShowTemplate(const std::string& path, float y) {
  if (!picture || path.empty()) return;
  picture->gameObject()->SetActive(true);
  picture->SetTexture(nullptr);
  auto prefab = ResourceHelper::LoadAssetPrefab(path);
  if (engine::GameObject* made = prefab ? engine::Instantiate(*prefab, picture->gameObject()) : nullptr) {
    made->transform().SetLocalPosition({0, y, 0});
    displayInstance = made;
  }
}

void UIPopupChallengeItemBuy::SetGlowY(float y) { SetY(fxGlow.get(), y); }

// Fills the popup from the bought row. The row is copied into data because OnClickClose reads its
// kind later, after the caller's reference may have ended. Each handled kind sets the picture, the
// icon and the glow height; a kind not listed leaves these as the prefab has them.
void UIPopupChallengeItemBuy::Init(const ExportChallengeShopItemProperty& row, UIPopupChallengeShop* popup) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::CARD_BUYING, AUDIO_MIXER_CHILD::Effect);
  data = row;
  shopPopup = popup;
  if (fxReward) fxReward->Play();
  DataManager* tables = DataManager::Instance();
  if (nameLabel && tables) nameLabel->SetText(tables->GetChallengeShopItemName(row.id).value_or(""));
  // Off by default; only the table case below switches the touch overlay on again.
  if (touchTexture) touchTexture->gameObject()->SetActive(false);
  auto hidePicture = [&] {
    if (picture) picture->gameObject()->SetActive(false);
  };
  // An empty sprite name hides the icon, which is how an item set is shown without a single icon.
  auto showIcon = [&](const std::string& sprite) {
    if (!itemIcon) return;
    itemIcon->gameObject()->SetActive(!sprite.empty());
    itemIcon->SetSprite(sprite);
    itemIcon->MakePixelPerfect();
  };
  switch (row.kind) {
    case ITEM_TYPE::TABLE:
    case ITEM_TYPE::FRONT_CARD:
    case ITEM_TYPE::BACK_CARD:
      if (picture) {
        picture->gameObject()->SetActive(true);
        picture->SetTexture(row.kind == ITEM_TYPE::TABLE ? ResourceHelper::GetTableShopImage(row.itemid)
                                                         : ResourceHelper::GetCardShopImage(row.itemid));
        // Tables and cards share this fixed size, whatever the size of the loaded texture.
        picture->SetDimensions(186, 256);
      }
      if (row.kind == ITEM_TYPE::TABLE && touchTexture) {
        touchTexture->gameObject()->SetActive(true);
        touchTexture->SetTexture(ResourceHelper::GetTableEffectImage(row.itemid));
        SetTableTouchBlend(*touchTexture, row.itemid);
      }
      if (itemIcon) itemIcon->gameObject()->SetActive(false);
      SetGlowY(45.5f);
      break;
    case ITEM_TYPE::COIN: hidePicture(); showIcon("icon_coin"); SetGlowY(81); break;
    case ITEM_TYPE::STAR: hidePicture(); showIcon("icon_star"); SetGlowY(81); break;
    case ITEM_TYPE::ITEM_SET: hidePicture(); showIcon(""); SetGlowY(81); break;
    case ITEM_TYPE::HINT: hidePicture(); showIcon("item_hint_b"); SetGlowY(81); break;
    case ITEM_TYPE::UNDO: hidePicture(); showIcon("item_undo_b"); SetGlowY(81); break;
    case ITEM_TYPE::MAGIC: hidePicture(); showIcon("item_magic_b"); SetGlowY(81); break;
    case ITEM_TYPE::SUPERLUCKYTICKET: hidePicture(); showIcon("halloween_SLBT"); SetGlowY(93); break;
    case ITEM_TYPE::FARM_SKIN:
      if (itemIcon) itemIcon->gameObject()->SetActive(false);
      hidePicture();
      // Without a skin row nothing is shown, as the picture was hidden just before.
      if (const ExportFarmSkin* skin = tables ? tables->GetFarmSkinData(row.id) : nullptr) ShowTemplate(skin->res_ui, -23);
      SetY(nameLabel.get(), -97);
      if (okButton) okButton->transform().SetLocalPosition({okButton->transform().localPosition().x, -225, 0});
      SetGlowY(45.5f);
      break;
    case ITEM_TYPE::FARM_CONSTRUCT:
      SetY(titleLabel.get(), 268);
      if (itemIcon) itemIcon->gameObject()->SetActive(false);
      hidePicture();
      ShowTemplate(row.ui_res, -23);
      SetGlowY(45.5f);
      break;
    case ITEM_TYPE::PET:
      if (itemIcon) itemIcon->gameObject()->SetActive(false);
      hidePicture();
      ShowTemplate(row.ui_res, 0);
      SetGlowY(67);
      break;
    default: break;
  }
}

void UIPopupChallengeItemBuy::OnOpenComplete() { isCanTouch = true; }

// Moves the screen's item counters under this popup while it is open; CloseProc makes the matching
// call with null.
void UIPopupChallengeItemBuy::OnStart() {
  if (UIChallenge* screen = UIChallenge::Instance()) screen->ItemObjParentChange(&transform());
}

// Returns false while touch is off, during the opening animation and once closing has begun.
bool UIPopupChallengeItemBuy::OnKeyBack() {
  if (!IsCanTouch()) return false;
  OnClickClose();
  return true;
}

// Sends one icon from the popup to its counter and updates that counter on arrival. The flag last
// marks the flight whose landing lets CloseProc go on.
void UIPopupChallengeItemBuy::Fly(ITEM_TYPE kind, const char* sprite, bool last) {
  UIChallenge* screen = UIChallenge::Instance();
  engine::GameObject* targetIcon = nullptr;
  if (ILobbyBarsHandler* lobby = FirstHandler<ILobbyBarsHandler>()) targetIcon = lobby->CounterIcon(kind);
  // The lobby's counter is preferred; the challenge screen's own icon is used when there is none.
  // A kind other than hint or undo counts as magic here and in arrive.
  if (!targetIcon && screen) {
    engine::UISprite* own = kind == ITEM_TYPE::HINT ? screen->hintIcon.get()
                            : kind == ITEM_TYPE::UNDO ? screen->undoIcon.get() : screen->magicIcon.get();
    targetIcon = own ? own->gameObject() : nullptr;
  }
  // Both objects are held by Ref, as the flight can end after either is gone; arrive then skips
  // the part that needs the missing one.
  engine::Ref<UIPopupChallengeItemBuy> self(this);
  engine::Ref<UIChallenge> target(screen);
  // Runs when the icon lands, or directly with null when no icon could be had. The icon goes back
  // to the pool first, even if the popup is gone. The counter is set from the player's current
  // amount and not raised by one, so a repeated call shows the same number.
  auto arrive = [self, target, kind, last](CFlyingObject* icon) {
    if (icon)
      if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(icon);
    if (target) {
      AppManager* app = AppManager::Instance();
      const UserItemData* items = app ? &app->UserItem() : nullptr;
      if (kind == ITEM_TYPE::HINT) {
        target->OnChangeHintCount(items ? items->hint : 0, true);
        target->PlayEffectHint();
      } else if (kind == ITEM_TYPE::UNDO) {
        target->OnChangeUndoCount(items ? items->undo : 0, true);
        target->PlayEffectUndo();
      } else {
        target->OnChangeMagicCount(items ? items->magic : 0, true);
        target->PlayEffectMagic();
      }
    }
    if (!self) return;
    ++self->landed;
    // For an item set the hint and undo flights pass false and only magic passes true, so the
    // popup waits on the magic icon alone.
    if (last) self->_isDirectionComplete = true;
  };
  const engine::Vector3 from = itemIcon ? itemIcon->transform().position() : transform().position();
  // With no target the icon flies to its own starting point, so arrive still gets its turn.
  const engine::Vector3 to = targetIcon ? targetIcon->transform().position() : from;
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  engine::UIRoot* root = UIPopupBase::cacheUIRoot();
  CFlyingObject* fly = pool ? pool->GetObject<CFlyingObject>(root ? &root->transform() : &transform()) : nullptr;
  // Without a pooled icon the landing is handled at once. Skipping it would leave the counter
  // stale and, for the last flight, keep CloseProc waiting forever.
  if (!fly) {
    arrive(nullptr);
    return;
  }
  fly->Flying(from, to, sprite, Dimension(108, 108), Dimension(30, 30), arrive, false, true);
}

// Starts the closing by kind, then leaves the rest to CloseProc. Touch is switched off before any
// flight starts, so a second tap cannot launch the icons twice.
void UIPopupChallengeItemBuy::OnClickClose() {
  if (!IsCanTouch()) return;
  if (fxReward) fxReward->Stop();
  isCanTouch = false;
  // Has to be cleared before the switch: Fly may set it before returning when no icon is
  // available, and a later reset would lose that.
  _isDirectionComplete = false;
  UIChallenge* screen = UIChallenge::Instance();
  switch (data.kind) {
    case ITEM_TYPE::FARM_CONSTRUCT:
      popupParam.param = 1;
      _isDirectionComplete = true;
      break;
    case ITEM_TYPE::PET:
      popupParam.param = 2;
      _isDirectionComplete = true;
      break;
    case ITEM_TYPE::ITEM_SET:
      isItemBuy = true;
      if (screen) screen->SwitchItemObj(true, false, 2);
      Fly(ITEM_TYPE::HINT, "item_hint_b", false);
      Fly(ITEM_TYPE::UNDO, "item_undo_b", false);
      Fly(ITEM_TYPE::MAGIC, "item_magic_b", true);
      if (screen) screen->SwitchItemObj(false, true, 2);
      break;
    case ITEM_TYPE::HINT:
    case ITEM_TYPE::UNDO:
    case ITEM_TYPE::MAGIC:
      isItemBuy = true;
      if (screen) screen->SwitchItemObj(true, false, 2);
      Fly(data.kind, data.kind == ITEM_TYPE::HINT ? "item_hint_b" : data.kind == ITEM_TYPE::UNDO ? "item_undo_b" : "item_magic_b",
          true);
      if (screen) screen->SwitchItemObj(false, true, 2);
      break;
    default: _isDirectionComplete = true; break;
  }
  StartRoutine(CloseProc());
}

// Checks once a frame until the flights are done. A coin purchase sets the flag in the default
// case, so it closes without waiting; a hint purchase waits for its icon and then 1.5 seconds
// more, which leaves time to see the counter change.
engine::Routine UIPopupChallengeItemBuy::CloseProc() {
  while (!_isDirectionComplete) co_await engine::NextFrame();
  if (isItemBuy) co_await engine::Seconds(1.5f);
  // Comes before the close message, while the counters are still parented under this popup.
  if (UIChallenge* screen = UIChallenge::Instance()) screen->ItemObjParentChange(nullptr);
  OnMessageParam(UIPopupMsg::Cancel, popupParam.param, {});
}

CARDSTEAD_REGISTER(engine::Register<UIPopupChallengeItemBuy>("UIPopupChallengeItemBuy").Inherits<UIPopupBase>());

}  // namespace cardstead
