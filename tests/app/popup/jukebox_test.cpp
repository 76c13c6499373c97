/*
 * Drives the track selection popup through its own click handlers and checks the rows, the
 * all-tracks switch, the saved music option and the previews. The selected ids live in the user's
 * option data, which the popup reads when it opens and changes as tracks are pressed, so tests set
 * that list before opening. Closing the popup then decides from the same list whether music is on
 * at all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/ui_popup_push.h"
#include "app/popup/ui_popup_jukebox.h"
#include "app_popup_fixture.h"
#include "engine/core/template.h"
#include "foundation/resource_helper.h"

namespace cardstead {
namespace {

using app_popup_test::AppPopupScene;

// Gives the popup half a second to open and fill its list before a test looks at it. The result
// can be null, so callers assert on it first.
UIPopupJukeBox* Open(AppPopupScene& s) {
  auto* popup = PushAppPopup<UIPopupJukeBox>("ui_popup_jukebox");
  if (popup) s.Listen(popup);
  s.Run(0.5f);
  return popup;
}

std::vector<int32_t> AllIds() {
  std::vector<int32_t> ids;
  for (const auto& row : FoundationTables::BgmList().GetBgmList()) ids.push_back(row.id);
  return ids;
}

// Searches by row index, because the position of an item in the list need not match the row it
// shows. Gives null when no active item shows row 0.
CBgm* FirstItem(UIPopupJukeBox* popup) {
  for (const CListViewItem& item : popup->_list->GetList())
    if (item.gameObject && item.gameObject->activeSelf() && item.m_Index == 0) return item.gameObject->GetComponent<CBgm>();
  return nullptr;
}

// The switch has no flag to ask here; the side its knob lies on is the state.
bool SwitchOn(UIPopupJukeBox* popup) { return popup->checkFore->transform().localPosition().x > 0; }

TEST(JukeBox, RowsAreNumberedInGroupThenClipOrder) {
  AppPopupScene s;
  UIPopupJukeBox* popup = Open(s);
  ASSERT_NE(popup, nullptr);
  ASSERT_FALSE(popup->_bgmData.empty());
  // Clips are compared only inside the same group, so a low bid in group 2 still comes after a
  // high bid in group 1.
  EXPECT_TRUE(std::is_sorted(popup->_bgmData.begin(), popup->_bgmData.end(), [](const auto& a, const auto& b) {
    return a.gid != b.gid ? a.gid < b.gid : static_cast<int>(a.bid) < static_cast<int>(b.bid);
  }));
  CBgm* first = FirstItem(popup);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->title->text(), "1. " + popup->_bgmData[0].title);
}

TEST(JukeBox, TheAllTracksSwitchFollowsTheCountOfSelectedIds) {
  struct Case {
    const char* name;
    std::function<std::vector<int32_t>(std::vector<int32_t>)> selection;
    bool on;
  };
  // The switch compares counts, not the ids themselves. With N rows, dropping one and adding 999
  // gives N again, so the switch reads on; dropping one alone gives N - 1 and it reads off.
  const Case cases[] = {
      {"every row", [](std::vector<int32_t> ids) { return ids; }, true},
      {"one row short", [](std::vector<int32_t> ids) { ids.pop_back(); return ids; }, false},
      {"one short plus an id without a row",
       [](std::vector<int32_t> ids) { ids.pop_back(); ids.push_back(999); return ids; }, true},
      {"none", [](std::vector<int32_t>) { return std::vector<int32_t>{}; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppPopupScene s;
    s.app().UserOption().bgmList = c.selection(AllIds());
    UIPopupJukeBox* popup = Open(s);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->checkBg && popup->checkFore);
    EXPECT_EQ(SwitchOn(popup), c.on);
    EXPECT_EQ(popup->checkBg->color.r, (c.on ? UIPopupJukeBox::kCheckOn : UIPopupJukeBox::kCheckOff).r);
  }
}

TEST(JukeBox, SelectingTracksMovesTheSwitchAndClosingSetsTheMusicOption) {
  AppPopupScene s;
  UserOptionData& option = s.app().UserOption();
  option.bgmList = AllIds();
  UIPopupJukeBox* popup = Open(s);
  ASSERT_NE(popup, nullptr);
  CBgm* first = FirstItem(popup);
  ASSERT_NE(first, nullptr);
  first->OnClickSelect();
  // The knob's position is read next, so frames have to pass after each press.
  s.Run(0.2f);
  EXPECT_FALSE(SwitchOn(popup));
  EXPECT_EQ(first->selectLabel->text(), "Off");
  popup->OnClickCheck();
  s.Run(0.2f);
  EXPECT_TRUE(SwitchOn(popup));
  // One track was off, so the press adds a single id to the N - 1 already there instead of
  // appending the whole table.
  EXPECT_EQ(option.bgmList->size(), AllIds().size()) << "ids already selected stay once";
  EXPECT_EQ(first->selectLabel->text(), "On");
  popup->OnClickCheck();
  s.Run(0.2f);
  EXPECT_TRUE(option.bgmList->empty());
  // Read just before closing, so that a higher value afterwards can only come from the close.
  const int sid = s.app().UserInfo().sid;
  EXPECT_TRUE(popup->OnKeyBack());
  s.Run(0.5f);
  EXPECT_FALSE(option.bgm) << "nothing selected turns the music off";
  EXPECT_GT(s.app().UserInfo().sid, sid);

  // The list is still empty from the first half, so one selected track is enough to bring the
  // music back.
  popup = Open(s);
  ASSERT_NE(popup, nullptr);
  FirstItem(popup)->OnClickSelect();
  popup->OnClickOk();
  s.Run(0.5f);
  EXPECT_TRUE(option.bgm);
}

TEST(JukeBox, PreviewsReplaceEachOtherAndASecondTapStops) {
  AppPopupScene s;
  UIPopupJukeBox* popup = Open(s);
  ASSERT_NE(popup, nullptr);
  auto tmpl = ResourceHelper::LoadAssetPrefab("UIPopup/bgm_item");
  ASSERT_NE(tmpl, nullptr);
  // Builds rows outside the popup's list so that the test can choose their kind. Init takes a
  // zero-based index, hence id - 1, and the clips come from the popup's own data, which must hold
  // at least three rows.
  auto make = [&](int id, BGM bid, BGM_KIND kind) {
    CBgm* item = engine::Instantiate(*tmpl, s.root)->GetComponent<CBgm>();
    ExportBgmList row;
    row.id = id, row.bid = bid, row.kind = kind, row.title = "T" + std::to_string(id);
    item->Init(id - 1, row, {}, popup);
    return item;
  };
  CBgm* a = make(1, popup->_bgmData[0].bid, BGM_KIND::BOTH);
  CBgm* b = make(2, popup->_bgmData[1].bid, BGM_KIND::INGAME);
  CBgm* c = make(3, popup->_bgmData[2].bid, BGM_KIND::LOBBY);
  EXPECT_TRUE(a->lobbyIcon->activeSelf() && a->gameIcon->activeSelf());
  // Two icons sit side by side at -20 and 20; a single icon takes the middle at 0.
  EXPECT_FLOAT_EQ(a->lobbyIcon->transform().localPosition().x, -20);
  EXPECT_FLOAT_EQ(a->gameIcon->transform().localPosition().x, 20);
  EXPECT_TRUE(!b->lobbyIcon->activeSelf() && b->gameIcon->activeSelf());
  EXPECT_FLOAT_EQ(b->gameIcon->transform().localPosition().x, 0);
  EXPECT_TRUE(c->lobbyIcon->activeSelf() && !c->gameIcon->activeSelf());

  a->OnClickPlay();
  EXPECT_TRUE(popup->_isPreListening);
  EXPECT_EQ(popup->currentPreListening, a->data.bid);
  // No stop is needed between two rows: starting b takes over from a, and only a press on the row
  // already playing ends the preview.
  b->OnClickPlay();
  EXPECT_EQ(popup->currentPreListening, b->data.bid);
  b->OnClickPlay();
  EXPECT_FALSE(popup->_isPreListening);
}

}  // namespace
}  // namespace cardstead
