// The look catalogue: lists, names, sets, collections, new markers and the tables' render settings.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/secure_int_prefs.h"
#include "foundation/user_info_data.h"
#include "foundation/say_once.h"

namespace cardstead {

using say_once::SayOnce;

namespace {

// A row is in use when its flag is on and its start date has come. An empty date means no start
// limit, and a date that cannot be parsed counts the same, so the row shows at once.
bool IsUsedRow(bool use, const std::string& sdate) {
  if (!use) return false;
  if (sdate.empty()) return true;
  const std::optional<DateTime> from = DateTime::ParseTableDate(sdate);
  return !from || Clock::LocalNowTicks() >= from->ticks;
}

// Reads the player's item record afresh on each call. Without a player it returns one shared empty
// record, so the callers need no null test.
const UserItemData& Items() {
  static const UserItemData nothing;
  const auto& root = UserItemData::Services().rootRecord;
  const UserInfoData* user = root ? root() : nullptr;
  return user ? user->item : nothing;
}

template <class Row>
void SortRows(std::vector<Row>& rows) {
  // Higher sort values come first, and equal ones are ordered by higher id: (sort 5, id 3), (sort
  // 5, id 1), (sort 2, id 9).
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    if (a.sort != b.sort) return a.sort > b.sort;
    return a.id > b.id;
  });
}

// Gives no text for an unknown id, a negative language or a list too short for the language: with
// two texts, index 1 works and index 2 gives none.
template <class Dic>
std::optional<std::string> TextIn(const Dic& dic, int id, int language, bool info) {
  auto it = dic.find(id);
  if (it == dic.end() || language < 0) return std::nullopt;
  const auto& list = info ? it->second.info : it->second.name;
  // The cast is sound only because negative languages have already left above; a negative index
  // would turn into a huge one.
  if (static_cast<size_t>(language) >= list.size()) return std::nullopt;
  return list[static_cast<size_t>(language)];
}

int Language() { return FoundationTables::GameText().LanguageCode(); }

}  // namespace

bool ExportCardProperty::IsUsed() const { return IsUsedRow(use, sdate); }
bool ExportTableProperty::IsUsed() const { return IsUsedRow(use, sdate); }

int DataManager::GetAllCardCount() const { return GetAllCardCount(Items()); }
int DataManager::GetAllTableCount() const { return GetAllTableCount(Items()); }

// FRONT and BACK take only rows in use, while ALL starts from the whole table and is narrowed
// further down. The result is a copy, so sorting it leaves the loaded table as it was. A kind
// outside the three gives no list, which differs from an empty one.
std::optional<std::vector<ExportCardProperty>> DataManager::GetCardPropertyData(CARD_DATA_KIND dataKind, bool is_sort) const {
  std::vector<ExportCardProperty> rows;
  switch (dataKind) {
    case CARD_DATA_KIND::ALL: rows = exportCardProperty; break;
    case CARD_DATA_KIND::FRONT:
      for (const auto& r : exportCardProperty)
        if (r.id < 2000 && r.IsUsed()) rows.push_back(r);
      break;
    case CARD_DATA_KIND::BACK:
      for (const auto& r : exportCardProperty)
        if (r.id > 2000 && r.IsUsed()) rows.push_back(r);
      break;
    default: return std::nullopt;
  }
  const UserItemData& items = Items();
  // An owned look stays in the list even when its row is switched off or not started yet. This
  // matters for ALL only, as the other two kinds hold nothing but rows in use here.
  std::erase_if(rows, [&](const ExportCardProperty& r) { return !r.IsUsed() && !items.IsCardDeckOwn(r.id); });
  if (is_sort) SortRows(rows);
  return rows;
}

std::vector<ExportTableProperty> DataManager::GetTablePropertyData(bool is_sort) const {
  std::vector<ExportTableProperty> rows = exportTableProperty;
  const UserItemData& items = Items();
  // The same rule as for cards of kind ALL: a row goes only when it is neither in use nor owned.
  std::erase_if(rows, [&](const ExportTableProperty& r) { return !r.IsUsed() && !items.IsTableOwnID(r.id); });
  if (is_sort) SortRows(rows);
  return rows;
}

// The pointer leads into the loaded table, so it must not be kept across a change to that vector.
const ExportCardProperty* DataManager::GetCardProperty(int id) const {
  for (const auto& row : exportCardProperty)
    if (row.id == id) return &row;
  return nullptr;
}

std::optional<std::string> DataManager::GetCardNameEn(int id) const {
  // The language is fixed to English here, whatever the player has chosen; the description getters
  // use the current one.
  return TextIn(exportCardTextDic, id, static_cast<int>(AppLanguage::ENG), false);
}
std::optional<std::string> DataManager::GetCardDesc(int id) const { return TextIn(exportCardTextDic, id, Language(), true); }
std::optional<std::string> DataManager::GetTableNameEn(int id) const {
  return TextIn(exportTableTextDic, id, static_cast<int>(AppLanguage::ENG), false);
}
std::optional<std::string> DataManager::GetTableInfo(int id) const { return TextIn(exportTableTextDic, id, Language(), true); }
std::optional<std::string> DataManager::GetPackageName(int cardId) const {
  // Ids below 1000 name tables and the rest name cards, so 999 is looked up as a table and 1000 as
  // a card. The collection count relies on the same split.
  return cardId < 1000 ? GetTableName(cardId) : GetCardName(cardId);
}

std::vector<ExportCardSet> DataManager::FindCardSetsByFront(int fid) const {
  std::vector<ExportCardSet> out;
  for (const auto& row : exportCardSetList)
    if (row.front == fid) out.push_back(row);
  return out;
}

// Returns the first set with this front, where the list version above copies all of them.
const ExportCardSet* DataManager::FindCardSetByFront(int fid) const {
  for (const auto& row : exportCardSetList)
    if (row.front == fid) return &row;
  return nullptr;
}

// The method is const but hands out a row that can be changed, and changes reach the shared
// collection list.
ExportCardCollection* DataManager::GetCardCollection(int id) const {
  for (auto& row : exportCardCollectionList())
    if (row.id == id) return &row;
  return nullptr;
}

// Recounts how many looks of each collection the player owns. The recommendations rank by this
// count, so they call this first.
void DataManager::SetCardCollectionRefresh() const {
  const UserItemData& items = Items();
  for (auto& c : exportCardCollectionList()) {
    // A full collection is not counted again, so its count stays full from then on. One without
    // looks is skipped too while its count is 0.
    if (c.getCount == static_cast<int>(c.card.size())) continue;
    c.getCount = static_cast<int>(std::count_if(c.card.begin(), c.card.end(), [&](int id) {
      return id < 1000 ? items.IsTableOwnID(id) : items.IsCardDeckOwn(id);
    }));
  }
}

namespace {
// Picks the collection closest to completion, or now and then a random one. The list is taken by
// value, so the sort reorders only the pointers, but percent is written into the shared rows.
ExportCardCollection* Recommend(std::vector<ExportCardCollection*> candidates, bool drawFirst) {
  if (candidates.empty()) return nullptr;
  // Of the numbers 1 to 100, those from 1 to 19 lead to a random pick, about one call in five.
  // That path returns before percent is refreshed.
  if (drawFirst && engine::Random::Range(1, 101) < 20)
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  // An empty collection gets 0 instead of a division by zero. Owning 3 of 4 gives 0.75 and beats 5
  // of 10 with 0.5; on a tie the higher sort wins.
  for (auto* c : candidates) c->percent = c->card.empty() ? 0.0f : static_cast<float>(c->getCount) / static_cast<float>(c->card.size());
  std::stable_sort(candidates.begin(), candidates.end(), [](const ExportCardCollection* a, const ExportCardCollection* b) {
    if (a->percent != b->percent) return a->percent > b->percent;
    return a->sort > b->sort;
  });
  return candidates.front();
}
}  // namespace

ExportCardCollection* DataManager::GetRecCardCollection() const {
  SetCardCollectionRefresh();
  const UserItemData& items = Items();
  std::vector<ExportCardCollection*> candidates;
  for (auto& c : exportCardCollectionList())
    if (!items.IsCardCollectionOwn(c.id)) candidates.push_back(&c);
  return Recommend(std::move(candidates), true);
}

// Considers only collections that contain this look and are not owned yet; null when there are
// none.
ExportCardCollection* DataManager::GetRecCardCollection(int id) const {
  SetCardCollectionRefresh();
  const UserItemData& items = Items();
  std::vector<ExportCardCollection*> candidates;
  for (auto& c : exportCardCollectionList())
    if (!items.IsCardCollectionOwn(c.id) && std::find(c.card.begin(), c.card.end(), id) != c.card.end()) candidates.push_back(&c);
  // The list is copied, not moved, because its size is read in the same call and the order of
  // evaluating arguments is not fixed. With a single candidate the random draw is left out.
  return Recommend(candidates, candidates.size() > 1);
}

std::optional<std::string> DataManager::GetCollectionText(int id) const {
  // Id 7 reads the key "collection_name_7".
  return GetCollectionText("collection_name_" + std::to_string(id));
}
std::optional<std::string> DataManager::GetCollectionText(const std::string& id) const { return GetCollectionText(id, Language()); }
std::optional<std::string> DataManager::GetCollectionText(const std::string& id, int index) const {
  auto it = exportCollectionTextDic.find(id);
  if (it == exportCollectionTextDic.end() || index < 0 || static_cast<size_t>(index) >= it->second.text.size()) return std::nullopt;
  return it->second.text[static_cast<size_t>(index)];
}

// The marker has three states: no key means never marked, 0 means new and 1 means seen. A look
// without a key is therefore not new.
bool DataManager::IsNewCard(int id) {
  const std::string key = "newcard" + std::to_string(id);
  return SecureIntPrefs::HasKey(key) && SecureIntPrefs::GetInt(key, 1) == 0;
}
bool DataManager::IsNewTable(int id) {
  const std::string key = "newtable" + std::to_string(id);
  return SecureIntPrefs::HasKey(key) && SecureIntPrefs::GetInt(key, 1) == 0;
}
// Writes 1 even when no marker existed, after which IsNewCard stays false until something stores
// 0.
void DataManager::ConfirmNewCard(int id) { SecureIntPrefs::SetInt("newcard" + std::to_string(id), 1); }
void DataManager::ConfirmNewTable(int id) { SecureIntPrefs::SetInt("newtable" + std::to_string(id), 1); }

bool DataManager::ExistNewCard(CARD_DATA_KIND kind) const {
  const auto rows = GetCardPropertyData(kind, false);
  if (!rows) return false;
  return std::any_of(rows->begin(), rows->end(), [](const ExportCardProperty& r) { return IsNewCard(r.id); });
}
bool DataManager::ExistNewTable() const {
  const auto rows = GetTablePropertyData(false);
  return std::any_of(rows.begin(), rows.end(), [](const ExportTableProperty& r) { return IsNewTable(r.id); });
}

engine::Color DataManager::GetTableUIColor(engine::Color col, int id) const {
  switch (id) {
    case 17: {
      // Table 17 takes its colour from the table in use, not from the id asked for, and lightens
      // each channel: 0.5 becomes 0.578. Alpha is set to 1.
      engine::Color c = GetTableColor(Items().currentTable);
      return {c.r + 0.078f, c.g + 0.078f, c.b + 0.078f, 1.0f};
    }
    case 24: case 25: case 27: case 30: case 57: case 58: case 59: case 60: case 61: case 70: case 74: case 75:
    case 76: case 77: case 78: case 79: case 81: case 85: case 87: case 104: case 105:
      return engine::Color::white();
    case 49: return {0.6156f, 0.4431f, 0.7568f, 1};
    case 51: return {0.5215f, 0.4941f, 0.396f, 1};
    case 63: return {0.1333f, 0.3098f, 0.4392f, 1};
    case 64: return {0.1529f, 0.3529f, 0.5411f, 1};
    case 108: return {0.6196079f, 0.5019608f, 0.5411765f, 1};
    case 111: case 112: return {1, 1, 1, 0.7f};
    // Tables without an entry keep the colour the caller passed in.
    default: return col;
  }
}

std::string DataManager::GetEffectName(int tableId) const {
  const ExportTableProperty* row = GetTableProperty(tableId);
  // The default name covers only an unknown table; a known row returns its effect as it stands,
  // even an empty one.
  return row ? row->effect : std::string("TouchEffect");
}

// Returns the top and bottom offsets that SetTableMargin adds to its two bands. A preview has
// neither banner nor notch to avoid, so both are 0.
std::pair<float, float> DataManager::TableMarginOffsets(int id, bool isPreview) const {
  if (isPreview) return {0.0f, 0.0f};
  // The banner pushes the top down by 100, except for four tables. A notch adds 70, so an ordinary
  // table with both starts at -170.
  float b = Items().hasNoBanner ? 0.0f : (id == 34 || id == 38 || id == 39 || id == 40) ? 0.0f : -100.0f;
  if (notchedScreen && notchedScreen() && id != 60 && id != 64) b -= 70;
  float t = b;
  // These tables replace the computed top altogether, so banner and notch no longer count for
  // them.
  if (id == 39 || id == 53 || id == 63 || id == 67) t = 0;
  else if (id == 70 || id == 86) t = 32;
  else if (id == 106) t = 70;
  const float e = id == 106 ? -20.0f : 0.0f;
  return {t, e};
}

// Stretches the decoration over its parent, then pins its "Top" and "Bot" children as thin bands
// near the parent's edges.
void DataManager::SetTableMargin(int id, engine::GameObject* deco, engine::Transform* parent, bool isPreview) {
  if (!deco || !parent) return;
  const auto [t, e] = TableMarginOffsets(id, isPreview);
  engine::GameObject* target = parent->gameObject();
  auto edge = [target](engine::UIAnchor& a, float rel, float abs) {
    a.target = engine::Ref<engine::GameObject>(target);
    a.relative = rel;
    a.absolute = abs;
    a.targetPath.clear();
    a.fromTemplate = false;
  };
  if (auto* widget = deco->GetComponent<engine::UIWidget>()) {
    widget->SetAnchor(target, 0, 0, 0, 0);
    widget->updateAnchors = engine::UIAnchorUpdate::OnStart;
    widget->ResetAndUpdateAnchors();
  }
  // Top and bottom anchors share one relative edge, so the band's height is just the difference of
  // the two offsets. A child that is missing or has no widget is skipped.
  auto band = [&](const char* name, float rel, float top, float bottom) {
    engine::Transform* child = deco->transform().Find(name);
    auto* w = child ? child->gameObject()->GetComponent<engine::UIWidget>() : nullptr;
    if (!w) return;
    edge(w->topAnchor, rel, top);
    edge(w->bottomAnchor, rel, bottom);
    edge(w->leftAnchor, 0, 0);
    edge(w->rightAnchor, 1, 0);
    w->updateAnchors = engine::UIAnchorUpdate::OnEnable;
    w->ResetAndUpdateAnchors();
  };
  // With a top offset of -170 the band lies from -202 to -204, two units high. The lower one lies
  // from 95 to 97, or from 75 to 77 for table 106.
  band("Top", 1, t - 32, t - 34);
  band("Bot", 0, e + 95, e + 97);
  // The routine outlives this call, so it gets a reference it can test again after its wait.
  StartRoutine(ExtraDecoSetting(id, engine::Ref<engine::GameObject>(deco)));
}

engine::Routine DataManager::ExtraDecoSetting(int id, engine::Ref<engine::GameObject> deco) {
  co_await engine::NextFrame();
  // The test must follow the wait, since the decoration may be destroyed during that frame.
  if (id != 55 || !deco) co_return;
  engine::Transform* bg = deco->transform().Find("Bot/bg");
  auto* sprite = bg ? bg->gameObject()->GetComponent<engine::UISprite>() : nullptr;
  const engine::AtlasSprite* data = sprite ? sprite->sprite() : nullptr;
  if (!data) {
    SayOnce("deco_55: \"Bot/bg\" has no sprite to size");
    co_return;
  }
  const engine::Vector2 size = data->size();
  // A sprite of no width or height has no aspect: the height stays.
  if (size.x <= 0 || size.y <= 0) co_return;
  // Keeps the sprite's aspect at the widget's width: a 200 by 100 sprite in a widget 720 wide gets
  // height 360. A value that is not finite must not reach the cast to int, which would be
  // undefined.
  const float h = static_cast<float>(sprite->width()) / (size.x / size.y);
  if (std::isfinite(h)) sprite->SetHeight(static_cast<int>(h));
}

// Switches the object off for one frame and on again. The reference is tested a second time
// because the object may vanish during the wait.
engine::Routine DataManager::ObjectSwitchWait(engine::Ref<engine::GameObject> obj) {
  if (!obj) co_return;
  obj->SetActive(false);
  co_await engine::NextFrame();
  if (obj) obj->SetActive(true);
}

}  // namespace cardstead
