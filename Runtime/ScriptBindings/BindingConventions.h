#pragma once
// The one vocabulary of the boundary between script code and the native
// implementations of the script API. Every binding is a combination of
// these shapes:
//
// - a receiver on an engine object: the managed wrapper, whose m_CachedPtr
//   (the first field, byte 16) is the native object; a null reference or a
//   null pointer raises System.NullReferenceException with an empty message
//   (BindingSelf);
// - a receiver on a class that owns a native structure: the structure is the
//   object's first field; a null reference or field raises
//   System.ArgumentNullException for "_nuvex_self" (BindingNativeSelf);
// - bool arguments arrive as 32-bit integers (any non-zero is true) and
//   leave as one byte, 0 or 1 (BindingBool);
// - engine object arguments become their native object, a destroyed one
//   behaving exactly like null; a required one raises
//   System.ArgumentNullException with the parameter's name;
// - struct results are written through the caller's address; the fallback
//   result of an operation that failed through the exception slot is written
//   before its exception is raised (BindingReturnStructOrRaise);
// - strings are converted only when used (ManagedStringArgument);
// - arrays: value arrays in are non-owning views over the managed elements;
//   object arrays in become native pointers or instance IDs, 0 for null or
//   destroyed elements; results are new managed arrays;
// - a script list is refilled in place (BindingFillList).
//
// Raising frees nothing of the caller's: a binding frees its temporaries
// (leaves the scopes that own them) before it raises. Main thread, like the
// script code that calls them.
#include <cstddef>
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class Object;

// ---------------------------------------------------------------------------
// Receivers and arguments
// ---------------------------------------------------------------------------

// The native object behind a wrapper (its m_CachedPtr), null for a null
// reference or a destroyed object. Inline: every instance binding reads it.
inline Object* BindingNativeOf(ScriptingObjectPtr wrapper)
{
    if (wrapper == nullptr)
        return nullptr;
    return *reinterpret_cast<Object**>(reinterpret_cast<char*>(wrapper) + kScriptingObjectHeaderSize);
}

// The receiver of an instance binding on an engine object; raises
// System.NullReferenceException (empty message) when it has no native object.
template<typename T>
inline T& BindingSelf(ScriptingObjectPtr self)
{
    Object* native = BindingNativeOf(self);
    if (native == nullptr)
        ScriptingRaiseEmptyNullReferenceException();
    return *static_cast<T*>(native);
}

// The native structure of a receiver that owns one (its first field);
// raises System.ArgumentNullException for "_nuvex_self" when the reference
// or the field is null.
void* BindingNativeSelf(ScriptingObjectPtr self);

// An engine object argument: its native object, null for null or destroyed.
template<typename T>
inline T* BindingObjectArgument(ScriptingObjectPtr argument)
{
    return static_cast<T*>(BindingNativeOf(argument));
}

// A required engine object argument; raises System.ArgumentNullException
// with `parameterName` for null or destroyed.
template<typename T>
inline T& BindingRequiredObjectArgument(ScriptingObjectPtr argument, const char* parameterName)
{
    Object* native = BindingNativeOf(argument);
    if (native == nullptr)
        ScriptingRaiseArgumentNullException(parameterName);
    return *static_cast<T*>(native);
}

// A required managed argument that is not an engine object (a System.Type,
// a list); raises System.ArgumentNullException with the name when null.
inline void BindingRequireArgument(ScriptingObjectPtr argument, const char* parameterName)
{
    if (argument == nullptr)
        ScriptingRaiseArgumentNullException(parameterName);
}

// Script booleans arrive as 32-bit integers: any non-zero value is true.
inline bool BindingBool(int32_t value)
{
    return value != 0;
}

// The wrapper of a native result: the one it holds, else a new one of the
// most derived mapped class; null for null.
ScriptingObjectPtr BindingWrapperOf(Object* object);

// An object made by an engine operation: the wrapper of its native object
// when it has one, else the object unchanged.
ScriptingObjectPtr BindingWrapperOfManaged(ScriptingObjectPtr object);

// Stores a struct result through the caller's address, then raises the
// operation's exception when it left one in the slot: the caller sees the
// fallback result even when the call fails.
template<typename T>
inline void BindingReturnStructOrRaise(T* out, const T& value, ScriptingExceptionPtr exception)
{
    *out = value;
    if (exception != nullptr)
        ScriptingRaiseException(exception);
}

// Raises the exception an engine operation left in its slot, if any.
inline void BindingRaiseIfSet(ScriptingExceptionPtr exception)
{
    if (exception != nullptr)
        ScriptingRaiseException(exception);
}

// ---------------------------------------------------------------------------
// Strings
// ---------------------------------------------------------------------------

// A script string argument, converted to UTF-8 on first use and only once;
// texts of up to kInlineBytes bytes are converted without heap use. A null
// string reads as "" through Utf8(), and as a null C string through
// Utf8OrNull() (for operations that tell the two apart).
class ManagedStringArgument
{
public:
    static constexpr size_t kInlineBytes = 256;

    explicit ManagedStringArgument(ScriptingStringPtr string) : m_String(string) {}
    ManagedStringArgument(const ManagedStringArgument&) = delete;
    ManagedStringArgument& operator=(const ManagedStringArgument&) = delete;

    bool IsNull() const { return m_String == nullptr; }
    const char* Utf8();
    const char* Utf8OrNull() { return m_String != nullptr ? Utf8() : nullptr; }
    size_t Utf8Length();
    // True once the text was converted (tests check that a binding that
    // raises converts nothing).
    bool IsConverted() const { return m_Text != nullptr; }

private:
    ScriptingStringPtr m_String;
    const char* m_Text = nullptr;
    size_t m_Length = 0;
    core::string m_Heap;
    char m_Inline[kInlineBytes];
};

// A new managed string from the engine's text (its bytes and length); a null
// C string gives a null managed string.
ScriptingStringPtr BindingStringResult(const core::string& text);
ScriptingStringPtr BindingStringResult(const char* text);

// ---------------------------------------------------------------------------
// Arrays
// ---------------------------------------------------------------------------

// Value elements in: a view over the managed elements (the capacity carries
// the not-owned mark; nothing is copied or freed). A null or empty array
// gives an empty view. The view must not outlive the call.
template<typename T>
inline void BindingValueArrayView(ScriptingArrayPtr array, dynamic_array<T>& view)
{
    const int count = array != nullptr ? ScriptingArrayLength(array) : 0;
    if (count <= 0)
    {
        view.assign_external(nullptr, 0, 0);
        return;
    }
    T* first = static_cast<T*>(ScriptingArrayElementAddress(array, 0, static_cast<int>(sizeof(T))));
    view.assign_external(first, static_cast<size_t>(count), static_cast<size_t>(count));
}

using BindingObjectPointers = dynamic_array<Object*>;
using BindingInstanceIDs = dynamic_array<int32_t>;

// Engine objects in: native pointers (null for null or destroyed elements),
// reserved to the managed length, in element order.
void BindingObjectPointerArray(ScriptingArrayPtr array, BindingObjectPointers& out);
// Engine objects in as instance IDs (0 for null or destroyed elements).
void BindingInstanceIDArray(ScriptingArrayPtr array, BindingInstanceIDs& out);
// Strings in: each element converted to UTF-8 (null gives "").
void BindingStringArray(ScriptingArrayPtr array, dynamic_array<core::string>& out);

// Values out: a new array of the struct class found by assembly, namespace
// and name, the elements copied in one block. Raises
// System.ArgumentException "Cannot unmarshal. No scripting class type for
// element!" when the class is not found (the lookup has logged it).
ScriptingArrayPtr BindingValueArrayResult(const char* assembly, const char* ns, const char* name, const void* elements,
                                          size_t count, size_t elementSize);
// Objects out: a new array of `elementClass`, as long as the native array,
// element i the wrapper of object i (null where there is none); never null.
// A null class raises as above.
ScriptingArrayPtr BindingObjectArrayResult(ScriptingClassPtr elementClass, Object* const* objects, size_t count);
// Strings out: a new string array, one new managed string per text.
ScriptingArrayPtr BindingStringArrayResult(const core::string* texts, size_t count);
// An out array written back: the wrappers of `objects` stored into the
// managed array's elements (as many as both have).
void BindingObjectArrayWriteBack(ScriptingArrayPtr array, Object* const* objects, size_t count);

// Refills a script list (System.Collections.Generic.List: item array, size,
// version) with `count` objects from index 0: an item array shorter than
// `count` is replaced by a new one of exactly that length (same element
// class); elements after the last one written are cleared; the size becomes
// `count` and the version goes up by one. Raises System.ArgumentException
// when `list` is not a list.
void BindingFillList(ScriptingObjectPtr list, const ScriptingObjectPtr* objects, size_t count);
// The same with the wrappers of native objects.
void BindingFillListWithObjects(ScriptingObjectPtr list, Object* const* objects, size_t count);
