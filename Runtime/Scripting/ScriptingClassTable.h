#pragma once
// The shared machinery of the managed class tables: records of managed
// classes and methods that native code needs, each resolved once by assembly
// file name, namespace, class name and (for a method) method name, and read
// afterwards as plain fields.
//
// A table is a record of pointer-sized entries (ScriptingClassPtr or
// ScriptingMethodPtr), allocated under the label "ScriptManager" with 16-byte
// alignment. Its getter builds it on first use and registers its build and
// release functions with the scripting load callbacks, so that it is rebuilt
// every time the script assemblies have been loaded and released when
// scripting is torn down.
//
// No lock: tables are built by the first caller of the getter or by the load
// callbacks on the main thread; nobody may read a table while it is being
// built or released.
#include <cstddef>
#include <cstdint>

struct ScriptingClass;
struct ScriptingMethod;
typedef ScriptingClass* ScriptingClassPtr;
typedef ScriptingMethod* ScriptingMethodPtr;

// How an entry is resolved; a miss of a required entry is reported.
enum ScriptingClassTableEntryKind : uint8_t
{
    // "Unable to find type [%s]%s.%s" (assembly, namespace, class name).
    kScriptingClassTableRequiredClass,
    // Silent.
    kScriptingClassTableOptionalClass,
    // "Unable to find method %s in [%s]%s.%s" (method, assembly, namespace, class name).
    kScriptingClassTableRequiredMethod,
    // Silent.
    kScriptingClassTableOptionalMethod
};

// One entry. A class name with '/' names a nested class ("Outer/Inner"). A
// method is found by name alone: the first method of that name in declaration
// order, in the class and then its base classes.
struct ScriptingClassTableEntry
{
    ScriptingClassTableEntryKind kind;
    const char* ns;
    const char* className;
    const char* methodName;  // null for class entries
    uint32_t offset;         // byte offset of the entry's field in the record
};

// A table: its assembly, its entries in table order, and the process-wide
// pointer to its current record (null while none exists).
struct ScriptingClassTable
{
    const char* assembly;
    const ScriptingClassTableEntry* entries;
    uint32_t entryCount;
    void* current;
};

// Releases the current record when there is one, allocates a new record of
// entryCount pointers, all null, makes it current, then resolves every entry
// in table order. A miss leaves the entry null and does not stop the build.
// When the allocation fails the table stays absent.
void BuildScriptingClassTable(ScriptingClassTable& table);
// Frees the current record (if any) and sets the pointer to null.
void ReleaseScriptingClassTable(ScriptingClassTable& table);
// The current record; when there is none, runs `build` and registers `build`
// and `release` with the scripting load callbacks (each once).
void* GetOrBuildScriptingClassTable(ScriptingClassTable& table, void (*build)(), void (*release)());

// The entry lists of the tables, shared by their definitions: CLASS(field,
// kind, namespace, class name) and METHOD(field, kind, namespace, class name,
// method name), kind being Required or Optional.
#define NUVEX_SCRIPTING_TABLE_CLASS_FIELD(field, kind, ns, name) ScriptingClassPtr field;
#define NUVEX_SCRIPTING_TABLE_METHOD_FIELD(field, kind, ns, name, method) ScriptingMethodPtr field;
