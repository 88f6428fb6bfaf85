#include "Runtime/Scripting/ScriptingClassTable.h"
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingLoadCallbacks.h"

namespace
{
void* Resolve(const char* assembly, const ScriptingClassTableEntry& entry)
{
    switch (entry.kind)
    {
    case kScriptingClassTableRequiredClass:
        return ScriptingClassFromNameChecked(assembly, entry.ns, entry.className);
    case kScriptingClassTableOptionalClass:
        return ScriptingClassFromName(assembly, entry.ns, entry.className);
    case kScriptingClassTableRequiredMethod:
        return ScriptingFindMethodByClassNameChecked(assembly, entry.ns, entry.className, entry.methodName);
    case kScriptingClassTableOptionalMethod:
        return ScriptingFindMethodByClassName(assembly, entry.ns, entry.className, entry.methodName);
    }
    return nullptr;
}
}  // namespace

void BuildScriptingClassTable(ScriptingClassTable& table)
{
    if (table.current != nullptr)
        ReleaseScriptingClassTable(table);

    const size_t size = static_cast<size_t>(table.entryCount) * sizeof(void*);
    void* record = NUVEX_MALLOC_ALIGNED(kMemScriptManager, size, 16);
    if (record == nullptr)
        return;
    memset(record, 0, size);
    table.current = record;

    char* base = static_cast<char*>(record);
    for (uint32_t i = 0; i < table.entryCount; ++i)
    {
        const ScriptingClassTableEntry& entry = table.entries[i];
        void* value = Resolve(table.assembly, entry);
        // The record's fields are typed class and method handles; they are
        // written through their byte offsets so one builder serves every table.
        memcpy(base + entry.offset, &value, sizeof(value));
    }
}

void ReleaseScriptingClassTable(ScriptingClassTable& table)
{
    if (table.current == nullptr)
        return;
    NUVEX_FREE(kMemScriptManager, table.current);
    table.current = nullptr;
}

void* GetOrBuildScriptingClassTable(ScriptingClassTable& table, void (*build)(), void (*release)())
{
    if (table.current != nullptr)
        return table.current;
    build();
    RegisterScriptingLoadCallbacks(build, release);
    return table.current;
}
