#include "platform/data/CompositeFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/diagnostics/Log.h"

namespace Platform {
namespace {

constexpr size_t NONE = std::string_view::npos;
constexpr int MAX_PRECISION = 99;
constexpr int MAX_WIDTH = 1000;

/// What a pattern asks for.
struct Layout {
    size_t wholeDigits = 1;
    size_t fewestDecimals = 0;
    size_t mostDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Cuts `text` at the first `separator` and returns what followed it.
std::optional<std::string_view> SplitOff(std::string_view& text, char separator) {
    const size_t position = text.find(separator);
    if (position == NONE) return std::nullopt;
    const std::string_view rest = text.substr(position + 1);
    text = text.substr(0, position);
    return rest;
}

Layout StandardLayout(char letter, std::optional<size_t> precision) {
    const size_t decimals = precision.value_or(2);
    switch (letter) {
        case 'n':
        case 'N': return {.fewestDecimals = decimals, .mostDecimals = decimals, .grouped = true};
        case 'f':
        case 'F': return {.fewestDecimals = decimals, .mostDecimals = decimals};
        case 'd':
        case 'D': return {.wholeDigits = std::max<size_t>(1, precision.value_or(1))};
        default: throw FormatError(fmt::format("unknown number pattern '{}'", letter));
    }
}

Layout PictureLayout(std::string_view picture) {
    const size_t first = picture.find_first_of("#0.");
    const size_t last = picture.find_last_of("#0");
    if (last == NONE) throw FormatError(fmt::format("the pattern \"{}\" has no place for a digit", picture));

    std::string_view whole = picture.substr(first, last + 1 - first);
    const std::string_view decimals = SplitOff(whole, '.').value_or("");
    return {.wholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
            .fewestDecimals = decimals.rfind('0') + 1,  // NONE wraps to 0
            .mostDecimals = decimals.size(),
            .grouped = whole.find(',') != NONE,
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(last + 1)};
}

Layout LayoutOf(std::string_view pattern) {
    const char letter = pattern.front();
    if ((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z')) {
        if (pattern.size() == 1) return StandardLayout(letter, std::nullopt);
        const std::optional<int> precision = ParseInt(pattern.substr(1));
        const bool isStandard = std::string_view("nNfFdD").find(letter) != NONE;
        if (isStandard && precision && *precision >= 0 && *precision <= MAX_PRECISION) {
            return StandardLayout(letter, *precision);
        }
    }
    return PictureLayout(pattern);
}

/// The shortest digits that read back as the same number. Rounding these, not the binary value, makes 2.675 a half.
template <class Number>
std::string PlainDigits(Number number) {
    if constexpr (std::is_integral_v<Number>) {
        return std::to_string(number);
    } else {
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
        std::array<char, 400> buffer{};
        char* const begin = buffer.data();
        return {begin, std::to_chars(begin, begin + buffer.size(), number, std::chars_format::fixed).ptr};
    }
}

/// The magnitude in units of the last decimal.
std::string RoundedDigits(std::string_view magnitude, size_t decimals) {
    std::string fraction(SplitOff(magnitude, '.').value_or(""));
    fraction.resize(decimals + 1, '0');
    bool carry = fraction.back() >= '5';
    fraction.pop_back();

    std::string digits = "0" + std::string(magnitude) + fraction;
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    return digits;
}

std::string Lay(std::string_view plain, const Layout& layout) {
    if (plain.back() < '0' || plain.back() > '9') return std::string(plain);
    const bool negative = plain.starts_with('-');
    const std::string digits = RoundedDigits(plain.substr(negative ? 1 : 0), layout.mostDecimals);

    std::string whole = digits.substr(0, digits.size() - layout.mostDecimals);
    std::string decimals = digits.substr(whole.size());
    while (decimals.size() > layout.fewestDecimals && decimals.ends_with('0')) decimals.pop_back();
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < layout.wholeDigits) whole.insert(0, layout.wholeDigits - whole.size(), '0');
    for (size_t group = whole.size(); layout.grouped && group > 3; group -= 3) whole.insert(group - 3, 1, ',');

    const bool showSign = negative && digits.find_first_not_of('0') != NONE;
    return fmt::format("{}{}{}{}{}{}", showSign ? "-" : "", layout.prefix, whole, decimals.empty() ? "" : ".", decimals,
                       layout.suffix);
}

std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    std::string_view indexText = placeholder;
    const std::string_view pattern = SplitOff(indexText, ':').value_or("");
    const std::optional<int> width = ParseInt(SplitOff(indexText, ',').value_or("0"));
    const std::optional<int> index = ParseInt(indexText);
    if (!index || !width || *width < -MAX_WIDTH || *width > MAX_WIDTH) {
        throw FormatError(fmt::format("malformed placeholder {{{}}}", placeholder));
    }
    if (*index < 0 || *index >= std::ssize(arguments)) throw FormatError(fmt::format("no argument for {{{}}}", *index));

    const std::string text = FormatNumber(arguments[static_cast<size_t>(*index)], pattern);
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatNumber(const FormatArgument& number, std::string_view pattern) {
    return std::visit(
        [&]<class Value>(const Value& value) -> std::string {
            if constexpr (std::is_same_v<Value, std::string>) {
                return value;
            } else {
                return pattern.empty() ? PlainDigits(value) : Lay(PlainDigits(value), LayoutOf(pattern));
            }
        },
        number.value);
}

std::string FormatCompositeList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            text += format[++i];
        } else {
            const size_t close = format.find('}', i);
            if (c == '}' || close == NONE) throw FormatError(fmt::format("unmatched brace in \"{}\"", format));
            text += Fill(format.substr(i + 1, close - i - 1), arguments);
            i = close;
        }
    }
    return text;
}

std::string FormatCompositeOrKeep(std::string_view format, const std::vector<FormatArgument>& arguments) {
    try {
        return FormatCompositeList(format, arguments);
    } catch (const FormatError& error) {
        Log::Warning("The text \"{}\" cannot be filled in: {}", format, error.what());
        return std::string(format);
    }
}

}  // namespace Platform
