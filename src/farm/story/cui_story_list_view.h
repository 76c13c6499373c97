#pragma once
#include <functional>
#include <list>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Template;
class UIPanel;
class UIScrollBar;
class UIScrollView;
}  // namespace engine

namespace cardstead {

class UIStoryObj;

// One slot of the story list: the entry it shows and its object.
struct CStoryListViewItem {
  int m_Index = 0;
  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<UIStoryObj> m_storyObj;
};

// A recycling list of entries of very different heights: a fixed number of slots is refilled
// as entries scroll into view, each placed by the measured heights of its neighbours. A plain
// object owned by its page, which sets the references and callbacks before Init.
class CUIStoryListView {
 public:
  CUIStoryListView();
  ~CUIStoryListView();
  CUIStoryListView(const CUIStoryListView&) = delete;
  CUIStoryListView& operator=(const CUIStoryListView&) = delete;

  engine::Ref<engine::GameObject> m_scItemList;       // the scroll view and its clipping panel
  std::shared_ptr<const engine::Template> m_pfItem;  // one entry
  engine::Ref<engine::UIScrollBar> m_Scrollbar;
  std::function<void(int, engine::GameObject*)> OnUpdateItem;
  std::function<int()> OnGetItemCount;

  float m_ScrollbarValue = -1;
  float m_itemSpace = 30;
  int m_MaxItemCount = 15;
  float m_contentSize = 0;
  float m_InitBound = 0;
  float m_ItemPadding = 0;
  bool startUpdate = false;

  void Init();
  void OnStart();
  void Clear();
  // Every entry's height with one gap between neighbours.
  float GetTotalItemSize();
  float GetMaxHeight() const;
  void Reset();
  void SetPositionValue(float value, bool force);
  void UpdateScrollBars();
  void OnMove();
  void OnChangeScrollBar();

  const std::list<CStoryListViewItem>& GetList() const { return m_listItem; }
  engine::UIPanel* panel() const { return m_Panel.get(); }
  engine::UIScrollView* scrollView() const { return m_ScrollView.get(); }
  // An entry object's height: its widgets' bounds, in its own space.
  static float HeightOf(engine::GameObject* entry);

 private:
  int ItemCount() const { return OnGetItemCount ? OnGetItemCount() : 0; }
  void Fill(CStoryListViewItem& slot, int index);
  bool OutAtTop(const CStoryListViewItem& slot) const;
  bool OutAtBottom(const CStoryListViewItem& slot) const;
  bool NeedsBelow() const;
  bool NeedsAbove() const;
  void Unhook();

  engine::Ref<engine::UIPanel> m_Panel, _scrollPanel;
  engine::Ref<engine::UIScrollView> m_ScrollView;
  std::list<CStoryListViewItem> m_listItem;
  std::shared_ptr<CUIStoryListView*> self_;
  int clipListener_ = -1;
  engine::Ref<engine::UIPanel> hookedPanel_;
  engine::Ref<engine::UIScrollBar> hookedBar_;
};

}  // namespace cardstead
