/*
 * Turns an e-mail request into a single mailto URL and passes it to the injected process runner as
 * the argument of xdg-open.
 */
#include "platform/share.h"

#include "engine/core/log.h"

namespace platform {

std::string PercentEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The bytes are read as unsigned so that c >> 4 stays within 0 to 15: the UTF-8 byte 0xC3 gives
  // 12 and 3, hence "%C3", where a signed char could index kHex with a negative number.
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string MailtoUrl(const std::string& to, const std::string& subject, const std::string& body) {
  // The address keeps its '@' readable; anything else that could start a new field is encoded.
  std::string address;
  for (char c : to) address += c == '@' ? std::string("@") : PercentEncode(std::string(1, c));
  return "mailto:" + address + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

void DesktopShare::ComposeEmail(const std::string& to, const std::string& subject, const std::string& body,
                                const engine::Texture*) {
  // An unset runner is tested before the call and ends in the same warning as a failed launch.
  if (!runner_ || !runner_({"xdg-open", MailtoUrl(to, subject, body)}))
    engine::Log::Warning("share: no mail composer could be opened");
}

}  // namespace platform
