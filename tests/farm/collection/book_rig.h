#pragma once
#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "farm/collection/ui_popup_collection.h"
#include "farm/farm_test_kit.h"
#include "support/test_engine.h"
#include "ui/ui_popup_push.h"

namespace farm_test {

// A phone-sized stage with the shipped tables and the book pushed as the lobby pushes it; its
// closes are counted with their message and number.
struct BookRig {
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  engine::GameObject* stage = EnglishPopupStage(1080, 1920);
  cardstead::AppManager& app = *cardstead::AppManager::Instance();
  cardstead::UIPopupCollection* book = nullptr;
  int closes = 0;
  cardstead::UIPopupMsg result = cardstead::UIPopupMsg::Ok;
  int param = -1;

  BookRig() = default;
  BookRig(const BookRig&) = delete;
  BookRig& operator=(const BookRig&) = delete;
  ~BookRig() { cardstead::UIPopupBase::Clear(); }

  // Pushes the book; `season` stands in for the running season it reads when it wakes (-1: none).
  cardstead::UIPopupCollection* Push(int season = -1) {
    book = cardstead::PushAppPopup<cardstead::UIPopupCollection>("ui_popup_collection");
    book->CurrentSeasonEvent = season;
    book->onPopupMessage = [this](cardstead::UIPopupBase* p) {
      ++closes;
      result = p->popupParam.msg;
      param = p->popupParam.param;
      cardstead::UIPopupBase::Pop(p);
    };
    return book;
  }
  // Pushes the book and lets it open.
  cardstead::UIPopupCollection* Open(int season = -1) {
    Push(season);
    Run(1.0f);
    return book;
  }
  void Run(float seconds) { engine.Step(static_cast<int>(seconds / testing_support::TestEngine::kDelta) + 2); }
};

}  // namespace farm_test
