#pragma once
// The tournament feature's two small value holders. TournamentValues is a
// record of four integers: the values block of a TournamentExtra and the
// attachment of a TournamentEntry. TournamentExtra is the extra object every
// TournamentInfo carries. No message fills either; their values come from
// their constructors and setters, and the demonstration texts read them.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class TournamentValues : public ScriptingObject
{
public:
    int32_t m_Value1;
    int32_t m_Value2;
    int32_t m_Value3;
    int32_t m_Value4;

    using ScriptingObject::Construct;
    // The first three values; Value4 stays 0.
    void Construct(int32_t value1, int32_t value2, int32_t value3);
    static TournamentValues* Create(int32_t value1, int32_t value2, int32_t value3);

    int32_t get_Value1() { return m_Value1; }
    void set_Value1(int32_t value) { m_Value1 = value; }
    int32_t get_Value2() { return m_Value2; }
    void set_Value2(int32_t value) { m_Value2 = value; }
    int32_t get_Value3() { return m_Value3; }
    void set_Value3(int32_t value) { m_Value3 = value; }
    int32_t get_Value4() { return m_Value4; }
    void set_Value4(int32_t value) { m_Value4 = value; }
};

class TournamentExtra : public ScriptingObject
{
public:
    int32_t m_Value1;
    int32_t m_Value2;
    int32_t m_Value3;
    ScriptingObject* m_Link;
    // Never null: a zero block from the constructor on.
    TournamentValues* m_Values;

    void Construct();

    int32_t get_Value1() { return m_Value1; }
    void set_Value1(int32_t value) { m_Value1 = value; }
    int32_t get_Value2() { return m_Value2; }
    void set_Value2(int32_t value) { m_Value2 = value; }
    int32_t get_Value3() { return m_Value3; }
    void set_Value3(int32_t value) { m_Value3 = value; }
    ScriptingObject* get_Link() { return m_Link; }
    void set_Link(ScriptingObject* link) { m_Link = link; }
    TournamentValues* get_Values() { return m_Values; }
};
}  // namespace Game
