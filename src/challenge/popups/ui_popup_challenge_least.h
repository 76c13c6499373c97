#pragma once
// The challenge tutorial overlay is built; its header stands here for the screen's includes.
#include "challenge/popups/ui_popup_help_challenge.h"
