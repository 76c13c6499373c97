#pragma once
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/config_peer.h"

namespace testing_support {

// A loopback configuration peer serving the fixture's remote configuration with the treasure box
// off and the update not forced, so neither holds a played line (the fixture's newer version is
// still offered once), and the settings file that points the game at it. Lives as long as the
// runs that read it.
struct QuietConfig {
  static nlohmann::ordered_json Tree() {
    nlohmann::ordered_json config = FixtureConfigTree();
    config["AOS"]["TreasureBoxLimit"] = 0;
    config["AOS"]["AppUpdate"] = false;
    return nlohmann::ordered_json{{"Config", config}};
  }

  explicit QuietConfig(const std::filesystem::path& dir)
      : peer(dir, Tree()), settings((dir / "settings.json").string()) {
    std::ofstream(settings) << nlohmann::json{{"RealtimeDatabaseUrl", peer.url()},
                                              {"TrustedCaFile", peer.certificate().certFile.string()}}
                                   .dump();
  }

  ConfigPeer peer;
  std::string settings;
};

}  // namespace testing_support
