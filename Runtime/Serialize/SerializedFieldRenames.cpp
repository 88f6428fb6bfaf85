#include "Runtime/Serialize/SerializedFieldRenames.h"
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
struct SerializedFieldRename
{
    core::string typeName;
    core::string newName;
    core::string oldName;
};

struct SerializedFieldRenameTable
{
    dynamic_array<SerializedFieldRename> renames{kMemSerialization};
};

SerializedFieldRenameTable* s_SerializedFieldRenames = nullptr;

void DestroySerializedFieldRenames(void*)
{
    NUVEX_DELETE(s_SerializedFieldRenames, kMemSerialization);
    s_SerializedFieldRenames = nullptr;
}

StaticInitCleanup s_SerializedFieldRenamesLifetime(nullptr, &DestroySerializedFieldRenames, 0);

bool SerializedFieldRenameMatches(const SerializedFieldRename& rename, const char* typeName, const char* newName)
{
    return rename.typeName == typeName && rename.newName == newName;
}
} // namespace

void RegisterSerializedFieldRename(const char* typeName, const char* oldName, const char* newName)
{
    if (typeName == nullptr || oldName == nullptr || newName == nullptr)
        return;
    if (s_SerializedFieldRenames == nullptr)
        s_SerializedFieldRenames = NUVEX_NEW(SerializedFieldRenameTable, kMemSerialization)();
    for (const SerializedFieldRename& rename : s_SerializedFieldRenames->renames)
        if (SerializedFieldRenameMatches(rename, typeName, newName) && rename.oldName == oldName)
            return;
    s_SerializedFieldRenames->renames.push_back(SerializedFieldRename{core::string(typeName, kMemSerialization),
                                                                      core::string(newName, kMemSerialization),
                                                                      core::string(oldName, kMemSerialization)});
}

size_t GetSerializedFieldRenameCount(const char* typeName, const char* newName)
{
    size_t count = 0;
    if (s_SerializedFieldRenames != nullptr && typeName != nullptr && newName != nullptr)
        for (const SerializedFieldRename& rename : s_SerializedFieldRenames->renames)
            count += SerializedFieldRenameMatches(rename, typeName, newName) ? 1 : 0;
    return count;
}

const char* GetSerializedFieldOldName(const char* typeName, const char* newName, size_t index)
{
    if (s_SerializedFieldRenames == nullptr || typeName == nullptr || newName == nullptr)
        return nullptr;
    for (const SerializedFieldRename& rename : s_SerializedFieldRenames->renames)
    {
        if (!SerializedFieldRenameMatches(rename, typeName, newName))
            continue;
        if (index == 0)
            return rename.oldName.c_str();
        --index;
    }
    return nullptr;
}
