#pragma once
// MatchTeam: the runtime team of one side of a match. The controller makes
// two (the away side first) and fills each from its side's TeamInfo; every
// roster record becomes a MatchPlayer kept in three structures: the map
// from field position to player (Positions), the batting order (15 slots by
// batting-order index) and the pitching staff (11 slots by pitcher slot).
// The rest of the match asks the team for the current batter, the pitcher
// and the fielders, substitutes through it and reads its pitch tallies.
//
// Lineup codes: field positions 1 pitcher, 2 catcher, 3 to 9 the other
// fielders, 10 to 12 further pitcher roles, 13 none; batting-order indexes
// 0 to 8 the lineup and 9 to 14 reserves; pitcher slots 0 to 4 active and 5
// to 10 reserves. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Rect.h"
#include "ScriptApi/Core/Vector2.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class MatchController;
class MatchPlayer;
class TeamInfo;
class TeamAlignment;
class SubstitutionRecord;

// The two values of the controller's order commands for a side; the order
// command writes the first.
class TeamOrder : public ScriptingObject
{
public:
    int32_t m_First;
    int32_t m_Second;

    int32_t get_First() { return m_First; }
    void set_First(int32_t value) { m_First = value; }
    int32_t get_Second() { return m_Second; }
    void set_Second(int32_t value) { m_Second = value; }
};

class MatchTeam : public ScriptingObject
{
public:
    static constexpr int32_t kBattingOrderSize = 15;
    static constexpr int32_t kPitchingStaffSize = 11;
    static constexpr int32_t kLineupSize = 9;
    static constexpr int32_t kZoneCount = 25;
    static constexpr int32_t kPitchSlotCount = 8;
    // The pitch slot of a pitch the pitcher does not have.
    static constexpr int32_t kNoPitchSlot = 8;

    bool m_IsUser;
    int32_t m_TeamKey;
    MatchController* m_Controller;
    TeamInfo* m_Info;
    // 1 while the side plays without user input.
    int32_t m_AutoPlay;
    int32_t m_StateValue;
    int32_t m_CountValue;
    // Set when a substitution exchanged two pitchers; never cleared here.
    bool m_PitcherChanged;
    ScriptingDictionaryOf<int32_t, MatchPlayer*>* m_Positions;
    ScriptingArrayOf<MatchPlayer*>* m_BattingOrder;
    ScriptingArrayOf<MatchPlayer*>* m_PitchingStaff;
    int32_t m_BatterIndex;
    int32_t m_NoticeValue;
    ScriptingListOf<SubstitutionRecord*>* m_SubstitutionLog;
    // 5 by 5 cells around the strike zone, row by row from the top.
    ScriptingArrayOf<NuvexEngine::Rect>* m_PitchZones;
    ScriptingArrayOf<int32_t>* m_ZoneCounts;
    ScriptingArrayOf<int32_t>* m_SlotCounts;
    TeamOrder* m_Order;

    // The match code's own state of the side: its defensive alignment, the
    // half-inning counter the controller clears, and the control mode the
    // relay messages set (5 is the one the play states test).
    TeamAlignment* m_Alignment;
    int32_t m_HalfCounter;
    int32_t m_ControlMode;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);

    // Filling. Setup makes a full MatchPlayer of every roster record (empty
    // entries skipped) and adds it; false as soon as an add fails, and
    // false with nothing changed for a missing description (a side without
    // a roster has no players).
    // AddPlayer stores a player by its record's lineup values: false only
    // for a missing player. BindInfo rebinds the side's description and
    // leaves the players alone; always true.
    virtual bool Setup(TeamInfo* info);
    bool AddPlayer(MatchPlayer* player);
    bool BindInfo(TeamInfo* info);
    // Called every frame by the controller; the team has nothing to step.
    virtual void Tick() {}

    // Players. GetCurrentBatter is BattingOrder[BatterIndex] (an index
    // error outside the order); GetPitcher and GetCatcher are the players at
    // positions 1 and 2 (the map's missing-key error without one).
    virtual MatchPlayer* GetCurrentBatter();
    virtual MatchPlayer* GetPitcher();
    MatchPlayer* GetCatcher();
    // Lookups by player id (the record's id, 0 for a player without one);
    // null when nothing matches. FindPlayer searches the batting order, then
    // the staff.
    MatchPlayer* FindPlayer(int32_t playerId);
    MatchPlayer* FindBatter(int32_t playerId);
    MatchPlayer* FindPitcher(int32_t playerId);
    // The first batting-order player whose record's batting-order index is `order`.
    MatchPlayer* FindByOrder(int32_t order);
    // The first non-empty slot whose player id equals the id, or null.
    static MatchPlayer* FindInArray(int32_t playerId, ScriptingArrayOf<MatchPlayer*>* players);
    // Staff players not yet in the match with the relief roles 11 and 12
    // (any role under the pitcher rule); null without a staff.
    ScriptingListOf<MatchPlayer*>* GetAvailablePitchers();
    // Batting-order players not yet in the match who sit on the bench
    // (field position 13).
    ScriptingListOf<MatchPlayer*>* GetAvailableBatters();

    // Batting order. SetBatterIndex keeps only the lineup's 0 to 8 and
    // stores 0 for anything else: an index restored from saved data outside
    // the lineup would make every batter lookup fail. The raw setter stores
    // as given. NextBatter runs 0, 1, ..., 8, 0.
    int32_t get_BatterIndex() { return m_BatterIndex; }
    void set_BatterIndexRaw(int32_t value) { m_BatterIndex = value; }
    void SetBatterIndex(int32_t value);
    void NextBatter();

    // Substitution: the incoming player takes the outgoing one's place.
    // False, with nothing changed, when either is missing, the outgoing one
    // is a reserve, or both have equal lineup slots.
    virtual bool Substitute(int32_t outgoingId, int32_t incomingId);
    ScriptingListOf<SubstitutionRecord*>* get_SubstitutionLog() { return m_SubstitutionLog; }
    // Stable sorts of the log by the record's two ordering keys, the
    // controller's re-sorts after a substitution list: the new pitcher and
    // the other replacements before position exchanges (fielding side);
    // the new batter first (batting side). A side never set up has no log
    // to sort.
    virtual void SortLogFirst();
    virtual void SortLogSecond();
    // Whether the side's client has reported ready (online kinds); the
    // online relay sets it.
    virtual bool get_IsReady() { return m_Ready; }
    bool m_Ready;

    // Pitch tallies. BuildZones lays the 25 cells over the strike zone, the
    // outer ring widened by 10; CountPitch counts a pitch of a slot in the
    // first cell that holds its crossing point.
    virtual void BuildZones();
    void CountPitch(int32_t slot, float x, float y);
    ScriptingArrayOf<NuvexEngine::Rect>* get_PitchZones() { return m_PitchZones; }
    ScriptingArrayOf<int32_t>* get_ZoneCounts() { return m_ZoneCounts; }
    ScriptingArrayOf<int32_t>* get_SlotCounts() { return m_SlotCounts; }

    // The user's options 3 to 5, for a side the user plays by hand; 4 and 5
    // are off in the online kinds.
    bool UserOption3();
    bool UserOption4();
    bool UserOption5();
    // The fielding side throws by itself: the user's side played by hand
    // and, outside the online kinds (where the peer's throws drive the
    // play), option 4 on.
    virtual bool IsAutoThrow();

    // Presentation of every player of the batting order, then of the staff.
    virtual void PauseAnimations();
    virtual void ResumeAnimations();
    void HideAll();
    // Hides the current batter while it stands at the plate (position 10).
    void HideCurrentBatter();

    // The mean rating of the batting order and the staff (a player in both
    // counts twice); 0 for a team without players.
    float AverageRating();

    int32_t get_Side();
    bool get_IsUser() { return m_IsUser; }
    int32_t get_TeamKey() { return m_TeamKey; }
    TeamInfo* get_Info() { return m_Info; }
    MatchController* get_Controller() { return m_Controller; }
    int32_t get_AutoPlay() { return m_AutoPlay; }
    void set_AutoPlay(int32_t value) { m_AutoPlay = value; }
    int32_t get_StateValue() { return m_StateValue; }
    void set_StateValue(int32_t value) { m_StateValue = value; }
    int32_t get_CountValue() { return m_CountValue; }
    void set_CountValue(int32_t value) { m_CountValue = value; }
    bool get_PitcherChanged() { return m_PitcherChanged; }
    int32_t get_NoticeValue() { return m_NoticeValue; }
    void set_NoticeValue(int32_t value) { m_NoticeValue = value; }
    ScriptingDictionaryOf<int32_t, MatchPlayer*>* get_Positions() { return m_Positions; }
    ScriptingArrayOf<MatchPlayer*>* get_BattingOrder() { return m_BattingOrder; }
    ScriptingArrayOf<MatchPlayer*>* get_PitchingStaff() { return m_PitchingStaff; }
    TeamOrder* get_Order() { return m_Order; }

    // The controller's questions about the side.
    // The user's side while the user plays it (auto play 0).
    virtual bool IsUserControlled() { return m_AutoPlay == 0 && m_IsUser; }
    // The game plays this side (auto play 1) and this device drives the
    // automatically played side (the state's AutoPlayAllowed).
    bool IsAutoInRelay();
    int32_t get_ControlMode() { return m_ControlMode; }
    void set_ControlMode(int32_t value) { m_ControlMode = value; }
    virtual bool IsAutoPlay() { return m_AutoPlay != 0; }
    TeamAlignment* get_Alignment();
    // The aim point of the pitcher's chosen zone cell.
    virtual NuvexEngine::Vector2 GetChosenAim() { return NuvexEngine::Vector2(0.0f, 0.0f); }
    // The side's time-outs left and its substitutions still to be
    // announced (online matches).
    int32_t m_TimeoutsLeft;
    ScriptingListOf<ScriptingObject*>* m_PendingChanges;
    int32_t get_TimeoutsLeft() { return m_TimeoutsLeft; }
    void set_TimeoutsLeft(int32_t value) { m_TimeoutsLeft = value; }
    ScriptingListOf<ScriptingObject*>* get_PendingChanges();
    // Puts the player in the batting order at its lineup's order index (0
    // to 14), out of any other slot it held; nothing for another index.
    void Reposition(MatchPlayer* player);

private:
    // Positions[position] = player, adding the key when absent.
    void PlaceAt(int32_t position, MatchPlayer* player);
    // Every non-empty slot of the batting order, then of the staff.
    template<class Visit>
    void ForEachListed(Visit visit);
    void TransferStatsOf(MatchPlayer* incoming, MatchPlayer* outgoing);
};
}  // namespace Game
