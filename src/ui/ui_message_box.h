#pragma once
#include <functional>
#include <string>

namespace cardstead {

// The message box on the popup stack for callers that want only its answer: the box is pushed,
// filled, and popped again once it has closed.
class UIMessageBox {
 public:
  // An OK/Cancel question the back key does not close; `onAnswer` gets true for OK once the box
  // has closed. Without a box (no template) the question counts as declined.
  static void AskOkCancel(const std::string& text, std::function<void(bool ok)> onAnswer);
  // An OK-only message; `onClosed` runs however the box was closed: it was seen either way.
  static void ShowOk(const std::string& text, std::function<void()> onClosed);
};

}  // namespace cardstead
