#pragma once
// The C++ shapes of managed objects. Script classes derive (singly) from
// ScriptingObject; the runtime allocates them from the garbage-collected heap.
//
// Header (16 bytes): the C++ vtable pointer, then the object's class. Script
// classes are polymorphic C++ classes, so the vtable pointer takes the first
// word; the class pointer follows. The runtime has no per-object monitor
// (script code locks engine mutexes instead). Everything else the engine
// relies on holds: instance fields start at byte 16, arrays keep their
// length at 24 and their elements from 32, a boxed value starts at 16.
//
// Rules for script classes (docs/script-classes.md has the why):
// - no C++ constructors and no default member initialisers: the runtime
//   creates objects zero-filled; the script constructor is the member
//   function Construct(), which calls its base's Construct() first;
// - no destructors (nothing runs them); native resources are released from
//   an overridden Finalize();
// - references to managed objects live only in managed objects, in static
//   variables, on the stack or behind GC handles, never in malloc'd memory or
//   standard containers.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"

class ScriptingObject
{
public:
    // Runs on the finalizer thread once the object is unreachable, when the
    // class registered a finalizer (NUVEX_SCRIPT_FINALIZER).
    virtual void Finalize() {}

    // The script constructor of System.Object: nothing to do.
    void Construct() {}

    ScriptingClassPtr GetScriptingClass() const { return m_ClassPtr; }

protected:
    ScriptingObject() {}

private:
    friend struct ScriptingObjectAccess;
    ScriptingClassPtr m_ClassPtr;
};

// System.String: UTF-16 units, zero-terminated; length at byte 16, the first
// unit at byte 20.
class ScriptingString : public ScriptingObject
{
public:
    ScriptingString() {}
    int Length() const { return m_Length; }
    const char16_t* Chars() const { return reinterpret_cast<const char16_t*>(reinterpret_cast<const char*>(this) + kCharsOffset); }
    char16_t* Chars() { return reinterpret_cast<char16_t*>(reinterpret_cast<char*>(this) + kCharsOffset); }

    static constexpr int kCharsOffset = 20;

private:
    friend struct ScriptingObjectAccess;
    int32_t m_Length;
};

// System.Array, one-dimensional: bounds pointer (null), 64-bit length, then
// the elements.
class ScriptingArray : public ScriptingObject
{
public:
    ScriptingArray() {}
    int Length() const { return static_cast<int>(m_Length); }
    void* Data() { return reinterpret_cast<char*>(this) + kScriptingArrayDataOffset; }
    const void* Data() const { return reinterpret_cast<const char*>(this) + kScriptingArrayDataOffset; }

private:
    friend struct ScriptingObjectAccess;
    void* m_Bounds;
    uint64_t m_Length;
};

// Typed view of an array whose elements are T (a primitive, a value struct,
// an enum, or a pointer to a script class). It is never an object of its
// own: a ScriptingArrayOf<T>* points at a ScriptingArray made by the runtime
// (convert with ScriptingArrayOf<T>::From and AsArray). Indexing checks the
// bounds and raises IndexOutOfRangeException.
template<class T>
class ScriptingArrayOf
{
public:
    static ScriptingArrayOf* From(ScriptingArrayPtr array) { return reinterpret_cast<ScriptingArrayOf*>(array); }
    ScriptingArrayPtr AsArray() { return reinterpret_cast<ScriptingArrayPtr>(this); }
    int Length() { return AsArray()->Length(); }
    T* Begin() { return static_cast<T*>(AsArray()->Data()); }
    T* End() { return Begin() + Length(); }
    T& operator[](int index)
    {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(Length()))
            RaiseIndexOutOfRange();
        return Begin()[index];
    }

    ScriptingArrayOf() = delete;

private:
    [[noreturn]] static void RaiseIndexOutOfRange()
    {
        ScriptingRaiseException(ScriptingCreateIndexOutOfRangeException("Index was outside the bounds of the array."));
    }
};

// System.Collections.Generic.List<T>: the item array (null until the first
// item; it may be longer than the count), the count, and a version that
// changes with every modification. Registered per element type with
// NUVEX_SCRIPT_LIST (ScriptClass.h); ScriptingListGetItemsField and
// ScriptingListGetSizeField find the first two fields by position.
template<class T>
class ScriptingListOf : public ScriptingObject
{
public:
    ScriptingArrayOf<T>* m_Items;
    int32_t m_Size;
    int32_t m_Version;
};

// System.Type: the runtime's type object of one class.
class ScriptingSystemType : public ScriptingObject
{
public:
    ScriptingSystemType() {}
    ScriptingClassPtr m_TypeClass;
};

// System.Attribute, the base of custom attribute classes.
class ScriptingAttribute : public ScriptingObject
{
};

// System.Exception and every exception class of the core library.
class ScriptingExceptionObject : public ScriptingObject
{
public:
    ScriptingStringPtr m_Message;
    ScriptingExceptionObject* m_InnerException;
    ScriptingStringPtr m_StackTrace;
    // Set for ArgumentException and its subclasses only.
    ScriptingStringPtr m_ParamName;
    // The result code (HResult); 0 unless a class sets one.
    int32_t m_HResult;
};

// System.Collections.IEnumerator and System.IDisposable, implemented by
// enumerator objects (coroutines among them).
class ScriptingIEnumerator
{
public:
    virtual bool MoveNext() = 0;
    virtual ScriptingObjectPtr get_Current() = 0;
    virtual void Reset() = 0;

protected:
    ~ScriptingIEnumerator() = default;
};

class ScriptingIDisposable
{
public:
    virtual void Dispose() = 0;

protected:
    ~ScriptingIDisposable() = default;
};

// The C++ exception that carries a managed exception through native frames.
// Script code may catch it; invocation turns it into the exception
// out-parameter. It keeps the managed exception alive with a strong GC handle
// while it is in flight (C++ exception storage is not scanned by the
// collector).
class ScriptingManagedException
{
public:
    explicit ScriptingManagedException(ScriptingExceptionPtr exception);
    ScriptingManagedException(const ScriptingManagedException& other);
    ScriptingManagedException& operator=(const ScriptingManagedException& other);
    ~ScriptingManagedException();

    ScriptingExceptionPtr GetException() const;

private:
    ScriptingGCHandle m_Handle;
};
