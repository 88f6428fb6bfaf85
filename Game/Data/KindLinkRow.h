#pragma once
// KindLinkRow: the row type of the kind-link table, which the options and
// flow code loads (the table itself is not built yet): a link value (the
// table's key column), a kind code and three values.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class KindLinkRow : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 3;

    int32_t m_Link;
    int32_t m_KindCode;
    ScriptingArrayOf<int32_t>* m_Values;

    // Link and kind 0, three values 0.
    void Construct();

    int32_t get_KindCode() { return m_KindCode; }
    // Kind codes 10 to 19, and 20 to 29.
    bool IsKindRange10() { return m_KindCode >= 10 && m_KindCode <= 19; }
    bool IsKindRange20() { return m_KindCode >= 20 && m_KindCode <= 29; }
    bool get_HasLink() { return m_Link > 0; }
};
}  // namespace Game
