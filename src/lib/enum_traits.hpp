#pragma once

// Enumerations with printable names and the list of their values.
//
// An enumeration is declared once with an X-list of (name, value) pairs:
//
//   #define SPRIGEL_SEASON(X) X(Winter, 0) X(Spring, 1)
//   SPRIGEL_ENUM(Season, SPRIGEL_SEASON)
//
// inside namespace sprigel, which gives `enum class Season : std::int32_t`,
// `ToString(Season)` and `EnumTraits<Season>::values`. A trailing underscore in a name (used for
// names such as NULL that are taken by the language) is not printed.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sprigel {

template <typename E>
struct EnumTraits;

namespace detail {
constexpr std::string_view PrintableEnumName(std::string_view name) {
  if (!name.empty() && name.back() == '_') name.remove_suffix(1);
  return name;
}
}  // namespace detail

// The enumeration value whose number is `value`, or nothing when no member has it.
template <typename E>
constexpr std::optional<E> EnumFromInt(std::int64_t value) {
  for (E e : EnumTraits<E>::values) {
    if (static_cast<std::int64_t>(e) == value) return e;
  }
  return std::nullopt;
}

// The member whose printable name is `name`, or nothing.
template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (E e : EnumTraits<E>::values) {
    if (ToString(e) == name) return e;
  }
  return std::nullopt;
}

template <typename E>
constexpr std::int32_t ToInt(E e) {
  return static_cast<std::int32_t>(e);
}

}  // namespace sprigel

#define SPRIGEL_ENUM_MEMBER_(name, value) name = (value),
#define SPRIGEL_ENUM_CASE_(name, value) \
  case EnumType_::name:                 \
    return ::sprigel::detail::PrintableEnumName(#name);
#define SPRIGEL_ENUM_VALUE_(name, value) EnumType_::name,

// Declares the enumeration with its name function and traits. Use at
// namespace scope directly inside namespace sprigel.
#define SPRIGEL_ENUM(Name, LIST)                                   \
  enum class Name : std::int32_t { LIST(SPRIGEL_ENUM_MEMBER_) };   \
  constexpr std::string_view ToString(Name e) {                    \
    using EnumType_ = Name;                                        \
    switch (e) { LIST(SPRIGEL_ENUM_CASE_) }                        \
    return {};                                                     \
  }                                                                \
  template <>                                                      \
  struct EnumTraits<Name> {                                        \
    using EnumType_ = Name;                                        \
    static constexpr std::array values{LIST(SPRIGEL_ENUM_VALUE_)}; \
  };
