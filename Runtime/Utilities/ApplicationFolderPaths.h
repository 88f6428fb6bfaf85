#pragma once
// The folders the engine and the script API read from and write to. Each
// call returns a new string; an empty string means the folder is not
// available, and callers must treat it as absent.
#include <string>

// The read-only data folder: the application bundle folder joined with "Data".
std::string GetAppDataPath();
// The folder of raw streamed files: GetAppDataPath() joined with "Raw".
std::string GetStreamingAssetPath();
// The user's persistent folder (the platform's documents folder), created
// with its missing parents when it does not exist yet; "" when the platform
// gives none or it cannot be created.
std::string GetPersistentDataPath();
// The same rule for the platform's caches folder.
std::string GetTemporaryCachePath();
// The relative folder name "Shared", whether or not such a folder exists.
std::string GetSharedDataPath();
// The project folder that script stack traces are shown relative to. The
// player has none ("") unless start-up names one; set and read on the main
// thread.
std::string GetProjectFolder();
void SetProjectFolderPath(const char* folder);
