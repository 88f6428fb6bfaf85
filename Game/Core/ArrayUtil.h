#pragma once
// ArrayUtil: null-safe index tests of arrays, the first element of an
// owner's array that matches a value, and the swap of two variables.
// Static; main thread.
#include <type_traits>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
// An element that FindFirst can test against a value.
class IValueMatch
{
public:
    virtual bool MatchesValue(int32_t value) = 0;

protected:
    ~IValueMatch() = default;
};

// A class whose array member FindFirst searches.
class IMatchArrayOwner
{
public:
    // The array searched; null when the owner has none.
    virtual ScriptingArrayOf<ScriptingObject*>* GetMatchArray() = 0;

protected:
    ~IMatchArrayOwner() = default;
};

class ArrayUtil : public ScriptingObject
{
public:
    // False for a null array, an index below 0 or not below the length, or
    // a null element; else true.
    template<class T>
    static bool HasItem(ScriptingArrayOf<T>* array, int32_t index)
    {
        // The negative test: an index of -1 must answer false like the
        // list's test does, not raise from the array access.
        if (array == nullptr || index < 0 || index >= array->Length())
            return false;
        if constexpr (std::is_pointer_v<T>)
            return (*array)[index] != nullptr;
        else
            return true;
    }

    // The first element of the owner's array whose match test accepts the
    // value, as T (null when that element is no T); null when the owner or
    // its array is missing or nothing matches. Null elements and elements
    // without a match test are passed over.
    template<class T>
    static T* FindFirst(IMatchArrayOwner* owner, int32_t value)
    {
        ScriptingObject* found = FindFirstObject(owner, value);
        return found != nullptr ? ScriptAs<T>(found) : nullptr;
    }
    static ScriptingObject* FindFirstObject(IMatchArrayOwner* owner, int32_t value);

    // Exchanges the two values.
    template<class T>
    static void Swap(T& a, T& b)
    {
        T kept = a;
        a = b;
        b = kept;
    }
};
}  // namespace Game
