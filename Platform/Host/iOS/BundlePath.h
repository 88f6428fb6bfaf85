#pragma once
// The headless host has no application bundle; the folder that holds the
// running executable plays its part ("Data" and the other bundle contents sit
// beside the player).
#include <string>

// The folder of the running executable, "" when it cannot be determined.
std::string FindExecutableFolder();
