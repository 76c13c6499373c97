/*
 * Plays a story scene line by line, typing the text out in pages that fit the label. SetScenarioID
 * loads and orders the lines, and OnOpenComplete starts the first. A routine per line cuts off a
 * page, types it and waits, while taps steer it only by changing the shared state, which it reads
 * again each frame. In that state Animate means typing, Waiting a full page with more to come or
 * about to end, Next a finished line and Done a finished scene.
 */
#include "farm/story/ui_popup_scenario.h"

#include <algorithm>
#include <set>

#include "app/popup/popup_buttons.h"
#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_root.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_kit.h"
#include "ui/widget_extension.h"

namespace cardstead {

namespace {

using Funnel = FirebaseAnalyticsManager::FUNNEL_NAMES;

void SendFunnel(Funnel step, int page) {
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendFunnel(step, page);
}

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx, which the mask 0xC0
// picks out.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length of the code point starting at `at`.
size_t CodePointBytes(const std::string& text, size_t at) {
  // Starts one past `at`, so the result is at least 1 and callers always move on. For the bytes E3
  // 80 80 it gives 3.
  size_t end = at + 1;
  while (end < text.size() && IsContinuation(static_cast<unsigned char>(text[end]))) ++end;
  return end - at;
}

// Drops the blanks left where a page was cut. Text of blanks alone becomes empty, which lets the
// line routine stop instead of showing a blank page.
void TrimLeadingSpace(std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ++i;
      continue;
    }
    // U+2009..U+200B (thin, hair, zero width spaces) and U+3000 (ideographic space).
    if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
        static_cast<unsigned char>(text[i + 2]) >= 0x89 && static_cast<unsigned char>(text[i + 2]) <= 0x8B) {
      i += 3;
      continue;
    }
    if (c == 0xE3 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
        static_cast<unsigned char>(text[i + 2]) == 0x80) {
      i += 3;
      continue;
    }
    break;
  }
  text.erase(0, i);
}

// The page with a line feed where the label breaks its lines, so that typing it out never makes a
// half-typed word jump to the next line.
std::string WithLineBreaks(engine::UILabel& label, const std::string& page) {
  // The label itself lays the page out, so the breaks found are those of its own font and width.
  label.SetText(page);
  const engine::TextLayout& layout = label.layout();
  const std::vector<engine::StyledChar>& chars = label.styledChars();
  std::string out;
  size_t copied = 0;
  int line = -1;
  for (const engine::PlacedChar& placed : layout.chars) {
    // The layout can hold entries beyond the styled characters; those have no offset in the source
    // text.
    if (placed.index >= chars.size()) continue;
    const size_t at = chars[placed.index].sourceOffset;
    // A rise in the line number marks the first character of a new line. The test on `copied`
    // keeps the cut from going backwards or being empty.
    if (line >= 0 && placed.line > line && at > copied && at <= page.size()) {
      std::string before = page.substr(copied, at - copied);
      // The blank at the break gives way to the line feed. If "Good morning" breaks before
      // "morning", `at` is 5, "Good " loses its space and the result is "Good\nmorning". A line
      // feed already there is likewise not doubled.
      if (!before.empty() && (before.back() == ' ' || before.back() == '\n')) before.pop_back();
      out += before;
      out += '\n';
      copied = at;
    }
    line = placed.line;
  }
  out += page.substr(std::min(copied, page.size()));
  label.SetText("");  // measured only: the page is typed from its first character
  return out;
}

}  // namespace

// Counts characters by skipping continuation bytes, so the typing speed does not depend on how
// many bytes a script needs.
int UIPopupScenario::Utf8Length(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if (!IsContinuation(c)) ++n;
  return n;
}

// Cuts between whole code points, so a half character never reaches the label. A count past the
// end gives the whole text, 0 or less an empty one.
std::string UIPopupScenario::Utf8Prefix(const std::string& text, int count) {
  size_t at = 0;
  for (int i = 0; i < count && at < text.size(); ++i) at += CodePointBytes(text, at);
  return text.substr(0, at);
}

// --- binding ---

void UIPopupScenario::OnAwake() { Init(); }

void UIPopupScenario::Init() {
  // Reached from OnAwake and from SetScenarioID, whichever comes first; the cached object marks
  // the work as done.
  if (transCache) return;
  transCache = gameObject();
  engine::Transform& root = transform();
  ui_bg = Child<engine::UISprite>(root, "ui_box/ui_bg");
  ui_face = Child<engine::UITexture>(root, "ui_box/ui_face");
  ui_name = Child<engine::UILabel>(root, "ui_box/ui_name");
  ui_name_bg = Child<engine::UISprite>(root, "ui_box/ui_name/bg");
  ui_text = Child<engine::UILabel>(root, "ui_box/ui_text");
  btn_ok = Child<engine::UISprite>(root, "ui_box/btn_ok");
  btn_skip = Child<engine::UISprite>(root, "ui_box/SkipWidget/btn_skip");
  if (!ui_text || !btn_ok) engine::Log::Error("ui_popup_scenario: the template lacks ui_box/ui_text or ui_box/btn_ok");
  if (btn_skip) BindButton(btn_skip->gameObject(), this, &UIPopupScenario::OnClickSkipBtn);
  SetSkipVisible(false);
  // The template's width is kept as the least width of the name plate, before any name has
  // stretched it.
  if (ui_name_bg) name_bg_size = ui_name_bg->width();
  if (btn_ok) BindButton(btn_ok->gameObject(), this, &UIPopupScenario::OnClickBtnOK);
  if (ui_name) ui_name->SetText("");
  if (ui_text) ui_text->SetText("");
}

// Prepares a scene but types nothing; that waits for OnOpenComplete. The skip choice is only
// stored here and takes effect there.
void UIPopupScenario::SetScenarioID(int sid, bool skip) {
  Init();
  scenarioID = sid;
  scenarioIndex = 0;
  page = 0;
  useSkip = skip;
  isTutorial = false;
  if (sid == STEVE_TUTORIAL_ID) {
    isTutorial = true;
    SendFunnel(Funnel::steve_scenario_start, 0);
  } else if (sid == BOB_TUTORIAL_ID) {
    isTutorial = true;
    SendFunnel(Funnel::bob_scenario_start, 0);
  }
  exportScenarioTextList.clear();
  if (DataManager* data = DataManager::Instance()) exportScenarioTextList = data->GetScenarioScript(sid);
  if (!exportScenarioTextList.empty()) {
    // scenarioIndex counts positions in this sorted list, not values of `no`. Lines with the same
    // `no` keep the order they were loaded in.
    std::stable_sort(exportScenarioTextList.begin(), exportScenarioTextList.end(),
                     [](const ExportScenarioScript& a, const ExportScenarioScript& b) { return a.no < b.no; });
    // Puts the first speaker in place already, so the popup does not open with the template's face
    // and an empty name.
    SetScenarioCharacter(exportScenarioTextList.front().nid);
  }
}

void UIPopupScenario::OnOpenComplete() {
  if (btn_skip) {
    if (engine::UIRoot* uiRoot = cacheUIRoot()) {
      // Every edge from the root's right or top edge.
      const auto edge = [target = uiRoot->gameObject()](float absolute) {
        engine::UIAnchor anchor;
        anchor.target = target;
        anchor.relative = 1;
        anchor.absolute = absolute;
        return anchor;
      };
      // Both side edges are measured from the root's right and both others from its top, so the
      // button stays 130 wide and 50 high on any screen.
      btn_skip->leftAnchor = edge(-145);
      btn_skip->rightAnchor = edge(-15);
      btn_skip->topAnchor = edge(-130);
      btn_skip->bottomAnchor = edge(-180);
      btn_skip->ResetAndUpdateAnchors();
    }
  }
  SetSkipVisible(useSkip);
  AnimateTextStart();
}

// --- speakers ---

void UIPopupScenario::SetScenarioCharacter(const std::string& name_id) {
  DataManager* data = DataManager::Instance();
  const ExportScenarioName* row = data ? data->GetScenarioNameData(name_id) : nullptr;
  // An unknown speaker leaves the previous face and name standing.
  if (!row) return;
  if (ui_face) {
    if (auto texture = ResourceHelper::LoadAssetTexture(row->res)) {
      ui_face->SetTexture(texture);
      ui_face->SetDimensions(texture->width(), texture->height());
    } else {
      // The face stays as it was; said once per picture.
      static std::set<std::string> told;
      if (told.insert(row->res).second)
        engine::Log::Warning("story speaker " + row->id + ": no face picture at '" + row->res + "'");
    }
  }
  SetScenarioNmae(data->GetScenarioNameText(name_id));
}

void UIPopupScenario::SetScenarioNmae(const std::string& name) {
  if (!ui_name) return;
  ui_name->SetText(name);
  ui_name->printedSize();  // lays the label out, which sizes a freely resizing label
  // The plate grows with the name but never shrinks below its template width: with a template
  // width of 200, a name 150 wide keeps 200 and one 210 wide makes it 230.
  if (ui_name_bg) ui_name_bg->SetWidth(std::max(name_bg_size, ui_name->width() + 20));
}

// --- lines and pages ---

std::string UIPopupScenario::LineText(const ExportScenarioScript& line) const {
  const int lang = DataManager::exportTextDic().LanguageCode();
  // The language code serves as index into the line's texts. A language without a text gives an
  // empty line, which the routine passes without showing a page.
  if (lang < 0 || static_cast<size_t>(lang) >= line.text.size()) return {};
  return line.text[static_cast<size_t>(lang)];
}

bool UIPopupScenario::AnimateTextStart() {
  // The old routine must end first, or two would write to the same label and state.
  if (scenarioEnumerator) scenarioEnumerator.Stop();
  scenarioEnumerator = {};
  if (exportScenarioTextList.empty() || scenarioIndex < 0 ||
      static_cast<size_t>(scenarioIndex) >= exportScenarioTextList.size())
    return false;
  const ExportScenarioScript& line = exportScenarioTextList[static_cast<size_t>(scenarioIndex)];
  SetScenarioCharacter(line.nid);
  scenarioEnumerator = StartRoutine(AnimateStartRoutine(LineText(line)));
  return true;
}

// Completes the page being typed, as an OK tap would, without sound or touch check. Returns
// whether there was anything to stop.
bool UIPopupScenario::AnimateTextStop() {
  if (state != AnimateState::Animate) return false;
  state = AnimateState::Waiting;
  return true;
}

// Releases the wait between two pages. Unlike an OK tap it neither counts the page nor reports it.
bool UIPopupScenario::AnimateTextNext() {
  if (state != AnimateState::Waiting) return false;
  state = AnimateState::Animate;
  return true;
}

// Cuts the next page off the front of `rest`, which must not be empty. Each of the three branches
// removes at least one byte, so the loop in AnimateStartRoutine comes to an end.
std::string UIPopupScenario::NextPage(std::string& rest) {
  std::string page;
  int offset = 0;
  const bool fits = WidgetExtension::Wrap(ui_text.get(), rest, page, false, offset);
  if (fits) {
    page = rest;
    rest.clear();
  } else if (offset <= 0 || static_cast<size_t>(offset) > rest.size() || page.empty()) {
    // Not even one character fits: show one anyway, or the line would never end.
    const size_t one = CodePointBytes(rest, 0);
    page = rest.substr(0, one);
    rest.erase(0, one);
  } else {
    rest.erase(0, static_cast<size_t>(offset));
  }
  return ui_text ? WithLineBreaks(*ui_text, page) : page;
}

// The text is taken by value because the routine lives on after the caller's temporary is gone.
engine::Routine UIPopupScenario::AnimateStartRoutine(std::string scenario_text) {
  if (ui_text) ui_text->SetText("");
  state = AnimateState::Animate;
  std::string rest = std::move(scenario_text);
  while (true) {
    TrimLeadingSpace(rest);
    if (rest.empty()) break;
    std::string pageText = NextPage(rest);
    co_await AnimateTextRoutine(pageText);
    // The last page of a line does not wait: the state goes straight on to Next or Done, so the
    // following tap moves to the next line or closes.
    if (rest.empty()) break;
    while (state == AnimateState::Waiting) co_await engine::NextFrame();
  }
  // Advanced before the state is set, so a tap in Next finds the new line already selected. With
  // three lines the index is 3 after the last, which gives Done.
  ++scenarioIndex;
  state = static_cast<size_t>(scenarioIndex) < exportScenarioTextList.size() ? AnimateState::Next : AnimateState::Done;
}

// Shows `shown` characters, then counts up, and puts in the full text once the count reaches the
// length. A page "ABC" thus takes two steps: "A", then "ABC" at once.
void UIPopupScenario::TypeStep(const std::string& pageText, int& shown, int length, float& soundTimer) {
  if (soundTimer > kTypeSoundGap) {
    ++typeSoundCount;
    ui_kit::Effect(EFFECT::TEXT_TYPE);
    soundTimer = 0;
  }
  if (ui_text) ui_text->SetText(Utf8Prefix(pageText, shown));
  ++shown;
  if (shown >= length) {
    if (ui_text) ui_text->SetText(pageText);
    state = AnimateState::Waiting;
  }
}

engine::Routine UIPopupScenario::AnimateTextRoutine(std::string animate_text) {
  if (animate_text.empty()) {
    if (ui_text) ui_text->SetText(animate_text);
    co_return;
  }
  state = AnimateState::Animate;
  float soundTimer = 0;
  int shown = 1;
  const int length = Utf8Length(animate_text);
  // A single character needs no typing, so the page is complete at once.
  if (length <= 1) {
    state = AnimateState::Waiting;
    if (ui_text) ui_text->SetText(animate_text);
    co_return;
  }
  float charTimer = 0;
  while (state == AnimateState::Animate) {
    const float dt = engine::Time::deltaTime();
    soundTimer += dt;
    charTimer += kCharsPerSecond * dt;
    co_await engine::NextFrame();
    // At most one character appears per frame and the remainder is dropped. If a frame adds 0.4,
    // the timer passes 1 at 1.2 in the third frame and starts again from 0.
    if (charTimer >= 1) {
      TypeStep(animate_text, shown, length, soundTimer);
      if (shown >= length) co_return;
      charTimer = 0;
    }
  }
  // A tap completed the page.
  shown = length;
  // With `shown` at the full length this one step fills in the whole page and sets Waiting.
  TypeStep(animate_text, shown, length, soundTimer);
}

// --- taps ---

void UIPopupScenario::ReportFlow() {
  if (!isTutorial) return;
  // isTutorial is set for two scenes only, so one that is not Bob's is Steve's.
  SendFunnel(scenarioID == BOB_TUTORIAL_ID ? Funnel::bob_scenario_flow : Funnel::steve_scenario_flow, page);
}

void UIPopupScenario::ReportEnd() {
  if (!isTutorial) return;
  // The last page has no Waiting tap of its own to report it, so it is reported here, ahead of the
  // end.
  ReportFlow();
  SendFunnel(scenarioID == BOB_TUTORIAL_ID ? Funnel::bob_scenario_end : Funnel::steve_scenario_end, 0);
}

void UIPopupScenario::SetSkipVisible(bool visible) {
  if (btn_skip) btn_skip->gameObject()->SetActive(visible);
}

void UIPopupScenario::OnClickBtnOK() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  switch (state) {
    case AnimateState::Animate:
      // Only the state changes here; the typing routine notices it on its next frame and completes
      // the page.
      state = AnimateState::Waiting;
      break;
    case AnimateState::Waiting:
      ReportFlow();
      // Raised after the report, so the first page is reported as 0. The count runs on across the
      // lines of a scene.
      ++page;
      state = AnimateState::Animate;
      break;
    case AnimateState::Next:
      AnimateTextStart();
      break;
    case AnimateState::Done:
    // A scene without lines never starts a routine; sharing this case lets OK close the popup when
    // the state is None.
    case AnimateState::None:
      ReportEnd();
      SetSkipVisible(false);
      OnPopupOk();
      break;
  }
}

// Completes a page being typed but never turns it, so a stray tap cannot skip unread text.
void UIPopupScenario::OnClickBackgroundPopup() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  if (state == AnimateState::Animate) state = AnimateState::Waiting;
}

// Ends the scene with the same OnPopupOk as reading it through, but reports only the current page
// and no end.
void UIPopupScenario::OnClickSkipBtn() {
  ReportFlow();
  SetSkipVisible(false);
  PlaySoundBtnClick();
  OnPopupOk();
}

// When enabled, the back key acts as OK and so steps through the scene page by page instead of
// closing it. Otherwise false is returned and nothing happens here.
bool UIPopupScenario::OnKeyBack() {
  if (!isKeyBackUsed) return false;
  OnClickBtnOK();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupScenario>("UIPopupScenario").Inherits<UIPopupBase>());

}  // namespace cardstead
