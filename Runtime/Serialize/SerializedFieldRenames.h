#pragma once
// Old names under which a field may be stored: the type-tree reader, not
// finding a field under its current name, also accepts any old name
// registered for (the requested type of the field around it, the current
// name). One process-wide table, and optionally a map of the same shape
// attached to one read (TypeTreeReadTransfer::SetFieldRenames).
//
// The global table is created by a start-up callback and destroyed by a
// shutdown callback (label Serialization); renames are registered during
// start-up and class registration, before loading starts, and only read
// afterwards.
#include <cstddef>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class SerializedFieldRenameMap
{
public:
    // The old names of one (type, field), kept sorted.
    struct OldNames
    {
        dynamic_array<const char*> names;
        bool Contains(const char* name) const;
    };

    explicit SerializedFieldRenameMap(MemLabelId label = kMemSerialization);
    ~SerializedFieldRenameMap();
    SerializedFieldRenameMap(const SerializedFieldRenameMap&) = delete;
    SerializedFieldRenameMap& operator=(const SerializedFieldRenameMap&) = delete;

    // While off (the default) old names are kept as the pointers given,
    // which must stay valid for the life of the map; while on each is
    // copied (the copy freed again when the name was already there).
    void SetCopyNames(bool copy) { m_CopyNames = copy; }
    bool GetCopyNames() const { return m_CopyNames; }

    // Adds `oldName` to the old names of (typeName, newName).
    void Add(const char* typeName, const char* oldName, const char* newName);
    // The old names of (typeName, name); null when none are registered.
    const OldNames* Find(const char* typeName, const char* name) const;
    bool IsEmpty() const { return m_Entries.empty(); }

private:
    struct Entry
    {
        core::string typeName;
        core::string name;
        OldNames oldNames;
    };
    size_t LowerBound(const char* typeName, const char* name) const;

    MemLabelId m_Label;
    dynamic_array<Entry*> m_Entries; // sorted by (type, name)
    dynamic_array<char*> m_CopiedNames;
    bool m_CopyNames;
};

// Registers under (typeName, newName) in the global table.
void RegisterSerializedFieldRename(const char* typeName, const char* oldName, const char* newName);
// The global table; null outside start-up and shutdown.
SerializedFieldRenameMap* GetSerializedFieldRenames();
