#pragma once
// ProfileModel: the model of the profile screen (holder slot 10): the
// viewed user's profile, stat sets, slot values, ranked grades, match
// options, settings and extra values, filled part by part by the profile
// replies. GetOrCreate answers the open screen's model, or a new one while
// the screen is closed (a reply then fills a model that is discarded).
//
// The values the screen only displays (match options, settings, slot
// values) are stored as received. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class BatterStatLine;
class MatchStore;
class PitcherStatLine;
class UserProfile;

class ProfileStatBookEntry : public ScriptingObject
{
public:
    static constexpr int32_t kValues = 9;
    bool m_FlagA;
    bool m_FlagB;
    ScriptingArrayOf<int32_t>* m_First;
    ScriptingArrayOf<int32_t>* m_Second;
    void Construct();
};

class ProfileStatFixed : public ScriptingObject
{
public:
    ScriptingArrayOf<int32_t>* m_Values;  // three
    void Construct();
};

class ProfileStatBook : public ScriptingObject
{
public:
    static constexpr int32_t kFixed = 2;
    ScriptingArrayOf<ProfileStatFixed*>* m_Fixed;
    ScriptingListOf<ProfileStatBookEntry*>* m_Entries;

    void Construct();
    // The entry of the two flags (appended when absent) takes the nine
    // values of each array (fewer when an array is shorter).
    void Add(bool flagA, bool flagB, ScriptingArrayOf<int32_t>* first, ScriptingArrayOf<int32_t>* second);
};

class ProfileStatSet : public ScriptingObject
{
public:
    static constexpr int32_t kCounters = 18;
    ProfileStatBook* m_Book;
    PitcherStatLine* m_Pitching;
    BatterStatLine* m_Batting;
    void Construct();
};

class ProfileSlotValue : public ScriptingObject
{
public:
    int32_t m_ValueA;
    int32_t m_ValueC;
    int32_t m_ValueB;
};

// The eight option bytes of the ranked profile, in this field order (the
// names are their places on the wire).
class ProfileMatchOptions : public ScriptingObject
{
public:
    int32_t m_O2;
    int32_t m_O1;
    int32_t m_O4;
    bool m_O5;
    int32_t m_O6;
    int32_t m_O8;
    int32_t m_O7;
    int32_t m_O3;
};

// The eleven settings values, in this field order (named by their places
// on the wire).
class ProfileSettings : public ScriptingObject
{
public:
    int32_t m_S1;
    int32_t m_S2;
    int32_t m_S4;
    int32_t m_S3;
    int32_t m_S5;
    bool m_S6;
    int32_t m_S7;
    int32_t m_S9;
    int32_t m_S8;
    int32_t m_S10;
    int64_t m_S11;
};

class ProfileExtra : public ScriptingObject
{
public:
    int32_t m_Value;
    int32_t m_FirstKind;  // 1
    int32_t m_FirstValue;
    int32_t m_SecondKind;  // 2
    int32_t m_SecondValue;
};

class ProfileModel : public ScriptingObject
{
public:
    static constexpr int32_t kScreenSlot = 10;
    static constexpr int32_t kStatSets = 3;
    static constexpr int32_t kSlotValues = 3;

    UserProfile* m_Profile;
    ProfileStatSet* m_StatSetA;  // null until the first stats reply
    ProfileStatSet* m_StatSetB;  // null until the second stats reply
    ScriptingArrayOf<ProfileStatSet*>* m_StatSets;
    ScriptingArrayOf<ProfileSlotValue*>* m_SlotValues;
    int32_t m_ShownId;
    int32_t m_ShownValue;
    MatchStore* m_ModeStore;
    ProfileMatchOptions* m_MatchOptions;
    ProfileSettings* m_Settings;
    ProfileExtra* m_Extra;
    // The emblem and icon the viewed user shows.
    int32_t m_EmblemId;
    int32_t m_IconId;

    void Construct();

    // The profile screen installs its model while open and its redraw.
    static inline ProfileModel* s_OpenModel = nullptr;
    static inline void (*s_RefreshScreen)() = nullptr;
    static ProfileModel* GetOrCreate();
    static void RefreshScreen();
};
}  // namespace Game
