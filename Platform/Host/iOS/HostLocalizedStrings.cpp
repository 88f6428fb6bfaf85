#include "Platform/Host/iOS/HostLocalizedStrings.h"

#include "Platform/Host/iOS/HostBundle.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
void LocalizedStringsSkipSpace(const std::string& text, size_t& at)
{
    while (at < text.size())
    {
        if (std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        else if (text.compare(at, 2, "//") == 0)
            at = text.find('\n', at) == std::string::npos ? text.size() : text.find('\n', at) + 1;
        else if (text.compare(at, 2, "/*") == 0)
            at = text.find("*/", at + 2) == std::string::npos ? text.size() : text.find("*/", at + 2) + 2;
        else
            break;
    }
}

bool LocalizedStringsReadToken(const std::string& text, size_t& at, std::string& out)
{
    out.clear();
    if (at >= text.size())
        return false;
    if (text[at] != '"')
    {
        while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_' || text[at] == '.' || text[at] == '-'))
            out += text[at++];
        return !out.empty();
    }
    for (++at; at < text.size(); ++at)
    {
        char c = text[at];
        if (c == '"')
        {
            ++at;
            return true;
        }
        if (c == '\\' && at + 1 < text.size())
        {
            char e = text[++at];
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
            continue;
        }
        out += c;
    }
    return false;
}
} // namespace

bool NSStringsTableParse(const std::string& text, std::map<std::string, std::string>& entries)
{
    size_t at = 0;
    // A UTF-8 byte-order mark is allowed.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        at = 3;
    while (true)
    {
        LocalizedStringsSkipSpace(text, at);
        if (at >= text.size())
            return true;
        std::string key;
        std::string value;
        if (!LocalizedStringsReadToken(text, at, key))
            return false;
        LocalizedStringsSkipSpace(text, at);
        if (at < text.size() && text[at] == '=')
        {
            ++at;
            LocalizedStringsSkipSpace(text, at);
            if (!LocalizedStringsReadToken(text, at, value))
                return false;
            LocalizedStringsSkipSpace(text, at);
        }
        else
        {
            value = key;
        }
        if (at >= text.size() || text[at] != ';')
            return false;
        ++at;
        entries[key] = value;
    }
}

bool NSBundleLocalizedStringInFolder(const std::string& lprojFolder, const char* table, const std::string& key, std::string& text)
{
    if (lprojFolder.empty())
        return false;
    std::ifstream in(lprojFolder + "/" + (table != nullptr ? table : "Localizable") + ".strings", std::ios::binary);
    if (!in)
        return false;
    std::stringstream contents;
    contents << in.rdbuf();
    std::map<std::string, std::string> entries;
    NSStringsTableParse(contents.str(), entries);
    auto found = entries.find(key);
    if (found == entries.end())
        return false;
    text = found->second;
    return true;
}

std::string NSBundleMainLocalizationFolder(const std::vector<std::string>& languages)
{
    const std::string bundle = NSBundleMainBundlePath();
    if (bundle.empty())
        return std::string();
    std::vector<std::string> names;
    for (const std::string& language : languages)
    {
        names.push_back(language);
        names.push_back(language.substr(0, language.find_first_of("-_")));
    }
    names.push_back("Base");
    names.push_back("en");
    std::error_code error;
    for (const std::string& name : names)
    {
        std::string folder = bundle + "/" + name + ".lproj";
        if (!name.empty() && std::filesystem::is_directory(folder, error))
            return folder;
    }
    return std::string();
}
