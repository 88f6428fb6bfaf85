#pragma once
// The phone keeps a file out of the user's backups with the extended
// attribute "com.apple.MobileBackup" holding the one byte 1. The host keeps
// the same mark as the user attribute "user.com.apple.MobileBackup" (Linux
// lets unprivileged programs set only the "user." namespace).

// The attribute's name on this host.
inline constexpr const char kBackupExclusionAttribute[] = "user.com.apple.MobileBackup";

// With `exclude`, sets the attribute to the byte 1 on `path` (following
// links); otherwise removes it (removing an absent attribute succeeds).
// False when the path is missing or the file system refuses user attributes.
bool SetBackupExclusionAttribute(const char* path, bool exclude);
