#include "Runtime/Utilities/BootConfig.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/PlatformShell.h"
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

// Keys and values are stored with their characters right behind the entry
// header, in one system-heap block each.
struct BootConfigData::ValueEntry
{
    ValueEntry* next;
    char* Text() { return reinterpret_cast<char*>(this + 1); }
};

struct BootConfigData::KeyEntry
{
    KeyEntry* next;
    ValueEntry* firstValue;
    size_t length;
    char* Text() { return reinterpret_cast<char*>(this + 1); }
};

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsWhiteSpace(char c)
{
    return IsBlank(c) || IsLineEnd(c);
}

char ToLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(const char* a, size_t aLength, const char* b, size_t bLength)
{
    if (aLength != bLength)
        return false;
    for (size_t i = 0; i < aLength; ++i)
    {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i]))
            return false;
    }
    return true;
}

bool EqualsIgnoreCase(const char* a, const char* b)
{
    return EqualsIgnoreCase(a, strlen(a), b, strlen(b));
}

// Reads at most this many bytes on the stack; larger files go through the
// temporary allocator.
constexpr size_t kStackReadBufferSize = 1999;
}

BootConfigData::~BootConfigData()
{
    Clear();
}

void BootConfigData::Clear()
{
    KeyEntry* entry = m_First;
    while (entry != nullptr)
    {
        KeyEntry* next = entry->next;
        FreeValues(entry);
        free(entry);
        entry = next;
    }
    m_First = nullptr;
    m_Last = nullptr;
}

void BootConfigData::FreeValues(KeyEntry* entry)
{
    ValueEntry* value = entry->firstValue;
    while (value != nullptr)
    {
        ValueEntry* next = value->next;
        free(value);
        value = next;
    }
    entry->firstValue = nullptr;
}

BootConfigData::KeyEntry* BootConfigData::FindKey(const char* key, size_t keyLength) const
{
    for (KeyEntry* entry = m_First; entry != nullptr; entry = entry->next)
    {
        if (EqualsIgnoreCase(entry->Text(), entry->length, key, keyLength))
            return entry;
    }
    return nullptr;
}

BootConfigData::KeyEntry* BootConfigData::FindOrCreateKey(const char* key, size_t keyLength)
{
    if (KeyEntry* existing = FindKey(key, keyLength))
        return existing;
    KeyEntry* entry = static_cast<KeyEntry*>(malloc(sizeof(KeyEntry) + keyLength + 1));
    if (entry == nullptr)
        return nullptr;
    entry->next = nullptr;
    entry->firstValue = nullptr;
    entry->length = keyLength;
    memcpy(entry->Text(), key, keyLength);
    entry->Text()[keyLength] = '\0';
    if (m_Last != nullptr)
        m_Last->next = entry;
    else
        m_First = entry;
    m_Last = entry;
    return entry;
}

void BootConfigData::AppendValue(KeyEntry* entry, const char* value, size_t valueLength)
{
    ValueEntry* added = static_cast<ValueEntry*>(malloc(sizeof(ValueEntry) + valueLength + 1));
    if (added == nullptr)
        return;
    added->next = nullptr;
    memcpy(added->Text(), value, valueLength);
    added->Text()[valueLength] = '\0';
    ValueEntry** link = &entry->firstValue;
    while (*link != nullptr)
        link = &(*link)->next;
    *link = added;
}

void BootConfigData::Append(const char* key, const char* value)
{
    if (key == nullptr)
        return;
    KeyEntry* entry = FindOrCreateKey(key, strlen(key));
    if (entry != nullptr && value != nullptr)
        AppendValue(entry, value, strlen(value));
}

void BootConfigData::Set(const char* key, const char* value)
{
    if (key == nullptr)
        return;
    KeyEntry* entry = FindOrCreateKey(key, strlen(key));
    if (entry == nullptr)
        return;
    FreeValues(entry);
    if (value != nullptr)
        AppendValue(entry, value, strlen(value));
}

bool BootConfigData::HasKey(const char* key) const
{
    return key != nullptr && FindKey(key, strlen(key)) != nullptr;
}

const char* BootConfigData::GetValue(const char* key, size_t index) const
{
    if (key == nullptr)
        return nullptr;
    KeyEntry* entry = FindKey(key, strlen(key));
    if (entry == nullptr)
        return nullptr;
    ValueEntry* value = entry->firstValue;
    for (size_t i = 0; value != nullptr && i < index; ++i)
        value = value->next;
    return value != nullptr ? value->Text() : nullptr;
}

size_t BootConfigData::GetKeyCount() const
{
    size_t count = 0;
    for (KeyEntry* entry = m_First; entry != nullptr; entry = entry->next)
        ++count;
    return count;
}

const char* BootConfigData::GetKeyAt(size_t index) const
{
    KeyEntry* entry = m_First;
    for (size_t i = 0; entry != nullptr && i < index; ++i)
        entry = entry->next;
    return entry != nullptr ? entry->Text() : nullptr;
}

size_t BootConfigData::GetValueCount(const char* key) const
{
    if (key == nullptr)
        return 0;
    KeyEntry* entry = FindKey(key, strlen(key));
    size_t count = 0;
    for (ValueEntry* value = entry != nullptr ? entry->firstValue : nullptr; value != nullptr; value = value->next)
        ++count;
    return count;
}

void BootConfigData::AddText(const char* text)
{
    const char* p = text;
    for (;;)
    {
        while (*p != '\0' && IsWhiteSpace(*p))
            ++p;
        if (*p == '\0')
            break;

        const char* keyStart = p;
        while (*p != '\0' && *p != '=' && !IsLineEnd(*p))
            ++p;
        const char* keyEnd = p;
        while (keyEnd > keyStart && IsBlank(keyEnd[-1]))
            --keyEnd;

        KeyEntry* entry = FindOrCreateKey(keyStart, static_cast<size_t>(keyEnd - keyStart));
        if (*p != '=')
        {
            // A line without "=" is a key without a value. It must not take
            // the next line as its value: that would swallow the next entry.
            continue;
        }

        ++p;
        while (IsBlank(*p))
            ++p;
        const char* valueStart = p;
        while (*p != '\0' && !IsLineEnd(*p))
            ++p;
        const char* valueEnd = p;
        while (valueEnd > valueStart && IsBlank(valueEnd[-1]))
            --valueEnd;
        if (entry != nullptr)
            AppendValue(entry, valueStart, static_cast<size_t>(valueEnd - valueStart));
    }
}

void BootConfigData::AddArguments(const char* const* argv, int argc)
{
    if (argv == nullptr)
        return;
    std::string currentKey;
    for (int i = 0; i < argc; ++i)
    {
        const char* argument = argv[i];
        if (argument == nullptr)
            continue;
        const bool isOption = argument[0] == '-' && argument[1] != '\0'
            && !(argument[1] >= '0' && argument[1] <= '9');
        if (isOption)
        {
            currentKey = argument + 1;
            Set(currentKey.c_str(), nullptr);
        }
        else
        {
            Append(currentKey.c_str(), argument);
        }
    }
}

void BootConfigData::Init(const char* const* argv, int argc, const char* text)
{
    Clear();
    if (text != nullptr)
        AddText(text);
    AddArguments(argv, argc);
}

void BootConfigData::InitFromArguments(const char* const* argv, int argc)
{
    Clear();
    AddArguments(argv, argc);
}

bool BootConfigData::LoadFile(const char* const* argv, int argc, const char* path)
{
    if (path == nullptr)
        return false;
    FILE* file = fopen(path, "rb");
    if (file == nullptr)
        return false;

    // Only a regular file has a size to read; a directory opens but cannot
    // be read.
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0
        || static_cast<unsigned long long>(info.st_size) >= SIZE_MAX)
    {
        fclose(file);
        return false;
    }
    const size_t size = static_cast<size_t>(info.st_size);

    char stackBuffer[kStackReadBufferSize];
    char* buffer = stackBuffer;
    if (size + 1 > sizeof(stackBuffer))
    {
        buffer = static_cast<char*>(NUVEX_MALLOC_NULL(kMemTempAlloc, size + 1));
        if (buffer == nullptr)
        {
            fclose(file);
            return false;
        }
    }

    const size_t read = fread(buffer, 1, size, file);
    const bool failed = ferror(file) != 0;
    fclose(file);
    if (!failed)
    {
        // A file that shrank since fstat is read as far as it goes.
        buffer[read] = '\0';
        Init(argv, argc, buffer);
    }
    if (buffer != stackBuffer)
        NUVEX_FREE(kMemTempAlloc, buffer);
    return !failed;
}

bool BootConfigData::LoadFileFormatted(const char* const* argv, int argc, const char* format, ...)
{
    if (format == nullptr)
        return false;
    va_list ap;
    va_start(ap, format);
    va_list copy;
    va_copy(copy, ap);
    const int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string path;
    if (length >= 0)
    {
        path.resize(static_cast<size_t>(length));
        vsnprintf(path.data(), path.size() + 1, format, ap);
    }
    va_end(ap);
    if (length < 0)
        return false;
    return GetBootConfigData().LoadFile(argv, argc, path.c_str());
}

BootConfigData& GetBootConfigData()
{
    // Emptied by its destructor at process exit.
    static BootConfigData s_Data;
    return s_Data;
}

bool ParseBoolBootValue(const char* value, bool defaultValue)
{
    if (value == nullptr || value[0] == '\0')
        return true;
    static const char* const kTrue[] = {"true", "yes", "1", "on"};
    static const char* const kFalse[] = {"false", "no", "0", "off"};
    for (const char* word : kTrue)
    {
        if (EqualsIgnoreCase(value, word))
            return true;
    }
    for (const char* word : kFalse)
    {
        if (EqualsIgnoreCase(value, word))
            return false;
    }
    return defaultValue;
}

int32_t ParseIntBootValue(const char* value, int32_t defaultValue)
{
    if (value == nullptr)
        return defaultValue;
    // strtol reads what "%d" reads (white space, sign, decimal digits) but
    // reports overflow instead of leaving it undefined.
    errno = 0;
    char* end = nullptr;
    const long parsed = strtol(value, &end, 10);
    if (end == value || errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX)
        return defaultValue;
    return static_cast<int32_t>(parsed);
}

namespace
{
// Called only for a key that is present; `value` is null when the key has
// fewer values than asked for.
bool ReadBootValue(const char* value, bool defaultValue)
{
    return ParseBoolBootValue(value, defaultValue);
}

int32_t ReadBootValue(const char* value, int32_t defaultValue)
{
    return ParseIntBootValue(value, defaultValue);
}

const char* ReadBootValue(const char* value, const char* defaultValue)
{
    return value != nullptr ? value : defaultValue;
}
}

template<typename T>
BootConfigParameter<T>::BootConfigParameter(const char* key, T defaultValue)
    : BootConfigParameter(GetBootConfigData(), key, defaultValue)
{
}

template<typename T>
BootConfigParameter<T>::BootConfigParameter(BootConfigData& data, const char* key, T defaultValue)
    : m_Data(data), m_Key(key), m_Default(defaultValue)
{
}

template<typename T>
T BootConfigParameter<T>::operator[](size_t index) const
{
    if (!m_Data.HasKey(m_Key))
        return m_Default;
    return ReadBootValue(m_Data.GetValue(m_Key, index), m_Default);
}

template class BootConfigParameter<bool>;
template class BootConfigParameter<int32_t>;
template class BootConfigParameter<const char*>;

bool LoadPlayerBootConfig(int argc, const char* const* argv)
{
    // The program name is not an option.
    const char* const* arguments = (argv != nullptr && argc > 0) ? argv + 1 : argv;
    const int count = argc > 0 ? argc - 1 : 0;
    const char* bundle = GetPlatformShell().GetApplicationContentsPath();
    if (BootConfigData::LoadFileFormatted(arguments, count, "%s/%s/%s", bundle != nullptr ? bundle : "", "Data", "boot.config"))
        return true;
    WarningString("no boot config - using default values");
    GetBootConfigData().InitFromArguments(arguments, count);
    return false;
}
