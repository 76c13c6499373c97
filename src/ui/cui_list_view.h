#pragma once
#include <functional>
#include <list>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Template;
class UICenterOnChild;
class UIPanel;
class UIScrollBar;
class UIScrollView;
class SpringPanel;
}  // namespace engine

namespace cardstead {

// One slot of a recycling list: the item index it shows and its object.
struct CListViewItem {
  int m_Index = 0;
  engine::Ref<engine::GameObject> gameObject;
};

// A long list in a clipped scroll view that keeps only the visible rows (or columns) plus a
// few spare ones alive, moving slots that leave one edge to the other and asking the owner
// to fill them. A plain object owned by a screen component.
//
// Slots are children of `m_scItemList`, or of the snap-to-centre component's object when the
// list has one among its children (that component centres its own children).
class CUIListView {
 public:
  CUIListView();
  ~CUIListView();
  CUIListView(const CUIListView&) = delete;
  CUIListView& operator=(const CUIListView&) = delete;

  // Set by the owner before Init.
  engine::Ref<engine::GameObject> m_scItemList;       // carries the scroll view and its clipping panel
  std::shared_ptr<const engine::Template> m_pfItem;  // one slot; its box collider's size is the item size
  int m_AddRowORColumn = 2;
  engine::Vector2 m_ItemPadding;
  engine::Ref<engine::UIScrollBar> m_Scrollbar;
  std::function<int()> OnGetItemCount;
  std::function<void(int, engine::GameObject*)> OnUpdateItem;

  float m_ScrollbarValue = -1;

  void SetItemCount(int count) { m_MaxItemCount = count; }
  void Init();
  void Reset();
  void Refresh();
  void SetFocus(int index, bool focusTop = false, std::function<void()> finish = nullptr, bool isSmooth = false,
                float adjust = 0);
  void SetFocusOnCenter(int index, std::function<void(engine::GameObject*)> onCenter = nullptr,
                        bool is_smooth = false);
  engine::GameObject* GetItem(int index) const;
  const std::list<CListViewItem>& GetList() const { return m_listItem; }
  float GetContentsSize() const { return ContentsSize(ItemCount()); }
  float GetContentsSizeMinusOne() const { return ContentsSize(ItemCount() - 1); }
  void SetPositionValue(float value);
  void UpdateScrollBars();
  void Clear();

  // Recycling, run whenever the panel's clipping moves.
  void OnMove();
  void OnChangeScrollBar();

  // Layout, as computed by Init.
  bool horizontal() const { return m_bHorizontal; }
  int rowCount() const { return m_rowCount; }
  int columnCount() const { return m_columnCount; }
  int maxItemCountInView() const { return m_MaxItemCountInView; }
  int maxItemCount() const { return m_MaxItemCount; }
  engine::Vector2 itemSize() const { return m_ItemSize; }
  engine::Vector3 totalItemSize() const { return m_TotalItemSize; }
  engine::Vector3 initPosition() const { return m_InitPosition; }
  float initBound() const { return m_InitBound; }
  float baseCenterPos() const { return _baseCenterPos; }
  engine::SpringPanel* _sp() const { return sp_.get(); }
  engine::UIScrollView* scrollView() const { return m_ScrollView.get(); }
  engine::UIPanel* panel() const { return m_Panel.get(); }

 private:
  int ItemCount() const { return OnGetItemCount ? OnGetItemCount() : 0; }
  float ContentsSize(int count) const;
  // A slot's position in the panel's space.
  engine::Vector3 SlotPosition(const CListViewItem& item) const;
  void MoveSlot(CListViewItem& item, engine::Vector3 delta);
  void Fill(CListViewItem& item, int count);
  void Unhook();
  bool ready() const;

  engine::Ref<engine::UIPanel> m_Panel, _scrollPanel;
  engine::Ref<engine::UIScrollView> m_ScrollView;
  engine::Ref<engine::UICenterOnChild> _centerOnChild;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::SpringPanel> sp_;
  engine::RoutineHandle _onCenterProc;

  std::list<CListViewItem> m_listItem;
  engine::Vector2 m_ItemSize;
  engine::Vector3 m_TotalItemSize;
  engine::Vector3 m_InitPosition;
  float m_InitBound = 0;
  int m_rowCount = 0, m_columnCount = 0;
  int m_MaxItemCountInView = 0;
  int m_MaxItemCount = 0;
  float m_ExtentX2 = 0, m_ExtentY2 = 0, m_ExtentX = 0, m_ExtentY = 0;
  bool m_bHorizontal = false;
  float _baseCenterPos = 0;

  // Callbacks handed to the toolkit hold this token weakly, so none runs after the list is gone.
  std::shared_ptr<CUIListView*> self_;
  int clipListener_ = -1;
  engine::Ref<engine::UIPanel> hookedPanel_;
  engine::Ref<engine::UIScrollBar> hookedBar_;
};

}  // namespace cardstead
