#pragma once
#include <memory>
#include <string>

#include "cardgame/table/cg_table_look.h"
#include "engine/core/object.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace cardstead {

class CGGameControl;
class UIGameControl;

// The card-game manager. The hub's banner switch and the table look are here; starting,
// resuming and ending deals fill the rest.
class CGGameManager : public SingletonBase<CGGameManager> {
 public:
  // Large support numbers on every card (the player's option).
  static inline bool isSupportMode = false;

  // Shows the banner ad when asked and the wallet holds no no-banner entitlement, hides it
  // otherwise. No ads service exists yet, so the decision is only kept.
  void SwitchBanner(bool value);
  bool isBannerOn = false;

  GAME_TYPE gameType = GAME_TYPE::GENERAL;
  engine::Ref<UIGameControl> _uiGameControl;

  // Table look: dresses the table for a deal's start (the full start calls it).
  void SetTableLook(int tableId, CGGameControl* game, GAME_MODE mode) { tableLook.Apply(*this, tableId, game, mode); }
  void SetPatternSize(int tableId) { tableLook.StartPatternSize(*this, tableId); }
  std::string GetLogoSprite(GAME_MODE mode) const { return CGTableLook::GetLogoSprite(mode); }
  void SwitchLogo(bool show) { tableLook.SwitchLogo(show); }
  void SetDeco(bool active) { tableLook.SetDeco(_uiGameControl.get(), active); }
  void CleanDecoPool() { tableLook.CleanDecoPool(); }
  CGTableLook tableLook;

 protected:
  void OnInit() override {}
  void Awake() override;
};

}  // namespace cardstead
