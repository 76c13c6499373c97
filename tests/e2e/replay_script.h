#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// A stored winning line (tests/fixtures/replays) as driver commands, one move and a wait per row.
// Rows starting with '#' are comments; a headed line's first row names the deal it solves, which
// the script's deal command already plays.
inline std::string ReplayLineScript(const std::string& file, bool headed, float secondsPerMove) {
  std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/replays/" + file);
  std::ostringstream out;
  bool headingRead = false;
  for (std::string row; std::getline(in, row);) {
    if (row.empty() || row[0] == '#') continue;
    if (headed && !headingRead) {
      headingRead = true;
      continue;
    }
    out << "line " << row << "\nwait " << secondsPerMove << "\n";
  }
  return out.str();
}

}  // namespace testing_support
