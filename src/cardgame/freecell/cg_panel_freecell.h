#pragma once
#include "cardgame/table/cg_panel_base.h"
#include "foundation/game_enums.h"

namespace engine {
class UISprite;
}

namespace cardstead {

class CGCardBase;

// The kind of a FreeCell pile.
enum class FREECELL_PANEL { BASE = 0, FREE = 1, TREE = 2 };

// A FreeCell pile. A column is a chain (one direct child, each card holding the next); a free
// cell and a foundation hold their cards as direct children in order.
class CGPanelFreeCell : public CGPanelBase {
 public:
  FREECELL_PANEL panelType = FREECELL_PANEL::TREE;

  void AddChild(CGGameObject* child, bool apply_depth, bool relay_depth) override;
  void SetOrderDepthChild(bool relay_child) override;

  CGCardBase* GetTailCard() const;
  CGCardBase* GetCardFirst() const;
  CGCardBase* GetCardLast() const;
  CGCardBase* GetCardIndex(int index) const;
  // The direct child of that suit and number, searched from the last child.
  CGCardBase* FindCardBase(CGCARD_SHAPE card_shape, int card_number) const;

  // The pile's background sprite (the component on the pile's own object).
  engine::UISprite* sprite() const;
};

}  // namespace cardstead
