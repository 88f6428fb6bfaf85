#pragma once
// TournamentModelBase: the client's state of the knockout tournament the
// servers drive (the game server's tournament messages and the
// tournament's own server): the tournament shown (Current, refilled in
// place and never replaced), the offered tournaments, the participants and
// the user's own entry, the pairings grouped by round, the key of the
// tournament match and the user's current pairing. TournamentModel is the
// live tournament's model; TournamentHub creates it once, initialised, as
// its first model, and the reply parsers reach it there.
//
// The operations need the objects Init makes; after Release only Init may
// run again. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/Singleton.h"

namespace Game
{
class TournamentClubRef;
class TournamentEntry;
class TournamentEntryList;
class TournamentGroupList;
class TournamentInfo;
class TournamentInfoList;
class TournamentPairing;
class TournamentTitle;

class TournamentModelBase : public ScriptingObject
{
public:
    int32_t m_MatchKey;
    bool m_IsJoined;
    int32_t m_JoinCode;
    TournamentPairing* m_CurrentPairing;
    int32_t m_LastPhase;
    ScriptingObject* m_AuxObject;
    TournamentInfo* m_Current;
    TournamentEntry* m_OwnEntry;
    TournamentClubRef* m_ClubRef;
    ScriptingObject* m_Attached;
    TournamentInfoList* m_InfoList;
    TournamentEntryList* m_Entries;
    TournamentEntryList* m_TaggedEntries;
    TournamentGroupList* m_Groups;
    // The match description a tournament match starts with (a MatchInfo of
    // the match model, made through s_MakeMatch: the model sits below the
    // match library).
    ScriptingObject* m_Match;

    // Makes a reset match description of (mode, sub mode); start-up
    // installs it (none: no match description).
    using MatchMaker = ScriptingObject* (*)(int32_t mode, int32_t subMode);
    static inline MatchMaker s_MakeMatch = nullptr;
    static ScriptingObject* MakeMatch(int32_t mode, int32_t subMode) { return s_MakeMatch != nullptr ? s_MakeMatch(mode, subMode) : nullptr; }

    int32_t get_MatchKey() { return m_MatchKey; }
    void set_MatchKey(int32_t value) { m_MatchKey = value; }
    bool get_IsJoined() { return m_IsJoined; }
    void set_IsJoined(bool value) { m_IsJoined = value; }
    int32_t get_JoinCode() { return m_JoinCode; }
    void set_JoinCode(int32_t value) { m_JoinCode = value; }
    TournamentPairing* get_CurrentPairing() { return m_CurrentPairing; }
    void set_CurrentPairing(TournamentPairing* value) { m_CurrentPairing = value; }
    int32_t get_LastPhase() { return m_LastPhase; }
    void set_LastPhase(int32_t value) { m_LastPhase = value; }
    ScriptingObject* get_AuxObject() { return m_AuxObject; }
    void set_AuxObject(ScriptingObject* value) { m_AuxObject = value; }
    TournamentInfo* get_Current() { return m_Current; }
    void set_Current(TournamentInfo* value) { m_Current = value; }
    TournamentEntry* get_OwnEntry() { return m_OwnEntry; }
    void set_OwnEntry(TournamentEntry* value) { m_OwnEntry = value; }
    TournamentClubRef* get_ClubRef() { return m_ClubRef; }
    void set_ClubRef(TournamentClubRef* value) { m_ClubRef = value; }
    ScriptingObject* get_Attached() { return m_Attached; }
    void set_Attached(ScriptingObject* value) { m_Attached = value; }
    TournamentInfoList* get_InfoList() { return m_InfoList; }
    void set_InfoList(TournamentInfoList* value) { m_InfoList = value; }
    TournamentEntryList* get_Entries() { return m_Entries; }
    void set_Entries(TournamentEntryList* value) { m_Entries = value; }
    TournamentEntryList* get_TaggedEntries() { return m_TaggedEntries; }
    void set_TaggedEntries(TournamentEntryList* value) { m_TaggedEntries = value; }
    TournamentGroupList* get_Groups() { return m_Groups; }
    void set_Groups(TournamentGroupList* value) { m_Groups = value; }
    ScriptingObject* get_Match() { return m_Match; }
    void set_Match(ScriptingObject* value) { m_Match = value; }

    // No own entry; a new club reference, aux object, current tournament,
    // offered list, both entry lists and the pairing groups.
    virtual void Init();
    // Drops the owned objects but Current, the current pairing and the
    // attached object.
    virtual void Release();
    // The club reference's ids 0 and its object dropped; the lists emptied.
    virtual void ClearLists();

    // MatchKey 0, not joined, then ClearLists.
    void Clear();
    void SetJoinState(int32_t id, int32_t code);
    // Current's id := id; joined while the id is above 0.
    bool SetJoinValue(int32_t id);
    void SetClub(int32_t clubId, ScriptingObject* extra);
    // Null is ignored; list tag 0, appended; the user's own entry becomes
    // OwnEntry.
    void AddEntry(TournamentEntry* entry);
    // The same with list tag 1 into TaggedEntries.
    void AddTaggedEntry(TournamentEntry* entry);
    // Null is ignored; filed under its round's group (made when missing).
    void AddPairing(TournamentPairing* pairing);
    // While the tournament runs: the phase of Current handed to every
    // pairing when it changed since the last time; true then.
    bool RefreshPhase();
    // Whether a pairing is the own entry's: its slot on either side (false
    // without an own entry).
    bool OwnsPairing(TournamentPairing* pairing);

    int32_t get_JoinedId();
    void set_JoinedId(int32_t id);
    int32_t get_ParticipantCount();
    int32_t get_RuleValue();
    int32_t get_CurrentRound();
    int32_t get_TeamsInRound();
    bool get_IsRunning();
    bool get_IsFinished();
    int32_t get_RewardTotal();
};

class TournamentModel : public TournamentModelBase
{
public:
    static constexpr int32_t kMatchMode = 4;
    static constexpr int32_t kMatchSubMode = 30;

    // The base's, then the match description of mode 4, sub mode 30.
    void Init() override;
    void Release() override;
    void ClearLists() override;
};

// The demonstration model: ten tournaments that exist without any server
// message, and the texts the feature's preview screens show for them. No
// reply writes to it.
class TournamentDemoModel : public TournamentModelBase
{
public:
    static constexpr int32_t kMatchSubMode = 31;
    static constexpr int32_t kDemoCount = 10;
    static constexpr int32_t kWeekSeconds = 604800;
    static constexpr int32_t kCountLow = 16;
    static constexpr int32_t kCountHigh = 64;  // excluded

    // The base's, the match description of mode 4, sub mode 31, then the
    // demonstration list.
    void Init() override;
    // Ten tournaments: kind 0, ending one to ten weeks ahead, titled by
    // the demo name text of their index, the first running (state 3), the
    // others announced (state 1).
    static TournamentInfoList* BuildDemoInfoList();
    void RefreshDemo() {}

    ScriptingStringPtr GetDemoText1();
    ScriptingStringPtr GetDemoText2();
    // A number drawn from 16 to 63 on every call.
    ScriptingStringPtr GetDemoCountText1();
    ScriptingStringPtr GetDemoCountText2();
    ScriptingStringPtr GetDemoText5(TournamentInfo* info);
    ScriptingStringPtr GetDemoText6(TournamentInfo* info);
    // Empty without the tournament or its extra; else its values 2 and 3.
    ScriptingStringPtr GetDemoExtraText(TournamentInfo* info);
    // The own entry's attachment values 1 to 3 (4 for the other two);
    // empty without an own entry or attachment.
    ScriptingStringPtr GetDemoOwnText(TournamentInfo* info);
    ScriptingStringPtr GetDemoOwnText2(TournamentInfo* info);
    ScriptingStringPtr GetDemoOwnText3();
};

// A title for a feature screen: created empty.
class TournamentTitleHolder : public ScriptingObject
{
public:
    TournamentTitle* m_Title;

    void Construct();
    TournamentTitle* get_Title() { return m_Title; }
};

// The feature's model holder: the live model, then the demonstration
// model, each created and initialised with the holder on first use.
class TournamentHub : public Singleton<TournamentHub>
{
public:
    TournamentModel* m_FirstModel;
    TournamentDemoModel* m_SecondModel;

    void Construct();
    TournamentModel* get_FirstModel() { return m_FirstModel; }
    TournamentDemoModel* get_SecondModel() { return m_SecondModel; }
    // The live model of the holder (created on first use).
    static TournamentModel* Live() { return get_Instance()->m_FirstModel; }
};
}  // namespace Game
