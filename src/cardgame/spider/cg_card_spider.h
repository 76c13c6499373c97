#pragma once
#include <functional>

#include "cardgame/card/cg_card_base.h"
#include "cardgame/spider/cg_spider_types.h"

namespace cardstead {

class CGGameControl;

// A Spider card: where it lies, and the drag and wave it makes.
class CGCardSpider : public CGCardBase {
 public:
  using SPIDER_CARD_POSITION = cardstead::SPIDER_CARD_POSITION;
  using SPIDER_CARD_LINE = cardstead::SPIDER_CARD_LINE;
  struct Card_Pos_Info {
    SPIDER_CARD_POSITION _cardPostion = SPIDER_CARD_POSITION::WASTE;
    SPIDER_CARD_LINE _cardLine = SPIDER_CARD_LINE::NONE;
  };
  static constexpr Vector3 kOnFaceUp{0, -55, 0};
  static constexpr Vector3 kOnFaceDown{0, -15, 0};

  SPIDER_CARD_POSITION _cardPostion() const { return _cardPosInfo._cardPostion; }
  SPIDER_CARD_LINE _cardLine() const { return _cardPosInfo._cardLine; }
  Card_Pos_Info GetCardPosInfo() const { return _cardPosInfo; }

  void SetPosData(SPIDER_CARD_POSITION pos, SPIDER_CARD_LINE line, bool isFront);
  // This card and every card lying on it.
  void RefreshCardPosInfo(SPIDER_CARD_POSITION pos, SPIDER_CARD_LINE line);
  Vector3 GetLocalDestPos() const;
  static Vector3 GetDestPos(engine::Transform& transform, float y);

  void SetMoveStartPos(engine::Vector2 touchPos);
  void MoveCard(engine::Vector2 curPos);
  void ReturnPrePos(CGGameControl* controller, Vector3 pos, bool isScale);
  void ReturnOrderDepth();
  void UpToFoundationDirect(std::function<void()> onComplete);

  // The card lying on this one, if any.
  CGCardSpider* Above() const;
  // The card this one lies on, if any.
  CGCardSpider* Below() const;

  Card_Pos_Info _cardPosInfo;
  Vector3 _moveVector;
  Vector3 _preMovePos;
  int _preOderDepth = -1;
  int _wasteIndex = 0;

 private:
  engine::Routine WaveProc(std::function<void()> onComplete);
};

}  // namespace cardstead
