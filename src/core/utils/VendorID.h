#pragma once

#include <string>

namespace TQCore::Utils::VendorID {

/// What identifies this device to the backend. It is made on first use and saved.
std::string get();

}  // namespace TQCore::Utils::VendorID
