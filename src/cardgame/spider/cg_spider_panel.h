#pragma once
#include "cardgame/spider/cg_spider_types.h"
#include "cardgame/table/cg_panel_base.h"

namespace cardstead {

// One Spider pile: a stock pile, a foundation or a column.
class CGSpiderPanel : public CGPanelBase {
 public:
  void SetPanelKind(SPIDER_PANEL_KIND kind, SPIDER_CARD_LINE line) {
    _panel_Kind = kind;
    _panel_Line = line;
  }
  void SetLocalPositionX(float x) {
    Vector3 p = localPosition();
    p.x = x;
    SetLocalPosition(p);
  }
  SPIDER_PANEL_KIND _panel_Kind{};
  SPIDER_CARD_LINE _panel_Line = SPIDER_CARD_LINE::NONE;
};

}  // namespace cardstead
