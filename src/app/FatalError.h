#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>

/// Shows the reason, and gives the signal that took the box away, if one did.
using ShowReason = std::function<std::optional<int>(const std::string& reason)>;

/// Tells why the game cannot go on: first on `terminal`, then to `showBox` (as a player who started the game from the
/// desktop's menu sees no terminal), with the reason's first letter made a capital unless it begins with a file's name.
/// Returns `status`, or 128 plus the signal that ended the box, as a shell reports a program that a signal ended.
int ReportFatalError(const std::exception& error, int status, std::ostream& terminal, const ShowReason& showBox);
