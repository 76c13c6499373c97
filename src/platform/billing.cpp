/*
 * Simulates a store on the desktop: Buy opens a sheet, and its buttons lead to Confirm or Cancel.
 * Confirm signs a receipt, stores the purchase in the prefs as pending and then checks it. A
 * verified purchase stays pending until Finish is called with its transaction id, so one that was
 * never granted turns up again in PendingPurchases. The stored list is read afresh for each change
 * and written back whole.
 */
#include "platform/billing.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "platform/white_texture.h"

namespace platform {

using white_texture::WhiteTexture;

namespace {

// Above every popup of the game, as the desktop adverts are.
constexpr int kSheetDepth = 20000;
constexpr const char* kCounterKey = "billing_next";

class SheetButton : public engine::Component, public engine::UIEventHandler {
 public:
  std::weak_ptr<DesktopBilling> billing;
  bool buy = false;
  void OnClick() override {
    // The weak pointer keeps a button from holding the billing layer alive; with the layer gone, a
    // click does nothing.
    if (auto live = billing.lock()) buy ? live->Confirm() : live->Cancel();
  }
};

engine::UITexture* AddRect(engine::GameObject* parent, const std::string& name, engine::Color color, int w, int h,
                           int depth) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::UITexture>();
  rect->SetTexture(WhiteTexture());
  rect->color = color;
  rect->SetDimensions(w, h);
  rect->depth = depth;
  return rect;
}

engine::UILabel* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                          int depth) {
  auto* label = engine::GameObject::Create(name, parent)->AddComponent<engine::UILabel>();
  label->SetUIFont(engine::UIFont::Named("ui_font_normal"));
  label->SetFontSize(size);
  label->SetDimensions(600, 100);
  label->depth = depth;
  label->SetText(text);
  return label;
}

std::string Hex(const unsigned char* bytes, unsigned int size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    // High half first, so the byte 175 becomes "af": 175 >> 4 is 10 and 175 & 15 is 15.
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

// Same length and same bytes, without stopping at the first difference.
bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // Differences are gathered with OR, so a later equal byte cannot cancel an earlier mismatch.
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

// An open sheet survives scene loads, so it has to be removed here; the purchase on it ends
// without a report.
DesktopBilling::~DesktopBilling() {
  if (engine::GameObject* go = sheet_.get()) {
    go->SetActive(false);
    engine::Destroy(go);
  }
}

std::string DesktopBilling::Sign(const std::string& key, const std::string& transactionId, const std::string& productId) {
  // The line break keeps the two parts apart: "a" with "bc" and "ab" with "c" would otherwise sign
  // the same text.
  const std::string message = transactionId + "\n" + productId;
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
            message.size(), mac, &size))
    return {};
  // HMAC sets size to the 32 bytes of SHA-256, which become 64 hex digits.
  return Hex(mac, size);
}

void DesktopBilling::Buy(const BillingProduct& product) {
  // The refusal names the newly requested product; the open sheet and onSheet_ stay untouched.
  if (sheet_) {
    Report({BillingOutcome::Failed, kBillingBusy, "Another purchase is open", product.productId, ""});
    return;
  }
  // Kept for Cancel and Confirm, which run later from a click and have no other way to know the
  // product.
  onSheet_ = product;
  engine::GameObject* root = engine::GameObject::Create(kSheetName);
  root->SetLayer(5);
  root->AddComponent<engine::UIRoot>();
  root->AddComponent<engine::UIPanel>()->depth = kSheetDepth;
  engine::DontDestroyOnLoad(root);
  // Depths rise from the shade at 0 through sheet 1, texts 2 and buttons 3 to the button labels at
  // 4, so each is drawn over what it lies on.
  engine::UITexture* shade = AddRect(root, "bg", {0, 0, 0, 0.6f}, 4000, 4000, 0);
  shade->hasCollider = true;  // the game underneath hears no touch
  AddRect(root, "sheet", {0.96f, 0.96f, 0.98f, 1}, 900, 560, 1)->transform().SetLocalPosition({0, -300, 0});
  engine::UILabel* title = AddLabel(root, "title", product.title, 44, 2);
  title->transform().SetLocalPosition({0, -120, 0});
  title->color = {0.15f, 0.15f, 0.2f, 1};
  engine::UILabel* price = AddLabel(root, "price", product.price, 40, 2);
  price->transform().SetLocalPosition({0, -230, 0});
  price->color = {0.2f, 0.45f, 0.85f, 1};
  struct Spec {
    const char* name;
    const char* text;
    float x;
    bool buy;
    engine::Color color;
  };
  for (const Spec& s : {Spec{"btn_cancel", "Cancel", -220, false, {0.7f, 0.7f, 0.72f, 1}},
                        Spec{"btn_buy", "Buy", 220, true, {0.2f, 0.55f, 0.95f, 1}}}) {
    engine::UITexture* b = AddRect(root, s.name, s.color, 340, 120, 3);
    b->hasCollider = true;
    b->transform().SetLocalPosition({s.x, -430, 0});
    auto* handler = b->gameObject()->AddComponent<SheetButton>();
    handler->billing = weak_from_this();
    handler->buy = s.buy;
    AddLabel(b->gameObject(), "label", s.text, 40, 4)->SetDimensions(320, 100);
  }
  sheet_ = root;
}

void DesktopBilling::CloseSheet() {
  engine::GameObject* go = sheet_.get();
  // Emptied before the object is destroyed, so sheet_ is free by the time Cancel or Confirm
  // reports, and a listener may call Buy again from there.
  sheet_.Reset();
  if (!go) return;
  go->SetActive(false);
  engine::Destroy(go);
}

bool DesktopBilling::Cancel() {
  if (!sheet_) return false;
  CloseSheet();
  Report({BillingOutcome::Cancelled, kBillingCancelled, "Cancelled by the buyer", onSheet_.productId, ""});
  return true;
}

bool DesktopBilling::Confirm() {
  if (!sheet_) return false;
  CloseSheet();
  const std::string productId = onSheet_.productId;
  if (options_.decline) {
    Report({BillingOutcome::Failed, kBillingDeclined, "Payment declined (desktop setting)", productId, ""});
    return true;
  }
  // The counter is stored in the prefs and raised for each accepted payment, so two purchases in
  // the same second still differ. With 6 stored, the id ends in ".7"; a declined payment uses no
  // number.
  const int n = engine::Prefs::GetInt(kCounterKey, 0) + 1;
  engine::Prefs::SetInt(kCounterKey, n);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  Pending p;
  p.transactionId = "DT." + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count()) + "." +
                    std::to_string(n);
  p.productId = productId;
  // A wrong key stands for a receipt the check refuses.
  p.receipt = Sign(options_.failVerification ? options_.receiptKey + "#" : options_.receiptKey, p.transactionId, productId);
  std::vector<Pending> list = LoadPending();
  list.push_back(p);
  // Stored before the check and the report, so a purchase interrupted in between is still found by
  // PendingPurchases.
  SavePending(list);
  if (options_.holdVerification) {
    engine::Log::Info("billing: verification held to the next start");
    // Nothing is reported on this path; the purchase just waits in the list.
    return true;
  }
  const BillingResult r = Check(p);
  // Removed before the report, so a listener that asks for pending purchases does not meet the
  // refused one. A verified one is left for the caller to Finish.
  if (r.outcome != BillingOutcome::Verified) Finish(p.transactionId);  // nothing to grant later either
  Report(r);
  return true;
}

BillingResult DesktopBilling::Check(const Pending& p) const {
  // The receipt is verified by signing the same transaction and product again. Without a key every
  // purchase is refused, and changing the key makes the purchases stored under the old one fail.
  if (options_.receiptKey.empty() || !SameText(p.receipt, Sign(options_.receiptKey, p.transactionId, p.productId)))
    return {BillingOutcome::Failed, kBillingBadReceipt, "Receipt did not verify", p.productId, p.transactionId};
  return {BillingOutcome::Verified, kBillingOk, "", p.productId, p.transactionId};
}

std::vector<BillingResult> DesktopBilling::PendingPurchases() {
  std::vector<BillingResult> out;
  // Refused purchases are returned as well, and listing removes nothing: an entry comes back on
  // each call until Finish.
  for (const Pending& p : LoadPending()) out.push_back(Check(p));
  return out;
}

void DesktopBilling::Finish(const std::string& transactionId) {
  std::vector<Pending> list = LoadPending();
  const auto end = std::remove_if(list.begin(), list.end(), [&](const Pending& p) { return p.transactionId == transactionId; });
  // An unknown or already finished id changes nothing and skips the write, so calling twice does
  // no harm.
  if (end == list.end()) return;
  list.erase(end, list.end());
  SavePending(list);
}

std::vector<DesktopBilling::Pending> DesktopBilling::LoadPending() const {
  std::vector<Pending> out;
  // With exceptions switched off, broken text parses to a discarded value, which is not an array
  // and ends in the warning. A first start reads the default "[]" and gives an empty list without
  // one.
  const nlohmann::json j = nlohmann::json::parse(engine::Prefs::GetString(kPendingKey, "[]"), nullptr, false);
  if (!j.is_array()) {
    engine::Log::Warning("billing: the pending purchases do not read; none are listed");
    return out;
  }
  for (const auto& e : j) {
    if (!e.is_object()) continue;
    // A field that is absent or not a string reads as empty instead of throwing.
    auto text = [&](const char* k) {
      auto it = e.find(k);
      return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    Pending p{text("transaction"), text("product"), text("receipt")};
    // An entry needs a transaction and a product to be listed. One without a receipt is kept, and
    // Check then refuses it.
    if (!p.transactionId.empty() && !p.productId.empty()) out.push_back(std::move(p));
  }
  return out;
}

void DesktopBilling::SavePending(const std::vector<Pending>& list) const {
  nlohmann::json j = nlohmann::json::array();
  // Pairs that start with a string make a JSON object here; the three keys must match those
  // LoadPending reads.
  for (const Pending& p : list) j.push_back({{"transaction", p.transactionId}, {"product", p.productId}, {"receipt", p.receipt}});
  engine::Prefs::SetString(kPendingKey, j.dump());
  // A failed write is only logged, and the purchase carries on.
  if (!engine::Prefs::Save()) engine::Log::Warning("billing: the pending purchases were not written");
}

void FakeBilling::Finish(const std::string& transactionId) {
  // Recorded even when no pending entry has this id, so tests see each call.
  finished.push_back(transactionId);
  pending.erase(std::remove_if(pending.begin(), pending.end(),
                               [&](const BillingResult& r) { return r.transactionId == transactionId; }),
                pending.end());
}

}  // namespace platform
