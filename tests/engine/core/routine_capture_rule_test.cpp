// GCC 12 destroys a lambda written inside a co_await operand twice, which undercounts a captured
// handle or shared pointer. This check holds the sources to the rule written at `Until`: such a
// lambda captures plain values only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The type of the nearest declaration of `name` before `end`, or empty.
std::string DeclaredType(const std::string& text, size_t end, const std::string& name) {
  const std::regex decl("([A-Za-z_][\\w:]*(?:<[^;{}()]*?>)?\\s*[*&]*)\\s+" + name + "\\s*[({=;,)]");
  std::string type;
  const std::string before = text.substr(0, end);
  for (auto it = std::sregex_iterator(before.begin(), before.end(), decl); it != std::sregex_iterator(); ++it)
    type = (*it)[1].str();
  return type;
}

bool IsCounted(const std::string& type) {
  return type.find("Ref<") != std::string::npos || type.find("shared_ptr<") != std::string::npos;
}

// The text with its line comments blanked, lines kept.
std::string WithoutComments(std::string text) {
  for (size_t at = text.find("//"); at != std::string::npos; at = text.find("//", at))
    for (; at < text.size() && text[at] != '\n'; ++at) text[at] = ' ';
  return text;
}

// "file:line name" for each handle or shared pointer captured by copy inside a co_await.
std::vector<std::string> Violations(const std::string& source, const std::string& file) {
  std::vector<std::string> out;
  const std::string text = WithoutComments(source);
  static const std::regex awaited("co_await[^;]*;");
  static const std::regex captures("\\[([^\\[\\]]*)\\]\\s*(?:\\(|\\{|mutable)");
  static const std::regex plain("^\\s*(\\w+)\\s*(?:=\\s*(\\w+)\\s*)?$");
  for (auto a = std::sregex_iterator(text.begin(), text.end(), awaited); a != std::sregex_iterator(); ++a) {
    const std::string stmt = a->str();
    for (auto c = std::sregex_iterator(stmt.begin(), stmt.end(), captures); c != std::sregex_iterator(); ++c) {
      std::stringstream items((*c)[1].str());
      for (std::string item; std::getline(items, item, ',');) {
        std::smatch m;
        if (!std::regex_match(item, m, plain) || m[1] == "this") continue;
        const std::string source = m[2].matched ? m[2].str() : m[1].str();
        const size_t at = static_cast<size_t>(a->position());
        if (IsCounted(DeclaredType(text, at, source))) {
          const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
          out.push_back(file + ":" + std::to_string(line) + " " + source);
        }
      }
    }
  }
  return out;
}

TEST(RoutineCaptureRule, FlagsOnlyCountedCapturesInsideAnAwait) {
  const std::string text = R"(
    engine::Ref<Popup> self(this);
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    engine::GameObject* held = go.get();
    co_await engine::Until([self] { return !self; });
    co_await engine::Until([d = done, held] { return *d || !held; });
    co_await engine::Until([held, p = done.get(), this] { return *p; });
    Click(go, [self] { self->Close(); });
    // a comment naming co_await
    const engine::Until named([self] { return !self; });
  )";
  EXPECT_EQ(Violations(text, "f"), (std::vector<std::string>{"f:5 self", "f:6 done"}));
  // A raw pointer parameter of the same name as an earlier handle is the nearest declaration.
  EXPECT_TRUE(Violations("engine::Ref<P> self(this);\n[](P* self) -> Routine { co_await Until([self] { return 1; }); }",
                         "f")
                  .empty());
}

TEST(RoutineCaptureRule, TheSourcesKeepIt) {
  const fs::path src = fs::path(CARDSTEAD_TEST_FIXTURES) / ".." / ".." / "src";
  ASSERT_TRUE(fs::is_directory(src)) << src;
  std::vector<std::string> all;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("co_await") == std::string::npos) continue;
    for (std::string& v : Violations(text, fs::relative(entry.path(), src).string())) all.push_back(std::move(v));
  }
  std::string list;
  for (const std::string& v : all) list += v + "\n";
  EXPECT_TRUE(all.empty()) << "handles or shared pointers captured inside co_await:\n" << list;
}

}  // namespace
