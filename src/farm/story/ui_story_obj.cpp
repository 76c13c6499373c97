/*
 * Fills one entry of the story list: a step's title and, under it, a speech bubble for each line
 * of its scenario. Init drives the work: it binds the children, sets the title, fetches the lines,
 * makes the missing bubbles, fills them through SetScenario, centres the result and sizes the
 * collider to it. Bind must come first and does its work once, because it records the positions,
 * colours and offsets of the untouched template, which later fills start from.
 */
#include "farm/story/ui_story_obj.h"

#include <algorithm>
#include <cmath>

#include "engine/core/animation.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders.h"
#include "foundation/data_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

namespace {
// Returning before the child loop leaves out everything under an inactive object, while a disabled
// widget loses just its own corners. `space` stays the measuring root through the recursion, so
// the corners all land in one coordinate system.
void Collect(engine::GameObject& go, const engine::Transform& space, engine::UIBounds& b) {
  if (!go.activeSelf()) return;
  for (engine::UIWidget* w : go.GetComponents<engine::UIWidget>()) {
    if (!w->enabled()) continue;
    for (const engine::Vector3& corner : w->worldCorners()) {
      const engine::Vector3 c = space.InverseTransformPoint(corner);
      if (b.empty) {
        b = {c.x, c.y, c.x, c.y, false};
        continue;
      }
      b.left = std::min(b.left, c.x), b.right = std::max(b.right, c.x);
      b.bottom = std::min(b.bottom, c.y), b.top = std::max(b.top, c.y);
    }
  }
  for (int i = 0; i < go.transform().childCount(); ++i) Collect(*go.transform().GetChild(i)->gameObject(), space, b);
}

void SetX(engine::Component* c, float x) {
  if (!c) return;
  engine::Vector3 p = c->transform().localPosition();
  c->transform().SetLocalPosition({x, p.y, p.z});
}

void SetY(engine::GameObject* go, float y) {
  if (!go) return;
  engine::Vector3 p = go->transform().localPosition();
  go->transform().SetLocalPosition({p.x, y, p.z});
}

// The language code is the index into the line's translations. A negative code, or one past the
// end such as 3 with three texts, gives an empty line.
std::string LineText(const ExportScenarioScript& line) {
  const int lang = DataManager::exportTextDic().LanguageCode();
  if (lang < 0 || static_cast<size_t>(lang) >= line.text.size()) return {};
  return line.text[static_cast<size_t>(lang)];
}

std::string SpeakerName(const std::string& nid) {
  const DataManager* data = DataManager::Instance();
  if (!data) return {};
  return data->GetScenarioNameText(nid, DataManager::exportTextDic().LanguageCode()).value_or("");
}
}  // namespace

engine::UIBounds LocalWidgetBounds(engine::GameObject* root) {
  engine::UIBounds b;
  if (!root) return b;
  // The root's own flag is not asked: a hidden entry is measured as it will show.
  for (engine::UIWidget* w : root->GetComponents<engine::UIWidget>())
    if (w->enabled())
      for (const engine::Vector3& corner : w->worldCorners()) {
        const engine::Vector3 c = root->transform().InverseTransformPoint(corner);
        if (b.empty) b = {c.x, c.y, c.x, c.y, false};
        b.left = std::min(b.left, c.x), b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y), b.top = std::max(b.top, c.y);
      }
  for (int i = 0; i < root->transform().childCount(); ++i)
    Collect(*root->transform().GetChild(i)->gameObject(), root->transform(), b);
  return b;
}

// ---- one bubble ----

const std::map<std::string, std::string>& UIStoryTalkControl::nameKey() {
  static const std::map<std::string, std::string> names = {
      {"name_01", "bob"},   {"name_02", "steve"}, {"name_03", "giana"},  {"name_04", "frank"}, {"name_05", "donald"},
      {"name_06", "lotte"}, {"name_07", "quinn"}, {"name_08", "timber"}, {"name_09", "james"}, {"name_10", "yuri"},
      {"name_11", "billy"}, {"name_12", "jose"},  {"name_13", "giselle"}};
  return names;
}

// Awake and SetScenario both come through here. Without the guard, a run after a Quinn line would
// store her colours and swapped offsets as the NPC ones, and left-hand bubbles would lose the
// template's look.
void UIStoryTalkControl::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::Transform& t = transform();
  iconSpr = Child<engine::UISprite>(t, "icon");
  nameLabel = Child<engine::UILabel>(t, "icon/name");
  scriptBGSpr = Child<engine::UISprite>(t, "text/bg");
  scriptLabel = Child<engine::UILabel>(t, "text/script");
  if (scriptLabel) {
    npcScriptColor = scriptLabel->color;
    scriptAnchorOffsetLeft = scriptLabel->leftAnchor.absolute;
    scriptAnchorOffsetRight = scriptLabel->rightAnchor.absolute;
  }
  if (scriptBGSpr) npcBGColor = scriptBGSpr->color;
}

void UIStoryTalkControl::SetScenario(const ExportScenarioScript& data) {
  Bind();
  onRight = data.nid == QUINN_ID;
  // One sign mirrors the layout. With the default offsets a Quinn bubble has its icon at x 228,
  // background at -50, name at -85 and line at -40; for other speakers the same numbers change
  // sign.
  const float side = onRight ? 1.0f : -1.0f;
  if (engine::UILabel* name = nameLabel.get()) {
    name->pivot = onRight ? engine::UIPivot::Right : engine::UIPivot::Left;
    name->alignment = onRight ? engine::UILabel::Alignment::Right : engine::UILabel::Alignment::Left;
    SetX(name, -side * nameOffset);
  }
  SetX(iconSpr.get(), side * iconOffset);
  if (engine::UISprite* bg = scriptBGSpr.get()) {
    engine::Vector3 s = bg->transform().localScale();
    // The sign is set on the absolute value because bubbles are reused; negating the current scale
    // would turn the bubble the wrong way on a second line by the same speaker.
    bg->transform().SetLocalScale({onRight ? -std::fabs(s.x) : std::fabs(s.x), s.y, s.z});
    SetX(bg, -side * bgOffset);
    bg->color = onRight ? quinnBGColor : npcBGColor;
  }
  if (engine::UILabel* line = scriptLabel.get()) {
    // The line keeps to the body of the bubble, away from its tail.
    SetX(line, -side * lineOffset);
    line->color = onRight ? quinnScriptColor : npcScriptColor;
    if (!onRight) line->alignment = engine::UILabel::Alignment::Left;
    // Mirroring swaps the two margins and their signs, which keeps the text width: template
    // offsets of 20 and -30 become 30 and -20.
    line->leftAnchor.absolute = onRight ? -scriptAnchorOffsetRight : scriptAnchorOffsetLeft;
    line->rightAnchor.absolute = onRight ? -scriptAnchorOffsetLeft : scriptAnchorOffsetRight;
  }
  if (nameLabel) nameLabel->SetText(SpeakerName(data.nid));
  if (scriptLabel) scriptLabel->SetText(LineText(data));
  // A speaker without a portrait keeps the plain bubble's.
  const auto portrait = nameKey().find(data.nid);
  if (iconSpr && portrait != nameKey().end()) iconSpr->SetSprite("scenarioreplay_" + portrait->second);
  // The label is updated after the background, so the second round lets the background settle
  // against the label's new size.
  for (int pass = 0; pass < 2; ++pass) {
    if (scriptBGSpr) scriptBGSpr->ResetAndUpdateAnchors();
    if (scriptLabel) scriptLabel->ResetAndUpdateAnchors();
  }
}

engine::UIBounds UIStoryTalkControl::bounds() { return LocalWidgetBounds(gameObject()); }

// ---- one entry ----

void UIStoryObj::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::Transform& t = transform();
  titleLabel = Child<engine::UILabel>(t, "Title/title");
  titleBgSpr = Child<engine::UISprite>(t, "Title/bg");
  typingAni = Child<engine::Animation>(t, "Title/typing");
  npcPrefab = Node(t, "Script/npc");
  if (titleLabel) textObjOriginY = titleLabel->transform().parent()->localPosition().y;
  if (engine::GameObject* first = npcPrefab.get()) {
    auto* talk = first->GetComponent<UIStoryTalkControl>();
    if (!talk) talk = first->AddComponent<UIStoryTalkControl>();
    npcList.clear();
    npcList.push_back(talk);
    npcObjOriginY = first->transform().parent()->localPosition().y;
  }
  if (engine::UISprite* bg = titleBgSpr.get()) {
    engine::Ref<UIStoryObj> self(this);
    UIButtonEvent* button = UIButtonEvent::Get(bg->gameObject());
    // The handler holds Refs and tests them on each click, so a click after the entry or button is
    // gone does nothing.
    button->onClick = [self, button = engine::Ref<UIButtonEvent>(button)] {
      if (button) button->PlaySoundClick();
      if (self) self->OnClickTitle();
    };
  }
}

void UIStoryObj::Init(const ExportFarmStep& data, std::function<void(const ExportFarmStep&)> onClickCompleteObj) {
  Bind();
  _missionData = data;
  _onClickCompleteObj = std::move(onClickCompleteObj);
  std::vector<ExportScenarioScript> lines;
  // The closing entry fetches no lines, so the code below hides its bubbles and puts the title
  // block at 0.
  if (data.id == kClosingId) {
    if (titleLabel) titleLabel->gameObject()->SetActive(false);
    if (engine::Animation* typing = typingAni.get()) {
      typing->gameObject()->SetActive(true);
      typing->Play();
    }
  } else {
    if (typingAni) typingAni->gameObject()->SetActive(false);
    if (engine::UILabel* title = titleLabel.get()) {
      title->gameObject()->SetActive(true);
      SetX(title, 0);
      title->SetText(data.Title().value_or(""));
    }
    if (const DataManager* tables = DataManager::Instance(); tables && data.scenario_id > 0)
      lines = tables->GetScenarioScript(data.scenario_id);
  }
  if (titleBgSpr) titleBgSpr->ResetAndUpdateAnchors();
  // Centring shifts both blocks, so a refill puts them back first; otherwise the gap between title
  // and bubbles would depend on what the entry showed before.
  if (titleLabel) SetY(titleLabel->transform().parent()->gameObject(), lines.empty() ? 0 : textObjOriginY);
  if (npcPrefab) SetY(npcPrefab->transform().parent()->gameObject(), npcObjOriginY);
  if (lines.empty()) {
    for (auto& bubble : npcList)
      if (bubble) bubble->gameObject()->SetActive(false);
  } else {
    if (npcList.size() < lines.size()) CreateNPCControl(static_cast<int>(lines.size() - npcList.size()));
    // Bubbles are kept for later fills: with four in the list and two lines, the first two are
    // filled and the others switched off, which also takes them out of bounds().
    for (size_t i = 0; i < npcList.size(); ++i) {
      UIStoryTalkControl* bubble = npcList[i].get();
      if (!bubble) continue;
      bubble->gameObject()->SetActive(i < lines.size());
      if (i < lines.size()) bubble->SetScenario(lines[i]);
    }
    CentreOnce();
    // An entry filled while its page is hidden is centred once now and again when it shows.
    if (gameObject()->activeInHierarchy()) StartRoutine(FixObjectPosition());
  }
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) {
    const engine::UIBounds b = bounds();
    box->SetSize({b.width(), b.height()});
  }
}

void UIStoryObj::CreateNPCControl(int count) {
  engine::GameObject* parent = npcPrefab ? npcPrefab->transform().parent()->gameObject() : nullptr;
  if (!parent) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* made = engine::Instantiate(kBubbleTemplate, parent);
    // A failed copy ends the loop early; Init then fills the bubbles there are.
    if (!made) return;
    auto* talk = made->GetComponent<UIStoryTalkControl>();
    if (!talk) talk = made->AddComponent<UIStoryTalkControl>();
    UIStoryTalkControl* above = npcList.empty() ? nullptr : npcList.back().get();
    if (above) {
      const engine::Vector3 p = above->transform().localPosition();
      // The copy hangs below the previous bubble by that bubble's height plus the gap: above at y
      // -100 and 120 high, with npcSpace 50, gives -270.
      made->transform().SetLocalPosition({p.x, p.y - (above->bounds().height() + npcSpace), p.z});
    }
    npcList.push_back(talk);
  }
}

// The children move and the entry itself stays, so its own place in the list is untouched. Bounds
// from -200 to 60 have their centre at -70, so each child goes up 70 and the extent becomes -130
// to 130.
float UIStoryObj::CentreOnce() {
  const engine::UIBounds b = bounds();
  const float centre = b.empty ? 0 : (b.top + b.bottom) * 0.5f;
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::Transform* child = transform().GetChild(i);
    const engine::Vector3 p = child->localPosition();
    child->SetLocalPosition({p.x, p.y - centre, p.z});
  }
  return centre;
}

engine::Routine UIStoryObj::FixObjectPosition() {
  // Labels may settle their size over the next frames; the entry follows until it is centred.
  for (int guard = 0; guard < 60; ++guard) {
    co_await engine::NextFrame();
    const engine::UIBounds b = bounds();
    const float centre = b.empty ? 0 : (b.top + b.bottom) * 0.5f;
    // Squaring ignores the sign: an offset of 0.8 either way ends the routine, while 3 gives 9 and
    // is corrected. Empty bounds count as centred, and the limit of 60 rounds stops the routine
    // for an entry that does not settle.
    if (centre * centre <= 1) co_return;
    CentreOnce();
  }
}

int UIStoryObj::ShownBubbles() const {
  int n = 0;
  for (const auto& b : npcList) n += b && b->gameObject()->activeSelf();
  return n;
}

void UIStoryObj::OnClickTitle() {
  // _missionData is empty until Init has run, so an entry not yet filled ignores clicks too.
  if (!_missionData || _missionData->id == kClosingId) return;
  if (_onClickCompleteObj) _onClickCompleteObj(*_missionData);
}

CARDSTEAD_REGISTER(engine::Register<UIStoryTalkControl>("UIStoryTalkControl"));
CARDSTEAD_REGISTER(engine::Register<UIStoryObj>("UIStoryObj"));

}  // namespace cardstead
