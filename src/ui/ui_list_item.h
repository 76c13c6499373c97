#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace cardstead {

class UIListItem;

// Older doubly linked list nodes, kept for list screens built on them.
class ListItemBase {
 public:
  virtual ~ListItemBase() = default;
  ListItemBase* Prev = nullptr;
  ListItemBase* Next = nullptr;
};

// Points a list object back at the list node that currently owns it.
class cUIScrollListBase : public engine::Component {
 public:
  UIListItem* ListItem = nullptr;
};

class UIListItem : public ListItemBase {
 public:
  int Index = -1;
  engine::Ref<engine::GameObject> Target;

  // Stores a changed index; the target's list component then points back at this node.
  void SetIndex(int index);
};

}  // namespace cardstead
