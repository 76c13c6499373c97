#pragma once
#include <cstdint>
#include <vector>

#include "cardgame/rules/card.h"
#include "cardgame/rules/spider_rules.h"
#include "depth_first_search.h"
#include "spider_table.h"

namespace dealgen {

struct SpiderOptions {
  SearchLimit limit;
};

struct SpiderOutcome : SearchOutcome {
  std::vector<SpiderMove> line;  // the winning line when Winnable
};

// `layout` from cardrules::spider::LayOut; an EASY layout's arranged run leaves before play.
SpiderOutcome SolveSpider(const cardrules::spider::Layout& layout, const SpiderOptions& options);

// The Spider card list of a numbered deal or an easy line: created sets, then ordered.
std::vector<cardrules::Card> SpiderDealList(int number, bool two_suits);
std::vector<cardrules::Card> SpiderEasyList(const std::vector<cardrules::Card>& line, bool two_suits);

}  // namespace dealgen
