#pragma once
#include <cstdint>
#include <string>

namespace cardstead::delivery_help {

// `format` with the hours {0}, minutes {1} and seconds {2} left until the next local midnight,
// when the day's cards are renewed; unpadded, as the help page shows them.
std::string MidnightCountdownText(const std::string& format, int64_t localTicks);

}  // namespace cardstead::delivery_help
