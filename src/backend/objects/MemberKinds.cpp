/*
 * Converts JSON values into the types of mapped members, leniently where numbers and text can
 * stand for each other. Returning false means that the value's kind does not fit, while
 * ServerObjectError means that the kind fits but the content does not. In both cases a TryToCast
 * leaves the member as it was. Nested objects are handed to their own Read and Write.
 */
#include "backend/objects/MemberKinds.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace TQServer::Server {

using Platform::Json;
using Platform::JsonTable;

namespace {

[[noreturn]] void ThrowOutOfRange() {
    throw ServerObjectError("the number is out of range");
}

template <class Number>
Number ParseNumber(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    // For blank text both searches give `npos`: `min` turns the first into the full length, and
    // adding one wraps the second to zero. The empty rest then fails as not a number.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    text = text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
    // `from_chars` takes no leading plus, so "+5" loses it. "+-5" keeps it and is refused, where
    // stripping would have made it -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc::result_out_of_range) ThrowOutOfRange();
    // The whole text must be used up, so "12abc" fails. `from_chars` also reads "inf" and "nan" as
    // floats, which the last test refuses.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
        throw ServerObjectError("the text is not a number");
    }
    return number;
}

int64_t RoundHalfToEven(double number) {
    constexpr double LIMIT = 0x1p63;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(number);
    // The upper limit itself is excluded, because 2^63 does not fit. The negated test also catches
    // NaN, for which every comparison is false.
    if (!(rounded >= -LIMIT && rounded < LIMIT)) ThrowOutOfRange();
    return static_cast<int64_t>(rounded);
}

template <class T>
bool TakeExact(const Json& value, T& member) {
    const T* exact = value.If<T>();
    if (exact) member = *exact;
    return exact != nullptr;
}

}  // namespace

bool TryToCast(const Json& value, bool& member) {
    return TakeExact(value, member);
}

bool TryToCast(const Json& value, int32_t& member) {
    // Going through 64 bits gives both widths the same rounding and text rules; 3000000000 is then
    // refused instead of wrapping.
    int64_t wide = 0;
    if (!TryToCast(value, wide)) return false;
    if (!std::in_range<int32_t>(wide)) ThrowOutOfRange();
    member = static_cast<int32_t>(wide);
    return true;
}

bool TryToCast(const Json& value, int64_t& member) {
    // Integers are tried first, because a double cannot hold every integer above 2^53.
    if (const auto integer = value.Integer()) {
        member = *integer;
    } else if (const auto number = value.Number()) {
        member = RoundHalfToEven(*number);
    } else if (const auto* text = value.If<std::string>()) {
        member = ParseNumber<int64_t>(*text);
    } else {
        return false;
    }
    return true;
}

bool TryToCast(const Json& value, float& member) {
    if (const auto number = value.Number()) {
        member = static_cast<float>(*number);
    } else if (const auto* text = value.If<std::string>()) {
        member = ParseNumber<float>(*text);
    } else {
        return false;
    }
    return true;
}

bool TryToCast(const Json& value, std::string& member) {
    if (const auto integer = value.Integer()) {
        member = fmt::to_string(*integer);
    } else if (const auto number = value.Number()) {
        // Seven significant digits: 0.25 becomes "0.25" and 1234567.8 becomes "1234568".
        member = fmt::format("{:.7G}", *number);
    } else {
        return TakeExact(value, member);
    }
    return true;
}

bool TryToCast(const Json& value, JsonTable& member) {
    return TakeExact(value, member);
}

bool NestedObject::Read(const Json& value, Requests::ServerObjectBase& object, ReadMode mode) {
    const JsonTable empty;
    const JsonTable* table = value.If<JsonTable>();
    // A null or any other kind reads as an empty table. Only the Disk mode is passed down; every
    // other becomes Update.
    object.Read(table ? *table : empty, mode == ReadMode::Disk ? mode : ReadMode::Update);
    return true;
}

Json NestedObject::Write(Requests::ServerObjectBase& object, WriteMode mode) {
    return object.Write(mode);
}

void NestedObject::CheckElement(const Json& value) {
    if (!value.IsNull() && !value.Is<JsonTable>()) throw ServerObjectError("an element is not a table");
}

}  // namespace TQServer::Server
