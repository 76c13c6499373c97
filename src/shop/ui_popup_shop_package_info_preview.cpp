/*
 * Shows the package's designs on a small table panel and deals cards on it again and again.
 * StartPreview, which Init calls for a preview version, dresses the panel, makes one hidden card
 * for each spot, picks the designs, shuffles and starts PrepareCard. That routine deals, turns
 * some cards, waits, reshuffles and gathers the cards for as long as the popup is active.
 * cardWidgetList, cardPosition and previewFaces share one index: card i goes to spot i and shows
 * face i, so their order must stay in step.
 */
#include <string>

#include "cardgame/main_scene_event_handler.h"
#include "cardgame/card/cg_card_sprite.h"
#include "cardgame/cg_game_control.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/core/tween.h"
#include "engine/render/particles.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "shop/ui_popup_shop_package_info.h"

namespace cardstead {
namespace {

constexpr const char* kPanel = "ui_package/ui_product/PreviewPanel";
// Seconds between two steps of the deal: fifteen cards are dealt in 0.6 seconds. It is shorter
// than the 0.25 second slide, so several cards move at once.
constexpr float kStep = 0.04f;

// A null parent, a missing path and an object without a sprite all give null, so callers need a
// single test.
engine::UISprite* SpriteAt(engine::Transform* parent, std::string_view path) {
  engine::Transform* t = parent ? parent->Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<engine::UISprite>() : nullptr;
}

// Visits the whole tree beneath t, a parent before its children. t itself is not passed to f.
template <typename F>
void EachBelow(engine::Transform& t, const F& f) {
  for (int i = 0; i < t.childCount(); ++i) {
    engine::Transform* c = t.GetChild(i);
    f(*c);
    EachBelow(*c, f);
  }
}

}  // namespace

void UIPopupShopPackageInfo::ShuffleDeck() {
  // With no card widgets the faces are still drawn up, for previewCardCount cards, so previewFaces
  // does not depend on the card template.
  previewFaces = ShuffleDeckFaces(static_cast<int>(cardWidgetList.empty() ? previewCardCount : cardWidgetList.size()));
  // The card sprite keeps its designs in shared statics the running deal reads too.
  const int dealFront = CGCardSprite::CARDSPR_FRONT_ID, dealBack = CGCardSprite::CARDSPR_BACK_ID;
  for (size_t i = 0; i < cardWidgetList.size() && i < previewFaces.size(); ++i) {
    CGCardSprite* card = cardWidgetList[i].get();
    if (!card) continue;
    const PreviewFace& f = previewFaces[i];
    card->SetCardSprite(previewFront_, previewBack_, f.shape, f.number, false);
    // This depth lasts until PrepareCard gives the card another one, which it does both on dealing
    // and on gathering.
    if (f.order > 0) card->SetOrderDepth(f.order, 1);
  }
  CGCardSprite::CARDSPR_FRONT_ID = dealFront;
  CGCardSprite::CARDSPR_BACK_ID = dealBack;
}

void UIPopupShopPackageInfo::ChoosePreviewDesigns() {
  // A design whose art is not installed shows the first design rather than blank cards.
  previewFront_ = frontID;
  previewBack_ = backID;
  if (!ResourceHelper::GetCardAtlas(previewFront_)) {
    engine::Log::Warning("package info: no art for card front " + std::to_string(frontID) + "; the preview deals 1001");
    previewFront_ = 1001;
  }
  const auto backs = ResourceHelper::GetCardAtlas(previewBack_);
  // A back needs more than its atlas: the atlas must also hold a sprite named after the id, "2001"
  // for back 2001.
  if (!backs || !backs->Find(std::to_string(previewBack_))) {
    engine::Log::Warning("package info: no art for card back " + std::to_string(backID) + "; the preview deals 2001");
    previewBack_ = 2001;
  }
}

void UIPopupShopPackageInfo::StartPreview() {
  engine::Transform* panel = transform().Find(kPanel);
  // Set before SetDeco is called, since SetDeco hangs the decoration on this panel and returns
  // early without it.
  previewPanel = panel ? panel->gameObject() : nullptr;
  if (!panel) {
    engine::Log::Warning("package info: the template has no preview panel");
    return;
  }
  tableEdgeSpr = SpriteAt(panel, "edge");
  tablePatternSpr = SpriteAt(panel, "pattern");
  DataManager* tables = DataManager::Instance();
  if (engine::UISprite* edge = tableEdgeSpr.get(); edge && tables) edge->color = tables->GetTableColor(tableID);
  if (engine::UISprite* pattern = tablePatternSpr.get()) {
    // The atlas goes first, because the sprite is then looked up in it by name, "40_pattern" for
    // table 40. The size is worked out from the found sprite, so a missing pattern keeps the
    // template's size.
    pattern->SetAtlas(ResourceHelper::GetTableAtlas(tableID));
    pattern->SetSprite(std::to_string(tableID) + "_pattern");
    if (const engine::AtlasSprite* s = pattern->sprite()) {
      const PatternSize size = PreviewPatternSize(static_cast<int>(s->rect.width), static_cast<int>(s->rect.height));
      pattern->SetDimensions(size.width, size.height);
    }
  }
  SetDeco(true);
  const engine::Vector3 at = panel->position();
  const int table = tableID;
  EventBroadcast::Execute<IMainSceneEventHandler>(
      [&](IMainSceneEventHandler& h) { h.SetPreviewTouchEffect(table, at, 0.3f); });

  cardPosition.clear();
  if (engine::Transform* spots = panel->Find("cards"))
    for (int i = 0; i < spots->childCount(); ++i) cardPosition.emplace_back(spots->GetChild(i)->gameObject());
  engine::Transform* deck = panel->Find("deck");
  // A template without a deck object lets the cards start from the panel itself.
  cardDeckParent = deck ? deck->gameObject() : panel->gameObject();
  cardWidgetList.clear();
  for (size_t i = 0; i < cardPosition.size(); ++i) {
    engine::GameObject* go = engine::Instantiate(CGGameControl::kCardTemplate, cardDeckParent.get());
    CGCardSprite* card = go ? go->GetComponent<CGCardSprite>() : nullptr;
    if (!card) {
      if (go) engine::Destroy(go);
      engine::Log::Warning("package info: no card template; the preview deals nothing");
      // The empty list makes the last line of StartPreview skip the dealing routine.
      cardWidgetList.clear();
      break;
    }
    // Hidden in the deck until PrepareCard switches the card on as its turn comes.
    go->SetActive(false);
    go->transform().SetLocalPosition({});
    cardWidgetList.emplace_back(card);
  }
  // Goes before ShuffleDeck, which draws the cards with the two ids chosen here.
  ChoosePreviewDesigns();
  ShuffleDeck();
  if (!cardWidgetList.empty()) StartRoutine(PrepareCard());
}

void UIPopupShopPackageInfo::SetDeco(bool value) {
  DataManager* tables = DataManager::Instance();
  engine::GameObject* panelObj = previewPanel.get();
  engine::Transform* panel = panelObj ? &panelObj->transform() : nullptr;
  if (!tables || !panel || !tables->GetTableUseDeco(tableID)) return;
  const auto prefab = ResourceHelper::GetTableDecoObject(tableID);
  if (!prefab) return;
  // A decoration made by an earlier call is used again, so repeated calls switch the same object
  // instead of stacking copies.
  engine::GameObject* deco = tableDeco.get();
  if (!deco) deco = engine::Instantiate(*prefab, panel->gameObject());
  if (!deco) return;
  tableDeco = deco;
  deco->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
  deco->SetActive(value);
  if (!value) return;
  tables->SetTableMargin(tableID, deco, panel, true);
  // Table 40 leaves here and keeps its particle systems as the prefab has them. The other tables
  // go on to the filter at the end.
  if (tableID == 40) return;
  if (tableID == 73) {
    for (const char* path : {"Top/Right_01", "Top/Right_02", "Top/Left_01", "Bot/Grass_front"})
      if (engine::Transform* t = deco->transform().Find(path)) t->gameObject()->SetActive(false);
  } else if (tableID == 60) {
    // Starts from the popup's own transform, not from the decoration, so objects with "fog" in
    // their name are hidden wherever they sit in the popup.
    EachBelow(transform(), [](engine::Transform& t) {
      if (t.gameObject()->name().find("fog") != std::string::npos) t.gameObject()->SetActive(false);
    });
  }
  // Each system is switched by its name alone: those with "fx_preview" go on, the others off.
  for (engine::ParticleSystem* ps : deco->GetComponentsInChildren<engine::ParticleSystem>(true))
    ps->gameObject()->SetActive(ps->gameObject()->name().find("fx_preview") != std::string::npos);
}

engine::Routine UIPopupShopPackageInfo::PrepareCard() {
  co_await engine::Seconds(kStep);
  // Tested once a round, so a popup that is hidden halfway through a deal still finishes that
  // round before the routine ends.
  while (gameObject()->activeInHierarchy()) {
    ++dealCount;
    const int count = static_cast<int>(cardWidgetList.size());
    for (int i = 0; i < count; ++i) {
      CGCardSprite* card = cardWidgetList[i].get();
      engine::GameObject* spotObj = i < static_cast<int>(cardPosition.size()) ? cardPosition[i].get() : nullptr;
      engine::Transform* spot = spotObj ? &spotObj->transform() : nullptr;
      if (!card || !spot) continue;
      card->gameObject()->SetActive(true);
      card->SetOrderDepth(i + 10, 1);
      // The card is hung under its spot first, which makes the local zero it slides to the spot
      // itself.
      card->transform().SetParent(spot, true);
      engine::Tweens::DOLocalMove(card->transform(), {}, 0.25f).SetEase(engine::Ease::OutQuad);
      co_await engine::Seconds(kStep);
    }
    // The step grows by one each time: with 15 cards the indexes are 2, 5, 9 and 14. These are the
    // last cards of rows of 2, 3, 4 and 5 when row lengths start at 1. The pause runs even for a
    // card that stays closed.
    for (int i = 2, g = 3; i < count; i += g, ++g) {
      if (CGCardSprite* card = cardWidgetList[i].get(); card && previewFaces[i].open) card->SetFrontTween(true, 0.2f, 0);
      co_await engine::Seconds(kStep);
    }
    co_await engine::Seconds(5.0f);
    // No wait lies between this and the loop below, so the new faces are not drawn before the
    // cards are turned down.
    ShuffleDeck();
    for (int i = 0; i < count; ++i) {
      CGCardSprite* card = cardWidgetList[i].get();
      if (!card || !cardDeckParent) continue;
      card->SetFront(false);
      // Numbered the other way round from the deal: of 15 cards, card 0 gets 15 and the last gets
      // 1, so the next card to be dealt has the highest number in the pile.
      card->SetOrderDepth(count - i, 1);
      card->transform().SetParent(&cardDeckParent->transform(), false);
      card->transform().SetLocalPosition({});
    }
  }
}

}  // namespace cardstead
