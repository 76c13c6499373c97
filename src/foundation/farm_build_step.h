#pragma once
#include <cstdint>
#include <string>

namespace cardstead {

// A construction of the farm's quest line as the farm hands it out: its quest row (cost, texts,
// art). Plain data, so the result, a tier below the farm, can hold the next one.
struct FarmStepData {
  int32_t cost = 3000;
  std::string Title = "farm_standin_build_title";
  std::string Descript = "farm_standin_build_desc";
  std::string res_plant = "res_plant_standin";
};
struct AgObject {
  FarmStepData farmStepData;
};

}  // namespace cardstead
