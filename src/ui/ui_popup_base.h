#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sound/sound_enums.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_popup_base_curve.h"
#include "ui/ui_popup_types.h"

namespace engine {
class Template;
}

namespace cardstead {

class PopupBlurSource;
class UIPopupBase;

using PopupMessage = std::function<void(UIPopupBase*)>;

// A popup screen. Every open popup sits in a shared frame (dim background, touch blocker)
// under the UI root, one stack level of 1000 depth units above the one below it. Openers push a
// template by name, set `onPopupMessage`, and in that callback Pop the popup and read
// `popupParam`.
class UIPopupBase : public engine::Component {
 public:
  struct PopupParameter {
    UIPopupMsg msg = UIPopupMsg::Ok;
    int32_t param = 0;
    std::any obj;
    PopupParameter() = default;
    PopupParameter(UIPopupMsg m, int32_t p) : msg(m), param(p) {}
    PopupParameter(UIPopupMsg m, std::any o) : msg(m), obj(std::move(o)) {}
    PopupParameter(UIPopupMsg m, std::any o, int32_t p) : msg(m), param(p), obj(std::move(o)) {}
  };

  static constexpr int PopupBaseDepth = 1000;

  // --- Stack ---
  static UIPopupBase* Push(const std::string& prefabName);
  static UIPopupBase* Push(engine::GameObject* popup_object);
  static UIPopupBase* Push(UIPopupPrefab type);
  static void Pop(UIPopupBase* popBase);
  static void Pop();
  static void Clear();
  static UIPopupBase* CurrentPopup();
  static UIPopupBase* CurrentPopupIndex(int index);
  static UIPopupBase* GetPopupTagName(const std::string& tagName);
  static void PopupToTop(UIPopupBase* popBase);
  static int PopupCount();
  static void PopupBlurEnable(bool is_enable, float duration);
  static void InitPopupRoot();
  static engine::UIRoot* cacheUIRoot();

  // Whether popups switch the blur; full-screen scenes clear it around themselves.
  static inline bool UsedPopupBlur = true;
  // Answers whether the device is a tablet; asked once. Unset: a phone.
  static inline std::function<bool()> isDeviceTablet;

  // --- Fields ---
  engine::Ref<engine::GameObject> popupRoot;
  engine::Ref<engine::UISprite> popupBaseBG;
  engine::Ref<engine::UIWidget> popupTouchBlcok;
  bool useBlackTween = true;
  std::string popupTagName;
  engine::Ref<engine::UILabel> popupTitle;
  engine::Ref<engine::UILabel> popupText;
  PopupParameter popupParam;
  UIPopupTween popupTween = UIPopupTween::Tween;
  engine::Ref<UIPopupBaseCurve> popupBaseCurve;
  PopupMessage onPopupMessage;
  bool isCanTouch = false;
  float CloseAlpha = 0.15f;
  int32_t popDepth = 0;
  bool isPopupTween = false;
  bool isKeyBackUsed = true;
  EFFECT openEffectClip = EFFECT::POPUP_OPEN;

  // --- Properties ---
  const std::string& PopupTag() const { return popupTagName; }
  void SetPopupTag(std::string tag) { popupTagName = std::move(tag); }
  bool IsCanTouch() const { return !isPopupTween && isCanTouch; }
  void SetIsCanTouch(bool v) { isCanTouch = v; }
  int popupDepthBase() const { return popDepth * PopupBaseDepth; }
  bool IsPopupTweening() const { return isPopupTween; }
  bool PopupEnable() const;
  void SetPopupEnable(bool enable);
  float BGAlpha() const;
  void SetBGAlpha(float a);
  engine::Color BGColor() const;
  void SetBGColor(engine::Color c);
  bool EnableBG() const;
  void SetEnableBG(bool v);
  bool EnableText() const;
  void SetEnableText(bool v);
  virtual std::optional<std::string> PopupText() const;
  virtual void SetPopupText(const std::string& text);
  virtual std::optional<std::string> PopupTitle() const;
  virtual void SetPopupTitle(const std::string& text);
  engine::UILabel::Alignment PopupTextAlign() const;
  void SetPopupTextAlign(engine::UILabel::Alignment a);
  bool IsKeyBackUsed() const { return isKeyBackUsed; }
  void SetIsKeyBackUsed(bool v) { isKeyBackUsed = v; }
  const std::function<void()>& OnClickBackground() const { return onClickBackground_; }
  void SetOnClickBackground(std::function<void()> f) { onClickBackground_ = std::move(f); }

  // --- Hooks for derived popups ---
  virtual void OnAwake() {}
  virtual void OnPopupInit() {}
  virtual void OnStart() {}
  virtual void OnDestoryPopup() {}
  virtual void OnOpenComplete() {}
  virtual void OnCloseComplete() {}
  virtual void OnClickBackgroundPopup();
  virtual bool OnKeyBack();
  virtual void SetButtonType(UIPopupPrefab) {}
  virtual void OnPopupTweenOpen(std::function<void()> onFinish);
  virtual void OnPopupTweenClose(std::function<void()> onFinish);
  virtual void OnPopupOk();
  virtual void OnPopupCancel();
  virtual void OnPopupCustom();

  // --- One popup ---
  UIPopupBase* ChangePopup(const std::string& prefabName);
  void PopupOpen();
  void PopupClose();
  void OnMessageParam(UIPopupMsg msg, int32_t param, std::any obj);
  void OnExecuteMessage();
  void AddPopupBaseDepth(int add_depth);
  void SetTouchBlockLowDepth();
  float GetPadPosition() const;
  float GetPixelSizeAdjustment() const;
  void PlaySoundBtnClick();

  // The tablet pad offset for a screen of w x h pixels.
  static float PadPositionFor(float w, float h);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static std::vector<engine::Ref<UIPopupBase>>& list();
  static int NextLevel();
  static engine::GameObject* InstantiatePopup(const std::string& prefabName);
  // Takes the frame's parts, raises the popup's panels to its level and stacks it.
  void Stack(engine::GameObject* frame);
  void ApplyLevelDepths(engine::UIPanel* framePanel);
  void BindFrame(engine::GameObject* frame);
  bool Answerable() const { return !isPopupTween && !answered_; }
  engine::UIPanel* OwnPanel() const;
  engine::AnimationCurve CurveAt(int index) const;
  void FadeBackgroundIn(float duration);

  std::function<void()> onClickBackground_;
  // Set once an answer has started the close; a popup answers once per opening.
  bool answered_ = false;
};

}  // namespace cardstead
