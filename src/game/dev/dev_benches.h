#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/resource_test_table.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/atlas.h"
#include "engine/ui/ui_widget.h"
#include "foundation/debug_tools.h"
#include "foundation/singleton.h"

namespace engine {
class UIScrollView;
}

// Test benches of the development scenes. They reach the card screen, the farm, the album and the
// app hub, so they stand above all of them; the game's own flow uses none.
namespace cardstead {

// Editor settings of development scenes; one copy survives scene loads, and O makes sure the app
// hub is running.
class CSPrefab : public engine::Component {
 public:
  bool TEST_PASS_USE_INSPECTOR = false;
  int TEST_PASS_EVENT_ID = 4;
  bool bForceUpdateCheck = false;
  bool bForceSaveVersion = true;
  std::string CS_SaveVersion = "1.12.72";

 protected:
  void Start() override;
  void Update() override;
};

// The pet and table-design bench: X plays the test action of the farm's first pet, C deals a
// Pyramid game on the bench's table and pattern and lays the bench's decoration.
class Test_Rook : public SingletonBase<Test_Rook>, public IResourceTestTable {
 public:
  enum class PatternType { Simple = 0, Tiled = 1 };
  static constexpr const char* kIdleClip = "idle";

  engine::Ref<engine::GameObject> m_devObjPet;
  std::string m_devNumberTable;
  std::shared_ptr<const engine::Atlas> m_devtableAtlas;
  PatternType m_devTablePatternType = PatternType::Simple;
  engine::Ref<engine::GameObject> m_decoParent;
  std::string m_decoPrefab;  // template path

  // The atlas of the sprite on an object; none without one.
  static std::shared_ptr<const engine::Atlas> GetAtlas(engine::GameObject* go);
  std::optional<int> DevTableNumber() const override;
  engine::UISprite::Type DevPatternType() const override;
  // The two keys' actions.
  void TestPetAction();
  void TestPyramidTable();

 protected:
  void OnInit() override {}
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
};

// The grey overlay bench over an album picture: its puzzle pieces' shadows take one colour.
class TestGreyScaleMaterial : public engine::Component {
 public:
  float overlayAlpha = 0.9f;
  float blurSize = 0;
  engine::Color shadowColor{1.0f / 3, 1.0f / 3, 1.0f / 3, 1};
  engine::Ref<engine::UIWidget> widget;
  std::vector<engine::Ref<engine::UIWidget>> shadows;

  void Reset() { shadowColor = {1.0f / 3, 1.0f / 3, 1.0f / 3, 1}; }

 protected:
  void Start() override;
  void Update() override;
};

// The scroll-feel panel: eight number fields showing the app hub's list scrolling settings.
class TestQuillScript : public engine::Component {
 public:
  // The field objects, found by these child names when the panel wakes.
  static constexpr std::array<const char*, 8> kFieldNames = {"factor",     "amount", "strength", "constraint",
                                                             "constraintStrength", "smooth", "drag", "keep"};
  std::array<engine::Ref<engine::GameObject>, 8> fieldObjs;
  std::array<engine::Ref<TestValueInput>, 8> fields;
  engine::Ref<engine::GameObject> close;
  engine::Ref<engine::UIScrollView> targetScroll;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace cardstead
