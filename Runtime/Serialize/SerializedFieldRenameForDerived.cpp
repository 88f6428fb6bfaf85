#include "Runtime/Serialize/SerializedFieldRenameForDerived.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"

void RegisterSerializedFieldRenameForDerived(const char* baseTypeName, const char* oldName, const char* newName)
{
    const NativeTypeRecord* base = FindTypeByName(baseTypeName);
    if (base == nullptr)
        return;
    NativeTypeRecordArray types(kMemTempAlloc);
    FindAllDerivedClasses(base, types, false);
    bool baseListed = false;
    for (const NativeTypeRecord* type : types)
    {
        baseListed = baseListed || type == base;
        RegisterSerializedFieldRename(type->className, oldName, newName);
    }
    if (!baseListed)
        RegisterSerializedFieldRename(base->className, oldName, newName);
}
