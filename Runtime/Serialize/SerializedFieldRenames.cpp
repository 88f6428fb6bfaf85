#include "Runtime/Serialize/SerializedFieldRenames.h"
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

bool SerializedFieldRenameMap::OldNames::Contains(const char* name) const
{
    if (name == nullptr)
        return false;
    for (const char* old : names)
        if (std::strcmp(old, name) == 0)
            return true;
    return false;
}

SerializedFieldRenameMap::SerializedFieldRenameMap(MemLabelId label)
    : m_Label(label), m_Entries(label), m_CopiedNames(label), m_CopyNames(false)
{
}

SerializedFieldRenameMap::~SerializedFieldRenameMap()
{
    for (Entry* entry : m_Entries)
        NUVEX_DELETE(entry, m_Label);
    for (char* copy : m_CopiedNames)
        NUVEX_FREE(m_Label, copy);
}

size_t SerializedFieldRenameMap::LowerBound(const char* typeName, const char* name) const
{
    size_t low = 0;
    size_t high = m_Entries.size();
    while (low < high)
    {
        const size_t middle = low + (high - low) / 2;
        const Entry& entry = *m_Entries[middle];
        int order = std::strcmp(entry.typeName.c_str(), typeName);
        if (order == 0)
            order = std::strcmp(entry.name.c_str(), name);
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void SerializedFieldRenameMap::Add(const char* typeName, const char* oldName, const char* newName)
{
    if (typeName == nullptr || oldName == nullptr || newName == nullptr)
        return;
    const size_t at = LowerBound(typeName, newName);
    Entry* entry = at < m_Entries.size() ? m_Entries[at] : nullptr;
    if (entry == nullptr || entry->typeName != typeName || entry->name != newName)
    {
        entry = NUVEX_NEW(Entry, m_Label){core::string(typeName, m_Label), core::string(newName, m_Label),
                                          OldNames{dynamic_array<const char*>(m_Label)}};
        m_Entries.insert(m_Entries.begin() + at, entry);
    }
    if (entry->oldNames.Contains(oldName))
        return; // a copy would only be freed again at once
    const char* stored = oldName;
    if (m_CopyNames)
    {
        const size_t length = std::strlen(oldName) + 1;
        char* copy = static_cast<char*>(NUVEX_MALLOC(m_Label, length));
        std::memcpy(copy, oldName, length);
        m_CopiedNames.push_back(copy);
        stored = copy;
    }
    dynamic_array<const char*>& names = entry->oldNames.names;
    size_t position = 0;
    while (position < names.size() && std::strcmp(names[position], stored) < 0)
        ++position;
    names.insert(names.begin() + position, stored);
}

const SerializedFieldRenameMap::OldNames* SerializedFieldRenameMap::Find(const char* typeName, const char* name) const
{
    if (typeName == nullptr || name == nullptr || m_Entries.empty())
        return nullptr;
    const size_t at = LowerBound(typeName, name);
    if (at == m_Entries.size())
        return nullptr;
    const Entry& entry = *m_Entries[at];
    if (entry.typeName != typeName || entry.name != name)
        return nullptr;
    return &entry.oldNames;
}

namespace
{
SerializedFieldRenameMap* s_FieldRenames = nullptr;

void CreateSerializedFieldRenames(void*)
{
    if (s_FieldRenames == nullptr)
        s_FieldRenames = NUVEX_NEW(SerializedFieldRenameMap, kMemSerialization)(kMemSerialization);
}

void DestroySerializedFieldRenames(void*)
{
    NUVEX_DELETE(s_FieldRenames, kMemSerialization);
    s_FieldRenames = nullptr;
}

StaticInitCleanup s_SerializedFieldRenamesStartup(&CreateSerializedFieldRenames, &DestroySerializedFieldRenames, 0);
} // namespace

void RegisterSerializedFieldRename(const char* typeName, const char* oldName, const char* newName)
{
    // Start-up creates the table; a registration that comes first creates it
    // itself, and shutdown frees it either way.
    if (s_FieldRenames == nullptr)
        CreateSerializedFieldRenames(nullptr);
    s_FieldRenames->Add(typeName, oldName, newName);
}

SerializedFieldRenameMap* GetSerializedFieldRenames()
{
    return s_FieldRenames;
}
