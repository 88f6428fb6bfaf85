#pragma once
// MatchPlayer: the runtime object of one player in a match. It joins the
// player's record to a field position, a model with its actor, view,
// outfit and part index, the in-match abilities, the pitch usage, the mover
// of a batter or runner, the fielder motion of a fielder and the player's
// match statistics; and it counts the pitches a pitcher throws with the
// fatigue they cause.
//
// Field positions: 1 to 9 fielders (1 pitcher, 2 catcher), 10 the batter,
// 11 to 13 the runners on first to third, 14 and higher further figures;
// a player at position 21 cannot take a position. Side 0 is the visiting
// side, 1 the home side.
//
// A data-only player (made for display) has no controller, no abilities,
// no pitch usage and no fielding or running set-up; its outfit is made but
// not dressed.
//
// The objects a player makes for its model come from the current
// MatchPlayerParts, so that tests can put recording ones in their place.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class FieldMover;
class FielderMotion;
class LineupSlot;
class MatchController;
class MatchPlayer;
class ModelPartIndex;
class BatterStatLine;
class PitcherStatLine;
class PitchingStaff;
class PitchUsage;
class PlayerAbilities;
class PlayerActor;
class PlayerAnimator;
class PlayerMatchStats;
class PlayerOutfit;
class PlayerRecord;
class PlayerView;

// Where a match player gets the objects it makes for its model.
class MatchPlayerParts : public ScriptingObject
{
public:
    virtual PlayerActor* NewActor(MatchPlayer* player);
    virtual PlayerView* NewView(MatchPlayer* player);
    virtual PlayerOutfit* NewOutfit(MatchPlayer* player);
    virtual ModelPartIndex* NewModelParts(MatchPlayer* player);
    virtual FieldMover* NewMover(MatchPlayer* player);

    // The default parts unless a test installed others (null puts the
    // default back).
    static inline MatchPlayerParts* s_Current = nullptr;
    static MatchPlayerParts* get_Current();
    static void set_Current(MatchPlayerParts* parts) { s_Current = parts; }
};

class MatchPlayer : public ScriptingObject
{
public:
    static constexpr int32_t kLockedPosition = 21;
    // The player animator's parameters this class sets and reads.
    static constexpr int32_t kHandFlagParameter = 101;
    static constexpr int32_t kInfieldFlagParameter = 102;
    static constexpr int32_t kRunnerHandParameter = 103;
    static constexpr int32_t kHoldKindParameter = 104;
    // The child of the model root whose parts the part index holds.
    static constexpr const char* kModelPartsRoot = "Body";

    MatchController* m_Controller;
    PlayerActor* m_Actor;
    PlayerView* m_View;
    PlayerOutfit* m_Outfit;
    ModelPartIndex* m_ModelParts;
    PlayerRecord* m_Record;
    PlayerAbilities* m_Abilities;
    PitchUsage* m_PitchUsage;
    FieldMover* m_Mover;
    FielderMotion* m_FielderMotion;
    int32_t m_Position;
    uint8_t m_Side;
    // 0 or 1.
    int32_t m_Hand;
    bool m_DataOnly;
    LineupSlot* m_Lineup;
    int32_t m_Fatigue;
    int32_t m_FatigueLoad;
    int32_t m_PitchCount;
    PlayerMatchStats* m_Stats;
    // The look value of the player's side (its kit), set by its team.
    int32_t m_LookValue;
    // Kept from the record and the view: the player id (0 without a
    // record), the rating at construction and the view's animator wrapper.
    int32_t m_PlayerId;
    int32_t m_Rating;
    PlayerAnimator* m_PlayerAnimator;
    // The value a play record keeps as the pitcher value of the player.
    int32_t m_RecordValue;
    // An integer only stored and read back.
    int32_t m_AuxValue;
    // A second fatigue value, restored with the fatigue from saved or
    // relayed match state.
    int32_t m_FatigueMark;

    using ScriptingObject::Construct;
    // The current controller unless data-only; the record with its id and
    // rating; a lineup slot copied from the record; fatigue from the
    // record's fatigue start; abilities unless data-only.
    void Construct(PlayerRecord* record, bool dataOnly);
    static MatchPlayer* New(PlayerRecord* record, bool dataOnly);

    // Accessors.
    MatchController* get_Controller() { return m_Controller; }
    PlayerRecord* get_Record() { return m_Record; }
    PlayerActor* get_Actor() { return m_Actor; }
    PlayerView* get_View() { return m_View; }
    PlayerOutfit* get_Outfit() { return m_Outfit; }
    ModelPartIndex* get_ModelParts() { return m_ModelParts; }
    PlayerAbilities* get_Abilities() { return m_Abilities; }
    PitchUsage* get_PitchUsage() { return m_PitchUsage; }
    FieldMover* get_Mover() { return m_Mover; }
    FielderMotion* get_FielderMotion() { return m_FielderMotion; }
    PlayerAnimator* get_PlayerAnimator() { return m_PlayerAnimator; }
    int32_t get_Position() { return m_Position; }
    void set_Position(int32_t value) { m_Position = value; }
    int32_t get_PlayerId() { return m_PlayerId; }
    int32_t get_RecordValue() { return m_RecordValue; }
    uint8_t get_Side() { return m_Side; }
    void set_Side(uint8_t value) { m_Side = value; }
    int32_t get_Hand() { return m_Hand; }
    // The code the outfit looks up in the team look rows (whether names are
    // printed on the kit): the look value of the player's side.
    int32_t DisplayCode() { return m_LookValue; }
    bool get_DataOnly() { return m_DataOnly; }
    LineupSlot* get_Lineup() { return m_Lineup; }
    int32_t get_Fatigue() { return m_Fatigue; }
    void set_Fatigue(int32_t value) { m_Fatigue = value; }
    int32_t get_FatigueLoad() { return m_FatigueLoad; }
    int32_t get_PitchCount() { return m_PitchCount; }
    PlayerMatchStats* get_Stats() { return m_Stats; }
    void set_Stats(PlayerMatchStats* stats) { m_Stats = stats; }

    // Tests.
    bool IsPitcher() { return m_Position == 1; }
    bool IsCatcher() { return m_Position == 2; }
    bool IsBatter() { return m_Position == 10; }
    bool IsRunner() { return m_Position >= 11 && m_Position <= 13; }
    bool IsFielder() { return m_Position >= 1 && m_Position <= 9; }
    // Fielding positions 1 to 6.
    bool IsInfielder() { return m_Position >= 1 && m_Position <= 6; }
    // The umpires' and fixed field places' codes.
    bool IsSpecialPosition14to17() { return m_Position >= 14 && m_Position <= 17; }
    bool IsSpecialPosition18or19() { return m_Position == 18 || m_Position == 19; }
    // Side 1 is the home side.
    bool IsHome() { return m_Side != 0; }
    bool IsAway() { return m_Side == 0; }
    // From the lineup slot: the pitcher-side position (or order) for the
    // pitcher (position 1) or a player whose pitcher role is in use, else
    // the batter-side one. Need a lineup slot.
    int32_t GetAssignedPosition();
    int32_t GetAssignedOrder();
    // The four lineup integers: batting order, batter position, pitcher
    // order (the staff slot) and pitcher position (the pitcher role).
    int32_t GetBattingOrder();
    void SetBattingOrder(int32_t value);
    int32_t GetBatterPosition();
    void SetBatterPosition(int32_t value);
    int32_t GetPitcherOrder();
    void SetPitcherOrder(int32_t value);
    int32_t GetPitcherPosition();
    void SetPitcherPosition(int32_t value);
    // Reads of the record: the name (a record is required), the person id
    // (0 without a record), the value of the record's row code in the text
    // tables (0 without a record), the condition (a record is required) and
    // the record's detail object (null without a record).
    ScriptingStringPtr GetName();
    int32_t GetPersonId();
    int32_t GetRowCodeValue();
    int32_t GetConditionValue();
    ScriptingObject* GetRecordDetail();
    int32_t get_AuxValue() { return m_AuxValue; }
    void set_AuxValue(int32_t value) { m_AuxValue = value; }
    int32_t get_FatigueMark() { return m_FatigueMark; }
    void set_FatigueMark(int32_t value) { m_FatigueMark = value; }
    // The field state is the player's match statistics; its parts read
    // through, null or false without it.
    PlayerMatchStats* get_FieldState() { return m_Stats; }
    BatterStatLine* GetFieldBattingLine();
    PitcherStatLine* GetFieldPitchingLine();
    PlayerMatchStats* GetFieldFacedStats();
    PitchingStaff* GetFieldStaff();
    bool IsFieldLineupPending();

    static constexpr int32_t kMaxLevel = 99;
    int32_t GetMaxLevel() { return kMaxLevel; }
    // The view's animator stopped (speed 0) or running (speed 1); nothing
    // without a view or while its animator is gone.
    void PauseView();
    void ResumeView();
    // The view's pose for the current position, the actor back on its
    // model's ground point, and for the batter and the runners (10 to 13)
    // the mover in its rest state.
    void RefreshPresentation();
    // The lineup slot's pitcher role is a pitcher's.
    bool IsPitcherRole();
    // The lineup slot is a reserve's.
    bool IsReserve();
    // The record's overall rating: the pitcher rating for a pitcher role,
    // else the batter rating; 0 without a record.
    virtual int32_t GetRating();

    // Placement and showing.
    // False and nothing changed for a missing model or a player at
    // position 21; otherwise takes position and hand, attaches the model,
    // sets up fielding and running (unless data-only) and the outfit.
    bool TakePosition(NuvexEngine::GameObject* model, int32_t position, bool hand, int32_t kitId);
    // Position and hand, then the fielding and running set-up.
    void SetRole(int32_t position, bool hand);
    // Sets the field position and the side flag and re-places the player:
    // his fielding set-up when he has an actor, a fresh runner mover for
    // positions 10 to 13. A player without an actor (a match resolved
    // without the stadium) only takes the values and the mover.
    void SetFieldPosition(int32_t position, bool side);
    // Shows or hides the actor; after showing, the view's animator is
    // brought up to date. Nothing without an actor.
    virtual void ShowModel(bool show);
    // Hides the actor's three equipment objects, then shows the one of the
    // kind (0 to 2; any other kind leaves all hidden). Nothing without an
    // actor.
    virtual void ShowEquipment(int32_t kind);
    virtual void HideHeldBall();
    // Only the batter (position 10) with a switch-hitting style (5 or 4).
    bool IsSwitchHitter();
    // The view's first hold point for hold kind 1, else its second; needs
    // a view.
    NuvexEngine::Vector3 GetHoldPoint();

    // Counts `count` pitches thrown at once and applies their fatigue: the
    // pitch-kind counter, the pitch count (also into the pitcher line of the
    // statistics), the fatigue load and fatigue, the overwork of the record
    // once the fatigue passes the player's cap, and the fatigue kept within
    // 0 and the cap. A count of 0 changes nothing.
    virtual void AddPitches(int32_t count);

    // The player's view's override controller takes the clip in place of
    // its clip named `target` and the animator is rebound: false for a
    // null player or a view without an override controller.
    static bool SetClipOverride(MatchPlayer* player, ScriptingObject* animator, ScriptingStringPtr target, ScriptingObject* clip);

    // The per-frame step of the player's actor: nothing without a match or
    // an actor; else, while the actor has its model, one frame of the
    // actor's timed effect. The fielder unit calls it first in its frame.
    virtual void UpdateActor();

    // The steps of TakePosition.
    void AttachModel(NuvexEngine::GameObject* model);
    void SetupFielding();
    void SetupRunning();
    void SetupOutfit(int32_t kitId);

    // The pitcher line of a player's statistics (null for none, and for
    // null statistics); installed by the statistics until their class is
    // reachable from here. Without it the pitch count is not written.
    using PitcherLineLookup = PitcherStatLine* (*)(PlayerMatchStats* stats);
    static inline PitcherLineLookup s_PitcherLineOf = nullptr;
};
}  // namespace Game
