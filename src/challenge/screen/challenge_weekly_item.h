#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "foundation/records_challenge.h"
#include "ui/ui_base.h"

namespace cardstead {

// A row of the week's group view (a game card, the lock, the package banner): its own widget,
// whose height is the slot height, a background by group level and a depth offset that pushes
// the whole row below or above its neighbours while rows roll out.
class CChallengeWeeklyItem : public UIBase {
 public:
  engine::Ref<engine::UIWidget> widget;
  engine::Ref<engine::UISprite> bgSpr;
  int orderDepth = 0;
  std::vector<engine::Ref<engine::UIWidget>> widgetList;

  void OnInit() override;
  void SetSpriteBG(int game_level);
  static std::string GetSpriteBG(int game_level);
  void SetOrderDepth(int depth);
  int RowHeight() const { return widget ? widget->height() : 0; }
};

// One game of the current group: its game, win-rate window, difficulty, points and the play
// button. A passive view; a tap is handed to the group view.
class CChallengeWeeklyGame : public CChallengeWeeklyItem {
 public:
  std::vector<engine::Color> textColors;
  std::vector<engine::Color> btnColors;
  engine::Ref<engine::UISprite> gameIconSpr, gameNameBGSpr;
  engine::Ref<engine::UILabel> gameNameLabel, subjectLabel1, subjectLabel2;
  engine::Ref<engine::UISprite> rewardIcon;
  engine::Ref<engine::UILabel> rewardCount;
  engine::Ref<engine::UISprite> btnOkSpr, btnOkIcon;
  engine::Ref<engine::UILabel> btnOkCount, btnOkText;
  int challengeGroupIdx = 0;
  // The shown game, owned by the round data.
  CChallengeGameData* challengeGameData = nullptr;
  std::function<void(CChallengeWeeklyGame*)> onClick;
  bool IsGameRandom = false;
  // The round model cannot start this slot: shown as won, taps ignored.
  bool unplayable = false;

  void OnInit() override;
  void SetGameData(int group_idx, CChallengeGameData* data);
  void RefreshUI();
  engine::Vector3 GetRewardIconPosition() const;
  void OnClickBtnOk();

 private:
  engine::Color TextColor(int i) const;
  engine::Color BtnColor(int i) const;
};

// The row naming the next group and the group whose completion unlocks it.
class CChallengeWeeklyLock : public CChallengeWeeklyItem {
 public:
  engine::Ref<engine::UILabel> subjectLabel1, subjectLabel2;
  engine::Ref<engine::Animation> ani;
  const CChallengeGroup* challengeGroup = nullptr;

  void OnInit() override;
  void SetData(const CChallengeGroup* target);
  void PlayAniIdle();
  void PlayAniUnlock();
};

}  // namespace cardstead
