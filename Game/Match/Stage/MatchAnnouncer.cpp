#include "Game/Match/Stage/MatchAnnouncer.h"
#include <algorithm>
#include <cstdint>
#include <string>
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Game/Match/Stage/StageLinks.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Game/Match/Stage/StageTables.h"
#include "ScriptApi/Core/Random.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
// --- Shortcuts -------------------------------------------------------------------

MatchController* MatchShortcuts::get_Controller() { return ScriptNotNull(MatchContext::get_Controller()); }
DefenseGroup* MatchShortcuts::get_Defense() { return get_Controller()->m_Defense; }
MatchCameraDirector* MatchShortcuts::get_Camera() { return get_Controller()->m_CameraDirector; }
MatchBall* MatchShortcuts::get_Ball() { return get_Controller()->m_Ball; }
MatchState* MatchShortcuts::get_State() { return get_Controller()->m_State; }

// --- MatchAnnouncer ----------------------------------------------------------------

void MatchAnnouncer::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void MatchAnnouncer::Reset()
{
    m_Elapsed = 0.0f;
    m_Interval = 0.0f;
    m_NextLine = kIdleLine;
}

void MatchAnnouncer::Update()
{
    m_Elapsed += NuvexEngine::Time::get_deltaTime();
    if (m_NextLine != 0 && m_Elapsed > m_Interval)
    {
        m_Elapsed = 0.0f;
        m_Interval = Play(m_NextLine, 21);
    }
}

bool MatchAnnouncer::RowPasses(AnnouncerRow* row, int32_t lead, int32_t difference)
{
    const int32_t pairs = row->m_ConditionKinds != nullptr ? row->m_ConditionKinds->Length() : 0;
    for (int32_t i = 0; i < pairs; ++i)
    {
        if (row->m_SituationId > 0 && !MatchShortcuts::get_Controller()->CheckSituation(row->m_SituationId, lead, difference))
            return false;
        // A row with fewer thresholds than kinds compares the missing ones with 0.
        const int32_t threshold = row->m_ConditionThresholds != nullptr && i < row->m_ConditionThresholds->Length()
                                      ? row->m_ConditionThresholds->Begin()[i]
                                      : 0;
        if (!CheckCondition(row->m_ConditionKinds->Begin()[i], threshold))
            return false;
    }
    return true;
}

float MatchAnnouncer::Play(int32_t line, int32_t position)
{
    m_NextLine = kIdleLine;
    ScriptingListOf<AnnouncerEntry*>* entries = AnnouncerLineTable::GetLine(line);
    if (entries == nullptr || entries->m_Size == 0)
        return 0.0f;

    Scoreboard* board = ScriptNotNull(ScriptNotNull(MatchShortcuts::get_State())->m_Scoreboard);
    const bool awayBats = board->get_Half() == 0;
    const int32_t batting = awayBats ? board->AwayRuns() : board->HomeRuns();
    const int32_t fielding = awayBats ? board->HomeRuns() : board->AwayRuns();
    const int32_t difference = batting - fielding;
    const int32_t lead = difference == 0 ? 0 : (difference >= 1 ? 1 : 2);

    AnnouncerEntry* leadIn = nullptr;
    ScriptingListOf<AnnouncerEntry*>* candidates = ScriptListNew<AnnouncerEntry*>(entries->m_Size);
    int32_t total = 0;
    for (int32_t i = 0; i < entries->m_Size; ++i)
    {
        AnnouncerEntry* entry = ScriptListGet(entries, i);
        if (entry->m_Rows == nullptr || entry->m_Rows->m_Size == 0)
            continue;
        bool passes = true;
        for (int32_t r = 0; passes && r < entry->m_Rows->m_Size; ++r)
            passes = RowPasses(ScriptListGet(entry->m_Rows, r), lead, difference);
        if (!passes)
            continue;
        AnnouncerRow* first = ScriptListGet(entry->m_Rows, 0);
        if (first->m_Weight < 1)
            continue;
        if (first->m_LeadIn < 0)
        {
            leadIn = entry;
            continue;
        }
        ScriptListAdd(candidates, entry);
        total += first->m_Weight;
    }
    if (candidates->m_Size == 0)
        return 0.0f;

    int32_t r = NuvexEngine::Random::Range(0, std::max(total, kDrawFloor));
    AnnouncerEntry* chosen = nullptr;
    for (int32_t i = 0; i < candidates->m_Size && chosen == nullptr; ++i)
    {
        AnnouncerEntry* entry = ScriptListGet(candidates, i);
        r -= ScriptListGet(entry->m_Rows, 0)->m_Weight;
        if (r < 0)
            chosen = entry;
    }
    if (chosen == nullptr)
        return 0.0f;
    if (leadIn != nullptr)
        PlayRows(leadIn->m_Rows, position);
    const float duration = PlayRows(chosen->m_Rows, position);
    m_Interval = duration;
    return duration;
}

float MatchAnnouncer::PlayRows(ScriptingListOf<AnnouncerRow*>* rows, int32_t position)
{
    float result = 0.0f;
    MatchPlayer* actor = nullptr;
    int32_t actorCode = 0;
    int32_t view = kNoView;
    StageLinks* links = StageLinks::get_Current();
    for (int32_t i = 0; rows != nullptr && i < rows->m_Size; ++i)
    {
        AnnouncerRow* row = ScriptListGet(rows, i);
        result = std::max(result, row->m_Duration);
        if (actor == nullptr)
        {
            actor = ActorByCode(row->m_ActorCode, position);
            actorCode = row->m_ActorCode;
        }
        int32_t named = 0;
        if (view == kNoView && row->m_ViewName != nullptr && ScriptingStringLength(row->m_ViewName) >= 2
            && PresentationNames::TryParse(PresentationEnum::CameraView, row->m_ViewName, named))
        {
            view = named;
            ScriptingObject* target = nullptr;
            if (actorCode == 99)
            {
                MatchBall* ball = MatchShortcuts::get_Ball();
                target = ball != nullptr ? ball->get_Object() : nullptr;
            }
            else if (actor != nullptr)
            {
                target = links->PlayerObject(actor);
            }
            ScriptNotNull(MatchShortcuts::get_Camera())->SetView(view, false, target);
        }
        PlayAction(row->m_ActionActorCode, position, row->m_ActionName, row->m_VariantMin, row->m_VariantMax);
        if (row->m_NextLine != kNoNextLine)
            m_NextLine = row->m_NextLine;
    }
    return result;
}

bool MatchAnnouncer::CheckCondition(int32_t kind, int32_t threshold)
{
    MatchState* state = ScriptNotNull(MatchShortcuts::get_State());
    const float value = static_cast<float>(threshold);
    switch (kind)
    {
        case 0:
            return true;
        case 1:
            return state->m_ExitSpeed >= value;
        case 2:
            return state->m_ExitSpeed <= value;
        case 3:
            return state->m_LaunchB >= value;
        case 4:
            return state->m_LaunchB <= value;
        default:
            GameLog::Error(ScriptingStringNew(("MatchAnnouncer: unknown condition kind " + std::to_string(kind)).c_str()));
            return false;
    }
}

MatchPlayer* MatchAnnouncer::ActorByCode(int32_t code, int32_t position)
{
    int32_t at = 0;
    switch (code)
    {
        case 11:
            at = 1;
            break;
        case 12:
            at = 2;
            break;
        case 13:
            at = 10;
            break;
        case 14:
        case 15:
            at = position;
            break;
        default:
            return nullptr;
    }
    return ScriptNotNull(MatchShortcuts::get_Defense())->GetPlayerAtPosition(at);
}

void MatchAnnouncer::PlayAction(int32_t code, int32_t position, ScriptingStringPtr name, int32_t minimum, int32_t maximum)
{
    MatchPlayer* player = ActorByCode(code, position);
    if (player == nullptr)
        return;
    // Both bounds inclusive (the draw's upper bound is excluded).
    const int32_t variant = NuvexEngine::Random::Range(minimum, maximum < INT32_MAX ? maximum + 1 : maximum);
    MatchController* controller = MatchShortcuts::get_Controller();
    StageLinks* links = StageLinks::get_Current();
    int32_t value = 0;
    switch (code)
    {
        case 11:
            if (PresentationNames::TryParse(PresentationEnum::PitcherAction, name, value))
                links->PlayReaction(controller, 1, value, variant);
            break;
        case 12:
            if (!PresentationNames::TryParse(PresentationEnum::CatcherAction, name, value))
                break;
            links->PlayReaction(controller, 2, value, variant);
            if (value == kMoundVisit)
            {
                MatchPlayer* pitcher = ActorByCode(11, position);
                links->SetActorPosition(player, links->ActorPosition(pitcher));
                links->ResetPose(controller, pitcher);
                links->ResetPose(controller, player);
            }
            break;
        case 13:
            if (PresentationNames::TryParse(PresentationEnum::BatterAction, name, value))
                links->PlayAction(controller, 10, value, variant);
            break;
        case 14:
            if (PresentationNames::TryParse(PresentationEnum::BatterAction, name, value))
                links->PlayAction(controller, position, value, variant);
            break;
        case 15:
            if (PresentationNames::TryParse(PresentationEnum::FielderAction, name, value))
                links->PlayReaction(controller, position, value, variant);
            break;
        default:
            break;
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchShortcuts, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchShortcuts", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_CLASS(Game::MatchAnnouncer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchAnnouncer");
NUVEX_SCRIPT_FIELD(Game::MatchAnnouncer, m_NextLine);
