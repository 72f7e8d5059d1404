/*
 * Parses by recursive descent over a view that shrinks from the front. LookAhead names the next
 * token, consuming only the white space before it; ReadValue dispatches on that token, and the
 * object and array readers call ReadValue again for what they hold. A failure is recorded in the
 * reader's outcome instead of being thrown: the loops test it and stop, and the containers drop
 * what they had gathered. The text must outlive the read, as the reader holds only a view of it.
 */
#include "core/json/JsonReader.h"

#include <cmath>
#include <limits>

#include "core/utils/ParseNumber.h"
#include "core/utils/Utf8.h"

namespace TQCore::Utils {
namespace {

using Platform::Json;
using Outcome = JsonReadResult::Outcome;

// TOKEN_NONE stands both for the end of the text and for text that starts no token.
enum class Token {
    TOKEN_NONE,
    TOKEN_CURLY_OPEN,
    TOKEN_CURLY_CLOSE,
    TOKEN_SQUARED_OPEN,
    TOKEN_SQUARED_CLOSE,
    TOKEN_COLON,
    TOKEN_COMMA,
    TOKEN_STRING,
    TOKEN_NUMBER,
    TOKEN_TRUE,
    TOKEN_FALSE,
    TOKEN_NULL
};

// Matched as prefixes, whatever follows: "truex" gives TOKEN_TRUE and leaves "x" behind. Numbers
// are absent because LookAhead knows them by their first character.
constexpr std::pair<std::string_view, Token> FIXED_TOKENS[] = {
    {"{", Token::TOKEN_CURLY_OPEN},    {"}", Token::TOKEN_CURLY_CLOSE}, {"[", Token::TOKEN_SQUARED_OPEN},
    {"]", Token::TOKEN_SQUARED_CLOSE}, {":", Token::TOKEN_COLON},       {",", Token::TOKEN_COMMA},
    {"\"", Token::TOKEN_STRING},       {"true", Token::TOKEN_TRUE},     {"false", Token::TOKEN_FALSE},
    {"null", Token::TOKEN_NULL},
};

// Paired by position with ESCAPED_CHARACTERS: "n" and the line feed are both at index 5. A change
// to one needs the same change to the other.
constexpr std::string_view ESCAPE_LETTERS = "\"\\/bfnrt";
constexpr std::string_view ESCAPED_CHARACTERS = "\"\\/\b\f\n\r\t";

class Reader {
public:
    Reader(std::string_view text, JsonDialect dialect) : m_rest(text), m_dialect(dialect) {}

    JsonReadResult Read() {
        Json value = ReadValue(0);
        return {std::move(value), m_outcome};
    }

private:
    bool Failed() const { return m_outcome != Outcome::Read; }

    // Keeps the first failure, so one met later while unwinding can't replace its outcome. The
    // null it returns becomes the caller's Json.
    std::nullptr_t Fail(Outcome outcome = Outcome::Malformed) {
        if (!Failed()) m_outcome = outcome;
        return nullptr;
    }

    // The count is clamped to what is left, so npos from a search that found nothing takes the
    // whole rest.
    std::string_view Take(size_t count) {
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    /// Skips white space, and gives the next token and its length.
    std::pair<Token, size_t> LookAhead() {
        Take(m_rest.find_first_not_of(" \t\n\r"));
        if (m_rest.empty()) return {Token::TOKEN_NONE, 0};
        const char first = m_rest.front();
        if (first == '-' || (first >= '0' && first <= '9'))
            return {Token::TOKEN_NUMBER, m_rest.find_first_not_of("0123456789+-.eE")};
        for (const auto& [text, token] : FIXED_TOKENS) {
            if (text.front() == first && m_rest.starts_with(text)) return {token, text.size()};
        }
        return {Token::TOKEN_NONE, 0};
    }

    Json ReadValue(int depth) {
        const auto [token, length] = LookAhead();
        const std::string_view text = Take(length);
        switch (token) {
            case Token::TOKEN_CURLY_OPEN: return ReadObject(depth + 1);
            case Token::TOKEN_SQUARED_OPEN: return ReadArray(depth + 1);
            case Token::TOKEN_STRING: {
                std::string string = ReadRestOfString();
                return Failed() ? Json() : Json(std::move(string));
            }
            case Token::TOKEN_NUMBER: return ReadNumber(text);
            case Token::TOKEN_TRUE: return true;
            case Token::TOKEN_FALSE: return false;
            case Token::TOKEN_NULL: return nullptr;
            default: return Fail();
        }
    }

    /// Moves to a container's next item; false at its end, or when the read has failed.
    bool NextItem(Token closing, int depth) {
        // The outermost container has depth 1, so 200 levels pass and the 201st fails before its
        // first item is read.
        if (depth > MAX_JSON_DEPTH) Fail();
        while (!Failed()) {
            const Token token = LookAhead().first;
            if (token == Token::TOKEN_NONE) Fail();
            if (token != Token::TOKEN_COMMA && token != closing) break;
            Take(1);
            if (token == closing) return false;
        }
        return !Failed();
    }

    Json ReadObject(int depth) {
        Platform::JsonTable table;
        while (NextItem(Token::TOKEN_CURLY_CLOSE, depth)) {
            Take(1);  // whatever stands here counts as the key's opening quote
            std::string key = ReadRestOfString();
            if (LookAhead().first != Token::TOKEN_COLON) return Fail();
            Take(1);
            table.Set(std::move(key), ReadValue(depth));
        }
        return Failed() ? Json() : Json(std::move(table));
    }

    Json ReadArray(int depth) {
        Platform::JsonList list;
        while (NextItem(Token::TOKEN_SQUARED_CLOSE, depth)) list.push_back(ReadValue(depth));
        return Failed() ? Json() : Json(std::move(list));
    }

    std::string ReadRestOfString() {
        std::string text;
        while (!Failed()) {
            // With no quote or backslash ahead this takes everything; the next Take is then empty,
            // and ReadEscape fails the unterminated string.
            text += Take(m_rest.find_first_of("\"\\"));
            if (Take(1) == "\"") break;
            ReadEscape(text);
        }
        return text;
    }

    // Takes a whole code point, so an unknown escape of several bytes leaves none of them behind.
    // Without the test against 0x80, the narrowing cast would let U+0162 pass for "b".
    void ReadEscape(std::string& text) {
        if (m_rest.empty()) {
            Fail();
        } else if (const char32_t letter = TakeCodePoint(m_rest); letter == 'u') {
            AppendCodePoint(text, ReadUnicodeEscape());
        } else if (const size_t index = ESCAPE_LETTERS.find(static_cast<char>(letter));
                   letter < 0x80 && index != std::string_view::npos) {
            text += ESCAPED_CHARACTERS[index];
        }
    }

    char32_t ReadUnicodeEscape() {
        const char32_t unit = ReadHexUnit();
        if (unit >> 10 != 0x36) return unit;
        if (Take(2) != "\\u" && m_dialect.strictSurrogates) Fail();
        const char32_t low = ReadHexUnit();
        if (low >> 10 != 0x37) Fail(Outcome::BadUnicodeEscape);
        return 0x10000 + ((unit & 0x3FF) << 10 | (low & 0x3FF));
    }

    char32_t ReadHexUnit() {
        const std::string_view digits = Take(4);
        if (digits.size() < 4) Fail();
        uint16_t unit = 0;
        const char* end = digits.data() + digits.size();
        if (std::from_chars(digits.data(), end, unit, 16).ptr != end) Fail(Outcome::BadUnicodeEscape);
        return unit;
    }

    Json ReadNumber(std::string_view text) {
        if (text.find_first_of(m_dialect.exponentMakesFloat ? ".e" : ".") != std::string_view::npos) {
            return ReadFloat(text);
        }
        const std::optional<int64_t> parsed = ParseNumber<int64_t>(text);
        if (!parsed) Fail();
        const int64_t value = parsed.value_or(0);
        // The length test comes first and keeps the lowest int64_t, whose std::abs would overflow,
        // from reaching the second. -2147483648 has 11 characters but too large a magnitude, so it
        // stays an int64_t.
        const bool narrow = text.size() <= 11 && std::abs(value) <= std::numeric_limits<int32_t>::max();
        return narrow ? Json(static_cast<int32_t>(value)) : Json(value);
    }

    // A text that parses as a double but not as a float reads as 0 when its magnitude is below 1,
    // and fails otherwise.
    float ReadFloat(std::string_view text) {
        if (const auto value = ParseNumber<float>(text)) return *value;
        const auto wide = ParseNumber<double>(text);
        const bool tooSmallForAFloat = wide && std::abs(*wide) < 1;
        if (!tooSmallForAFloat) Fail();
        return 0;
    }

    std::string_view m_rest;
    JsonDialect m_dialect;
    Outcome m_outcome = Outcome::Read;
};

}  // namespace

JsonReadResult ReadLenientJson(std::string_view text, JsonDialect dialect) {
    return Reader(text, dialect).Read();
}

}  // namespace TQCore::Utils
