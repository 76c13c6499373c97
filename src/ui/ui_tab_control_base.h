#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
class UICenterOnChild;
class UIScrollView;
}  // namespace engine

namespace cardstead {

// A popup that shows page dots for its swiped tab pages.
class UITabPageOwner {
 public:
  virtual ~UITabPageOwner() = default;
  virtual void CheckDots(int page) = 0;
};

// A page inside a popup whose content is a horizontally swiped, snapping scroll view
// ("ui_scrollview") with one child per sub-page named "0", "1", "2". Tells the owning popup
// which sub-page is centred so it can light the matching dot.
class UITabControlBase : public engine::Component {
 public:
  // The owner sets it before Init; a component that is a UITabPageOwner.
  engine::Ref<engine::Component> PopupParent;
  int currentPage = 0;
  bool isInit = false;

  // Once per page: the owner calls it right after adding the page, Start calls it again.
  void Init();
  void CheckDots();

  // The page's transform once initialised, else null.
  engine::Transform* pageTransform() const { return transform_; }
  engine::UIScrollView* scrollView() const { return scrollView_.get(); }
  engine::UICenterOnChild* centerOnChild() const { return centerOnChild_.get(); }

  virtual void OnInit() {}
  virtual void OnStart() {}
  virtual void Refresh() {}
  virtual void AddSlideGroup() {}
  virtual void SetTabActive(bool /*is_active*/) {}

 protected:
  void Start() override;

 private:
  engine::Transform* transform_ = nullptr;
  engine::Ref<engine::UIScrollView> scrollView_;
  engine::Ref<engine::UICenterOnChild> centerOnChild_;
};

}  // namespace cardstead
