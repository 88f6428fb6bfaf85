#pragma once
// The on-disk naming and index files of the asset bundle cache: where a
// bundle's folder lies below a cache root, the old flat folder name, the
// folder index "__info" of a bundle folder and the root index "__info" of a
// cache. Pure functions over texts and files; any thread.
#include <cstdint>
#include <vector>
#include "Runtime/Utilities/CoreString.h"

struct Hash128;

inline constexpr const char* kCacheIndexFileName = "__info";
inline constexpr const char* kCacheLockFileName = "__lock";
inline constexpr const char* kCacheBaseFolderName = "NuvexCache";
inline constexpr const char* kCacheDefaultFolderName = "Shared";
inline constexpr const char* kCacheTempFolderName = "Temp";
// A folder unused for longer is deleted when its cache's index is read.
inline constexpr int32_t kCacheExpirationDelaySeconds = 12960000; // 150 days

// The bundle's folder relative to a cache root: the bundle name (or, without
// one, the URL's last path component with the query removed) without its
// extension, then "/" and the 32-digit hash text. Empty when the name would
// leave the cache root (an absolute name, or one with a ".." component):
// such a bundle is never cached.
core::string GetCacheFolderName(core::string_ref url, core::string_ref bundleName, const Hash128& hash);
// The old flat folder name: the SHA-1 (40 hex digits) of the URL's last path
// component without its query, followed by the hash text unless the hash is
// all zeros.
core::string GetOldFlatCacheFolderName(core::string_ref url, const Hash128& hash);

// A bundle folder's index.
struct CacheFolderIndex
{
    int64_t lastUse = 0;              // seconds since 1970
    std::vector<core::string> files; // the folder's file names
};
// Reads the text form ("-1", the last use, the file count, one name per
// line; empty lines dropped). False for a missing file or one that is not
// valid: a first line that is not a negative number, or fewer names than
// the count says (a count of 0 with nothing after it is not valid either).
bool ParseCacheFolderIndex(core::string_ref text, CacheFolderIndex& out);
bool ReadCacheFolderIndex(const char* folderPath, CacheFolderIndex& out);
core::string FormatCacheFolderIndex(int64_t lastUse, const std::vector<core::string>& files);
// Replaces the folder's index file and marks it to be kept out of backups;
// the bytes written, 0 on failure.
size_t WriteCacheFolderIndex(const char* folderPath, int64_t lastUse, const std::vector<core::string>& files);

// A cache root's index: "%llu\n%d\n%llu\n" with the expiration time, 1 and
// the oldest last use (0 for none).
core::string FormatCacheRootIndex(uint64_t expirationTime, uint64_t oldestLastUse);
// The expiration time of the root index's first line; false when the file
// is missing or the line is not a decimal number.
bool ReadCacheRootExpiration(const char* rootPath, int64_t& outExpiration);
