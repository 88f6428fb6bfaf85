#pragma once
// ListUtil: null-safe index tests and filtering of the class library's
// generic lists. Static; main thread.
#include <type_traits>
#include "Game/Core/ItemPredicate.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class ListUtil : public ScriptingObject
{
public:
    // False for a null list, an index below 0 or not below the count, or a
    // null item; else true.
    template<class T>
    static bool HasItem(ScriptingListOf<T>* list, int32_t index)
    {
        if (list == nullptr || index < 0 || index >= list->m_Size)
            return false;
        if constexpr (std::is_pointer_v<T>)
            return ScriptListGet(list, index) != nullptr;
        else
            return true;
    }

    // A new list of the items the predicate accepts, in list order; null
    // (not an empty list) when none is accepted, and for a null list. The
    // predicate's exceptions propagate (a null predicate raises
    // NullReferenceException once there is an item to test).
    template<class T>
    static ScriptingListOf<T>* Filter(ScriptingListOf<T>* list, ItemPredicateOf<T>* predicate)
    {
        if (list == nullptr)
            return nullptr;
        ScriptingListOf<T>* passed = nullptr;
        for (int32_t i = 0; i < list->m_Size; ++i)
        {
            T item = ScriptListGet(list, i);
            if (!ScriptNotNull(predicate)->Invoke(item))
                continue;
            if (passed == nullptr)
                passed = ScriptListNew<T>(0);
            ScriptListAdd(passed, item);
        }
        return passed;
    }
};
}  // namespace Game
