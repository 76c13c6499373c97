#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "farm/scene/ag_base.h"
#include "farm/scene/ag_overlays.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace cardstead {

class AgAnimator;
class AgNpcObject;
class FarmManager;

// What every NPC on the farm shares: whether they may act, and how many coin bubbles are up and
// when the next may come.
struct ActiveNPCInfo {
  bool isActive = true;
  std::vector<engine::Ref<AgNpcObject>> coinList;
  std::vector<engine::Ref<AgNpcObject>> emoticonList;
  int64_t coinAddTime = 0;      // local ticks: no new coin bubble before this
  int64_t emoticonAddTime = 0;  // kept beside the coin bookkeeping; nothing reads it

  // NPCs still alive in coinList.
  int CoinCount() const;
};

// A villager or pet on a farm object. During a season event it now and then raises a bubble with
// the event coin over its head, which the player taps to collect.
class AgNpcObject : public AgBase {
 public:
  enum class NPC_TYPE { NONE = 0, PERSON = 1, PERSON_ALWAYS = 2, PET = 3 };
  enum class NPC_ACTION { NONE = 0, EMOTICON = 1, COIN = 2, INTERACTION = 3 };

  static constexpr int WAIT_TIMESEC_MIN = 8;
  static constexpr int WAIT_TIMESEC_MAX = 16;
  static constexpr int kCoinChancePercent = 10;  // a draw of 0..99 at most this: 11 in 100
  static constexpr int kMaxCoinBubbles = 3;
  static constexpr int kCoinGapMinSec = 90, kCoinGapMaxSec = 120;  // max excluded
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr float kTapBubbleSeconds = 3.0f;
  static constexpr int kEmojiCount = 5;
  static constexpr const char* kFrontSprite = "front/sprite_front";

  // Set by the farm scene controller at its set-up; null before (and after the farm goes).
  inline static engine::Ref<FarmManager> farmManager;
  // Lives for the app's run, across farm scenes.
  inline static ActiveNPCInfo activeInfo;

  NPC_TYPE npcType = NPC_TYPE::NONE;
  NPC_ACTION npcAction = NPC_ACTION::NONE;
  engine::Vector2 topMargin;
  engine::Ref<engine::GameObject> topTransform;  // the head point; the NPC itself when unset
  engine::Ref<AgProduct> agProduct;
  engine::Ref<AgAnimator> agAnimator;
  engine::Sequence sequence;
  float fs = 0;
  bool isTimeCheck = false;
  float waitTime = 0;

  bool NpcActionSetting();
  void OnChangeEventState(AgAnimator& ani);
  void NpcActionUnload();
  void ShowEmoticon();
  AgProduct* LoadProductUI(engine::Transform* parent);
  AgProduct* LoadEmoticonUI(engine::Transform* parent, AgProduct::SPRITE_TYPE type);
  void UnLoadProductUI();
  void OnSelectNPC();
  void OnClickProductIcon(AgProduct* ag_product);
  void OnClickEmoticonIcon(AgProduct* ag_emoticon);
  bool OnChangePosition();
  void SetTimeEvent(int min_sec, int max_sec);
  void SetTimeEvent(bool is_enable, float wait_time);
  void OnEventTime();

  const engine::Transform& TopTransform() const;
  // The sprite shown at "front/sprite_front", empty when there is none.
  std::string FrontSpriteName() const;

 protected:
  void OnInit() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartWaitTimer() { SetTimeEvent(WAIT_TIMESEC_MIN, WAIT_TIMESEC_MAX); }
  // The farm's overlay root, or null before the farm is set.
  engine::Transform* FarmUIRoot() const;
  // Layer, set-up, owner, icon shown and the object's name, for either kind of bubble.
  void Adopt(AgProduct& bubble, engine::Transform& parent, const std::string& poolName, const char* prefix);

  std::string productPool_;  // the pool the bubble up came from
};

}  // namespace cardstead
