#pragma once
// PlayerForm: a player's form state: a form code (2 at start), the form
// row the code came with (null at start) and a value (-1 at start). Apply
// looks the row up by its id (a positive id; null otherwise), then takes
// the code and the value.
//
// Seam: the form rows belong to the play-resolution tables; until they
// land, SetPlayerFormRowLookup installs where rows come from, and with none
// installed every lookup answers null.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
using PlayerFormRowLookup = ScriptingObject* (*)(int32_t rowId);
void SetPlayerFormRowLookup(PlayerFormRowLookup lookup);

class PlayerForm : public ScriptingObject
{
public:
    static constexpr int32_t kInitialCode = 2;

    int32_t m_Code;
    ScriptingObject* m_Row;
    int32_t m_Value;

    void Construct();

    int32_t get_FormCode() { return m_Code; }
    void SetCode(int32_t code) { m_Code = code; }
    ScriptingObject* get_Row() { return m_Row; }
    int32_t get_Value() { return m_Value; }
    void Apply(int32_t rowId, int32_t code, int32_t value);
};
}  // namespace Game
