#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/render/atlas.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"

namespace cardstead {

class CGGameControl;
class CGGameHud;

// The table dressing of the card screen: the table design's atlas, background colour, pattern
// and its draw kind, the game logo and the decoration over the HUD. The manager owns one and
// finds its objects among its children ("TableObjs" with "Bg", "Pattern", "Logo"; "DecoObj").
class CGTableLook {
 public:
  static constexpr int kDecoCacheLimit = 4;
  static constexpr float kDecoBgAlpha = 0.11765f;

  void Find(engine::Transform& manager);
  // Steps 1 to 7 of a deal's dressing; the pattern size follows at the end of the frame.
  void Apply(engine::Component& owner, int tableId, CGGameControl* game, GAME_MODE mode);
  void StartPatternSize(engine::Component& owner, int tableId);
  void ApplyPatternSize(int tableId);
  static std::string GetLogoSprite(GAME_MODE mode);
  void SwitchLogo(bool show);
  void SetDeco(CGGameHud* hud, bool active);
  void CleanDecoPool();

  static engine::UISprite::Type PatternType(int tableId);

  engine::Ref<engine::GameObject> tableObjs, decoObj;
  engine::Ref<engine::UIWidget> bg;
  engine::Ref<engine::UISprite> pattern, logo;
  // The atlas holding the four game logos ("UI/Logos" unless the template names another).
  std::shared_ptr<const engine::Atlas> logoSprite;
  std::map<int, engine::Ref<engine::GameObject>> _tableDecoDict;
  std::shared_ptr<const engine::Atlas> tableAtlas;
  // The pattern's vertical gradient (top, bottom) when the design has one.
  std::optional<std::pair<engine::Color, engine::Color>> patternGradient;
  int currentTable = 0;
  // A developer start's draw kind for the pattern, in place of the design's; used by one dressing.
  std::optional<engine::UISprite::Type> patternTypeOverride;

 private:
  engine::Routine PatternSizeRoutine(int tableId);
};

}  // namespace cardstead
