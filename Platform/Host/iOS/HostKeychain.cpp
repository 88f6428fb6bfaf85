#include "Platform/Host/iOS/HostKeychain.h"

#include "Platform/Host/iOS/HostFileWriting.h"
#include "Platform/Host/iOS/HostPlatformShell.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <mutex>

namespace
{
std::mutex g_KeychainLock;
std::string g_KeychainFile;

std::string KeychainDefaultFile()
{
    const char* library = GetHostPlatformShell().GetUserLibraryDirectory();
    return library != nullptr && library[0] != '\0' ? std::string(library) + "/Keychains/generic-passwords" : std::string();
}

std::string KeychainPath()
{
    return g_KeychainFile.empty() ? KeychainDefaultFile() : g_KeychainFile;
}

std::string KeychainHex(const std::string& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes)
    {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

bool KeychainUnhex(const std::string& hex, std::string& out)
{
    if (hex.size() % 2 != 0)
        return false;
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2)
    {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j)
        {
            char c = hex[j];
            int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0)
                return false;
            value = value * 16 + digit;
        }
        out += static_cast<char>(value);
    }
    return true;
}

std::vector<SecGenericPassword> KeychainLoad()
{
    std::vector<SecGenericPassword> items;
    std::ifstream in(KeychainPath(), std::ios::binary);
    std::string line;
    while (std::getline(in, line))
    {
        // Four tab-separated fields, any of them empty.
        std::string decoded[4];
        bool sound = true;
        size_t start = 0;
        for (int i = 0; i < 4 && sound; ++i)
        {
            size_t end = i < 3 ? line.find('\t', start) : line.size();
            sound = end != std::string::npos && KeychainUnhex(line.substr(start, end - start), decoded[i]);
            start = end + 1;
        }
        if (!sound)
            continue;
        items.push_back({decoded[0], decoded[1], decoded[2], std::vector<uint8_t>(decoded[3].begin(), decoded[3].end())});
    }
    return items;
}

bool KeychainSave(const std::vector<SecGenericPassword>& items)
{
    const std::string path = KeychainPath();
    if (path.empty())
        return false;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty())
    {
        std::filesystem::create_directories(folder, error);
        ::chmod(folder.c_str(), 0700);
    }
    std::string text;
    for (const SecGenericPassword& item : items)
    {
        text += KeychainHex(item.service) + '\t' + KeychainHex(item.account) + '\t' + KeychainHex(item.generic) + '\t' +
                KeychainHex(std::string(item.data.begin(), item.data.end())) + '\n';
    }
    return NSDataWriteToFileAtomically(path, text, 0600);
}

bool KeychainMatches(const SecGenericPassword& item, const SecGenericPasswordQuery& query)
{
    return (!query.service || *query.service == item.service) && (!query.account || *query.account == item.account) &&
           (!query.generic || *query.generic == item.generic);
}

bool KeychainHasDuplicates(const std::vector<SecGenericPassword>& items)
{
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            if (items[i].service == items[j].service && items[i].account == items[j].account)
                return true;
    return false;
}
} // namespace

OSStatus SecItemAddGenericPassword(const SecGenericPassword& item)
{
    std::lock_guard<std::mutex> guard(g_KeychainLock);
    std::vector<SecGenericPassword> items = KeychainLoad();
    for (const SecGenericPassword& existing : items)
        if (existing.service == item.service && existing.account == item.account)
            return errSecDuplicateItem;
    items.push_back(item);
    return KeychainSave(items) ? errSecSuccess : errSecIO;
}

OSStatus SecItemCopyMatchingGenericPassword(const SecGenericPasswordQuery& query, SecGenericPassword& item)
{
    std::lock_guard<std::mutex> guard(g_KeychainLock);
    for (const SecGenericPassword& existing : KeychainLoad())
    {
        if (KeychainMatches(existing, query))
        {
            item = existing;
            return errSecSuccess;
        }
    }
    return errSecItemNotFound;
}

OSStatus SecItemUpdateGenericPassword(const SecGenericPasswordQuery& query, const SecGenericPasswordChanges& changes)
{
    std::lock_guard<std::mutex> guard(g_KeychainLock);
    std::vector<SecGenericPassword> items = KeychainLoad();
    bool matched = false;
    for (SecGenericPassword& item : items)
    {
        if (!KeychainMatches(item, query))
            continue;
        matched = true;
        if (changes.account)
            item.account = *changes.account;
        if (changes.generic)
            item.generic = *changes.generic;
        if (changes.data)
            item.data = *changes.data;
    }
    if (!matched)
        return errSecItemNotFound;
    if (KeychainHasDuplicates(items))
        return errSecDuplicateItem;
    return KeychainSave(items) ? errSecSuccess : errSecIO;
}

OSStatus SecItemDeleteGenericPassword(const SecGenericPasswordQuery& query)
{
    std::lock_guard<std::mutex> guard(g_KeychainLock);
    std::vector<SecGenericPassword> items = KeychainLoad();
    size_t before = items.size();
    std::erase_if(items, [&](const SecGenericPassword& item) { return KeychainMatches(item, query); });
    if (items.size() == before)
        return errSecItemNotFound;
    return KeychainSave(items) ? errSecSuccess : errSecIO;
}

std::string GetHostKeychainFile()
{
    std::lock_guard<std::mutex> guard(g_KeychainLock);
    return KeychainPath();
}

void SetHostKeychainFile(const std::string& path)
{
    std::lock_guard<std::mutex> guard(g_KeychainLock);
    g_KeychainFile = path;
}
