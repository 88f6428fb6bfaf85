#pragma once
// Running field command lists over managed objects: the entry points the
// script component class calls for each backend, the loop that runs a list,
// the record every command operation receives, and what the backends'
// operations share (the memory of a field, nested objects and structs,
// arrays and lists held in fields, the elements of arrays of nested classes,
// stored object references turned into managed objects).
//
// Managed layout (ScriptingApi.h): every object starts with a header of
// kScriptingObjectHeaderSize bytes and field offsets count it; array elements
// start kScriptingArrayDataOffset bytes after the array; a list keeps its
// item array and its count in the fields ScriptingListGetItemsField and
// ScriptingListGetSizeField name.
//
// Everything here lives on the stack of one transfer and runs on the
// caller's thread (the main thread, or the loading thread with transfer flag
// kTransferThreadedResolve).
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"

class CodeScriptCache;
class SequentialReadTransfer;
class SequentialWriteTransfer;
class PPtrRemapTransfer;
class TypeTreeBuildTransfer;
class TypeTreeReadTransfer;

// The commands of a run: `current` is the next one to run.
struct ScriptFieldCursor
{
    const ScriptFieldCommand* first;
    const ScriptFieldCommand* current;
    const ScriptFieldCommand* end;
    int32_t remaining;  // commands after the one running
    int32_t total;
};

// An array held in a field; count -1 means no array is known.
struct ScriptArrayRef
{
    ScriptingArrayPtr array;
    int32_t count;
};

// One object or struct being transferred.
struct ScriptFieldTransferArgs
{
    // 1: base is a managed object (or array) and field offsets apply to it;
    // 0: base holds an inline struct that starts at base + inlineOffset.
    uint8_t isReferenceObject;
    void* base;
    ScriptingClassPtr klass;
    int32_t inlineOffset;  // -1 when isReferenceObject is 1
    ScriptFieldCursor* cursor;
    void* backend;         // the transfer backend object; the operations know its type
    ScriptArrayRef* arrayRef;  // set while an array wrapper calls an element operation
};

// The address of a field at `offset` (object header included).
inline void* GetScriptFieldAddress(const ScriptFieldTransferArgs& args, int32_t offset)
{
    char* base = static_cast<char*>(args.base);
    return args.isReferenceObject ? base + offset : base + args.inlineOffset + offset - kScriptingObjectHeaderSize;
}

// Runs a whole list over the object the template describes.
void RunScriptFieldCommandList(const ScriptFieldCommandList& list, void* backend, const ScriptFieldTransferArgs& argsTemplate);
// Runs the commands of a cursor with the given arguments (their cursor and
// backend are set here).
void RunScriptFieldCommands(ScriptFieldCursor& cursor, void* backend, ScriptFieldTransferArgs& args);
// Takes the next `count` commands of the running cursor as a slice and moves
// the running cursor past them.
ScriptFieldCursor TakeScriptFieldChildCommands(ScriptFieldCursor& running, int32_t count);

// The managed object held in a class-typed field.
ScriptingObjectPtr GetScriptFieldObject(const ScriptFieldTransferArgs& args, ScriptingFieldPtr field);
// Arguments of the object held in a class-typed field; a null field gets a
// new object of the field's class (constructor run), stored when `store`.
ScriptFieldTransferArgs GetOrCreateScriptFieldObject(ScriptingFieldPtr field, const ScriptFieldTransferArgs& args, bool store);
// Arguments of a nested class or struct field (structs in place).
ScriptFieldTransferArgs GetOrCreateNestedScriptObject(const ScriptFieldDescriptor& descriptor, const ScriptFieldTransferArgs& args);
// A new object of the class with its parameterless constructor run (an
// exception is logged and the object kept); null when it cannot be made.
ScriptingObjectPtr NewScriptObjectConstructed(ScriptingClassPtr klass);

// How to reach the array of an array or list field.
struct ScriptArrayAccessor
{
    uint8_t kind;                    // 0 array field, 1 list field
    ScriptingFieldPtr arrayField;    // for a list: its item array field
    ScriptFieldTransferArgs arrayArgs;
    ScriptingClassPtr elementClass;
    ScriptingFieldPtr listField;     // list only
    ScriptFieldTransferArgs listArgs;
    ScriptingFieldPtr sizeField;     // list only: its count field
    int32_t arrayOffset;             // offsets of the three fields (object header included)
    int32_t listOffset;
    int32_t sizeOffset;

    void Init(const ScriptFieldTransferArgs& args, ScriptingFieldPtr field);
    // The same from a command's facts (no class queries for arrays).
    void Init(const ScriptFieldTransferArgs& args, const ScriptFieldDescriptor& descriptor);
    ScriptArrayRef Get() const;
    void Set(const ScriptArrayRef& reference);
};

// When the reference's count differs from `count`, a new managed array of
// `count` elements replaces the array; otherwise nothing changes.
void ResizeScriptArray(ScriptArrayRef& reference, ScriptingClassPtr elementClass, int32_t count);

// Steps through the elements of an array of a nested class, giving each
// element's arguments and a cursor over the group's child commands.
struct ScriptArrayElementIterator
{
    ScriptArrayRef reference;
    uint8_t isValueType;
    int32_t elementSize;
    int32_t index;
    ScriptingClassPtr elementClass;
    ScriptFieldTransferArgs elementArgs;
    ScriptFieldCursor childCursor;
    ScriptFieldCursor slice;

    void Init(const ScriptArrayRef& array, ScriptingClassPtr klass, const ScriptFieldCursor& children);
    // Prepares the next element (a missing reference element is created,
    // constructed and stored); false past the last.
    bool Next();
};

// Instance ID 0 gives null. Without kTransferThreadedResolve the object is
// resolved (loaded when needed) on the calling thread; with it, through the
// object registry's lock and then the persistent manager. The wrapper of the
// object found is answered; `klass` is not used.
ScriptingObjectPtr ScriptObjectFromInstanceID(int32_t instanceID, ScriptingClassPtr klass, uint32_t transferFlags);
// The same, kept only when the object's class is `klass` or derives from it
// (null otherwise): a stored reference to an object of another class never
// leaves a wrongly typed object in a typed field. Null `klass` takes any.
ScriptingObjectPtr ScriptObjectFromInstanceIDOfClass(int32_t instanceID, ScriptingClassPtr klass, uint32_t transferFlags);
// Instance IDs of the engine objects behind the elements of a managed array
// (0 for null elements and destroyed objects); `out` is resized to the
// array's length (0 for no array).
void ScriptObjectsToInstanceIDs(const ScriptArrayRef& reference, dynamic_array<int32_t>& out);

// Calls a serialization callback's method on the object or struct the
// arguments describe; an exception is logged.
void InvokeScriptSerializationCallback(const ScriptFieldDescriptor& descriptor, const ScriptFieldTransferArgs& args);

// The entry points: run the class's list of the backend's key over one
// managed object (a temporary list when the class has no script cache or
// the cache no list of the key).
void TransferScriptObjectSequentialRead(SequentialReadTransfer& transfer, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                        CodeScriptCache* cache);
void TransferScriptObjectSequentialWrite(SequentialWriteTransfer& transfer, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                         CodeScriptCache* cache);
void TransferScriptObjectPPtrRemap(PPtrRemapTransfer& transfer, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                   CodeScriptCache* cache);
void TransferScriptObjectTypeTreeBuild(TypeTreeBuildTransfer& transfer, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                       CodeScriptCache* cache);
// The type-tree read also makes the open node's requested type the class's
// name (the renames registered for the class apply to its fields).
void TransferScriptObjectTypeTreeRead(TypeTreeReadTransfer& transfer, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                      CodeScriptCache* cache);

// The same for any backend (modules with backends of their own): the list of
// `key` from the cache, else a temporary one built with the key's table;
// nothing when no table is registered for the key.
void TransferScriptObjectWithKey(void* backend, ScriptFieldCommandKey key, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                 CodeScriptCache* cache);

// Makes the script manager create the field-transfer tables when it has
// loaded the assemblies (RegisterScriptFieldCallbackTables) and lets script
// caches free their command lists. Called once at engine start-up.
void InstallScriptFieldSerialization();
