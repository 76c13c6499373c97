#pragma once
#include "foundation/event_broadcast.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace cardstead {

class AgObject;

// What the map's touch routing asks of the skin ring standing over an object: its state, whether
// a widget is one of its skin items, opening it for an object and hiding it. The ring registers
// while it lives.
class IFarmSkinRing : public IEventHandler {
 public:
  enum class RingState { Hide = 0, Progress = 1, ShowSkin = 2 };
  virtual RingState SkinRingState() const = 0;
  // The object whose skins the ring shows or opens for; null when hidden.
  virtual const AgObject* SkinRingObject() const = 0;
  virtual bool IsSkinItem(const engine::GameObject* widget) const = 0;
  virtual void OpenSkinRing(AgObject* object) = 0;
  virtual void HideSkinRing() = 0;
};

// The registered ring, or null.
inline IFarmSkinRing* FarmSkinRing() { return FirstHandler<IFarmSkinRing>(); }

}  // namespace cardstead
