#pragma once
// UserProfile: one user as a profile shows them: the team id, the user
// name, the 64-bit login value (the experience behind the displayed
// level), profile values A to E and the two stats flags. The signed-in
// user's profile is held by UserInfo and filled by the login's user data;
// a viewed user's profile belongs to the profile screen's model.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace Game
{
class UserProfile : public ScriptingObject
{
public:
    int32_t m_TeamId;
    ScriptingStringPtr m_UserName;  // the empty text until set
    int64_t m_LoginValue;
    int32_t m_ValueA;
    int32_t m_ValueB;
    int32_t m_ValueC;
    bool m_FirstStatsFlag;
    bool m_SecondStatsFlag;
    int32_t m_ValueE;
    int32_t m_ValueD;

    void Construct();

    int32_t get_TeamId() { return m_TeamId; }
    void set_TeamId(int32_t value) { m_TeamId = value; }
    ScriptingStringPtr get_UserName() { return m_UserName; }
    // Null stores the empty text.
    void set_UserName(ScriptingStringPtr value);
    int64_t get_LoginValue() { return m_LoginValue; }
    void set_LoginValue(int64_t value) { m_LoginValue = value; }

    // The user level the login value (the experience) reaches, through the
    // lookup the user level table installs with its load; level 1 while
    // none is installed.
    using LevelLookup = int32_t (*)(int64_t experience);
    static inline LevelLookup s_LevelLookup = nullptr;
    int32_t get_DisplayValue() { return s_LevelLookup != nullptr ? s_LevelLookup(m_LoginValue) : 1; }
};
}  // namespace Game
