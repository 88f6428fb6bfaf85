#pragma once
// The headless form of the Security framework's keychain, for
// generic-password items only (kSecClassGenericPassword): each item has a
// service, an account, a generic attribute and its secret data; service
// and account together name it.
//
// The items live in a file of their own (never in the user defaults),
// "Keychains/generic-passwords" in the library folder the host platform
// shell names, readable and writable by the owner only (0600, in a 0700
// folder). Every change rewrites the file beside it and renames it over
// the old one, so a crash leaves the previous items intact. Values are
// kept as hex text, one item a line; a damaged line is skipped.
//
// Any thread (one lock).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Host/iOS/SecurityStatus.h"

struct SecGenericPassword
{
    std::string service;
    std::string account;
    std::string generic;
    std::vector<uint8_t> data;
};

// A query (or the attributes to change): attributes without a value match
// anything (change nothing).
struct SecGenericPasswordQuery
{
    std::optional<std::string> service;
    std::optional<std::string> account;
    std::optional<std::string> generic;
};
struct SecGenericPasswordChanges
{
    std::optional<std::string> account;
    std::optional<std::string> generic;
    std::optional<std::vector<uint8_t>> data;
};

// `SecItemAdd`: errSecDuplicateItem when an item of that service and
// account exists; errSecIO when the file cannot be written.
OSStatus SecItemAddGenericPassword(const SecGenericPassword& item);
// `SecItemCopyMatching` with one result: the first matching item.
OSStatus SecItemCopyMatchingGenericPassword(const SecGenericPasswordQuery& query, SecGenericPassword& item);
// `SecItemUpdate`: changes every matching item; errSecItemNotFound when none
// matches, errSecDuplicateItem when a change would give two items one name.
OSStatus SecItemUpdateGenericPassword(const SecGenericPasswordQuery& query, const SecGenericPasswordChanges& changes);
// `SecItemDelete`: removes every matching item; errSecItemNotFound when none.
OSStatus SecItemDeleteGenericPassword(const SecGenericPasswordQuery& query);

// The file (by default under the library folder; "" when the shell names
// none, and then every write fails with errSecIO). Tests point it
// elsewhere; "" restores the default.
std::string GetHostKeychainFile();
void SetHostKeychainFile(const std::string& path);
