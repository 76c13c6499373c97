#pragma once
#include <string>

namespace cardstead {

class UIPopupBase;

// What a popup whose template is not shipped yet shows: the feature's name, a line saying it is
// on its way and a close button, so a tap on its opener always answers and the player can leave.
// `titleKey` names the feature's text; the button answers Cancel, and so does a tap on the
// background unless the popup answers that itself.
void DressStandIn(UIPopupBase& popup, const std::string& titleKey);

// The text naming the feature a template stands for: "standin_" and the template's last part
// without its "ui_popup_" ("standin_farmmanage").
std::string StandInTitleKey(const std::string& templateName);

}  // namespace cardstead
