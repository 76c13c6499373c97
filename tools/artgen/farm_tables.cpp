// Reads the rows the farm's art is drawn for.
#include "farm.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace artgen::farm {

namespace {

// Reads the whole file and parses it with exceptions turned off, so that bad JSON comes back as a
// discarded value and can be reported with the file's name.
nlohmann::json load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) throw std::runtime_error(file.string() + " is not JSON");
  return j;
}

// Resource names become file names: only plain names may pass.
bool plainName(const std::string& s) {
  if (s.empty() || s.size() > 64) return false;
  // The ranges are spelled out so that the locale has no say. Dots and slashes are refused, so a
  // name can't point to another folder.
  for (char ch : s)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_')) return false;
  return true;
}

}  // namespace

Tables readTables(const std::filesystem::path& dir) {
  Tables t;
  const std::filesystem::path stepFile = dir / "ExportFarmStep.json";
  const nlohmann::json steps = load(stepFile);
  if (!steps.is_array() || steps.empty()) throw std::runtime_error(stepFile.string() + ": expected a list of rows");
  for (size_t i = 0; i < steps.size(); ++i) {
    const nlohmann::json& r = steps[i];
    const std::string where = stepFile.string() + ": row " + std::to_string(i + 1);
    if (!r.is_object()) throw std::runtime_error(where + " is not an object");
    Row row;
    // A missing key fails just like a wrong type, and 2.0 is refused too, because the parser
    // stores it as a floating-point number.
    const auto integer = [&](const char* key) {
      if (!r.contains(key) || !r[key].is_number_integer())
        throw std::runtime_error(where + ": '" + key + "' is not a whole number");
      return r[key].get<int>();
    };
    // Only res_character may be empty; the other names each end up needing a real resource.
    const auto name = [&](const char* key, bool mayBeEmpty) {
      if (!r.contains(key) || !r[key].is_string()) throw std::runtime_error(where + ": '" + key + "' is not a string");
      const std::string v = r[key].get<std::string>();
      if (v.empty() && mayBeEmpty) return v;
      if (!plainName(v)) throw std::runtime_error(where + ": '" + key + "' is not a plain resource name: " + v);
      return v;
    };
    row.id = integer("id"), row.oid = integer("oid"), row.step = integer("step");
    if (row.step < 1) throw std::runtime_error(where + ": 'step' must be 1 or more");
    row.res = name("res", false), row.resUi = name("res_ui", false), row.resPlant = name("res_plant", false);
    row.resCharacter = name("res_character", true);
    // Older tables have neither; a row without them opens no piece and counts as a quest step.
    row.bgId = r.contains("bg_id") ? integer("bg_id") : 0;
    row.cate = r.contains("cate") ? integer("cate") : 0;
    if (row.bgId < 0) throw std::runtime_error(where + ": 'bg_id' must be 0 or more");
    t.rows.push_back(std::move(row));
  }
  // Names only label the preview: a missing or odd text table leaves them out.
  const std::filesystem::path textFile = dir / "ExportFarmText.json";
  // A missing file is fine, but one that exists and does not parse still throws from load.
  if (std::filesystem::exists(textFile)) {
    const nlohmann::json text = load(textFile);
    if (text.is_array())
      for (const nlohmann::json& e : text) {
        if (!e.is_object() || !e.contains("id") || !e["id"].is_string() || !e.contains("text") || !e["text"].is_array())
          continue;
        const std::string id = e["id"].get<std::string>();
        // rfind with position 0 tests only for the prefix. The label is the second entry of the
        // text list, hence the size check.
        if (id.rfind("obj_", 0) != 0 || e["text"].size() < 2 || !e["text"][1].is_string()) continue;
        try {
          size_t used = 0;
          const int oid = std::stoi(id.substr(4), &used);
          // The number must fill the rest of the id: "obj_12" gives 12, while "obj_12a" uses two
          // of three characters and is skipped. For "obj_x" or a number too big for int, stoi
          // throws and the entry is dropped. If an oid comes twice, the later label wins.
          if (used == id.size() - 4) t.names[oid] = e["text"][1].get<std::string>();
        } catch (const std::exception&) {
        }
      }
  }
  return t;
}

}  // namespace artgen::farm
