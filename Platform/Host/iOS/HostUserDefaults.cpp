#include "Platform/Host/iOS/HostUserDefaults.h"
#include "Platform/Host/iOS/HostPlatformShell.h"
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

// File format, one entry a line:
//   <code> <key length> <key bytes> <value>
// where <code> is q (integer), f (float), d (double) or s (text). Numbers
// are decimal text; a text value is "<length> <bytes>". Lengths make keys and
// texts with spaces or line feeds round-trip without escapes.
namespace
{
bool HostDefaultsReadLength(const std::string& text, size_t& pos, size_t& out)
{
    size_t start = pos;
    uint64_t value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 12)
        value = value * 10 + uint64_t(text[pos++] - '0');
    if (pos == start || pos >= text.size() || text[pos] != ' ')
        return false;
    ++pos;
    out = size_t(value);
    return true;
}

bool HostDefaultsReadBytes(const std::string& text, size_t& pos, size_t length, std::string& out)
{
    if (length > text.size() - pos)
        return false;
    out.assign(text, pos, length);
    pos += length;
    return true;
}
}

HostUserDefaults::HostUserDefaults(std::string filePath) : m_FilePath(std::move(filePath))
{
    if (m_FilePath.empty())
        return;
    std::ifstream in(m_FilePath, std::ios::binary);
    if (!in)
        return;
    std::ostringstream contents;
    contents << in.rdbuf();
    LoadFromText(contents.str());
    if (m_DamagedEntries > 0)
        fprintf(stderr, "Preferences file '%s' is damaged: %zu entries could not be read and were dropped\n",
                m_FilePath.c_str(), m_DamagedEntries);
}

void HostUserDefaults::SetInteger(const std::string& key, int64_t value)
{
    HostDefaultsValue v;
    v.typeCode = 'q';
    v.integer = value;
    m_Values[key] = v;
}

void HostUserDefaults::SetFloat(const std::string& key, float value)
{
    HostDefaultsValue v;
    v.typeCode = 'f';
    v.real = value;
    m_Values[key] = v;
}

void HostUserDefaults::SetDouble(const std::string& key, double value)
{
    HostDefaultsValue v;
    v.typeCode = 'd';
    v.real = value;
    m_Values[key] = v;
}

void HostUserDefaults::SetString(const std::string& key, const std::string& value)
{
    HostDefaultsValue v;
    v.kind = HostDefaultsValue::kString;
    v.typeCode = 0;
    v.text = value;
    m_Values[key] = v;
}

void HostUserDefaults::SetNumber(const std::string& key, char typeCode, int64_t integer, double real)
{
    HostDefaultsValue v;
    v.typeCode = typeCode;
    v.integer = integer;
    v.real = real;
    m_Values[key] = v;
}

const HostDefaultsValue* HostUserDefaults::Find(const std::string& key) const
{
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : &it->second;
}

void HostUserDefaults::Remove(const std::string& key)
{
    m_Values.erase(key);
}

std::string HostUserDefaults::SaveToText() const
{
    std::string out;
    char number[64];
    for (const auto& [key, value] : m_Values)
    {
        char code = 's';
        if (value.kind == HostDefaultsValue::kNumber)
            code = value.typeCode == 'f' || value.typeCode == 'd' ? value.typeCode : 'q';
        out += code;
        out += ' ';
        out += std::to_string(key.size());
        out += ' ';
        out += key;
        out += ' ';
        if (code == 's')
        {
            out += std::to_string(value.text.size());
            out += ' ';
            out += value.text;
        }
        else if (code == 'q')
        {
            out += std::to_string(value.integer);
        }
        else
        {
            snprintf(number, sizeof(number), "%.17g", value.real);
            out += number;
        }
        out += '\n';
    }
    return out;
}

size_t HostUserDefaults::LoadFromText(const std::string& text)
{
    m_Values.clear();
    m_DamagedEntries = 0;
    size_t pos = 0;
    size_t count = 0;
    while (pos < text.size())
    {
        size_t lineEnd = pos;
        bool ok = false;
        std::string key;
        HostDefaultsValue value;
        size_t length = 0;
        char code = text[pos];
        if (pos + 2 <= text.size() && text[pos + 1] == ' ' && (code == 'q' || code == 'f' || code == 'd' || code == 's'))
        {
            size_t p = pos + 2;
            if (HostDefaultsReadLength(text, p, length) && HostDefaultsReadBytes(text, p, length, key) &&
                p < text.size() && text[p] == ' ')
            {
                ++p;
                if (code == 's')
                {
                    value.kind = HostDefaultsValue::kString;
                    value.typeCode = 0;
                    ok = HostDefaultsReadLength(text, p, length) && HostDefaultsReadBytes(text, p, length, value.text);
                }
                else
                {
                    size_t end = text.find('\n', p);
                    std::string digits = text.substr(p, end == std::string::npos ? std::string::npos : end - p);
                    char* stop = nullptr;
                    errno = 0;
                    value.typeCode = code;
                    if (code == 'q')
                        value.integer = strtoll(digits.c_str(), &stop, 10);
                    else
                        value.real = strtod(digits.c_str(), &stop);
                    ok = !digits.empty() && stop && *stop == '\0' && errno == 0;
                    p += digits.size();
                }
                if (ok && (p == text.size() || text[p] == '\n'))
                    lineEnd = p;
                else
                    ok = false;
            }
        }
        if (ok)
        {
            m_Values[key] = value;
            ++count;
        }
        else
        {
            // Skip the damaged line.
            ++m_DamagedEntries;
            lineEnd = text.find('\n', pos);
            if (lineEnd == std::string::npos)
                lineEnd = text.size();
        }
        pos = lineEnd + 1;
    }
    return count;
}

std::vector<std::string> HostUserDefaults::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_Values.size());
    for (const auto& entry : m_Values)
        keys.push_back(entry.first);
    return keys;
}

bool HostUserDefaults::Synchronize()
{
    if (m_FilePath.empty())
        return false;
    std::error_code error;
    std::filesystem::path path(m_FilePath);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    std::string temporary = m_FilePath + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << SaveToText();
        out.flush();
        if (!out)
        {
            out.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error)
    {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

namespace
{
HostUserDefaults* s_InstalledUserDefaults = nullptr;
}

HostUserDefaults& GetStandardUserDefaults()
{
    if (s_InstalledUserDefaults)
        return *s_InstalledUserDefaults;
    static HostUserDefaults s_Defaults([] {
        const char* library = GetHostPlatformShell().GetUserLibraryDirectory();
        return library ? std::string(library) + "/Preferences/defaults.txt" : std::string();
    }());
    return s_Defaults;
}

HostUserDefaults* SetStandardUserDefaults(HostUserDefaults* defaults)
{
    HostUserDefaults* previous = s_InstalledUserDefaults;
    s_InstalledUserDefaults = defaults;
    return previous;
}
