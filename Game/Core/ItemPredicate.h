#pragma once
// ItemPredicate<T>: the game's predicate callback, a delegate taking one T
// and answering bool. Several callbacks can be chained
// (ScriptingDelegateCombine); invoking a chain calls each in order and
// answers the last one's result.
//
// Reference arguments share one instance, ItemPredicate<ScriptingObject*>
// (registered over System.__Canon in ItemPredicate.cpp); use
// ItemPredicateOf<T> to name the instance that serves a type argument.
#include <type_traits>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"

namespace Game
{
// The key of the generic definition "ItemPredicate`1".
class ItemPredicateDefinition : public ScriptingObject
{
};

template<class T>
class ItemPredicate : public ScriptingDelegate
{
public:
    bool Invoke(T item)
    {
        if (m_Entries == nullptr)
            return CallEntry(this, item);
        ScriptingArrayOf<ScriptingDelegate*>* entries = m_Entries;
        const int32_t count = m_EntryCount;
        bool result = false;
        for (int32_t i = 0; i < count; ++i)
            result = CallEntry(entries->Begin()[i], item);
        return result;
    }

private:
    static bool CallEntry(ScriptingDelegate* entry, T& item)
    {
        void* args[1];
        if constexpr (std::is_pointer_v<T>)
            args[0] = const_cast<void*>(static_cast<const void*>(static_cast<const ScriptingObject*>(item)));
        else
            args[0] = &item;
        ScriptingObjectPtr boxed = entry->m_Invoker(entry->m_Method, entry->m_Target, args);
        return boxed != nullptr && *static_cast<bool*>(ScriptingObjectUnbox(boxed));
    }
};

// The instance that serves T: the shared one for references.
template<class T>
using ItemPredicateOf = ItemPredicate<std::conditional_t<std::is_pointer_v<T>, ScriptingObject*, T>>;
}  // namespace Game
