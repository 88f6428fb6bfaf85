#include "Game/Match/Fielding/RunnerWatch.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/RunnerLookup.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
constexpr int32_t kRunnerWatchPollIndex = 35;  // 0.1 s between polls
constexpr int32_t kRunnerWatchFirstBase = 1;
constexpr int32_t kRunnerWatchLastBase = 4;

// A runner the watch keeps an eye on: one with a player and none of the
// three run-state flags set.
bool RunnerWatchIsInPlay(FieldMover* runner)
{
    return runner != nullptr && runner->get_Player() != nullptr && !runner->get_Flag() && !runner->get_Flag3() && !runner->get_Flag2();
}
}  // namespace

void RunnerWatch::Construct()
{
    ScriptingObject::Construct();
    m_Runners = ScriptNew<ScriptingDictionaryOf<int32_t, FieldMover*>>();
    m_RunnerKinds = ScriptNew<ScriptingDictionaryOf<int32_t, int32_t>>();
    Reset();
}

void RunnerWatch::Construct(FielderGroup* owner)
{
    Construct();
    m_Owner = owner;
}

RunnerWatch* RunnerWatch::New(FielderGroup* owner)
{
    RunnerWatch* watch = ScriptNew<RunnerWatch>();
    watch->m_Owner = owner;
    return watch;
}

void RunnerWatch::Reset()
{
    m_Armed = false;
    m_Holder = nullptr;
    m_LastPoll = 0.0f;
    if (m_Runners != nullptr)
        m_Runners->Clear();
    if (m_RunnerKinds != nullptr)
        m_RunnerKinds->Clear();
}

float RunnerWatch::GetClock()
{
    return m_Owner != nullptr ? m_Owner->get_PlayClock() : 0.0f;
}

void RunnerWatch::Start(FielderMotion* holder)
{
    if (holder == nullptr)
        return;
    Reset();
    m_Holder = holder;
    m_Armed = true;
    m_LastPoll = GetClock();
    MatchController* controller = m_Owner != nullptr ? m_Owner->get_Controller() : nullptr;
    for (int32_t base = kRunnerWatchFirstBase; base <= kRunnerWatchLastBase; ++base)
    {
        FieldMover* runner = RunnerLookup::GetRunner(controller, base, false);
        if (!RunnerWatchIsInPlay(runner))
            continue;
        ScriptNotNull(m_Runners)->Set(base, runner);
        ScriptNotNull(m_RunnerKinds)->Set(base, runner->get_Kind());
    }
}

bool RunnerWatch::Poll(float clock)
{
    if (!m_Armed)
        return false;
    if (!(clock > m_LastPoll + FieldingConstants::Get(kRunnerWatchPollIndex)))
        return false;
    if (HasChanged())
    {
        Start(m_Holder);
        m_LastPoll = clock;
        return true;
    }
    m_LastPoll = clock;
    return false;
}

bool RunnerWatch::HasChanged()
{
    MatchController* controller = m_Owner != nullptr ? m_Owner->get_Controller() : nullptr;
    for (int32_t base = kRunnerWatchFirstBase; base <= kRunnerWatchLastBase; ++base)
    {
        FieldMover* runner = RunnerLookup::GetRunner(controller, base, false);
        FieldMover* recorded = nullptr;
        if (ScriptNotNull(m_Runners)->TryGetValue(base, recorded))
        {
            if (runner == nullptr || runner != recorded)
                return true;
            int32_t kind = 0;
            ScriptNotNull(m_RunnerKinds)->TryGetValue(base, kind);
            // The same runner, now out of play (every flag set) on the same
            // leg: nothing new for the holder.
            if (runner->get_Kind() == kind && runner->get_Flag() && runner->get_Flag3() && runner->get_Flag2())
                continue;
            return true;
        }
        if (runner == nullptr || runner->get_Flag() || runner->get_Flag3())
            continue;
        if (!runner->get_Flag2())
            return true;
    }
    return false;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RunnerWatch, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerWatch");
NUVEX_SCRIPT_FIELD(Game::RunnerWatch, m_Owner);
NUVEX_SCRIPT_FIELD(Game::RunnerWatch, m_Holder);
NUVEX_SCRIPT_FIELD(Game::RunnerWatch, m_Runners);
NUVEX_SCRIPT_FIELD(Game::RunnerWatch, m_RunnerKinds);
NUVEX_SCRIPT_DICTIONARY(int32_t, Game::FieldMover*);
