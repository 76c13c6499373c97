/*
 * Finds the parts of a mission row and paints its background, claim button and progress bar for
 * the row classes built on it. Find has to run first: the setters skip parts that are still null,
 * so an earlier call changes nothing.
 */
#include "missions/manage/mission_row_base.h"

#include <algorithm>

#include "missions/manage/manage_basics.h"
#include "ui/child_find.h"

namespace cardstead {

const std::array<engine::Color, 2> UIMissionRowBase::bgColor = {manage_parts::Rgb(244, 240, 225),
                                                                manage_parts::Rgb(249, 245, 231)};
const std::array<engine::Color, 2> UIMissionRowBase::btnColor = {manage_parts::Rgb(97, 175, 158),
                                                                 manage_parts::Rgb(189, 186, 177)};

void UIMissionRowBase::Find() {
  if (found_) return;
  // Set before the lookups, so a missing part is not searched for again and the button is bound
  // once.
  found_ = true;
  engine::Transform& t = transform();
  background = gameObject()->GetComponent<engine::UISprite>();
  button = Child<engine::UISprite>(t, "btn_reward");
  buttonAni = Child<engine::Animation>(t, "btn_reward");
  pointLabel = Child<engine::UILabel>(t, "btn_label");
  subject = Child<engine::UILabel>(t, "ui_subject");
  progressLabel = Child<engine::UILabel>(t, "progress_label");
  progress = Child<engine::UISprite>(t, "ui_progress");
  // The member pointer dispatches virtually, so a tap reaches the derived row's own claim.
  if (button) manage_parts::Bind(button->gameObject(), this, &UIMissionRowBase::OnClickRewardBtn);
}

void UIMissionRowBase::SetRowColor(int index) {
  // The index must not be negative: -1 % 2 is -1, which becomes a huge size_t.
  if (background) background->color = bgColor[static_cast<size_t>(index % 2)];
}

void UIMissionRowBase::SetButtonActive(bool active) {
  if (!button) return;
  button->hasCollider = active;
  manage_parts::Stop(buttonAni.get());
  button->color = btnColor[active ? 0 : 1];
  // Reads the widget's colour, so it has to follow the assignment above.
  manage_parts::KeepTint(button.get());
}

void UIMissionRowBase::SetProgress(int shown, int target, const std::string& text) {
  if (progress)
    progress->fillAmount =
        target > 0 ? std::clamp(static_cast<float>(shown) / static_cast<float>(target), 0.0f, 1.0f) : 1.0f;
  if (progressLabel) progressLabel->SetText(text);
}

}  // namespace cardstead
