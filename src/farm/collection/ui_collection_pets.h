#pragma once
#include "farm/collection/ui_collection_base.h"
#include "ui/ui_list_item.h"

namespace cardstead {

// least body until the pets are built (book): the book's PET tab with its list items; it shows
// its template's page and lists nothing, so the tutorial finds no item.
class UICollectPetItem : public engine::Component {
 public:
  int petId = 0;
};

class UICollectionPets : public UICollectionBase {
 public:
  UICollectPetItem* GetItemById(int /*id*/) { return nullptr; }
  // The pets' scroll panel takes its anchors again once the tutorial mode ends.
  void ReapplyAnchors() {}
  void ResetScroll() {
    if (ui_scrollview) ui_scrollview->ResetPosition();
  }
};

}  // namespace cardstead
