#pragma once
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/json_util.h"
#include "foundation/date_time.h"
#include "foundation/ordered_map.h"
#include "foundation/result.h"

namespace cardstead {

// Ordered, so that written keys follow the declaration order of each record's mapping.
using Json = nlohmann::ordered_json;

// One saved field: the JSON key it is written under and the member it maps to.
template <class T, class M>
struct JsonField {
  const char* key;
  M T::*member;
};
template <class T, class M>
constexpr JsonField<T, M> Field(const char* key, M T::*member) {
  return {key, member};
}

// A record names its saved fields with `static constexpr auto JsonFields()` answering a tuple of
// Field(...) in declaration order; fields not listed are not saved.
template <class T>
concept JsonRecord = requires { T::JsonFields(); };

// Names of an enumeration's values, used where an enumeration is a dictionary key.
template <class E>
struct EnumNameTable {
  static constexpr bool defined = false;
};
#define CARDSTEAD_ENUM_NAMES(E, ...)                                               \
  template <>                                                                      \
  struct EnumNameTable<E> {                                                        \
    static constexpr bool defined = true;                                          \
    static constexpr std::pair<E, std::string_view> names[] = {__VA_ARGS__};       \
  }

template <class E>
std::optional<std::string_view> EnumName(E value) {
  for (const auto& [v, n] : EnumNameTable<E>::names)
    if (v == value) return n;
  return std::nullopt;
}
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [v, n] : EnumNameTable<E>::names)
    if (n == name) return v;
  return std::nullopt;
}

namespace json_detail {

template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};
template <class T>
struct is_std_array : std::false_type {};
template <class T, size_t N>
struct is_std_array<std::array<T, N>> : std::true_type {};
template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};
template <class T>
struct is_ordered_map : std::false_type {};
template <class K, class V>
struct is_ordered_map<OrderedMap<K, V>> : std::true_type {};

template <class T>
Json Write(const T& value);
template <class T>
bool Read(const Json& j, T& out);

// While a report is open on this thread, reads name each value that did not fit its type and so
// kept its default ("userItem.coins", "winInfo[2]").
struct ReadReport {
  std::vector<std::string> defaulted;
  std::string path;
};
inline ReadReport*& OpenReport() {
  static thread_local ReadReport* report = nullptr;
  return report;
}
template <class T, class Name>
void ReadReported(const Json& j, T& out, const Name& name) {
  ReadReport* report = OpenReport();
  if (!report) {
    Read(j, out);
    return;
  }
  const size_t mark = report->path.size();
  name(report->path);
  if (!Read(j, out)) report->defaulted.push_back(report->path);
  report->path.resize(mark);
}
inline auto FieldName(std::string_view key) {
  return [key](std::string& path) {
    if (!path.empty()) path += '.';
    path += key;
  };
}
inline auto ItemName(size_t index) {
  return [index](std::string& path) { path += "[" + std::to_string(index) + "]"; };
}

// A float is written by its shortest decimal form, as single precision prints it.
inline Json WriteFloat(float f) {
  if (!std::isfinite(f)) return Json(nullptr);
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  *res.ptr = '\0';
  return Json(std::strtod(buf, nullptr));
}

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_enum_v<K> && EnumNameTable<K>::defined) {
    if (auto n = EnumName(key)) return std::string(*n);
    return std::to_string(static_cast<std::underlying_type_t<K>>(key));
  } else if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<std::underlying_type_t<K>>(key));
  } else if constexpr (std::is_integral_v<K>) {
    return std::to_string(key);
  } else {
    return std::string(key);
  }
}

template <class K>
bool KeyFromText(const std::string& text, K& out) {
  if constexpr (std::is_enum_v<K>) {
    if constexpr (EnumNameTable<K>::defined) {
      if (auto v = EnumFromName<K>(text)) {
        out = *v;
        return true;
      }
    }
    std::underlying_type_t<K> n{};
    auto res = std::from_chars(text.data(), text.data() + text.size(), n);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
    out = static_cast<K>(n);
    return true;
  } else if constexpr (std::is_integral_v<K>) {
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
  } else {
    out = text;
    return true;
  }
}

template <class T>
Json Write(const T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return WriteFloat(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return Json(value.ToIso());
  } else if constexpr (is_optional<T>::value) {
    return value ? Write(*value) : Json(nullptr);
  } else if constexpr (is_vector<T>::value || is_std_array<T>::value) {
    Json arr = Json::array();
    for (const auto& item : value) arr.push_back(Write(item));
    return arr;
  } else if constexpr (is_ordered_map<T>::value) {
    Json obj = Json::object();
    for (const auto& [k, v] : value) obj[KeyText(k)] = Write(v);
    return obj;
  } else if constexpr (JsonRecord<T>) {
    Json obj = Json::object();
    std::apply([&](const auto&... f) { ((obj[f.key] = Write(value.*(f.member))), ...); }, T::JsonFields());
    return obj;
  } else {
    static_assert(sizeof(T) == 0, "no JSON mapping for this type");
  }
}

// Reads `j` into `out`. A value of the wrong kind leaves `out` as it was and answers false, so one
// odd field of an old save costs that field's default and nothing more.
template <class T>
bool Read(const Json& j, T& out) {
  if constexpr (std::is_same_v<T, Json>) {
    out = j;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    out = static_cast<T>(j.get<double>());
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    if (j.is_number_integer()) {
      if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(u);
        return true;
      }
      const auto v = j.get<int64_t>();
      if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
        return false;
      out = static_cast<T>(v);
      return true;
    }
    if (j.is_number_float()) {
      const double d = j.get<double>();
      if (d != std::floor(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
          d > static_cast<double>(std::numeric_limits<T>::max()))
        return false;
      out = static_cast<T>(d);
      return true;
    }
    return false;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> n{};
    if (!Read(j, n)) return false;
    out = static_cast<T>(n);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    if (!j.is_string()) return false;
    auto parsed = DateTime::ParseIso(j.get_ref<const std::string&>());
    if (!parsed) return false;
    out = *parsed;
    return true;
  } else if constexpr (is_optional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type v{};
    if (out) v = *out;
    if (!Read(j, v)) return false;
    out = std::move(v);
    return true;
  } else if constexpr (is_vector<T>::value) {
    if (!j.is_array()) return false;
    T items;
    items.reserve(j.size());
    for (const auto& e : j) {
      typename T::value_type v{};
      ReadReported(e, v, ItemName(items.size()));
      items.push_back(std::move(v));
    }
    out = std::move(items);
    return true;
  } else if constexpr (is_std_array<T>::value) {
    if (!j.is_array()) return false;
    for (size_t i = 0; i < out.size() && i < j.size(); ++i) ReadReported(j[i], out[i], ItemName(i));
    return true;
  } else if constexpr (is_ordered_map<T>::value) {
    if (!j.is_object()) return false;
    T map;
    for (const auto& [k, v] : j.items()) {
      std::decay_t<decltype(map.begin()->first)> key{};
      if (!KeyFromText(k, key)) continue;
      std::decay_t<decltype(map.begin()->second)> value{};
      ReadReported(v, value, FieldName(k));
      map.Set(key, std::move(value));
    }
    out = std::move(map);
    return true;
  } else if constexpr (JsonRecord<T>) {
    if (!j.is_object()) return false;
    size_t found = 0;
    std::apply(
        [&](const auto&... f) {
          (
              [&] {
                auto it = j.find(f.key);
                if (it == j.end()) return;
                ++found;
                ReadReported(*it, out.*(f.member), FieldName(f.key));
              }(),
              ...);
        },
        T::JsonFields());
    // Every record is written with all its fields: one holding none of them is not this record.
    if (ReadReport* report = OpenReport(); report && report->path.empty() && found == 0 &&
                                           std::tuple_size_v<decltype(T::JsonFields())> > 0)
      report->defaulted.push_back("(none of the record's fields)");
    return true;
  } else {
    static_assert(sizeof(T) == 0, "no JSON mapping for this type");
  }
}

}  // namespace json_detail

// A large record read and written from many files is instantiated once, in its own source file:
// CARDSTEAD_JSON_EXTERN(T) after its definition, CARDSTEAD_JSON_INSTANTIATE(T) in its .cpp (both
// inside namespace cardstead).
#define CARDSTEAD_JSON_EXTERN(T)                           \
  namespace json_detail {                                  \
  extern template Json Write<T>(const T&);                 \
  extern template bool Read<T>(const Json&, T&);           \
  }
#define CARDSTEAD_JSON_INSTANTIATE(T)                      \
  namespace json_detail {                                  \
  template Json Write<T>(const T&);                        \
  template bool Read<T>(const Json&, T&);                  \
  }

// JSON text to record and record to JSON text: compact, nulls written, enumerations as numbers,
// enumeration dictionary keys as names, dates as ISO 8601 text.
class JsonHelper {
 public:
  template <class T>
  static Json ToJson(const T& obj) {
    return json_detail::Write(obj);
  }
  template <class T>
  static std::string SerializeObject(const T& obj) {
    return ToJson(obj).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  // The object read from `json`, made fresh first so that missing keys keep their defaults and
  // unknown keys are ignored. Text that is not JSON, nests too deep, or is JSON of the wrong shape
  // is an error value. `defaulted`, when given, gets the values that did not fit their type and
  // kept their defaults.
  template <class T>
  static Result<T> DeserializeObject(std::string_view json, std::vector<std::string>* defaulted = nullptr) {
    bool tooDeep = false;
    Json parsed = engine::ParseJson<Json>(json, &tooDeep);
    if (parsed.is_discarded()) return Result<T>::Fail(engine::JsonRefusal(tooDeep));
    return FromJson<T>(parsed, defaulted);
  }
  template <class T>
  static Result<T> FromJson(const Json& j, std::vector<std::string>* defaulted = nullptr) {
    T obj{};
    json_detail::ReadReport report;
    json_detail::ReadReport* outer = json_detail::OpenReport();
    json_detail::OpenReport() = defaulted ? &report : nullptr;
    const bool read = json_detail::Read(j, obj);
    json_detail::OpenReport() = outer;
    if (!read) return Result<T>::Fail("JSON of the wrong shape");
    if (defaulted) *defaulted = std::move(report.defaulted);
    return Result<T>::Ok(std::move(obj));
  }
};

}  // namespace cardstead
