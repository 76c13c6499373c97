#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

struct UserLuckyBonus;

// The lucky card: a free, ticket or ad pick turns it over onto a game and its bonus; an armed
// super lucky splits it into the four game cards, one of which the player chooses for four
// prizes. Play closes with Custom and `isPlayDirectGame`, the game in `_selectGameMode`.
class UIPopupLuckyBonus : public UIPopupBase {
 public:
  static constexpr std::array<float, 4> kSpreadX = {-270, -90, 90, 270};
  static constexpr float kSplitAngle = 85;

  GAME_MODE _selectGameMode = GAME_MODE::NONE;
  bool _isTextureLuckyCard = false;
  bool _isFirstOpen = false;
  bool _isLuckyDirectionShow = false;
  bool isSuperLuckyTextureMoveComplete = false;
  bool _cardSelectComplete = false;
  bool _isSupserLuckySelectComplete = false;
  bool isEnableLuckyBonus = false;
  bool isPlayDirectGame = false;
  bool _isCloseBtnActive = true;
  bool isGetRandomLucky = false;

  void OnClickOkBtn();
  void OnClickAdsBtn();
  void OnClickClose();
  void OnClickSelect();
  void OnClickHelp();
  void OnClickSuperLuckyTexture(int index);  // 1 Klondike, 2 Spider, 3 Pyramid, 4 FreeCell
  // The card clips' callbacks: "" the drawn bonus, "a" a shuffle face, "b" the super back, "c"
  // the super reveal done.
  void AniDeligate(const std::string& param);
  bool OnKeyBack() override;
  bool IsCardPlaying() const;
  bool IsShown(const char* path) const;

 protected:
  void OnAwake() override;
  void OnCloseComplete() override;

 private:
  void CheckBtns(bool btnCheck);
  void FreeCheckBtn();
  void SetData();
  void SetAdsBtn(bool isFree);
  void SetGradeArt(engine::GameObject* card, GAME_MODE mode, bool withCardSprite);
  void FaceDown(const char* sprite);
  void SuperLuckyDirection();
  void StartSuperLucky();
  void ShowAd(bool fresh);
  void AfterAd(bool fresh);
  void Place(engine::GameObject* go, float x, float y);
  void SetLabel(engine::GameObject* go, const std::string& text);
  void SetButtonText(engine::GameObject* button, const char* key);
  void CloseTo(UIPopupMsg msg);
  UserLuckyBonus* Record() const;
  engine::Animation* CardAni() const;
  void PlayCard(const char* clip);
  engine::Routine AfterCardStops(std::function<void()> then);
  engine::Routine SplitRoutine();
  engine::Routine SelectRoutine(int index);

  engine::Ref<engine::GameObject> title_, card_, faceDown_, bonusBg_, bonusSuper_, receive_, ads_, select_, content_,
      contentSuper_, close_, info_, myStar_, glow_, selectFx_;
  std::array<engine::Ref<engine::GameObject>, 4> superCards_;
  bool adWaiting_ = false;
};

// The lucky bonus's rules page: "Top/Close" confirms it.
class UIPopupLuckyBonusHelp : public UIPopupBase {
 protected:
  void OnAwake() override;
};

// Forwards the card clips' named events to the popup above the card.
class UILuckyCardAniEvent : public engine::Component {
 public:
  void Reveal() { Forward(""); }
  void Shuffle() { Forward("a"); }
  void SuperBack() { Forward("b"); }
  void SuperDone() { Forward("c"); }
  // The opening clip ends on the bonus only when one is accepted and waiting.
  void InEnd();

 private:
  void Forward(const std::string& param);
};

}  // namespace cardstead
