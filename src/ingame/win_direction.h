#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "cardgame/card/cg_card_base.h"
#include "ingame/c_butterfly.h"
#include "foundation/game_enums.h"

namespace engine {
class Transform;
}

namespace cardstead {

class WinAnimator;

// How a finished deal is shown; COUNT only counts the win kinds.
enum class WIN_DIRECTION_KIND : int32_t { ANI = 0, BUTTERFLY = 1, JUMP_DISAPPEAR = 2, RAIN_SHOWER = 3, COUNT = 4, FAIL_DROP = 5 };

// The HUD's win and lost-game show on the "Win" object: lays the cards into the banner's slots or
// starts the cards' own motions one after another, highest rank first.
class WinDirection : public engine::Component {
 public:
  using CardList = std::vector<engine::Ref<CGCardBase>>;
  static constexpr int kInSlots = 24;
  static constexpr int kOutSlots = 25;

  // Rain-shower depths by layer, refilled before each show: the cards' own table.
  static inline std::array<int, 20>& _depth_2 = CGCardBase::_depth_2;
  static constexpr const std::array<float, 10>& _alpha_2 = CGCardBase::_alpha_2;
  static void ResetDepths() { CGCardBase::ResetDepths(); }
  // Seconds between two cards' starts.
  static float ShowerDelay(GAME_MODE mode) { return mode == GAME_MODE::SPIDER ? 0.025f : 0.05f; }
  static float FailDropDelay(GAME_MODE mode);
  static constexpr float kButterFlyDelay = 0.03f;
  // The banner's layout order: Spider by object id, the others stepping suit and rank together.
  static CardList AniOrder(CardList cards, GAME_MODE mode);

  void Init();
  void SetCard(CardList& cardList, GAME_MODE gameMode, WIN_DIRECTION_KIND value);
  void SetChallengeMode(bool challenge, bool isAni);
  void StartRainShower(const CardList& cards);
  void StartJumpDisappear(const CardList& cards);
  void StartButterFly(const CardList& cards);
  void StartFailDrop(const CardList& cards);
  void OnCompleteDirection() { ++currentCount; }
  void StopDirection();
  // Where the butterflies fly: the screen below the HUD's top bar.
  CButterFly::Area ButterFlyArea();

  engine::Transform* _transform = nullptr;
  engine::Ref<engine::GameObject> _root;
  std::vector<engine::Transform*> _in, _out;
  engine::Transform* _card01 = nullptr;
  engine::Transform* _card02 = nullptr;
  // Controller names; the banner picks one at random, the other kinds take the last.
  std::vector<std::string> _controllers;
  engine::Ref<WinAnimator> _ani;
  CardList wholeCardList;
  bool _isChallengeMode = false;
  engine::RoutineHandle rainShowerProc, jumpDisappearProc, butterFlyProc, failDropProc;
  std::vector<engine::Ref<CButterFly>> butterFlyList;
  int descCount = 0;
  int currentCount = 0;

 protected:
  void Awake() override { Init(); }

 private:
  engine::Routine RankOrderProc(bool rain, engine::RoutineHandle* self);
  engine::Routine ButterFlyProc();
  engine::Routine FailDropProc(GAME_MODE mode);
  // Counts frame times up to `delay`.
  static engine::Routine WaitFrames(float delay);
  bool bound_ = false;
};

}  // namespace cardstead
