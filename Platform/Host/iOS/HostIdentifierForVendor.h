#pragma once
// The headless form of the device's vendor identifier
// (`[[UIDevice currentDevice] identifierForVendor]`): a random UUID made
// with libuuid the first time it is asked for and kept in the file
// "Preferences/identifier-for-vendor" of the library folder the host
// platform shell names, so it stays the same for the install and changes
// when the install's folders go. Upper-case UUID text, as the platform
// writes it. "" when there is no library folder and nothing can be kept
// (the platform's nil).
//
// Main thread only.
#include <string>

std::string UIDeviceIdentifierForVendor();
// Tests: keep the identifier in `path` instead ("" restores the default).
void SetHostIdentifierForVendorFile(const std::string& path);
