/*
 * Checks how objects in a tree relate: placement under a parent, lookups by name and by type,
 * sibling order and the structure stamp. Trees are built with GameObject::Create inside a running
 * TestEngine, so every test makes one first. Moves, reparenting and activation show their effect
 * at once, while an object or component passed to Destroy goes only when a Step ends the frame.
 * Expected positions are small enough to work out by hand from the parent's scale, rotation and
 * offset, applied in that order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/component.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct Marker : Component {};

// A second base that does not sit at the start of the object: a cast to it moves the pointer.
struct Tagged {
  // The virtual destructor makes this base polymorphic, so it brings its own table pointer beside
  // `tag` and cannot share the address of the Marker part in TaggedMarker.
  virtual ~Tagged() = default;
  int tag = 7;
};
struct TaggedMarker : Marker, Tagged {};

// Compares each axis within 1e-4, because turning by 90 degrees in floats leaves tiny remainders
// where the exact answer is 0.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Hierarchy, WorldPositionFollowsParentMoveRotationAndScale) {
  TestEngine engine;
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 2, 1});
  child->transform().SetLocalPosition({1, 0, 0});
  // The child's (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then moved by
  // the parent's (10, 0, 0).
  ExpectNear(child->transform().position(), {10, 2, 0});
  child->transform().SetPosition({0, 0, 0});
  // SetPosition takes the same steps backwards: the world origin lies at (-10, 0, 0) from the
  // parent, turning back gives (0, 10, 0), and halving gives (0, 5, 0).
  ExpectNear(child->transform().localPosition(), {0, 5, 0});
  ExpectNear(child->transform().InverseTransformPoint(child->transform().TransformPoint({3, 4, 0})), {3, 4, 0});
}

TEST(Hierarchy, ReparentKeepsWorldPlacementOnlyWhenAsked) {
  TestEngine engine;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* item = GameObject::Create("item");
  a->transform().SetLocalPosition({5, 5, 0});
  b->transform().SetLocalScale({2, 2, 1});
  item->transform().SetLocalPosition({1, 1, 0});
  // With true the world position stays at (1, 1, 0) and the local one is worked out again: 1 - 5 =
  // -4 on both axes.
  item->transform().SetParent(&a->transform(), true);
  ExpectNear(item->transform().position(), {1, 1, 0});
  ExpectNear(item->transform().localPosition(), {-4, -4, 0});
  // With false the local (-4, -4, 0) is what stays, so b's scale of 2 puts the item at (-8, -8, 0)
  // in the world.
  item->transform().SetParent(&b->transform(), false);
  ExpectNear(item->transform().position(), {-8, -8, 0});
  EXPECT_EQ(item->transform().parent(), &b->transform());
  EXPECT_EQ(a->transform().childCount(), 0);
  // A cycle is refused.
  b->transform().SetParent(&item->transform());
  // The item is already a child of b, so b under the item would close a loop; the call leaves b a
  // root.
  EXPECT_EQ(b->transform().parent(), nullptr);
}

TEST(Hierarchy, FindsByNameAndPathWithInactiveObjectsAsAsked) {
  TestEngine engine;
  GameObject* root = GameObject::Create("UI Root");
  GameObject* bg = GameObject::Create("ui_bg", root);
  GameObject* close = GameObject::Create("btn_close", bg);
  close->AddComponent<Marker>();
  // Only bg's own flag is cleared, yet btn_close below it counts as inactive too, while the root
  // stays active and can still start a search.
  bg->SetActive(false);

  EXPECT_EQ(root->transform().Find("ui_bg/btn_close"), &close->transform()) << "child paths include inactive";
  EXPECT_EQ(root->transform().Find("ui_bg/missing"), nullptr);
  EXPECT_EQ(GameObject::Find("btn_close"), nullptr) << "global find sees active objects only";
  EXPECT_EQ(GameObject::Find("UI Root/ui_bg/btn_close"), nullptr);
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Marker>(true), close->GetComponent<Marker>());
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), close->GetComponent<Marker>());
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);

  bg->SetActive(true);
  EXPECT_EQ(GameObject::Find("btn_close"), close);
  // A global path is matched from a root object downwards, and the next line shows that a leading
  // slash is accepted as well.
  EXPECT_EQ(GameObject::Find("UI Root/ui_bg/btn_close"), close);
  EXPECT_EQ(GameObject::Find("/UI Root"), root);
}

// Lookups by type are remembered per component type; the remembered answer must stay right for
// every later object of that type, a shifted base included, and a miss for one type must not
// hide another.
TEST(Hierarchy, ComponentLookupsStayRightOnEveryObjectOfAType) {
  TestEngine engine;
  // The second round asks the same questions of new objects, when answers for these types may
  // already be remembered. The tag is 10 in the first round and 11 in the second, so an answer
  // pointing at the earlier object would show.
  for (int round = 0; round < 2; ++round) {
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<Marker>();
    GameObject* tagged = GameObject::Create("tagged");
    auto* both = tagged->AddComponent<TaggedMarker>();
    both->tag = 10 + round;
    EXPECT_EQ(plain->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(plain->GetComponent<TaggedMarker>(), nullptr);
    ASSERT_NE(plain->GetComponent<Marker>(), nullptr);
    Tagged* asTagged = tagged->GetComponent<Tagged>();
    // The static_cast moves the pointer to the Tagged part of the object. A lookup that returned
    // the component's address unmoved would fail here, before the tag is read through a wrong
    // pointer.
    ASSERT_EQ(asTagged, static_cast<Tagged*>(both));
    EXPECT_EQ(asTagged->tag, 10 + round);
    EXPECT_EQ(tagged->GetComponent<Marker>(), static_cast<Marker*>(both));
    // One component reachable through two bases must still be listed once.
    EXPECT_EQ(tagged->GetComponents<Component>().size(), 1u);
  }
}

TEST(Hierarchy, SiblingOrderCanBeChanged) {
  TestEngine engine;
  GameObject* p = GameObject::Create("p");
  GameObject* a = GameObject::Create("a", p);
  GameObject* b = GameObject::Create("b", p);
  GameObject* c = GameObject::Create("c", p);
  // The order goes from a, b, c to c, a, b, and after the next call to c, b, a.
  c->transform().SetAsFirstSibling();
  a->transform().SetAsLastSibling();
  EXPECT_EQ(p->transform().GetChild(0)->gameObject(), c);
  EXPECT_EQ(p->transform().GetChild(1)->gameObject(), b);
  EXPECT_EQ(p->transform().GetChild(2)->gameObject(), a);
  EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
}

// What stands below an object: every change of objects or components in its subtree gives it and
// its ancestors a new stamp, one no object had before; moves and activation give none.
TEST(Hierarchy, TheStructureStampMovesWithWhatStandsBelow) {
  TestEngine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root);
  GameObject* leaf = GameObject::Create("leaf", mid);
  GameObject* other = GameObject::Create("other");
  GameObject* spare = GameObject::Create("spare", mid);
  Marker* marker = leaf->AddComponent<Marker>();
  engine.Step(1);
  // The cases share one tree and depend on their order: `spare` starts under mid, moves to other,
  // comes back under leaf and is destroyed there. Each change also touches mid's subtree, which
  // the comparison of mid with root in the loop relies on.
  const struct {
    const char* change;
    std::function<void()> apply;
  } cases[] = {
      {"a child made", [&] { GameObject::Create("new", leaf); }},
      {"a component added", [&] { leaf->AddComponent<Marker>(); }},
      {"a component destroyed", [&] { Destroy(marker); }},
      {"siblings reordered", [&] { spare->transform().SetAsFirstSibling(); }},
      {"a child moved out", [&] { spare->transform().SetParent(&other->transform(), false); }},
      {"a child moved in", [&] { spare->transform().SetParent(&leaf->transform(), false); }},
      {"a child destroyed", [&] { Destroy(spare); }},
  };
  // Starts with the stamps of all four objects, so a later stamp equal to any of these, or to one
  // from an earlier case, makes the insert fail.
  std::set<uint64_t> seen{root->structureStamp(), mid->structureStamp(), leaf->structureStamp(), other->structureStamp()};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const uint64_t before = root->structureStamp();
    c.apply();
    engine.Step(1);  // destruction lands at the frame's end
    EXPECT_NE(root->structureStamp(), before);
    // One change hands the same stamp to the whole chain above it, so mid and root must agree, not
    // merely both differ from before.
    EXPECT_EQ(mid->structureStamp(), root->structureStamp()) << "every ancestor of the change";
    EXPECT_TRUE(seen.insert(root->structureStamp()).second) << "never an earlier stamp";
  }
  const uint64_t settled = root->structureStamp();
  leaf->transform().SetLocalPosition({3, 4, 0});
  leaf->SetActive(false);
  leaf->SetActive(true);
  engine.Step(1);
  EXPECT_EQ(root->structureStamp(), settled) << "moves and activation change no structure";
  EXPECT_NE(other->structureStamp(), settled) << "a tree apart keeps its own";
}

}  // namespace
