#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// `text` in quotes, as a message shows it to a person: whatever `text` holds, the message stays short, shows what
/// the text is, and sends nothing to a terminal that it would act on. No more than a window of characters on each
/// side of the one at byte `around` is shown, with "…" inside the quotes where it is cut. A character that would not
/// show (see NameOfUnseen), a control character among them, is written as \uXXXX (\UXXXXXXXX beyond U+FFFF), and
/// a byte that is not UTF-8 as \xHH. Quotes and backslashes in it stay as they are, as the person wrote them.
std::string Quoted(std::string_view text, size_t around);
/// Around the first character that would not show or byte that is not UTF-8; around the start where there is none.
std::string Quoted(std::string_view text);

/// Where the first character that would not show or byte that is not UTF-8 begins; the size of `text` where none.
size_t FirstUnseen(std::string_view text);

}  // namespace Platform
