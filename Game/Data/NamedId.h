#pragma once
// NamedId: an int id copied by value whose text is its name. The name is
// text column 0 of the id's row in the id-name lookup; an id without a name
// (no lookup installed, no row, or an empty text) shows its decimal digits.
// Its hash is the hash of its lower-cased text, so ids whose names differ
// only in letter case hash alike.
//
// Seam: the id-name rows belong to the start-up's id registry, which is not
// built yet; SetNamedIdTextLookup installs its lookup.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
// The text of the id at the column, or null when there is none.
using NamedIdTextLookup = ScriptingStringPtr (*)(int32_t id, int32_t column);
// Null: no id has a name.
void SetNamedIdTextLookup(NamedIdTextLookup lookup);

struct NamedId
{
    int32_t m_Id = 0;

    constexpr NamedId() = default;
    explicit constexpr NamedId(int32_t id) : m_Id(id) {}

    int32_t get_Id() const { return m_Id; }
    ScriptingStringPtr ToString() const;
    int32_t GetHashCode() const;
};
}  // namespace Game
