#pragma once
// Folder queries and creation of the file layer. Paths are "/"-separated.

// True when `path` exists as a directory.
bool IsDirectoryCreated(const char* path);
// Creates the missing parent folders, then the folder. True when the folder
// exists afterwards; false when it or a parent cannot be created (a parent
// that is a file, a folder without write permission, an empty path).
bool CreateDirectoryRecursive(const char* path);
