#pragma once
#include "engine/core/prefs.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// least body until the album is built (arrival): the album introduction ("ui_popup_openQuinnAlbum").
class UIPopupOpenQuinnAlbum : public UIPopupBase {
 public:
  static constexpr const char* SHOWN_KEY = "OpenQuinnAlbum";
  // Once per installation: the first answer true records the showing.
  static bool IsOpenQuinnAlbumShow() {
    if (engine::Prefs::GetInt(SHOWN_KEY) != 0) return false;
    engine::Prefs::SetInt(SHOWN_KEY, 1);
    return true;
  }
};

}  // namespace cardstead
