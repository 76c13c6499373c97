#pragma once
#include <cstdint>

#include "foundation/event_broadcast.h"

namespace cardstead {

struct UserAlbumData;

// What the hub asks of the lobby screen, which registers while it is enabled.
class ILobbyEventHandler : public IEventHandler {
 public:
  // The weekly challenge is being settled.
  virtual bool IsChallengeCalcTime() const = 0;
  // The super-lucky bonus has just switched on.
  virtual void PlaySuperLuckyEffect() = 0;
};

// The screens laid out around the banner (the lobby, the card screen): the no-banner item was
// bought or lost, so the margins and the banner follow it.
class INoBannerEventHandler : public IEventHandler {
 public:
  virtual void OnChangeNoBanner(bool hasNoBanner) = 0;
};

// The farm scene's quest progress and harvest, asked by the hub and its popups. The farm
// registers while it exists.
class IFarmEventHandler : public IEventHandler {
 public:
  // The quest number the farm has built up to.
  virtual int32_t FarmLastBuildID() const = 0;
  // False once every quest is built.
  virtual bool HasNextBuild() const = 0;
  // Harvests every field at `rate_reward` times; false when nothing was there to give.
  virtual bool ExecuteHarvestAll(int32_t rate_reward, bool ui_event) = 0;
};

// The subsystems that count earned stars as they come (the animal farm, the star bank).
class IStarEventHandler : public IEventHandler {
 public:
  virtual void AddStar(int star) = 0;
};

// The album's season start on load; answers whether a season was started.
class IAlbumEventHandler : public IEventHandler {
 public:
  virtual bool AlbumSeasonInit(UserAlbumData& album) = 0;
};

}  // namespace cardstead
