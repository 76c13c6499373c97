/*
 * Builds the Pyramid table from its template and keeps its layout and rule text up to date. OnInit
 * runs InitCardPanelList first, because the layout, the draw modes and the look-ups work on the
 * piles, slots and rows it collects; when it fails, initError holds the reason and the set-up
 * stops there. The three slots under the waste serve both draw modes: as open piles on EASY, as
 * fan positions otherwise. The registration at the end reads the score table from the template's
 * data.
 */
#include "cardgame/pyramid/cg_game_pyramid.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/tween.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"

namespace cardstead {

namespace {

constexpr const char* kRuleTextKey = "pyramid_rule";

// A null parent or an unknown path gives null, so look-ups can be chained without a check between
// them.
engine::GameObject* Child(engine::GameObject* parent, const char* path) {
  if (!parent) return nullptr;
  engine::Transform* t = parent->transform().Find(path);
  return t ? t->gameObject() : nullptr;
}

template <class T>
T* ComponentAt(engine::GameObject* parent, const char* path) {
  engine::GameObject* go = Child(parent, path);
  return go ? go->GetComponent<T>() : nullptr;
}

// Table 3 with "_card" gives "3_card"; without an app manager the table number is 0.
std::string TableSprite(const char* suffix) {
  AppManager* app = AppManager::Instance();
  return std::to_string(app ? app->UserItem().currentTable : 0) + suffix;
}

}  // namespace

// The margin is 0.15 world units on the y axis, 0.15 * 568 = 85.2 in UI units.
CGGamePyramid::CGGamePyramid() : LINE_CLEAR_MARGIN{0, 0.15f * kWorldUnit, 0} { _gameMode = GAME_MODE::PYRAMID; }

void CGGamePyramid::OnInit() {
  CGGameControl::OnInit();
  _soundManager = SoundManager::Instance();
  engine::GameObject* me = gameObject();
  transPyramidPanel = Child(me, "PanelPyramid");
  transWaitPanel = Child(me, "PanelWait");
  transClearPanel = Child(me, "ClearPanel");
  btnCardPass = Child(transWaitPanel.get(), "BtnCardPass");
  btnCardReset = Child(transWaitPanel.get(), "BtnCardReset");
  if (!InitCardPanelList()) {
    engine::Log::Error("CardGame/GamePyramid: " + initError);
    return;
  }
  // Starts in the fanned layout whatever the level is; OnChangeTableLayout is the call that asks
  // for the level.
  SetTableLayoutPosition(false);
  _itemUseMoveTrs.emplace_back(transPyramidPanel.get());
  if (nextCardPanel) _itemUseMoveTrs.emplace_back(nextCardPanel->gameObject());
  if (freeCardPanel) _itemUseMoveTrs.emplace_back(freeCardPanel->gameObject());
  InitDescript();
  // Both texts follow the player's language.
  AppManager::onChangeLanguage.push_back([ref = engine::Ref<CGGamePyramid>(this)] {
    // The language list is not owned by this table and may outlive it, so the callback goes
    // through a reference and does nothing once that is empty.
    if (CGGamePyramid* me = ref.get()) me->InitDescript();
  });
}

// Collects the template's objects and numbers them: rows 1001 to 1007, stock 2001, waste 2002,
// free cell 2003, cleared pile 2004, open piles 3001 to 3003. FindPanelPyramid and FindPanelBase
// search by these numbers. Returns false with initError set when a required part is missing; the
// lists may then be only partly filled.
bool CGGamePyramid::InitCardPanelList() {
  initError.clear();
  engine::GameObject* wait = transWaitPanel.get();
  engine::GameObject* me = gameObject();
  backgroundPanel = Child(me, "PanelBackground");
  pyramidDescript = ComponentAt<engine::UILabel>(me, "PanelBackground/Descript");
  clearCardPanel = transClearPanel ? transClearPanel->GetComponent<CGPanelBase>() : nullptr;
  waitCardPanel = ComponentAt<CGPanelBase>(wait, "WaitPanel");
  nextCardPanel = ComponentAt<CGPanelBase>(wait, "NextPanel");
  freeCardPanel = ComponentAt<CGPanelBase>(wait, "FreePanel");
  waitPanelSprite = ComponentAt<engine::UISprite>(wait, "WaitPanel");
  nextPanelSprite = ComponentAt<engine::UISprite>(wait, "NextPanel");
  freePanelSprite = ComponentAt<engine::UISprite>(wait, "FreePanel");
  waitPanelCount = ComponentAt<engine::UILabel>(wait, "WaitPanel/Count");
  masterLimitObj = Child(wait, "WaitPanel/MasterLimit");
  // Only these four piles are required here, as the code below uses them unchecked. The sprites,
  // the count label and the limit mark may be null and are tested where they are used.
  if (!waitCardPanel || !nextCardPanel || !freeCardPanel || !clearCardPanel) {
    initError = "the stock, waste, free cell or cleared pile is missing";
    return false;
  }
  for (CGPanelBase* pile : {waitCardPanel.get(), nextCardPanel.get(), freeCardPanel.get(), clearCardPanel.get()})
    pile->Init();
  if (masterLimitObj) masterLimitObj->SetActive(false);

  // Emptied first, so that a second call does not append the same slots again.
  openPanelList.clear();
  openPanelSpriteList.clear();
  transOpenPosition.clear();
  engine::Transform& waste = nextCardPanel->transform();
  for (int i = 0; i < waste.childCount(); ++i) {
    engine::Transform* slot = waste.GetChild(i);
    // Cards on the waste are its children too; only the template's slot objects count.
    if (slot->gameObject()->GetComponent<CGCardBase>()) continue;
    // Each slot counts as a position, but only one with a pile component joins the pile list. Its
    // sprite is added even when null, which keeps the sprite list in step with the pile list.
    transOpenPosition.emplace_back(slot->gameObject());
    if (auto* pile = slot->gameObject()->GetComponent<CGPanelBase>()) {
      pile->Init();
      openPanelList.emplace_back(pile);
      openPanelSpriteList.emplace_back(slot->gameObject()->GetComponent<engine::UISprite>());
    }
  }
  // With three entries in both lists, index i means the same slot in each.
  if (transOpenPosition.size() != 3 || openPanelList.size() != 3) {
    initError = "the waste needs three slot children, each an open pile (found " +
                std::to_string(openPanelList.size()) + ")";
    return false;
  }
  // The chance effect hangs under the middle slot and is optional.
  if (engine::GameObject* second = transOpenPosition[1].get())
    if (engine::Transform* fx = second->transform().Find("fx_chance")) _chanceParticle = fx->gameObject();

  pyramidPanelList.clear();
  std::vector<CGPanelPyramid*> rows =
      transPyramidPanel ? transPyramidPanel->GetComponentsInChildren<CGPanelPyramid>(true) : std::vector<CGPanelPyramid*>{};
  if (rows.size() != PANEL_PYRAMID_COUNT) {
    initError = "PanelPyramid needs seven rows (found " + std::to_string(rows.size()) + ")";
    return false;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    CGPanelPyramid* row = rows[i];
    pyramidPanelList.emplace_back(row);
    row->cellWidth = pyramidCellWidth;
    // InitPanel takes a row number from 1, while the list index starts at 0: the first row gets 1
    // and the identifier 1001, the last 7 and 1007.
    row->InitPanel(static_cast<int>(i) + 1);
    row->SetPanelId(PANEL_PYRAMID_ID + 1 + static_cast<int>(i));
    row->SetOrderDepth(static_cast<int>(i), true);
    // Rows step down by 70 from 500: the second lies at 430, the seventh at 500 - 6 * 70 = 80.
    row->SetLocalPosition({0, pyramidPanelStartPos + pyramidPanelMargin * static_cast<float>(i), 0});
    // Links each row to its neighbours; the first row has no parent and the last no child.
    row->panelParent = i > 0 ? rows[i - 1] : nullptr;
    row->panelChild = i + 1 < rows.size() ? rows[i + 1] : nullptr;
  }
  waitCardPanel->SetPanelId(kWaitId);
  nextCardPanel->SetPanelId(kNextId);
  freeCardPanel->SetPanelId(kFreeId);
  clearCardPanel->SetPanelId(kClearId);
  for (size_t j = 0; j < openPanelList.size(); ++j) openPanelList[j]->SetPanelId(PANEL_OPEN_ID + 1 + static_cast<int>(j));
  return true;
}

// --- layout ---

void CGGamePyramid::SetTableLayoutPosition(bool is_easy, float /*duration*/, std::function<void()> /*onComplete*/) {
  if (masterLimitObj) masterLimitObj->SetActive(false);
  // A width of at least 1 keeps the division valid. A 1080 by 1920 screen gives 1.78 and takes the
  // short layout; from 2 upwards both panels sit 100 lower.
  const int w = std::max(engine::Screen::width(), 1);
  const float aspect = static_cast<float>(engine::Screen::height()) / static_cast<float>(w);
  AppManager* app = AppManager::Instance();
  // Without the banner the stock panel can sit 100 lower.
  const float b = app && app->HasNoBannerItem() ? -350.0f : -250.0f;
  if (transPyramidPanel) transPyramidPanel->transform().SetLocalPosition({0, aspect < 2 ? -100.0f : -200.0f, 0});
  if (transWaitPanel) transWaitPanel->transform().SetLocalPosition({0, aspect < 2 ? b : b - 100, 0});
  // The rule text sits in the gap between the pyramid's bottom row and the stock, where the HUD
  // leaves it room; the rows sit at 500 to 80 with cards 134 high.
  if (transPyramidPanel && transWaitPanel)
    if (engine::UILabel* rule = pyramidDescript.get()) {
      // 80 is the bottom row's y and 67 half a card's height. On a short screen with a banner the
      // rows end at -100 + 80 - 67 = -87 and the stock starts at -250 + 67 = -183, so the text
      // goes to -135.
      const float rowsBottom = transPyramidPanel->transform().localPosition().y + 80 - 67;
      const float stockTop = transWaitPanel->transform().localPosition().y + 67;
      engine::Transform& t = rule->transform();
      t.SetLocalPosition({t.localPosition().x, (rowsBottom + stockTop) / 2, t.localPosition().z});
    }
  const std::string card = TableSprite("_card");
  // EASY shows one card frame per open pile and hides the waste's own; the fanned modes show a
  // single frame 180 wide and hide the three.
  if (is_easy) {
    if (nextPanelSprite) nextPanelSprite->SetEnabled(false);
    for (auto& ref : openPanelSpriteList)
      if (engine::UISprite* s = ref.get()) {
        s->SetEnabled(true);
        s->SetSprite(card);
        s->SetDimensions(98, 134);
      }
  } else {
    if (engine::UISprite* s = nextPanelSprite.get()) {
      s->SetEnabled(true);
      s->SetSprite(card);
      s->SetDimensions(180, 134);
    }
    for (auto& ref : openPanelSpriteList)
      if (engine::UISprite* s = ref.get()) s->SetEnabled(false);
  }
  const float d = static_cast<float>(is_easy ? PANEL_EASYCARD_POS_RIGHT : PANEL_THREECARD_POS_RIGHT);
  // Stock and free cell mirror each other: in the Left layout of a fanned mode the stock lies at
  // -180 and the free cell at 180, otherwise the other way round.
  const float side = _tableLayout == TABLE_LAYOUT_POSITION::Left ? -1.0f : 1.0f;
  if (waitCardPanel) waitCardPanel->SetLocalPosition({side * d, 0, 0});
  if (freeCardPanel) freeCardPanel->SetLocalPosition({-side * d, 0, 0});
  SetDrawModePosition(is_easy, 0);
}

// A slot out of range is taken to the nearest one, so 5 means slot 2 of three. An empty slot
// reference gives the origin of the waste.
CGObject::Vector3 CGGamePyramid::FanSlotLocal(int slot) const {
  slot = std::clamp(slot, 0, static_cast<int>(transOpenPosition.size()) - 1);
  if (slot < 0 || !transOpenPosition[static_cast<size_t>(slot)]) return {};
  return transOpenPosition[static_cast<size_t>(slot)]->transform().localPosition();
}

// Clamps like FanSlotLocal but answers in world coordinates; an empty slot reference falls back to
// the waste itself.
CGObject::Vector3 CGGamePyramid::FanSlotWorld(int slot) const {
  slot = std::clamp(slot, 0, static_cast<int>(transOpenPosition.size()) - 1);
  if (slot < 0 || !transOpenPosition[static_cast<size_t>(slot)]) return nextCardPanel ? nextCardPanel->position() : Vector3{};
  return transOpenPosition[static_cast<size_t>(slot)]->transform().position();
}

// Spreads the three slots around the waste's centre: -105, 0 and 105 on EASY, -40, 0 and 40 in the
// fan. A duration of 0 places them at once instead of starting tweens.
void CGGamePyramid::SetDrawModePosition(bool is_easy, float duration) {
  for (size_t i = 0; i < transOpenPosition.size(); ++i) {
    engine::GameObject* go = transOpenPosition[i].get();
    if (!go) continue;
    engine::Transform* slot = &go->transform();
    const float step = is_easy ? 105.0f : 40.0f;
    const Vector3 at{-step + step * static_cast<float>(i), 0, 0};
    if (duration > 0)
      engine::Tweens::DOLocalMove(*slot, at, duration).SetEase(engine::Ease::OutQuad);
    else
      slot->SetLocalPosition(at);
  }
  // Cards on the waste are children of the waste, not of the slots, so moving a slot does not
  // carry them; each is set to where its slot stands at this moment. On EASY the cards belong to
  // the open piles, so there is nothing to set.
  if (is_easy || !nextCardPanel) return;
  for (const auto& ref : nextCardPanel->children())
    if (auto* card = dynamic_cast<CGCardBase*>(ref.get())) card->SetLocalPosition(FanSlotLocal(card->cardPosition()));
}

// Animates the change from the EASY layout to the fanned one: stock and free cell close in to 180,
// the slots draw together and one wide frame replaces the three small ones.
void CGGamePyramid::SetTableLayoutChanceTween(bool /*is_easy*/, float duration, std::function<void()> onComplete) {
  const float side = _tableLayout == TABLE_LAYOUT_POSITION::Left ? -1.0f : 1.0f;
  const float d = PANEL_THREECARD_POS_RIGHT;
  if (waitCardPanel)
    engine::Tweens::DOLocalMove(waitCardPanel->transform(), {side * d, 0, 0}, duration).SetEase(engine::Ease::OutQuad);
  if (freeCardPanel)
    engine::Tweens::DOLocalMove(freeCardPanel->transform(), {-side * d, 0, 0}, duration).SetEase(engine::Ease::OutQuad);
  if (engine::UISprite* s = nextPanelSprite.get()) {
    s->SetEnabled(true);
    s->SetAlpha(1);
    // The wide frame starts as broad as the three small ones together, 2 * 105 + 98 = 308, and
    // shrinks to the fan's 180.
    s->SetDimensions(308, 134);
    engine::Tweens::DOSize(*s, {180, 134}, duration);
  }
  SetDrawModePosition(false, duration);
  // Counts the fades still running; the callbacks share it, so onComplete runs after the last one
  // and not once per frame sprite.
  auto left = std::make_shared<int>(0);
  for (auto& ref : openPanelSpriteList) {
    engine::UISprite* s = ref.get();
    if (!s) continue;
    ++*left;
    // The fade waits for half the time and takes the other half, so it ends together with the
    // moves.
    engine::Tweens::DOFade(*s, 0, duration / 2)
        .SetDelay(duration / 2)
        .OnComplete(WhileAlive(this, [left, onComplete](CGGamePyramid* me) {
          if (--*left > 0) return;
          // The alpha goes back to 1 while the sprites are switched off, because
          // SetTableLayoutPosition only enables them again and does not touch the alpha.
          for (auto& r : me->openPanelSpriteList)
            if (engine::UISprite* sprite = r.get()) {
              sprite->SetAlpha(1);
              sprite->SetEnabled(false);
            }
          if (onComplete) onComplete();
        }));
  }
  // With no sprite to fade, no callback would ever report the end, so it is reported here.
  if (*left == 0 && onComplete) onComplete();
}

void CGGamePyramid::OnChangeTableLayout() { SetTableLayoutPosition(IsGameLevelEasy()); }

// Table 3 gives the stock "3_refresh" and the waste and free cell "3_card". The open piles get
// only the atlas here; SetTableLayoutPosition names their sprite when EASY turns them on.
void CGGamePyramid::SetTableCards(std::shared_ptr<const engine::Atlas> atlas, int tableId) {
  const std::string id = std::to_string(tableId);
  for (engine::UISprite* s : {nextPanelSprite.get(), freePanelSprite.get(), waitPanelSprite.get()}) {
    if (!s) continue;
    s->SetAtlas(atlas);
    s->SetSprite(id + (s == waitPanelSprite.get() ? "_refresh" : "_card"));
  }
  for (auto& ref : openPanelSpriteList)
    if (engine::UISprite* s = ref.get()) s->SetAtlas(atlas);
  if (engine::UILabel* count = waitPanelCount.get()) {
    DataManager* data = DataManager::Instance();
    // The count is drawn in the table's colour at half brightness with its alpha kept; without a
    // data manager white becomes mid grey.
    engine::Color c = data ? data->GetTableColor(tableId) : engine::Color::white();
    count->color = {c.r / 2, c.g / 2, c.b / 2, c.a};
  }
}

// Switches the whole lower panel, so the stock, waste and free cell vanish and return together.
void CGGamePyramid::SwitchBackgroundForWinning(bool value) {
  CGGameControl::SwitchBackgroundForWinning(value);
  if (transWaitPanel) transWaitPanel->SetActive(value);
}

// --- rule text ---

void CGGamePyramid::InitDescript() {
  // Without the label there is nothing to write to, and descriptStored_ stays false.
  if (!pyramidDescript) return;
  DataManager* data = DataManager::Instance();
  std::optional<std::string> text = data ? data->GetGameText(kRuleTextKey) : std::nullopt;
  // When the key has no text, the one the label already holds is taken.
  originDescript = text ? *text : pyramidDescript->text();
  supportDescript = PyramidSupportText(originDescript);
  descriptStored_ = true;
  ChangeDescript();
}

void CGGamePyramid::ChangeDescript() {
  if (engine::UILabel* label = pyramidDescript.get())
    label->SetText(CGGameManager::isSupportMode ? supportDescript : originDescript);
}

void CGGamePyramid::OnEnable() {
  CGGameControl::OnEnable();
  // Enabling can come before OnInit has stored the texts, and writing then would blank the label.
  // Later it picks up a support mode changed while the table was disabled.
  if (descriptStored_) ChangeDescript();
  SupportModeEvent = [ref = engine::Ref<CGGamePyramid>(this)] {
    if (CGGamePyramid* me = ref.get()) me->ChangeDescript();
  };
}

void CGGamePyramid::OnDisable() {
  // OnEnable sets the handler again, so a disabled table does not react to the event.
  SupportModeEvent = nullptr;
  CGGameControl::OnDisable();
}

// --- look-ups ---

CGGameObject* CGGamePyramid::FindGameObject(const std::string& key, int val) {
  // The keys name places on the table: "b" the waste, or one open pile on EASY, "w" the stock, "f"
  // the free cell, "t" a pyramid row. val counts from 0 and is clamped, so "t" with 9 gives the
  // seventh row; other keys go to the base class.
  if (key == "b") {
    if (IsGameLevelEasy() && !openPanelList.empty())
      return openPanelList[static_cast<size_t>(std::clamp(val, 0, nextPanelPositionCount() - 1))].get();
    return nextCardPanel.get();
  }
  if (key == "w") return waitCardPanel.get();
  if (key == "f") return freeCardPanel.get();
  if (key == "t") {
    if (pyramidPanelList.empty()) return nullptr;
    return pyramidPanelList[static_cast<size_t>(std::clamp(val, 0, static_cast<int>(pyramidPanelList.size()) - 1))].get();
  }
  return CGGameControl::FindGameObject(key, val);
}

// Searches by identifier through the full card list, wherever the card lies; null when none
// matches.
CGCardBase* CGGamePyramid::FindCardBase(int find_id) const {
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get(); card && card->cardId() == find_id) return card;
  return nullptr;
}

CGPanelPyramid* CGGamePyramid::FindPanelPyramid(int find_id) const {
  for (auto& ref : pyramidPanelList)
    if (CGPanelPyramid* row = ref.get(); row && row->_panelId() == find_id) return row;
  return nullptr;
}

// Covers the 2000 and 3000 numbers only: 1003 is a pyramid row and gives null here, so a caller
// with an unknown identifier has to ask FindPanelPyramid too.
CGPanelBase* CGGamePyramid::FindPanelBase(int find_id) const {
  for (CGPanelBase* pile : {waitCardPanel.get(), nextCardPanel.get(), freeCardPanel.get(), clearCardPanel.get()})
    if (pile && pile->_panelId() == find_id) return pile;
  for (auto& ref : openPanelList)
    if (CGPanelBase* pile = ref.get(); pile && pile->_panelId() == find_id) return pile;
  return nullptr;
}

CGGameObject* CGGamePyramid::PileOf(CGCardBase* card) const { return card ? card->parent() : nullptr; }

// Compares the direct parent only, and a null card or pile is never a match.
bool CGGamePyramid::IsOnPile(CGCardBase* card, const CGPanelBase* pile) const {
  return card && pile && card->parent() == pile;
}

void CGGamePyramid::PlaySound(int effect) const {
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(static_cast<EFFECT>(effect), AUDIO_MIXER_CHILD::CardEffect);
}

CARDSTEAD_REGISTER(engine::Register<CGGamePyramid>("CGGamePyramid")
                       .Field("pyramidTable",
                              [](CGGamePyramid& g, const nlohmann::json& j) {
                                // A missing or unreadable value reads 0.
                                auto num = [&j](const char* k) {
                                  // Only JSON integers count: 2.5 or "10" also reads 0.
                                  auto it = j.find(k);
                                  return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
                                };
                                // Data that is not an object leaves the table's values as they
                                // were.
                                if (!j.is_object()) return;
                                CGPyramidTableData& t = g.pyramidTable;
                                t.comboCountMax = num("comboCountMax");
                                t.clearNumberScore = num("clearNumberScore");
                                t.remainCardScore = num("remainCardScore");
                                t.getElementScore = num("getElementScore");
                                t.refreshDrawScore = num("refreshDrawScore");
                                // Cleared first so that a second read does not append. An entry
                                // that is not an integer keeps its place as 0, so [100, "x", 300]
                                // becomes 100, 0, 300 and later scores keep their index.
                                t.clearLineScore.clear();
                                if (auto it = j.find("clearLineScore"); it != j.end() && it->is_array())
                                  for (auto& v : *it) t.clearLineScore.push_back(v.is_number_integer() ? v.get<int>() : 0);
                              })
                       .Method("OnClickBtnCardReset", &CGGamePyramid::OnClickBtnCardReset));

}  // namespace cardstead
