#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/table/cg_object.h"
#include "engine/core/animation.h"
#include "engine/core/routine.h"
#include "engine/render/atlas.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"

namespace cardstead {

class CGCardBase;
class CGCardMission;

// A card's sprites, chosen from the current deck designs by name, with its flip, fades, tints,
// draw depths and sprite moves.
class CGCardSprite : public CGObject {
 public:
  // The deck designs every card is built from; the manager sets them at each deal.
  static inline int CARDSPR_FRONT_ID = 1001;
  static inline int CARDSPR_BACK_ID = 2001;
  static constexpr const char* kSupportAtlas = "Cards/CardSupport";

  void SetCardSprite(int frontID, int backID, CGCARD_SHAPE shape, int number, bool is_front);
  void SetCardSprite(CGCARD_SHAPE shape, int number, bool is_front);
  void SetCardSprite(const CGCardBase& card_base);

  void SetFront(bool is_front);
  void SetFrontTween(bool is_front, float duration, float delay, std::function<void()> onComplete = {});
  engine::Routine SetFrontRoutine(bool is_front, float duration, float delay);

  void SetAlpha(float aValue, bool isLerp, bool screenOut);
  void SetAlpha(float aValue, bool isLerp);

  void SetOrderDepth(int depth, int rate);
  void AddSpriteDepth(int add_depth);
  int OrderDepth() const { return orderDepth; }

  void SetCombo(bool is_enable);
  void Shake();
  void PlayAnimation(int index);
  bool IsAnimationPlaying() const;
  void ScaleTween(Vector3 desc, float duration, std::function<void()> onComplete = {});
  void TransSpriteMove(Vector3 move, float duration, std::function<void(CGCardSprite*)> onComplete = {});
  void TransSpriteLocalMove(Vector3 move, float duration, std::function<void(CGCardSprite*)> onComplete = {});

  void SetCardColor4Direction(engine::Color col);
  void RestoreCardColor();
  void SetCardNumColor4Direction(float value);

  void SetCardMission(bool value);
  void SetFrontDeco(const std::string& name);
  void ChangeCardNumberSprite(bool isSupportMode);

  // Read by the hint ghost and the tests.
  bool IsNumberJQK() const { return _cardNumber > 10; }
  CGCARD_COLOR cardColor() const;
  bool isCombo() const;
  float comboFill() const;
  void SetComboFill(float fill);
  float alpha() const;
  void SetAlphaValue(float a);
  bool isFront() const { return _isFront; }
  std::string _frontSprName() const { return ui_front ? ui_front->spriteName() : std::string(); }
  std::string _backSprName() const { return ui_back ? ui_back->spriteName() : std::string(); }
  std::string _numberSprName() const { return ui_number ? ui_number->spriteName() : std::string(); }
  std::string _iconSprName() const { return ui_icon ? ui_icon->spriteName() : std::string(); }
  engine::Color _numberColor() const { return ui_number ? ui_number->color : engine::Color::white(); }
  std::string _extensionSpr() const;
  // The icon is one of the design's complete faces: it is drawn alone over the card.
  bool isCompleteFace() const { return completeFace_; }
  std::shared_ptr<const engine::Atlas> GetAtlas() const { return ui_front ? ui_front->atlas() : nullptr; }

  engine::Transform* transSprite = nullptr;
  std::vector<engine::Ref<engine::UIWidget>> widgetList;
  engine::Ref<engine::UIWidget> ui_widget;
  engine::Ref<engine::UISprite> ui_back, ui_front, ui_icon, ui_number, ui_extensionSpr, ui_combo;
  engine::Ref<engine::GameObject> deco;
  std::shared_ptr<const engine::Atlas> supportAtlas;
  std::shared_ptr<const engine::Atlas> originAtlas;
  std::string originSprName;
  CGCARD_SHAPE _cardShape = CGCARD_SHAPE::CLOVER;
  int _cardNumber = 1;
  bool _isFront = false;
  bool _isCardMission = false;
  engine::Ref<engine::Animation> _cardAni;
  static constexpr std::array<const char*, 2> _aniNames{"CardShake", "ScalePop_klondikechance"};
  int widgetLength = 0;
  int orderDepth = 0;
  engine::Ref<CGCardMission> cardMission;
  engine::Tween frontTween;

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void RebuildWidgetList();
  void ShowMission();
  // A complete face carries its own corner index; the support number draws on a plain face
  // with the suit in the middle instead, so the rank is not shown twice.
  void ShowPlainFace(bool plain);
  engine::Routine FadeRoutine(float aValue, bool screenOut);

  bool completeFace_ = false;
  engine::RoutineHandle fade_;
};

// The suit letter of the sprite names: C, D, H, S; empty for MAX.
const char* CardSuitLetter(CGCARD_SHAPE shape);

}  // namespace cardstead
