#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/FieldPositionName.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Actors/PlayerView.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
// The play states the after-pitch handler moves between.
constexpr int32_t kDefensePitchCaughtState = 20;
constexpr int32_t kDefenseNextPitchState = 21;
// The fielder parameter and trigger values the group writes.
constexpr int32_t kDefenseActionA = 11;
constexpr int32_t kDefenseActionB = 12;
constexpr int32_t kDefensePitcherAction = 8;
constexpr int32_t kDefenseCatcherAction = 9;
constexpr int32_t kDefenseFielderAction = 10;
// The batter's run leg at home.
constexpr int32_t kDefenseRunLegAtHome = 8;

bool DefenseLive(NuvexEngine::Object* object)
{
    return NuvexEngine::Object::op_Implicit(object);
}

// A player without a record (a stand-in of a side without a roster) has
// no style: he bats and throws right.
int32_t DefenseStyle(Game::MatchPlayer* player)
{
    Game::PlayerRecord* record = ScriptNotNull(player)->get_Record();
    return record != nullptr ? record->get_StyleCode() : 0;
}

// The sides a player bats and throws from (true: the left).
bool DefenseBatsLeft(Game::MatchPlayer* player)
{
    const int32_t style = DefenseStyle(player);
    return style == 1 || style == 3;
}

bool DefenseThrowsLeftByStyle(Game::MatchPlayer* player)
{
    const int32_t style = DefenseStyle(player);
    return style == 2 || style == 3 || style == 5;
}

bool DefenseThrowsLeftByThrowingCode(Game::MatchPlayer* player)
{
    Game::PlayerRecord* record = ScriptNotNull(player)->get_Record();
    const int32_t code = record != nullptr ? record->get_PitchingStyle() : 0;
    return code == 3 || code == 4 || code == 5;
}

Game::MatchPlayer* DefenseAtKey(Game::MatchTeam* team, int32_t position)
{
    ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>* positions = ScriptNotNull(team)->get_Positions();
    Game::MatchPlayer* player = nullptr;
    if (positions != nullptr && positions->TryGetValue(position, player))
        return player;
    return nullptr;
}

// The player's animator: his view's, else the one he keeps.
Game::PlayerAnimator* DefenseAnimatorOf(Game::MatchPlayer* player)
{
    if (Game::PlayerView* view = player->get_View())
        if (Game::PlayerAnimator* animator = view->get_Animator())
            return animator;
    return player->get_PlayerAnimator();
}

Game::MatchControllerCallback* DefenseHandler(Game::DefenseGroup* group, const char* method)
{
    return static_cast<Game::MatchControllerCallback*>(ScriptingDelegateCreate(ScriptingClassOf<Game::MatchControllerCallback>(), group,
                                                                               ScriptingFindMethod(ScriptingClassOf<Game::DefenseGroup>(), method, 1)));
}
}  // namespace

namespace Game
{
void DefenseGroup::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_HomeModels = ScriptListNew<DefenseModelEntry*>(0);
    m_AwayModels = ScriptListNew<DefenseModelEntry*>(0);
    m_Controller = controller;
}

void DefenseGroup::Setup(bool quick)
{
    if (!quick)
        Build();
}

bool DefenseGroup::Build()
{
    MatchController* controller = ScriptNotNull(m_Controller);
    CreateTeamModels(controller->get_HomeTeam(), 1);
    CreateTeamModels(controller->get_AwayTeam(), 0);
    controller->SetSideCallback(kContinueHandler, DefenseHandler(this, "ContinueAfterPitch"));
    controller->SetSideCallback(kBattedBallHandler, DefenseHandler(this, "PlayBattedBall"));
    return true;
}

MatchState* DefenseGroup::get_State()
{
    return ScriptNotNull(m_Controller)->get_State();
}

MatchTeam* DefenseGroup::GetFieldingTeam()
{
    return ScriptNotNull(m_Controller)->GetFieldingTeam();
}

MatchTeam* DefenseGroup::GetBattingTeam()
{
    return ScriptNotNull(m_Controller)->GetBattingTeam();
}

int32_t DefenseGroup::FindModel(int32_t side, int32_t playerId, NuvexEngine::GameObject*& model)
{
    model = nullptr;
    ScriptingListOf<DefenseModelEntry*>* models = ModelsOf(side);
    if (models == nullptr)
        return -1;
    for (int32_t i = 0; i < models->m_Size; ++i)
    {
        DefenseModelEntry* entry = ScriptListGet(models, i);
        if (entry != nullptr && entry->m_PlayerId == playerId)
        {
            model = entry->m_Model;
            return i;
        }
    }
    return -1;
}

int32_t DefenseGroup::RegisterModel(int32_t side, int32_t playerId, NuvexEngine::GameObject* model)
{
    NuvexEngine::GameObject* found = nullptr;
    const int32_t index = FindModel(side, playerId, found);
    if (index >= 0)
        return index;
    ScriptingListOf<DefenseModelEntry*>* models = ScriptNotNull(ModelsOf(side));
    DefenseModelEntry* entry = ScriptNew<DefenseModelEntry>();
    entry->m_PlayerId = playerId;
    entry->m_Model = model;
    ScriptListAdd(models, entry);
    return models->m_Size - 1;
}

NuvexEngine::GameObject* DefenseGroup::CreateModel(int32_t position, int32_t side)
{
    NuvexEngine::GameObject* prefab = s_PrefabSlotOf != nullptr ? s_PrefabSlotOf(0) : nullptr;
    if (!DefenseLive(prefab))
        return nullptr;
    NuvexEngine::GameObject* clone = ScriptAs<NuvexEngine::GameObject>(NuvexEngine::Object::Instantiate(prefab));
    if (DefenseLive(clone))
    {
        if (NuvexEngine::Transform* root = GetModelRoot(position, side))
        {
            ScriptNotNull(clone->get_transform())->set_parent(root);
            clone->set_name(FieldPositionName(position));
        }
    }
    return clone;
}

NuvexEngine::Transform* DefenseGroup::GetModelRoot(int32_t position, int32_t side)
{
    const char* name = nullptr;
    if (position >= 1 && position <= 13)
        name = side != 0 ? kHomeRootName : kAwayRootName;
    else if (position == 18 || position == 19)
        name = kFigureRootName;
    if (name == nullptr)
        return nullptr;
    NuvexEngine::GameObject* root = NuvexEngine::GameObject::Find(ScriptingStringNew(name));
    return DefenseLive(root) ? root->get_transform() : nullptr;
}

bool DefenseGroup::AttachModel(MatchPlayer* player, int32_t position, bool hand)
{
    ScriptNotNull(player);
    const int32_t side = player->get_Side();
    NuvexEngine::GameObject* model = nullptr;
    if (FindModel(side, player->get_PlayerId(), model) < 0)
    {
        model = CreateModel(position, side);
        RegisterModel(side, player->get_PlayerId(), model);
    }
    if (!DefenseLive(model))
        return false;
    return player->TakePosition(model, position, hand, 0);
}

void DefenseGroup::CreateTeamModels(MatchTeam* team, int32_t side)
{
    ScriptNotNull(team);
    auto makeInactive = [&](MatchPlayer* player, int32_t position) {
        NuvexEngine::GameObject* model = CreateModel(position, side);
        RegisterModel(side, player->get_PlayerId(), model);
        if (DefenseLive(model))
            model->SetActive(false);
    };
    if (ScriptingArrayOf<MatchPlayer*>* order = team->get_BattingOrder())
    {
        for (int32_t i = 0; i < order->Length(); ++i)
        {
            MatchPlayer* player = (*order)[i];
            if (player == nullptr)
                continue;
            const int32_t style = DefenseStyle(player);
            // A switch hitter gets a second model made up front; the first
            // keeps the registration.
            const int32_t count = style == 4 || style == 5 ? 2 : 1;
            for (int32_t n = 0; n < count; ++n)
                makeInactive(player, 10);
        }
    }
    if (ScriptingArrayOf<MatchPlayer*>* staff = team->get_PitchingStaff())
    {
        for (int32_t i = 0; i < staff->Length(); ++i)
        {
            if (MatchPlayer* pitcher = (*staff)[i])
                makeInactive(pitcher, 1);
        }
    }
}

bool DefenseGroup::PrepareBatter()
{
    NuvexEngine::GameObject* stale = NuvexEngine::GameObject::Find(FieldPositionName(10));
    if (DefenseLive(stale))
        stale->SetActive(false);
    MatchPlayer* batter = ScriptNotNull(GetBattingTeam())->GetCurrentBatter();
    bool hand = DefenseBatsLeft(batter);
    MatchPlayer* pitcher = DefenseAtKey(GetFieldingTeam(), 1);
    if (pitcher != nullptr && ScriptNotNull(batter)->IsSwitchHitter())
        hand = !DefenseThrowsLeftByThrowingCode(pitcher);
    if (!AttachModel(batter, 10, hand))
        return false;
    if (FieldMover* mover = batter->get_Mover())
        mover->set_RunLeg(kDefenseRunLegAtHome);
    ScriptNotNull(ScriptNotNull(m_Controller)->get_BaseRunning())->RegisterBatter(batter);
    return true;
}

void DefenseGroup::PlaceRunner(int32_t position, int32_t playerId)
{
    ScriptingArrayOf<MatchPlayer*>* order = ScriptNotNull(GetBattingTeam())->get_BattingOrder();
    if (order == nullptr)
        return;
    for (int32_t i = 0; i < order->Length(); ++i)
    {
        MatchPlayer* player = (*order)[i];
        if (player != nullptr && player->get_PlayerId() == playerId)
        {
            player->set_Position(position);
            PrepareRunner(position, i);
            return;
        }
    }
}

void DefenseGroup::PrepareRunner(int32_t position, int32_t battingIndex)
{
    MatchPlayer* player = (*ScriptNotNull(ScriptNotNull(GetBattingTeam())->get_BattingOrder()))[battingIndex];
    if (!AttachModel(player, position, DefenseBatsLeft(player)))
        return;
    BaseRunningLogic* running = ScriptNotNull(ScriptNotNull(m_Controller)->get_BaseRunning());
    running->RegisterRunner(player);
    running->PrepareRunner(player->get_Mover());
    player->RefreshPresentation();
}

void DefenseGroup::PreparePitcher()
{
    MatchPlayer* pitcher = DefenseAtKey(GetFieldingTeam(), 1);
    if (pitcher != nullptr && AttachModel(pitcher, 1, DefenseThrowsLeftByThrowingCode(pitcher)))
        pitcher->ShowModel(true);
}

void DefenseGroup::PrepareFielders()
{
    MatchTeam* team = GetFieldingTeam();
    if (MatchPlayer* catcher = DefenseAtKey(team, 2))
    {
        if (AttachModel(catcher, 2, false))
            catcher->ShowModel(true);
    }
    for (int32_t position = 3; position <= 9; ++position)
    {
        MatchPlayer* fielder = DefenseAtKey(team, position);
        if (fielder != nullptr && AttachModel(fielder, position, DefenseThrowsLeftByStyle(fielder)))
            fielder->ShowModel(true);
    }
}

void DefenseGroup::RefreshOutfitShadows()
{
    MatchController* controller = ScriptNotNull(m_Controller);
    auto refresh = [](ScriptingArrayOf<MatchPlayer*>* players) {
        if (players == nullptr)
            return;
        for (int32_t i = 0; i < players->Length(); ++i)
        {
            MatchPlayer* player = (*players)[i];
            if (player != nullptr && player->get_Outfit() != nullptr)
                player->get_Outfit()->ApplyShadowSettings();
        }
    };
    MatchTeam* home = ScriptNotNull(controller->get_HomeTeam());
    MatchTeam* away = ScriptNotNull(controller->get_AwayTeam());
    refresh(home->get_BattingOrder());
    refresh(home->get_PitchingStaff());
    refresh(away->get_BattingOrder());
    refresh(away->get_PitchingStaff());
}

MatchPlayer* DefenseGroup::GetPlayerAtPosition(int32_t position)
{
    if (position < 1 || position > 13)
        return nullptr;
    MatchController* controller = ScriptNotNull(m_Controller);
    if (position <= 9)
    {
        FielderGroup* fielders = controller->get_Fielders();
        // A group whose units are not loaded yet has no fielder to answer.
        if (fielders == nullptr || fielders->m_Fielders == nullptr)
            return nullptr;
        FielderMotion* fielder = fielders->GetFielder(position);
        return DefenseLive(fielder) ? fielder->get_Player() : nullptr;
    }
    if (position == 10)
        return ScriptNotNull(controller->GetBattingTeam())->GetCurrentBatter();
    BaseRunningLogic* running = controller->get_BaseRunning();
    FieldMover* mover = running != nullptr ? running->GetRunner(position) : nullptr;
    return mover != nullptr ? mover->get_Player() : nullptr;
}

void DefenseGroup::PlaceAtStartSpot(MatchPlayer* player)
{
    PlayerActor* actor = ScriptNotNull(player)->get_Actor();
    if (actor == nullptr)
        return;
    const int32_t position = player->get_Position();
    if (position >= 1 && position <= 9)
    {
        actor->FaceTowards(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f));
        return;
    }
    if (position < 10 || position > 13)
        return;
    actor->SetWorldPosition(MatchRandom::GetStandPoint(position, player->get_Hand() != 0), true);
    // The batter faces the field; a runner looks back to the base behind
    // him (home for the runner on first).
    static constexpr int32_t kLookBase[] = {4, 1, 2};
    const NuvexEngine::Vector3 target =
        position == 10 ? NuvexEngine::Vector3(0.0f, 0.0f, 100.0f) : MatchRandom::GetBasePosition(kLookBase[position - 11]);
    actor->FaceTowards(target);
}

void DefenseGroup::SetRunnerAnimation(int32_t position, int32_t a, int32_t b, bool trigger)
{
    BaseRunningLogic* running = ScriptNotNull(ScriptNotNull(m_Controller)->get_BaseRunning());
    running->get_Decider()->SetRunAnimation(position, a, b, trigger);
}

void DefenseGroup::SetFielderAnimation(int32_t position, int32_t a, int32_t b)
{
    MatchPlayer* player = GetPlayerAtPosition(position);
    if (player == nullptr || position < 1 || position > 9)
        return;
    PlayerAnimator* animator = DefenseAnimatorOf(player);
    if (animator == nullptr)
        return;
    if (position == 1)
        animator->ResetTrigger(AnimParams::FieldTrigger(0));
    animator->SetInteger(AnimParams::Field(kDefenseActionA), a);
    animator->SetInteger(AnimParams::Field(kDefenseActionB), b);
    const int32_t action = position == 1 ? kDefensePitcherAction : (position == 2 ? kDefenseCatcherAction : kDefenseFielderAction);
    animator->SetTrigger(AnimParams::Field(action), true, 0);
}

void DefenseGroup::ContinueAfterPitch(MatchPlayer* /*unused*/)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    if (controller->GetPlayState() == kDefensePitchCaughtState)
        controller->ChangeState(kDefenseNextPitchState, false);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::DefenseModelEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DefenseModelEntry");
NUVEX_SCRIPT_FIELD(Game::DefenseModelEntry, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::DefenseModelEntry, m_Model);
NUVEX_SCRIPT_LIST(Game::DefenseModelEntry*);
NUVEX_SCRIPT_CLASS(Game::DefenseGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DefenseGroup");
NUVEX_SCRIPT_STATIC_FIELD(Game::DefenseGroup, s_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DefenseGroup, m_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DefenseGroup, m_HomeModels, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DefenseGroup, m_AwayModels, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::DefenseGroup, ContinueAfterPitch);
NUVEX_SCRIPT_METHOD(Game::DefenseGroup, PlayBattedBall);
NUVEX_SCRIPT_METHOD(Game::DefenseGroup, GetPlayerAtPosition);
