#pragma once
// DefenseGroup: the match's registry of who stands where. It answers which
// match player stands at a field position (GetPlayerAtPosition, the lookup
// the whole match code uses), keeps the player models of both teams (made
// ahead of time from the player prefab, one per player id and side, handed
// to their players later), brings the batter, the runners, the pitcher and
// the fielders onto the field with the right model and batting or throwing
// side, puts an actor on its start spot, and writes the fielders' animator
// parameters. The pitch resolution behind its play handlers is the same
// class's (ResolveContact and the others).
//
// Field positions: 1 to 9 the fielders (1 pitcher, 2 catcher), 10 the
// batter, 11 to 13 the runners on first to third; 14 to 19 further figures.
// Side 1 is the home team. A destroyed engine object counts as missing.
// Main thread only; every hook is virtual, so that tests can put recording
// groups in their place (MatchObjectFactory).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class GameObject;
class Transform;
}

namespace Game
{
class MatchController;
class MatchPlayer;
class MatchState;
class MatchTeam;

// One registered model: the player's record id and the model object.
class DefenseModelEntry : public ScriptingObject
{
public:
    int32_t m_PlayerId;
    NuvexEngine::GameObject* m_Model;
    int32_t get_PlayerId() { return m_PlayerId; }
    NuvexEngine::GameObject* get_Model() { return m_Model; }
};

// Where the group gets the catalog's fixed prefab slots (slot 0 is the
// player body): none until the match's appearance catalog installs its
// lookup (tests install a test-built prefab).
using DefensePrefabLookup = NuvexEngine::GameObject* (*)(int32_t slot);

class DefenseGroup : public ScriptingObject
{
public:
    // The scene objects the models are parented under: one root per side
    // for positions 1 to 13, a third one for positions 18 and 19.
    static constexpr const char* kHomeRootName = "HomePlayers";
    static constexpr const char* kAwayRootName = "AwayPlayers";
    static constexpr const char* kFigureRootName = "FieldFigures";
    // The play-handler slots the group registers with the controller.
    static constexpr int32_t kContinueHandler = 0;
    static constexpr int32_t kBattedBallHandler = 1;

    static inline MatchController* s_Controller = nullptr;
    static inline DefensePrefabLookup s_PrefabSlotOf = nullptr;
    MatchController* m_Controller;
    // Only added to; never two entries of one player id in a list.
    ScriptingListOf<DefenseModelEntry*>* m_HomeModels;
    ScriptingListOf<DefenseModelEntry*>* m_AwayModels;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    // Nothing when quick; else Build.
    virtual void Setup(bool quick);
    // Both teams' models (home, then away), then the two play handlers
    // (0 ContinueAfterPitch, 1 PlayBattedBall) with the controller; true.
    bool Build();
    virtual void FixedHook() {}
    virtual void Dispose() {}

    // The controller's objects.
    MatchState* get_State();
    MatchTeam* GetFieldingTeam();
    MatchTeam* GetBattingTeam();
    MatchPlayer* GetPitcherPlayer() { return GetPlayerAtPosition(1); }
    MatchPlayer* GetBatterPlayer() { return GetPlayerAtPosition(10); }

    // Models. FindModel: the entry's index in the side's list (home for a
    // non-zero side) with its model; -1 and null when absent.
    int32_t FindModel(int32_t side, int32_t playerId, NuvexEngine::GameObject*& model);
    // The index of an entry already there (nothing changed), else a new
    // entry's.
    int32_t RegisterModel(int32_t side, int32_t playerId, NuvexEngine::GameObject* model);
    // A clone of the player prefab, under its position's root and named by
    // the position; null when the prefab gives no game object.
    virtual NuvexEngine::GameObject* CreateModel(int32_t position, int32_t side);
    // The root for a position's model: the side's root for 1 to 13, the
    // figure root for 18 and 19, none otherwise or when the scene lacks it.
    static NuvexEngine::Transform* GetModelRoot(int32_t position, int32_t side);
    // The player's registered model (made and registered when missing),
    // handed to the player: whether the player took it.
    bool AttachModel(MatchPlayer* player, int32_t position, bool hand);
    // Models made ahead of time, inactive: one per batting-order player
    // (switch hitters twice, the second one unregistered) at position 10,
    // one per staff pitcher at position 1.
    void CreateTeamModels(MatchTeam* team, int32_t side);
    // The current batter onto the plate with its batting side; false when
    // he did not take his model.
    bool PrepareBatter();
    // The batting-order player of that record id onto a runner position;
    // nothing when none matches.
    virtual void PlaceRunner(int32_t position, int32_t playerId);
    void PrepareRunner(int32_t position, int32_t battingIndex);
    void PreparePitcher();
    void PrepareFielders();
    // The shadow settings of every outfit again: home order and staff,
    // then away order and staff.
    void RefreshOutfitShadows();

    // The player at a field position (1 to 9 the fielder group's fielders,
    // 10 the batting team's current batter, 11 to 13 the base-running
    // logic's runners), or null.
    virtual MatchPlayer* GetPlayerAtPosition(int32_t position);
    // The actor onto its start spot by position, turned.
    void PlaceAtStartSpot(MatchPlayer* player);
    // The run animation of the runner at a position (the decider's).
    void SetRunnerAnimation(int32_t position, int32_t a, int32_t b, bool trigger);
    // A fielder's action parameters, then his action trigger.
    void SetFielderAnimation(int32_t position, int32_t a, int32_t b);

    // The play handlers: after a pitch (play state 20 goes on to 21), and
    // the batted ball handed to the runners.
    virtual void ContinueAfterPitch(MatchPlayer* unused);
    virtual void PlayBattedBall(MatchPlayer* batter);

    virtual void Reposition(int32_t /*position*/, bool /*a*/, bool /*b*/, bool /*c*/, bool /*d*/) {}
    virtual void ResetPitchPlan() {}
    virtual void ResetPlanner() {}
    virtual void TakeHalfPositions() {}
    virtual void ResetPlayer(MatchPlayer* /*player*/) {}
    // Whether the pitch hits the batter: always for a pitch meant to (intent
    // 1), else by its lateral value on the batter's side of the plate
    // (0.48 to 0.98 for a batter on the +x side, -0.98 to -0.48 otherwise).
    virtual bool HitByPitchTest();
    // The play's situation code from the batted ball's path (marker A: 12
    // at the first landing, else 11; marker B: 11), else from the outcome
    // (foul 13, or 7 with a tactic and two strikes; hit by pitch 3; a
    // batted ball 10); unchanged otherwise, and without a path.
    void UpdateSituation();
    // The live scene after the highlight simulation moved on: re-place the
    // group's players, re-read them after substitutions, place the
    // fielders. Nothing to do in this form.
    virtual void RefreshPositions() {}
    virtual void SyncPlayers() {}
    virtual void PlaceFielders() {}
    // Back to the positions before play, then the fielding and base positions.
    virtual void ResetPositions() {}
    virtual void TakeFieldingPositions() {}
    virtual void TakeBasePositions() {}
    // Sets an action and its variant on the animator of the player at a
    // position and triggers it.
    virtual void PlayReaction(int32_t /*position*/, int32_t /*kind*/, int32_t /*reaction*/, bool /*flag*/) {}
    // The swing against the pitch, without and with a chosen point (the
    // automatic and the aimed swing; DefenseGroupContact.cpp). Nothing while
    // the ball is busy. They mark the swing applied (Swung), judge the hit
    // batter, find where the pitch is at the contact time and, when the bat
    // meets it, draw the batted ball (contact point, launch and spray
    // angles, exit speed, the aimed flag and the two ball judgements) into
    // the state, mark it in play (Contact), build its path, judge it fair
    // or foul, set the situation code and start the ball.
    virtual void ResolveContact();
    virtual void ResolveContactAt(float x, float y);
    // Launches the batted ball in play and starts the fielders' play on it
    // (code 6 when the catch plan takes it on the fly).
    virtual void AfterContact();
    // The aimed swing's timing class of a window value: 0 below 0.05, 1
    // below 0.4, 2 below 0.6, 3 below 0.95, else 4.
    static int32_t ClassifySwingTiming(float value);
    // Whether the play is over, first answer wins: three outs; a hit
    // batter; situation 13, 7, 12 or 11; runners still running (not over);
    // a fielding side neither the user's nor played automatically; no
    // fielder group; else the fielder group settled or its ball arrived.
    virtual bool IsPlaySettled();
    // Whether the ball's path is foul: outside the fair wedge or first
    // landing behind home, at first base's distance (index -1) or at the
    // landing of flight index; never when the first arc carries the mark.
    virtual bool IsFoulAt(int32_t index);

    // Puts the player's actor on the station of its field position
    // (positions outside 1-13 ignored); nothing in this form.
    virtual void ReturnToStation(MatchPlayer* /*player*/) {}
    // Puts the batting-order player at the index on a runner position and
    // registers it with the base running (Game/Match/Running).
    virtual void PlaceRunnerFromOrder(int32_t position, int32_t orderIndex);
    // The fielding team's pitcher and the batter on their stations, as a
    // peer's online step asks.
    virtual void SetupPitcher() {}
    virtual void SetupBatter() {}
private:
    ScriptingListOf<DefenseModelEntry*>* ModelsOf(int32_t side) { return side != 0 ? m_HomeModels : m_AwayModels; }
    // The contact resolutions' shared steps: the start (false when the
    // resolution ends there; else the contact time and the pitch's point
    // then), the outcome written into the state, and the finish.
    bool BeginContact(bool aimed, float& time, NuvexEngine::Vector3& point);
    void WriteContact(NuvexEngine::Vector3 point, float launch, float spray, float speed, bool aimed, float judgeA, float judgeB);
    void FinishContact();
    // The ball's path from the state's stored batted ball.
    void BuildHitPath();
};
}  // namespace Game
