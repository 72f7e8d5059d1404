#pragma once

#include <filesystem>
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
/// `path` in quotes, as a message names a file or folder to a person: whole and on one line, so that they can find it,
/// with each character that would not show and each byte that is not UTF-8 written as Quoted writes it, so that a
/// terminal acts on none of it and nothing in it hides or reorders the message. Only a path longer than any the system
/// takes (PATH_MAX, 4,096 bytes) is cut, in its middle, with "…", so that both its start and its file's name show. A
/// box that has fewer columns cuts it in its middle again (Engine::FitToBox).
std::string QuotedPath(const std::filesystem::path& path);

/// `text` whole, as a message shows what a person typed where it is not quoted, such as an argument that a program's
/// parser names: each character that would not show and each byte that is not UTF-8 written as Quoted writes it.
std::string WithUnseenEscaped(std::string_view text);

/// Where the first character that would not show or byte that is not UTF-8 begins; the size of `text` where none.
size_t FirstUnseen(std::string_view text);

}  // namespace Platform
