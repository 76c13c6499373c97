#pragma once
#include <vector>

#include "foundation/unlock_item_info.h"
