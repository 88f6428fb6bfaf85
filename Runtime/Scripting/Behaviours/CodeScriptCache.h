#pragma once
// The per-class record of resolved message methods that script components
// call: built once per script class, shared by every CodeScript and
// CodeBehaviour of the class and by the script manager's table, freed when
// the last user lets go. Nothing on the per-frame path looks a method up by
// name: a call reads one slot of the table.
//
// The table has 27 fixed slots (ScriptMessageSlot) and then one slot per
// engine message (27 + message ID) in the order of the message list
// (MessageHandler.h); a slot is null where the class has no valid method.
//
// Built and used on the main thread; the reference count is atomic.
#include <atomic>
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class Object;
struct ScriptFieldCommandCache;

// What a script class is to the engine. The negative kinds are errors; the
// kind stays -1 until the cache has looked at the class.
enum ScriptKind : int32_t
{
    kScriptKindMissing = -7,          // no class (the script names none a loaded assembly holds)
    kScriptKindGeneric = -6,
    kScriptKindInterface = -5,
    kScriptKindAbstract = -4,
    kScriptKindClassNotFound = -3,
    kScriptKindNotDerived = -2,       // derives from neither CodeBehaviour nor ScriptableObject
    kScriptKindNotInitialized = -1,
    kScriptKindBehaviour = 0,         // a script component on a game object
    kScriptKindScriptableObject = 1,  // a data object without a game object
    kScriptKindScriptableObjectOther = 2  // accepted wherever a valid kind is; treated as 1
};

inline bool IsValidScriptKind(int32_t kind)
{
    return kind >= kScriptKindBehaviour && kind <= kScriptKindScriptableObjectOther;
}
inline bool IsScriptableObjectKind(int32_t kind)
{
    return kind == kScriptKindScriptableObject || kind == kScriptKindScriptableObjectOther;
}

// The text of an error kind with %s for the class name ("Unknown" when the
// name is empty); null for the valid kinds and for unknown numbers.
const char* ScriptKindErrorText(int32_t kind);
// The same, formatted with the class name.
core::string FormatScriptKindError(int32_t kind, const char* className);

// The fixed message slots.
enum ScriptMessageSlot : int32_t
{
    kSlotUpdate = 0,
    kSlotLateUpdate = 1,
    kSlotFixedUpdate = 2,
    kSlotAwake = 3,
    kSlotInternalAwake = 4,       // "__internalAwake"
    kSlotStart = 5,               // Start as a plain method
    kSlotMain = 6,                // Main as a plain method
    kSlotOnRenderObject = 7,
    kSlotOnEnable = 8,
    kSlotOnDisable = 9,
    kSlotOnDisableInternal = 10,  // "OnDisableINTERNAL"
    kSlotStartCoroutine = 11,     // Start, plain or returning an enumerator
    kSlotMainCoroutine = 12,      // Main, plain or returning an enumerator
    kSlotOnRenderImage = 13,
    kSlotOnDrawGizmos = 14,
    kSlotOnGUI = 15,
    kSlotOnValidate = 16,
    kSlotOnDestroy = 17,
    kSlotOnAudioFilterRead = 18,
    kSlotOnDidApplyAnimationProperties = 19,
    kSlotOnStateEnter = 20,       // 20 to 26: the animation state-machine module's
    kSlotOnStateMachineExit = 26,
    kScriptFixedSlotCount = 27
};

// Resolves the method of a fixed slot in place of the plain rules: given the
// class and the class's method of the slot's name, answers the method to
// store or null (after logging why, against `logContext`).
using ScriptMessageSlotResolver = ScriptingMethodPtr (*)(ScriptingClassPtr klass, ScriptingMethodPtr method,
                                                         Object* logContext);

// Names (or renames) a fixed slot and sets its resolver (null: the plain
// rules). Slots 0 to 19 are named from the start; 20 to 26 stay unnamed, and
// therefore empty, until a module registers them. Run at start-up, before
// any cache is built; an index outside 0..26 is ignored.
void RegisterScriptMessageSlot(int32_t index, ScriptMessageSlotResolver resolver, const char* name);
// The name of a fixed slot, null when unnamed or out of range.
const char* GetScriptMessageSlotName(int32_t index);

class CodeScriptCache
{
public:
    // A new cache of the class holding one reference (the creator's), kind
    // -1, order 0, no method table.
    static CodeScriptCache* Create(ScriptingClassPtr klass);

    ScriptingClassPtr GetClass() const { return m_Class; }
    // The key of the class in the script manager's table.
    uint64_t GetKey() const { return KeyOf(m_Class); }
    static uint64_t KeyOf(ScriptingClassPtr klass) { return ~static_cast<uint64_t>(reinterpret_cast<uintptr_t>(klass)); }

    int32_t GetKind() const { return m_Kind; }
    bool IsValid() const { return IsValidScriptKind(m_Kind); }
    int32_t GetExecutionOrder() const { return m_ExecutionOrder; }
    void SetExecutionOrder(int32_t order) { m_ExecutionOrder = order; }

    // The method table: empty for a negative kind, else 27 fixed slots and
    // one per engine message. Lives as long as the cache.
    const ScriptingMethodPtr* GetMethods() const { return m_Methods.empty() ? nullptr : m_Methods.data(); }
    size_t GetMethodCount() const { return m_Methods.size(); }
    // The method of a slot; null for an empty slot or one past the table.
    ScriptingMethodPtr GetMethod(int32_t slot) const
    {
        return static_cast<size_t>(slot) < m_Methods.size() ? m_Methods[slot] : nullptr;
    }
    // The slot of an engine message.
    static int32_t MessageSlot(int32_t messageID) { return kScriptFixedSlotCount + messageID; }

    int32_t GetReferenceCount() const { return m_ReferenceCount.load(std::memory_order_acquire); }
    void Retain() { m_ReferenceCount.fetch_add(1, std::memory_order_relaxed); }
    // Atomic decrement. At zero the cache is freed; when only the script
    // manager's table is left holding it, it leaves the table and is freed.
    // Main thread (the table is the main thread's).
    void Release();

    // The class's field command lists (script-object serialization), null
    // until the first transfer of an object of the class creates them.
    // Published once with a compare-and-swap and never changed afterwards:
    // any thread may read it without a lock.
    ScriptFieldCommandCache* GetFieldCommandCache() const { return m_FieldCommandCache.load(std::memory_order_acquire); }
    // Installs `cache` when the slot is empty and answers true; otherwise
    // leaves the slot and answers false (the caller frees its own).
    bool InstallFieldCommandCache(ScriptFieldCommandCache* cache)
    {
        ScriptFieldCommandCache* expected = nullptr;
        return m_FieldCommandCache.compare_exchange_strong(expected, cache, std::memory_order_acq_rel, std::memory_order_acquire);
    }
    // How the cache's field command lists are freed with it (set by
    // script-object serialization; without it nothing is ever installed).
    typedef void (*FieldCommandCacheDestroyer)(ScriptFieldCommandCache* cache);
    static void SetFieldCommandCacheDestroyer(FieldCommandCacheDestroyer destroyer);

    // Freed by Release only.
    ~CodeScriptCache();

private:
    friend CodeScriptCache* CreateCodeScriptCache(ScriptingClassPtr klass, Object* logContext, int32_t executionOrder);
    explicit CodeScriptCache(ScriptingClassPtr klass);

    std::atomic<int32_t> m_ReferenceCount;
    ScriptingClassPtr m_Class;
    dynamic_array<ScriptingMethodPtr> m_Methods;
    int32_t m_Kind;
    int32_t m_ExecutionOrder;
    std::atomic<ScriptFieldCommandCache*> m_FieldCommandCache;
};

// Builds the cache of a class: its kind, its method table and its execution
// order (the given one, else the class's default-execution-order attribute
// when the given one is 0), then tells the created-cache callbacks
// (GlobalCallbacks::scriptCacheCreated). Never fails: problems end in a
// negative kind or in empty slots, each logged once against `logContext`'s
// instance ID. The caller holds the one reference.
CodeScriptCache* CreateCodeScriptCache(ScriptingClassPtr klass, Object* logContext, int32_t executionOrder);
// The class's cache from the script manager's table (its order replaced by
// a non-zero `executionOrder`), else a new one. The caller adds its
// reference to a listed cache and lists a new one (RegisterCodeScriptCache);
// AcquireCodeScriptCache does both.
CodeScriptCache* GetOrCreateCodeScriptCache(ScriptingClassPtr klass, Object* logContext, int32_t executionOrder);
// GetOrCreateCodeScriptCache, then one reference for the caller, with a new
// cache listed in the script manager's table (when there is one).
CodeScriptCache* AcquireCodeScriptCache(ScriptingClassPtr klass, Object* logContext, int32_t executionOrder);

// True when the method has exactly `count` parameters and each parameter's
// class is System.Object or one that expected class i equals or derives
// from. Otherwise logs why (an error against `logContext`, ending in "The
// function will be ignored.").
bool ValidateMethodParameters(ScriptingMethodPtr method, ScriptingClassPtr klass, const ScriptingClassPtr* expected,
                              int32_t count, Object* logContext);
// The method's return type is System.Collections.IEnumerator.
bool MethodReturnsEnumerator(ScriptingMethodPtr method);
