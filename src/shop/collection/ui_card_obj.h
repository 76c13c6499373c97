#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/card_table_rows.h"

namespace cardstead {

// What the card and table cells share: the action button's look and its defaults.
class UILookCellBase : public engine::Component {
 public:
  std::array<engine::Vector3, 2> _btnLabelPos{engine::Vector3{0, 0, 0}, engine::Vector3{13.2f, 0, 0}};
  std::array<std::string, 2> _btnName{"bt_1", "box1"};
  // Locked, in rotation, actionable.
  std::array<engine::Color, 3> _btnColors{engine::Color{0.741f, 0.729f, 0.694f, 1}, engine::Color{0.894f, 0.733f, 0.239f, 1},
                                          engine::Color{0.38f, 0.686f, 0.619f, 1}};
  bool _isUnlock = false, _isSkipNoti = false, _isInit = false;

 protected:
  // The art under the cell ("Texture" or "table").
  virtual const char* ArtPath() const = 0;
  virtual void OnClickBtn() = 0;
  virtual void OnClickTexture() = 0;
  // Finds the nodes and wires the button and the art.
  void Awake() override;
  // Init's shared steps: the art, name and marker of the look, then its button: owned (in
  // rotation or not), unlocked (`unlocked` is asked only for an unowned look), a download or locked.
  void SetUp(bool skipNoti, std::shared_ptr<const engine::Texture> picture, const std::string& name, bool marked);
  void ShowButton(bool own, bool inRotation, const std::function<bool()>& unlocked, int price, const char* priceIcon,
                  bool download);
  // The button for an owned look (in rotation or not), an unowned one that is unlocked (price
  // shown), a locked download or a plain locked one.
  void ShowOwned(bool inRotation);
  void ShowPrice(int price, const char* icon);
  void ShowDownload();
  void ShowLocked();
  void FindNodes(const char* art);
  void Touch(const char* path, bool on);
  void SetButtonColor(int index);
  engine::Ref<engine::UITexture> art;
  engine::Ref<engine::UILabel> nameLabel, equipLabel;
  engine::Ref<engine::UISprite> btn;
  engine::Ref<engine::GameObject> newMark, icon, lock, select, used;
};

// One card front or back in the Front or Back page.
class UICardObj : public UILookCellBase {
 public:
  ExportCardProperty _cardData;
  bool _isCardFront = true, _isOwnCard = false, _isEquipCard = false;

  void Init(const ExportCardProperty& data, bool skipNoti);
  void OnClickBtn() override;
  void OnClickTexture() override;

 protected:
  const char* ArtPath() const override { return "Texture"; }
};

// One table design in the Table page, with its touch particle's picture.
class UITableObj : public UILookCellBase {
 public:
  static constexpr const char* kAdditive = engine::UIImageMaterial::kAdditiveShader;
  ExportTableProperty _tableData;
  bool _isOwnTable = false, _isEquipTable = false;
  std::string _originShader = kAdditive;  // the touch picture's shader in the template
  engine::Ref<engine::UITexture> _touchEff;
  // The touch picture's shader now: empty draws with normal blending.
  std::string touchShader() const { return _touchEff ? _touchEff->shader() : std::string(); }

  void Init(const ExportTableProperty& data, bool skipNoti);
  void OnClickBtn() override;
  void OnClickTexture() override;

 protected:
  const char* ArtPath() const override { return "table"; }
  void Awake() override;

 private:
  void FindTouch();
};

}  // namespace cardstead
