#pragma once
// KeyedFloatList: one float per integer key, in the order the keys were
// added. A key is added once (AddKey keeps keys unique); an absent key is
// not an error: GetValue answers -1 and SetValue changes nothing.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class KeyedFloatEntry : public ScriptingObject
{
public:
    int32_t key;
    float value;  // 0 when created
};

class KeyedFloatList : public ScriptingObject
{
public:
    ScriptingListOf<KeyedFloatEntry*>* entries;

    // An empty list.
    void Construct();

    // Appends (key, 0) unless the key is already there.
    void AddKey(int32_t key);
    // Sets the value of the key's entry; nothing when there is none.
    void SetValue(int32_t key, float value);
    // The key's value; -1 when the list is missing or empty or lacks the key.
    float GetValue(int32_t key);
};
}  // namespace Game
