#pragma once
#include <vector>

#include "cardgame/table/cg_panel_base.h"
#include "engine/core/routine.h"

namespace cardstead {

class CGCardBase;

// A flat Pyramid pile (stock, waste, open pile, free cell, cleared pile): its cards are its own
// children from the bottom up, the last on top, not a chain.
class CGPyramidPile : public CGPanelBase {};

// One row of the pyramid: a slot per card, left to right. A card in a slot is also a child of the
// row in the card tree; an empty slot holds none.
class CGPanelPyramid : public CGPanelBase {
 public:
  static constexpr const char* kRowClearParticle = "Particle/fx_popcard_rowclear";

  std::vector<engine::Ref<CGCardBase>> cardChildList;
  std::vector<engine::Ref<engine::GameObject>> cardPosList;  // the "CardPos{0}" slot objects
  int panelRow = 0;
  int cellWidth = 96;
  engine::Ref<CGPanelPyramid> panelParent;
  engine::Ref<CGPanelPyramid> panelChild;
  int removeLastIndex = 0;

  int maxCardCount() const { return panelRow; }

  void InitPanel(int row);
  void SetPositionCardList();
  void SetCardChild(int index, CGCardBase* card, bool apply_depth);
  void RemoveChild(CGGameObject* child) override;
  void RemoveCardChildAll();

  CGCardBase* GetCardChild(int index) const;
  int GetCardChildIndex(const CGCardBase* card) const;
  bool HasCardChild(int index) const { return GetCardChild(index) != nullptr; }
  int HasCardChildCount() const;
  bool IsClearCardAll() const { return HasCardChildCount() == 0; }
  Vector3 GetCardPosition(int index) const;
  bool IsUnlockCard(int index) const;
  bool IsUnlockCard(const CGCardBase* card) const;

  // The row-clear sparkle spreading from `start_index` (the slot emptied last when negative).
  engine::Routine PlayEffectLineClear(int start_index);

 protected:
  void OnInit() override {}
};

}  // namespace cardstead
