// FreeCell: the game's own part of a saved deal, the table snapshot and the restore.
#include "cardgame/card/cg_card_base.h"
#include "cardgame/freecell/cg_game_freecell.h"
#include "engine/core/log.h"

namespace cardstead {

namespace {

// The order of this list matters: LoadCustomPlayData stacks the cards of a column in the order it
// reads them.
std::string IdList(const CGPanelFreeCell* pile) {
  Json ids = Json::array();
  for (const CGGameObject* node : pile->GetChildTreeListAll()) ids.push_back(node->objectId());
  return ids.dump();
}

}  // namespace

void CGGameFreeCell::SetCardTableInfo() {
  dicCardTableInfo.clear();
  for (const auto* list : {&basePanelList, &freePanelList, &treePanelList})
    for (auto& ref : *list) dicCardTableInfo[ref->objectId()] = IdList(ref.get());
  dicCardTableInfo[UNDO_DATA_ID] = WriteUndoList(undoInfoStack);
  dicCardTableInfo[WEEKEND_EVENT_ID] = JsonHelper::SerializeObject(_weekendEvent);
  dicCardTableInfo[HIDE_INDEX_ID] = std::to_string(hideBatchIndex);
}

std::optional<std::string> CGGameFreeCell::GetCustomPlayData() {
  // When the cache flag is set, the last snapshot is written as it stands, even if the table has
  // changed since.
  if (!_isCacheCardTable) SetCardTableInfo();
  // Foundations first, then free cells, then columns, then the game's own keys (the map's order
  // would put the columns first).
  std::vector<std::pair<int, std::string>> entries;
  // A pile without an entry in the snapshot is left out here, and ReadFreeCellPlayData would then
  // refuse the save.
  for (const auto* list : {&basePanelList, &freePanelList, &treePanelList})
    for (auto& ref : *list)
      if (auto it = dicCardTableInfo.find(ref->objectId()); it != dicCardTableInfo.end()) entries.emplace_back(*it);
  for (int key : {UNDO_DATA_ID, WEEKEND_EVENT_ID, HIDE_INDEX_ID})
    if (auto it = dicCardTableInfo.find(key); it != dicCardTableInfo.end()) entries.emplace_back(*it);
  return WriteFreeCellPlayData(entries);
}

bool CGGameFreeCell::LoadCustomPlayData() {
  const CGGamePlayData* saved = _playSave.gamePlayData ? &*_playSave.gamePlayData : nullptr;
  if (!saved || !saved->playData) {
    engine::Log::Warning("FreeCell resume: the saved game has no play data; a new deal is dealt");
    return false;
  }
  std::vector<int> ids;
  for (const auto* list : {&basePanelList, &freePanelList, &treePanelList})
    for (auto& ref : *list) ids.push_back(ref->objectId());
  // The whole text is checked before the table is touched, so a refusal leaves cards, undo stack
  // and event record as they were.
  Result<CGFreeCellPlayData> read =
      ReadFreeCellPlayData(*saved->playData, ids, static_cast<int>(cardListAll.size()));
  if (!read) {
    engine::Log::Warning("FreeCell resume: " + read.error() + "; a new deal is dealt");
    return false;
  }
  CGFreeCellPlayData& data = read.value();
  // Every card leaves its old parent before the first one is placed, so no link from the previous
  // table mixes with the restored ones.
  for (auto& ref : cardListAll)
    if (CGCardBase* c = ref.get()) {
      if (CGGameObject* p = c->parent()) p->RemoveChild(c);
    }
  undoInfoStack = std::move(data.undo);
  _weekendEvent = data.weekend;
  if (data.hideBatchIndex) hideBatchIndex = *data.hideBatchIndex;
  // Cards here are attached to the pile itself, side by side in the tree.
  for (const auto* list : {&basePanelList, &freePanelList})
    for (auto& ref : *list)
      for (int id : data.piles[ref->objectId()]) TransCardAddNow(ref.get(), FindCardBase(id));
  // In a column each card becomes the child of the one before it: ids 5, 18, 40 put 5 on the pile,
  // 18 on 5 and 40 on 18.
  for (auto& ref : treePanelList) {
    CGGameObject* on = ref.get();
    for (int id : data.piles[ref->objectId()]) {
      CGCardBase* card = FindCardBase(id);
      TransCardAddNow(on, card);
      on = card;
    }
  }
  for (auto& ref : cardListAll)
    if (CGCardBase* c = ref.get()) c->gameObject()->SetActive(true);
  // Spacing is worked out once the columns are complete, with a zero duration so nothing is seen
  // to move.
  SetPanelChildReposition(true);
  return true;
}

}  // namespace cardstead
