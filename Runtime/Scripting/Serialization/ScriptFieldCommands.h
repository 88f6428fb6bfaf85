#pragma once
// Script classes as data: for each transfer backend, a flat list of field
// commands per script class. Each command names the operation that moves one
// field (taken from the backend's callback table) and the facts that
// operation needs. Running a list over a managed object
// (ScriptFieldTransfer.h) transfers the object.
//
// Which fields are serialized: instance fields that are neither init-only
// nor marked not-serialized, have no '.' in their name, are no dictionary or
// delegate, and are public, or carry SerializeField, or belong to a class
// marked SerializePrivateVariables. Base-class fields come first. A field's
// class picks its row of the backend's table (enums by their underlying
// integer, classes derived from NuvexEngine.Object by the engine-object
// row); serializable classes and structs without a row become nested groups
// of commands, up to depth 7.
//
// Lists are built once per class and key and never change afterwards: they
// are shared read-only between threads. The per-class cache is published
// with one compare-and-swap on the class's CodeScriptCache.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/DynamicArray.h"

class CodeScriptCache;
struct ScriptFieldDescriptor;
struct ScriptFieldTransferArgs;

// Backend ids: the registry is indexed by them.
enum ScriptFieldBackendId : uint8_t
{
    kScriptFieldBackendSequentialRead = 1,
    kScriptFieldBackendSequentialWrite = 3,
    kScriptFieldBackendTypeTreeRead = 5,
    kScriptFieldBackendTypeTreeBuild = 6,
    kScriptFieldBackendPPtrRemap = 7,
    kScriptFieldBackendJsonWrite = 8,
    kScriptFieldBackendJsonRead = 9
};

// Low byte the backend id, high byte 1 for a list that keeps only fields
// able to hold engine-object references.
typedef uint16_t ScriptFieldCommandKey;
enum : ScriptFieldCommandKey
{
    kScriptFieldKeySequentialRead = 0x0001,
    kScriptFieldKeySequentialWrite = 0x0003,
    kScriptFieldKeyTypeTreeRead = 0x0005,
    kScriptFieldKeyTypeTreeBuild = 0x0006,
    kScriptFieldKeyPPtrRemap = 0x0107,
    kScriptFieldKeyJsonWrite = 0x0008,
    kScriptFieldKeyJsonRead = 0x0009
};
inline bool IsReferencesOnlyKey(ScriptFieldCommandKey key) { return (key >> 8) != 0; }

// Meta flags commands carry (besides the rows' own).
enum : uint32_t
{
    kScriptFieldBoolMetaFlag = 0x100,
    kScriptFieldCharMetaFlag = 0x2000000,
    kScriptFieldFixedBufferMetaFlag = 0x8000000
};

// A command operation: moves one field (or a nested group, an array, a
// serialization callback) of the object the arguments describe. It may move
// the arguments' cursor forward to consume child commands.
typedef void (*ScriptFieldOperation)(const ScriptFieldDescriptor& descriptor, ScriptFieldTransferArgs& args);

// One row of a backend's table: the operations for values of one class.
struct ScriptFieldTypeRow
{
    ScriptingClassPtr klass = nullptr;            // matched by identity
    ScriptFieldOperation single = nullptr;        // one value held in a field
    ScriptFieldOperation array = nullptr;         // an array or list of the class (through the array wrapper)
    ScriptFieldOperation fixedBuffer = nullptr;   // a fixed-size buffer in a struct; null when impossible
    uint32_t metaFlags = 0;                       // ORed into every command made from the row
    uint8_t engineObjectMarker = 0;               // 1: values hold engine-object references
};

// A backend's table. Filled once at start-up, read-only afterwards.
struct ScriptFieldCallbackTable
{
    ScriptFieldCallbackTable();

    dynamic_array<ScriptFieldTypeRow> rows;       // in registration order
    ScriptFieldOperation serializationCallback = nullptr;
    ScriptFieldOperation arrayWrapper = nullptr;
    ScriptFieldTypeRow nestedClassRow;            // no class; nested classes and arrays of them
    ScriptFieldTypeRow engineObjectRow;           // NuvexEngine.Object, marker 1

    // Empties the table (no rows, no operations).
    void Reset();
    void AddRow(const ScriptFieldTypeRow& row);
    // Adds the row when its class is loaded: a class the loaded assemblies
    // lack has no row.
    void AddLoadedRow(const ScriptFieldTypeRow& row);
};

// A row of a backend's table.
ScriptFieldTypeRow MakeScriptFieldTypeRow(ScriptingClassPtr klass, ScriptFieldOperation single, ScriptFieldOperation array,
                                          ScriptFieldOperation fixedBuffer, uint32_t metaFlags = 0, uint8_t marker = 0);

// The part of a command its operation receives.
struct ScriptFieldDescriptor
{
    ScriptingFieldPtr field;
    const char* fieldName;
    const char* typeName;            // the name of the field class
    ScriptingClassPtr fieldClass;    // for an array or list field: the array or list class
    int32_t typeCode;
    int32_t fieldOffset;             // object header included
    uint32_t metaFlags;
    ScriptingClassPtr valueClass;    // the field class; the element class of an array or list
    int32_t valueTypeCode;
    const char* elementClassName;    // array commands of a nested class only
    ScriptFieldOperation elementOperation;  // array commands only
    int32_t childCount;              // commands after this one that belong to it
    uint8_t isValueType;
    ScriptingMethodPtr callbackMethod;      // serialization-callback commands only
    uint8_t before;                  // OnBeforeSerialize
    uint8_t after;                   // OnAfterDeserialize
};

struct ScriptFieldCommand
{
    ScriptFieldOperation operation;
    ScriptFieldDescriptor descriptor;
};

// A flat list: a nested group's command is followed directly by its child
// commands.
struct ScriptFieldCommandList
{
    ScriptFieldCommandList();

    dynamic_array<ScriptFieldCommand> commands;
    // Set once the depth-limit message was reported for this list.
    uint8_t depthReported = 0;
};

// The command lists of one script class, one per key (at most nine).
struct ScriptFieldCommandCache
{
    static constexpr int kSlotCount = 9;
    struct Slot
    {
        ScriptFieldCommandKey key = 0;
        ScriptFieldCommandList list;
    };
    int32_t usedSlots = 0;
    Slot slots[kSlotCount];
};

// The classes and methods field selection tests against, read from the core
// module's class table and the core library when a walk starts. Missing
// entries are null (and the rules that name them do not apply).
struct ScriptFieldClassTable
{
    ScriptingClassPtr engineObject = nullptr;
    ScriptingClassPtr codeBehaviour = nullptr;
    ScriptingClassPtr scriptableObject = nullptr;
    ScriptingClassPtr serializationCallbackReceiver = nullptr;
    ScriptingMethodPtr onBeforeSerialize = nullptr;
    ScriptingMethodPtr onAfterDeserialize = nullptr;
    ScriptingClassPtr serializeField = nullptr;
    ScriptingClassPtr serializePrivateVariables = nullptr;
    ScriptingClassPtr exposedReference = nullptr;   // the generic definition
    ScriptingClassPtr multicastDelegate = nullptr;
    ScriptingClassPtr fixedBufferAttribute = nullptr;
    ScriptingImagePtr corlib = nullptr;
};
ScriptFieldClassTable GetScriptFieldClassTable();

// What field selection needs of the script manager: whether an image is one
// of its loaded script assemblies, and the instance ID of the script asset
// (CodeScript) of a class (0 for none). The default asks the CodeManager;
// tests install their own. Null restores the default.
struct ScriptFieldScriptManagerSeam
{
    bool (*isScriptImage)(ScriptingImagePtr image) = nullptr;
    int32_t (*findScriptInstanceID)(ScriptingClassPtr klass) = nullptr;
};
void SetScriptFieldScriptManagerSeam(const ScriptFieldScriptManagerSeam* seam);

// Built for each candidate field of a class walk.
struct ScriptFieldInfo
{
    ScriptingFieldPtr field = nullptr;
    ScriptingClassPtr fieldClass = nullptr;
    ScriptingTypePtr type = nullptr;
    int32_t typeCode = 0;
    uint16_t fieldAttributes = 0;
    const char* name = "";
    ScriptFieldCommandKey key = 0;
    uint32_t metaFlags = 0;
    int32_t depth = 0;
    const ScriptFieldClassTable* classes = nullptr;
    const ScriptFieldInfo* parent = nullptr;
};

// The state of one class walk.
struct ScriptFieldBuildContext
{
    ScriptingClassPtr walkedClass;   // a base class during base-class steps
    ScriptingClassPtr listClass;
    const ScriptFieldClassTable* classes;
    int32_t depth;
    ScriptFieldCommandKey key;
    const ScriptFieldCallbackTable* table;
};

// --- the registry of backend tables ---------------------------------------

// Grows the registry to id + 1 entries when needed and stores the table (the
// registry owns it from then on and frees a table it replaces).
void SetScriptFieldCallbackTable(uint8_t id, ScriptFieldCallbackTable* table);
// The table of the key's backend, null when none was registered.
const ScriptFieldCallbackTable* GetScriptFieldCallbackTable(ScriptFieldCommandKey key);
// Fills the tables of the five built-in backends (ids 1, 3, 5, 6 and 7) and
// of those that join through SetScriptFieldBackendFiller, in the order 1, 3,
// 6, 7, 5. The script manager runs it when it has loaded the assemblies.
void RegisterScriptFieldCallbackTables();
// A backend's filler: empties and fills the table. Null removes it.
typedef void (*ScriptFieldBackendFiller)(ScriptFieldCallbackTable& table);
void SetScriptFieldBackendFiller(uint8_t id, ScriptFieldBackendFiller filler);
// Frees every table (shutdown, and tests).
void ClearScriptFieldCallbackTables();

// --- command builders (modules that add keys of their own) ----------------

typedef void (*ScriptCommandBuilder)(ScriptingClassPtr klass, ScriptFieldCommandCache& cache, uint8_t& depthReported);
void RegisterScriptCommandBuilder(ScriptCommandBuilder builder);
// Answers whether the builder was registered.
bool UnregisterScriptCommandBuilder(ScriptCommandBuilder builder);

// --- building lists -------------------------------------------------------

// Field selection of one candidate (sets info.metaFlags to 0 first). May
// report the depth limit against the list.
bool ShouldSerializeScriptField(ScriptFieldCommandList& list, ScriptingClassPtr walkedClass, int32_t depth,
                                ScriptFieldInfo& info, const ScriptFieldClassTable& classes);
// The row of a class (enums by their underlying type, engine objects by the
// engine-object row); null for none. `field` names a 64-bit enum's field in
// the message about it.
const ScriptFieldTypeRow* FindScriptFieldTypeRow(const ScriptFieldCallbackTable& table, ScriptingClassPtr klass,
                                                 ScriptingFieldPtr field, const ScriptFieldClassTable& classes);
// Serializable, not abstract, no interface or generic parameter, not of the
// core library, and of one of the script manager's loaded images.
bool IsSerializableScriptClass(ScriptingClassPtr klass);
// "%s::%s.%s" (namespace, class, field) or "%s.%s" without a namespace.
void GetScriptFieldDisplayName(const ScriptFieldInfo& info, char* buffer, size_t size);
// Appends the commands of a class walk to the list.
void BuildScriptFieldCommands(const ScriptFieldBuildContext& context, ScriptFieldCommandList& list,
                              const ScriptFieldInfo* parent);
// Builds the list of a key with the registry's table into the cache's next
// slot; false (nothing added) when the cache is full.
bool BuildScriptFieldCommandListForKey(ScriptFieldCommandKey key, ScriptingClassPtr klass, ScriptFieldCommandCache& cache,
                                       uint8_t& depthReported);
// A new cache with the lists of the five built-in keys and of every
// registered builder. Free with DestroyScriptFieldCommandCache.
ScriptFieldCommandCache* CreateScriptFieldCommandCache(ScriptingClassPtr klass, uint8_t depthReported);
void DestroyScriptFieldCommandCache(ScriptFieldCommandCache* cache);
// The cached list of the key for the script's class, creating the class's
// cache on first use (published with a compare-and-swap); null without a
// script cache or when no slot holds the key.
const ScriptFieldCommandList* GetCachedScriptFieldCommands(CodeScriptCache* scriptCache, ScriptFieldCommandKey key,
                                                           uint8_t depthReported = 0);
