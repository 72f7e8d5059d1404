/*
 * Builds JSON text in one string owned by a Writer that lives for a single call. Compact visits
 * the held value and picks the Write overload for its type, and the list and table overloads call
 * Compact again for their items. Indented handles tables itself and hands anything else to
 * Compact.
 */
#include "core/json/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "core/utils/Utf8.h"

namespace TQCore::Utils {
namespace {

using Platform::Json;

constexpr size_t BUILDER_CAPACITY = 2000;
constexpr size_t INDENT = 3;
// Paired by position with ESCAPE_LETTERS. The slash isn't in the list, so it is written as it is.
constexpr std::u32string_view ESCAPED_CHARACTERS = U"\"\\\b\f\n\r\t";
constexpr std::string_view ESCAPE_LETTERS = "\"\\bfnrt";

/// As in a dictionary: case only breaks ties, with lower case first.
bool ComesBefore(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter & 0xFF; };
    // Texts that differ only in case fall back to byte order reversed, which puts "apple" before
    // "Apple"; identical texts give false, as a sort requires. The 0xFF mask in `lower` makes
    // bytes above 127 sort after ASCII even where char is signed.
    if (std::ranges::equal(a, b, {}, lower, lower)) return a > b;
    return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
}

class Writer {
public:
    Writer() { m_text.reserve(BUILDER_CAPACITY); }

    std::string Finish() { return std::move(m_text); }

    void Compact(const Json& value) {
        std::visit([this](const auto& held) { Write(held); }, value.Value());
    }

    void Indented(const Json& value, size_t level) {
        const auto* table = value.If<Platform::JsonTable>();
        if (!table) return Compact(value);

        std::vector<std::string_view> keys;
        for (const auto& member : *table) keys.push_back(member.first);
        std::ranges::sort(keys, ComesBefore);

        m_text += "{\n";
        const char* separator = "";
        for (const std::string_view key : keys) {
            // The exchange gives an empty separator the first time and ",\n" from then on, so no
            // comma trails the last member. An empty table at level 0 comes out as "{\n\n}".
            m_text.append(std::exchange(separator, ",\n")).append(INDENT * (level + 1), ' ');
            Write(key);
            m_text += ": ";
            Indented(table->At(key), level + 1);
        }
        m_text.append("\n").append(INDENT * level, ' ').append("}");
    }

private:
    void Write(std::nullptr_t) { m_text += "null"; }
    void Write(bool value) { m_text += value ? "true" : "false"; }
    void Write(int32_t value) { m_text += std::to_string(value); }
    void Write(int64_t value) { m_text += std::to_string(value); }

    void Write(double value) {
        if (!std::isfinite(value)) return Write(nullptr);
        // Negative zero also compares equal to 0, so it loses its sign here.
        if (value == 0) return Write(0);
        // A whole value gets no point: 5.0 is written as 5, which ReadLenientJson then reads as an
        // integer.
        fmt::format_to(std::back_inserter(m_text), "{:.15G}", value);
    }

    void Write(std::string_view text) {
        m_text += '"';
        while (!text.empty()) WriteCharacter(TakeCodePoint(text));
        m_text += '"';
    }

    void WriteCharacter(char32_t character) {
        if (const size_t index = ESCAPED_CHARACTERS.find(character); index != std::u32string_view::npos) {
            m_text += {'\\', ESCAPE_LETTERS[index]};
        } else if (character >= ' ' && character <= '~') {
            m_text += static_cast<char>(character);
        } else if (character < 0x10000) {
            fmt::format_to(std::back_inserter(m_text), "\\u{:04x}", static_cast<unsigned>(character));
        } else {
            // Splits the character into a surrogate pair, and each half comes back through the
            // branch above. For 0x1F600 the halves are 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 =
            // 0xDE00. The second needs no subtraction, because the low ten bits of 0x10000 are
            // zero.
            WriteCharacter(0xD800 + ((character - 0x10000) >> 10));
            WriteCharacter(0xDC00 + (character & 0x3FF));
        }
    }

    void Write(const Platform::JsonList& list) {
        m_text += '[';
        const char* separator = "";
        for (const Json& item : list) {
            m_text += std::exchange(separator, ", ");
            Compact(item);
        }
        m_text += ']';
    }

    void Write(const Platform::JsonTable& table) {
        m_text += '{';
        const char* separator = "";
        for (const auto& [key, value] : table) {
            m_text += std::exchange(separator, ", ");
            Write(key);
            m_text += ':';
            Compact(value);
        }
        m_text += '}';
    }

    std::string m_text;
};

}  // namespace

std::string WriteCompactJson(const Json& value) {
    Writer writer;
    writer.Compact(value);
    return writer.Finish();
}

std::string WriteIndentedJson(const Json& value) {
    Writer writer;
    writer.Indented(value, 0);
    return writer.Finish();
}

}  // namespace TQCore::Utils
