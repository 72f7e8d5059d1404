#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace TQAnalytics::Analytics {

/// A string literal as a template argument.
template <size_t SIZE>
struct Literal {
    constexpr Literal(const char (&literal)[SIZE]) { std::copy_n(literal, SIZE, text); }

    char text[SIZE];
};

/// A wire key and the one type that its value has. A caller hands over an `Argument`, and `Encode` makes of it what
/// is recorded; null records nothing.
template <class T, Literal KEY>
struct Parameter {
    using Type = T;
    using Argument = T;

    static constexpr std::string_view Name = KEY.text;

    static Platform::Json Encode(const T& value) { return value; }
};

/// A text parameter that is left out when it is empty.
template <class Base>
struct IfNotEmpty : Base {
    static Platform::Json Encode(const std::string& text) { return text.empty() ? Platform::Json() : text; }
};

/// A parameter that may be absent.
template <class Base>
struct IfPresent : Base {
    using Argument = std::optional<typename Base::Type>;

    static Platform::Json Encode(const Argument& value) { return value ? Base::Encode(*value) : Platform::Json(); }
};

/// A text parameter that is given as an enumeration counting up from 0, and written as one of `TEXTS`.
template <class Base, class Enum, Literal... TEXTS>
struct AsText : Base {
    using Argument = Enum;

    static Platform::Json Encode(Enum value) { return std::array{+TEXTS.text...}.at(static_cast<size_t>(value)); }
};

}  // namespace TQAnalytics::Analytics
