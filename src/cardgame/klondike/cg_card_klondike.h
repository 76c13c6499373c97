#pragma once
#include "cardgame/card/cg_card_base.h"
#include "cardgame/table/cg_panel_base.h"

namespace cardstead {

class CGGameKlondike;

// A Klondike pile: its kind and line say which of the twelve it is.
class CGKlondikePanel : public CGPanelBase {
 public:
  enum class KLONDIKE_PANEL_KIND : int32_t {
    WASTE = 0,
    TABLEAU_1 = 1, TABLEAU_2, TABLEAU_3, TABLEAU_4, TABLEAU_5, TABLEAU_6, TABLEAU_7,
    FOUNDATION_1 = 8, FOUNDATION_2, FOUNDATION_3, FOUNDATION_4,
  };

  void SetPanelKind(KLONDIKE_PANEL_KIND kind, int line) {
    _panel_Kind = kind;
    _panel_Line = line;
  }
  bool IsTableau() const { return int(_panel_Kind) >= 1 && int(_panel_Kind) <= 7; }
  bool IsFoundation() const { return int(_panel_Kind) >= 8 && int(_panel_Kind) <= 11; }
  bool IsWaste() const { return _panel_Kind == KLONDIKE_PANEL_KIND::WASTE; }
  void SetOrderDepth(int depth, bool relay) override { CGPanelBase::SetOrderDepth(depth, relay); }

  KLONDIKE_PANEL_KIND _panel_Kind = KLONDIKE_PANEL_KIND::WASTE;
  int _panel_Line = 100;
};

// A Klondike card: which pile it lies in and, in the stock and waste, its fan slot.
class CGCardKlondike : public CGCardBase {
 public:
  enum class KLONDIKE_CARD_POSITION : int32_t { WASTE = 0, TABLEAU = 1, FOUNDATION = 2 };
  enum KLONDIKE_CARD_LINE : int32_t { ONE = 0, TWO, THREE, FOUR, FIVE, SIX, SEVEN, NONE = 100 };
  struct Card_Pos_Info {
    KLONDIKE_CARD_POSITION _cardPostion = KLONDIKE_CARD_POSITION::WASTE;
    int _cardLine = NONE;
  };

  static constexpr Vector3 _zeroVector{0, 0, 0};
  static constexpr Vector3 _isParentFront_localpos{0, -50, 0};
  static constexpr Vector3 _isParentBack_localPos{0, -15, 0};

  KLONDIKE_CARD_POSITION posKind() const { return _cardPosInfo._cardPostion; }
  int cardLine() const { return _cardPosInfo._cardLine; }
  void SetPosData(KLONDIKE_CARD_POSITION pos, int line, bool isFront);
  // The card and every card lying on it.
  void RefreshCardPosInfo(KLONDIKE_CARD_POSITION pos, int line);
  void SetWasteIndex(int index) { _wasteIndex = index; }
  int wasteIndex() const { return _wasteIndex; }
  // Where the card rests on its parent; fixed offsets, whatever the margin option says.
  Vector3 GetLocalDestPos(const CGGameKlondike* klondike) const;
  // The card lying on this one, if any.
  CGCardKlondike* ChildCard() const;

  // Press and drag.
  void SetMoveStartPos(engine::Vector3 touchPos);
  void MoveCard(engine::Vector3 curPos);
  void ReturnPrePos(CGGameKlondike* controller, bool isScale);
  void ReturnOrderDepth();
  // Back to the stock: flies to the pile, turns down; the last one gives touch back.
  void ReturnWasteBase(CGGameKlondike* controller, CGKlondikePanel* waste, bool isLasteCard);

  Card_Pos_Info _cardPosInfo;
  int _wasteIndex = 0;
  Vector3 _moveVector{};
  Vector3 _preMovePos{};
  int _preOderDepth = -1;

 protected:
  void OnInit() override;
};

}  // namespace cardstead
