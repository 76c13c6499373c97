#pragma once
#include <array>

namespace cardstead {

// Wins-in-a-row thresholds of the streak progress: 0 to 850 in growing steps, then 1000 to 10000
// in steps of 500.
inline constexpr std::array<int, 39> kWinningStreakRange = {
    0,    5,    10,   15,   20,   30,   40,   50,   70,   90,   120,  150,  200,
    250,  350,  450,  550,  650,  750,  850,  1000, 1500, 2000, 2500, 3000, 3500,
    4000, 4500, 5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000, 9500, 10000};

}  // namespace cardstead
