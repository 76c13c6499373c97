/*
 * Checks that labels show the text of the current language and that the fonts follow it. A
 * TextScene loads a small text table and sets Korean; AppManager::SetLanguage then drives both the
 * labels and the named font slots. Labels take their text when they wake or at their first frame,
 * so tests either ask for the early way or step the engine once. The table, the language and the
 * price hook are shared state, so a test needs a live TextScene before it touches them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/app_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "foundation/foundation_tables.h"
#include "support/test_engine.h"
#include "ui/ui_font_locale.h"
#include "ui/ui_locale_text.h"

namespace cardstead {
namespace {

// Korean, English, Japanese, then the other nine languages.
constexpr const char* kTexts = R"json([
  {"id": "t_yes", "text": ["예", "Yes", "はい", "是", "是", "Sí", "Ja", "ใช่", "Có", "Ya", "Sim", "Oui"]},
  {"id": "t_no", "text": ["아니요", "No", "いいえ", "否", "否", "No", "Nein", "ไม่", "Không", "Tidak", "Não", "Non"]},
  {"id": "t_empty", "text": ["", "", "", "", "", "", "", "", "", "", "", ""]},
  {"id": "remove_ads", "text": ["광고 제거 ()", "Remove ads ()", "広告削除 ()", "", "", "", "", "", "", "", "", ""]}
])json";

struct TextScene {
  testing_support::TestEngine engine;
  // The shared text table's language as the scene found it, given back when it goes, so that
  // later tests of the same run read the texts they expect.
  const int textLanguageBefore = FoundationTables::GameText().LanguageCode();
  TextScene() {
    // The earlier language code is already stored by now, since member initialisers run before
    // this body.
    FoundationTables::GameText().Load(std::string(kTexts));
    AppManager::SetLanguage(AppLanguage::KOR);
    // Korean may already be the language, in which case the switch above did nothing.
    FoundationTables::GameText().SetLanguageCode(static_cast<int>(AppLanguage::KOR));
  }
  ~TextScene() {
    AppManager::SetLanguage(AppLanguage::KOR);
    // Comes after SetLanguage, which can change the table's code itself and would overwrite the
    // restored one.
    FoundationTables::GameText().SetLanguageCode(textLanguageBefore);
    UILocaleText::storePriceText = nullptr;
  }

  // A label showing "old" with the component woken on it; Start runs at the next frame.
  static UILocaleText* Label(const std::string& key, const std::string& format = "", bool initAwake = false,
                             engine::GameObject* parent = nullptr) {
    auto* go = engine::GameObject::Create(key, parent);
    // Kept inactive while key, format and initAwake are filled in. The component wakes on the
    // later SetActive(true); on an active object it would wake before its key was set.
    go->SetActive(false);
    go->AddComponent<engine::UILabel>()->SetText("old");
    auto* text = go->AddComponent<UILocaleText>();
    text->findKey = key;
    text->format = format;
    text->initAwake = initAwake;
    go->SetActive(true);
    return text;
  }
  static std::string Shown(UILocaleText* t) { return t->target->text(); }
};

TEST(UILocaleText, AppliesAtWakeOrStart) {
  TextScene s;
  UILocaleText* atStart = TextScene::Label("t_yes");
  UILocaleText* atWake = TextScene::Label("t_no", "", true);
  // No frame has run yet, so only the label with initAwake has its text.
  EXPECT_EQ(TextScene::Shown(atStart), "old");
  EXPECT_EQ(TextScene::Shown(atWake), "아니요");
  s.engine.Step();
  EXPECT_EQ(TextScene::Shown(atStart), "예");
  atStart->SetFindKey("t_no");
  EXPECT_EQ(TextScene::Shown(atStart), "아니요");
}

TEST(UILocaleText, LanguageSwitchReappliesEveryLiveLabel) {
  TextScene s;
  auto* closedPopup = engine::GameObject::Create("closed_popup");
  UILocaleText* open = TextScene::Label("t_yes");
  UILocaleText* framed = TextScene::Label("t_no", "[{0}]");
  UILocaleText* hidden = TextScene::Label("t_yes", "", false, closedPopup);
  UILocaleText* gone = TextScene::Label("t_no");
  // Lets the labels start while the popup is still open; the label inside it must keep following
  // the language after the popup closes.
  s.engine.Step();
  closedPopup->SetActive(false);
  engine::Destroy(gone->gameObject());
  // The destroyed label has to be off the list once this frame has run. After that, gone is only
  // compared as an address and not read.
  s.engine.Step();
  const auto& list = UILocaleText::localeTextList();
  EXPECT_EQ(std::count(list.begin(), list.end(), gone), 0);

  // Ends on Korean, so the labels also have to find their way back to the first language.
  for (auto [language, yes, no] : {std::tuple{AppLanguage::ENG, "Yes", "No"}, std::tuple{AppLanguage::GER, "Ja", "Nein"},
                                   std::tuple{AppLanguage::JPN, "はい", "いいえ"}, std::tuple{AppLanguage::KOR, "예", "아니요"}}) {
    AppManager::SetLanguage(language);
    EXPECT_EQ(TextScene::Shown(open), yes);
    EXPECT_EQ(TextScene::Shown(framed), std::string("[") + no + "]");
    EXPECT_EQ(TextScene::Shown(hidden), yes) << "a closed popup's label follows too";
  }
}

TEST(UILocaleText, FormatsAndMissingTexts) {
  TextScene s;
  AppManager::SetLanguage(AppLanguage::ENG);
  struct Case {
    const char* key;
    const char* format;
    const char* shown;
  } cases[] = {
      {"t_yes", "", "Yes"},
      {"t_yes", "{0}!", "Yes!"},
      {"t_yes", "no slot here", "Yes"},
      {"t_yes", "{0} / {0}", "Yes / Yes"},
      {"t_empty", "{0}!", "old"},
      {"no_such_key", "", "old"},
  };
  // A format without {0} is dropped in favour of the plain text, and both {0} in a format are
  // filled. An empty text counts like an unknown key: the label keeps "old" rather than showing
  // "!".
  for (const Case& c : cases) {
    UILocaleText* t = TextScene::Label(c.key, c.format, true);
    EXPECT_EQ(TextScene::Shown(t), c.shown) << c.key << " with " << c.format;
  }
  auto* bare = engine::GameObject::Create("bare")->AddComponent<UILocaleText>();
  bare->SetFindKey("t_yes");  // no label: nothing to show, nothing breaks
  EXPECT_FALSE(bare->target);
}

TEST(UILocaleText, NoAdsLabelsShowThePriceWhenTheStoreHasIt) {
  TextScene s;
  AppManager::SetLanguage(AppLanguage::ENG);
  // Without a price the empty brackets go but the space before them stays; with one, the price
  // lands between the brackets.
  EXPECT_EQ(TextScene::Shown(TextScene::Label("remove_ads", "", true)), "Remove ads ");
  int asked = 0;
  UILocaleText::storePriceText = [&](int productId) -> std::optional<std::string> {
    asked = productId;
    return "$1.99";
  };
  EXPECT_EQ(TextScene::Shown(TextScene::Label("remove_ads", "", true)), "Remove ads ($1.99)");
  EXPECT_EQ(asked, UILocaleText::kNoAdsProductId);
}

TEST(UIFontLocale, SwapsOnlyWhenTheLanguageNeedsOtherFaces) {
  TextScene s;
  AppManager::SetLanguage(AppLanguage::ENG);
  ASSERT_NE(UIFontLocale::Instance(), nullptr);
  // The slots are fetched once and read again after later switches, so the faces must change
  // inside the same slots.
  auto normalSlot = engine::UIFont::Named("ui_font_normal");
  auto boldSlot = engine::UIFont::Named("ui_font_bold");
  engine::Font* latin = normalSlot->font();
  ASSERT_NE(latin, nullptr);
  EXPECT_EQ(latin, UIFontLocale::NORMAL_FONT().get());

  const uint64_t before = engine::UIFont::version();
  AppManager::SetLanguage(AppLanguage::GER);
  AppManager::SetLanguage(AppLanguage::KOR);
  // The version rises when faces are swapped, so an unchanged one shows that these two switches
  // left the slots alone.
  EXPECT_EQ(engine::UIFont::version(), before) << "the default pair covers both";

  AppManager::SetLanguage(AppLanguage::JPN);
  EXPECT_TRUE(UIFontLocale::USE_MEIRYO_FONT());
  EXPECT_EQ(normalSlot->font(), UIFontLocale::MEIRYO_FONT().get());
  EXPECT_NE(boldSlot->font(), normalSlot->font());
  EXPECT_GT(engine::UIFont::version(), before);

  AppManager::SetLanguage(AppLanguage::TAI);
  EXPECT_FALSE(UIFontLocale::USE_MEIRYO_FONT());
  // Thai must leave the Meiryo face without falling back to the default one.
  EXPECT_NE(normalSlot->font(), latin);
  AppManager::SetLanguage(AppLanguage::ENG);
  EXPECT_EQ(normalSlot->font(), latin) << "back to the very same faces";
}

}  // namespace
}  // namespace cardstead
