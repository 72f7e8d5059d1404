#pragma once

#include <string>
#include <string_view>

namespace TQCore {

/// The texts that the player reads.
class LocalisationAccess {
public:
    virtual ~LocalisationAccess() = default;

    /// The current language's text for a dotted key, such as "RatingWidget.Title"; "-KEY NOT FOUND-" when it has none.
    virtual std::string GetLocalisedString(std::string_view key) const = 0;
    /// Falls back from "pt_BR" to "pt", and then to English. Texts already on screen stay as they are.
    virtual void SetCurrentLanguage(const std::string& deviceLanguage) = 0;
};

}  // namespace TQCore
