#pragma once
// Test helpers of the match actors: a tuning or curve table filled with a
// chosen count of values, every one 0 unless given.
#include <cstdint>
#include <map>
#include "Runtime/Scripting/ScriptCollections.h"

namespace ActorTesting
{
// T is a tuning or curve table (a list of floats in m_Values).
template<class T>
void FillTable(const std::map<int32_t, float>& values, int32_t count = T::kCount)
{
    ScriptingListOf<float>* list = T::get_Instance()->m_Values;
    ScriptListClear(list);
    for (int32_t i = 0; i < count; ++i)
    {
        auto it = values.find(i);
        ScriptListAdd(list, it != values.end() ? it->second : 0.0f);
    }
}
}  // namespace ActorTesting
