#pragma once

namespace cardstead {

// The depot's two bikes and what each can be asked to play.
enum class BikeKind { QUINN = 0, RIDER = 1 };
enum class BikeAniKind { IDLE = 0, FIRST_APPEAR = 1, IN = 2, TOUCH = 3, ACTION = 4, OFF = 5 };

}  // namespace cardstead
