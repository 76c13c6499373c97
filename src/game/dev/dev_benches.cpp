/*
 * Drives four development components from the engine's start, update and enable calls. CSPrefab
 * and Test_Rook poll keys each frame, and Test_Rook also offers its table number and pattern
 * through IResourceTestTable while enabled. TestGreyScaleMaterial collects widgets at start and
 * recolours them every frame. TestQuillScript builds its fields in Awake and fills them in Start,
 * so the two steps share one index order.
 */
#include "game/dev/dev_benches.h"

#include <charconv>

#include "app/app_manager.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "events/puzzle_piece.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_object.h"
#include "farm/pets/ag_pet_object.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void CSPrefab::Start() {
  // The search counts this object too, so more than one means another CSPrefab exists. This one
  // then goes away before it is marked to survive scene loads.
  if (engine::FindObjectsOfType<CSPrefab>().size() > 1) {
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
}

void CSPrefab::Update() {
  // The returned hub is not used; the call is made for its effect of having one.
  if (engine::Input::GetKeyDown(engine::Key::O)) AppManager::Instance();
}

// --- Test_Rook ---

std::shared_ptr<const engine::Atlas> Test_Rook::GetAtlas(engine::GameObject* go) {
  engine::UISprite* sprite = go ? go->GetComponent<engine::UISprite>() : nullptr;
  return sprite ? sprite->atlas() : nullptr;
}

std::optional<int> Test_Rook::DevTableNumber() const {
  int id = 0;
  const char* begin = m_devNumberTable.data();
  const char* end = begin + m_devNumberTable.size();
  const auto res = std::from_chars(begin, end, id);
  // The whole text must be a number: "12" gives 12, while an empty text, "12a" or a value too
  // large for an int gives none.
  if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
  return id;
}

engine::UISprite::Type Test_Rook::DevPatternType() const {
  // Simple maps to the sliced sprite type, as does anything other than Tiled.
  return m_devTablePatternType == PatternType::Tiled ? engine::UISprite::Type::Tiled : engine::UISprite::Type::Sliced;
}

// Registration follows the enabled state, and the two calls must stay paired so that the broadcast
// does not keep a pointer to a disabled bench.
void Test_Rook::OnEnable() { EventBroadcast::RegisterEvent<IResourceTestTable>(this); }
void Test_Rook::OnDisable() { EventBroadcast::UnregisterEvent<IResourceTestTable>(this); }

void Test_Rook::Start() {
  // A parent assigned beforehand wins; the search by name is only the fallback.
  if (!m_decoParent) m_decoParent = engine::GameObject::Find("DecoObj");
}

void Test_Rook::Update() {
  // X needs m_devObjPet to be set, but that object only opens the gate: TestPetAction takes its
  // pet from the farm's own list.
  if (engine::Input::GetKeyDown(engine::Key::X) && m_devObjPet) TestPetAction();
  if (engine::Input::GetKeyDown(engine::Key::C)) TestPyramidTable();
}

void Test_Rook::TestPetAction() {
  FarmManager* farm = engine::FindObjectOfType<FarmManager>();
  if (!farm) return;
  // Entries can be null or hold no pet; both are passed over, and the return ends the search at
  // the first pet found.
  for (const auto& object : farm->mapObjectList)
    if (object && object->petObejct) {
      object->petObejct->PlayActionPet_Test(kIdleClip);
      return;
    }
}

void Test_Rook::TestPyramidTable() {
  // The old decoration is cleared before the new one is laid at the end, so repeated presses of C
  // do not pile up copies. Both steps run even when no game can be started.
  if (engine::GameObject* parent = m_decoParent.get()) {
    engine::Transform& t = parent->transform();
    for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i)->gameObject());
  }
#ifdef CARDSTEAD_DEVELOPER
  // Existing is asked rather than creating a card screen; without one, no deal starts.
  if (CGGameManager* games = CGGameManager::Existing())
    games->PlayGame_ResourceTest(GAME_MODE::PYRAMID, CONTROL_STATE::TAPTOPLAY, false);
#else
  // The card screen's developer start is built into developer builds only.
  engine::Log::Info("Test_Rook: no developer start in this build");
#endif
  if (m_decoParent && !m_decoPrefab.empty()) engine::Instantiate(m_decoPrefab, m_decoParent.get());
}

// --- TestGreyScaleMaterial ---

void TestGreyScaleMaterial::Start() {
  widget = gameObject()->GetComponent<engine::UIWidget>();
  if (!widget) {
    // Without a widget on its own object the bench switches itself off and gathers no shadows.
    SetEnabled(false);
    return;
  }
  // The overlay's alpha and blur are shader values, which the engine's UI does not draw with; the
  // shadows' colour is what the bench shows.
  shadows.clear();
  for (PuzzlePiece* piece : gameObject()->GetComponentsInChildren<PuzzlePiece>(true)) {
    engine::Transform& t = piece->transform();
    // A piece's shadow is taken to be its first child. Pieces with no children, or whose first
    // child has no widget, are skipped.
    if (t.childCount() == 0) continue;
    if (auto* w = t.GetChild(0)->gameObject()->GetComponent<engine::UIWidget>()) shadows.emplace_back(w);
  }
}

void TestGreyScaleMaterial::Update() {
  // Setting the colour every frame makes a change to shadowColor show at once; the check skips
  // widgets that no longer exist.
  for (auto& w : shadows)
    if (w) w->color = shadowColor;
}

// --- TestQuillScript ---

void TestQuillScript::Awake() {
  // Slot i belongs to kFieldNames[i] in both arrays. A child that is not found leaves its slots
  // empty, and the later fields keep their positions.
  for (size_t i = 0; i < kFieldNames.size(); ++i) {
    engine::Transform* t = transform().Find(kFieldNames[i]);
    if (!t) continue;
    fieldObjs[i] = t->gameObject();
    fields[i] = t->gameObject()->AddComponent<TestValueInput>();
  }
  if (engine::Transform* c = transform().Find("close")) {
    close = c->gameObject();
    // The handler holds a Ref instead of a bare this, so a click arriving after the panel is gone
    // does nothing.
    UIButtonEvent::Get(c->gameObject())->onClick = [ref = engine::Ref<TestQuillScript>(this)] {
      if (TestQuillScript* me = ref.get()) engine::Destroy(me->gameObject());
    };
  }
  if (!targetScroll) targetScroll = gameObject()->GetComponentInChildren<engine::UIScrollView>(true);
}

void TestQuillScript::Start() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  // The order must match kFieldNames: values[5], the smooth start flag, goes to the field
  // "smooth". Flags are shown as 1 or 0. Reordering one list alone would put numbers under the
  // wrong names.
  const float values[8] = {app->ScrollWheelFactor(),  app->MomentumAmount(),   app->DampenStrength(),
                           app->ConstraintPower(),    app->ConstraintStrength(), app->SmoothDragStart() ? 1.0f : 0.0f,
                           app->ConstrainOnDrag() ? 1.0f : 0.0f, app->keepPower()};
  for (size_t i = 0; i < fields.size(); ++i)
    if (TestValueInput* field = fields[i].get()) field->SetValue(values[i]);
}

// Three of the five settings are registered; bForceUpdateCheck and bForceSaveVersion are not among
// them.
CARDSTEAD_REGISTER(engine::Register<CSPrefab>("CSPrefab")
                       .Field("TEST_PASS_USE_INSPECTOR", &CSPrefab::TEST_PASS_USE_INSPECTOR)
                       .Field("TEST_PASS_EVENT_ID", &CSPrefab::TEST_PASS_EVENT_ID)
                       .Field("CS_SaveVersion", &CSPrefab::CS_SaveVersion));
CARDSTEAD_REGISTER(engine::Register<Test_Rook>("Test_Rook")
                       .Field("m_devNumberTable", &Test_Rook::m_devNumberTable)
                       .Field("m_decoPrefab", &Test_Rook::m_decoPrefab));
CARDSTEAD_REGISTER(engine::Register<TestGreyScaleMaterial>("TestGreyScaleMaterial")
                       .Field("overlayAlpha", &TestGreyScaleMaterial::overlayAlpha)
                       .Field("blurSize", &TestGreyScaleMaterial::blurSize));
CARDSTEAD_REGISTER(engine::Register<TestQuillScript>("TestQuillScript"));

}  // namespace cardstead
