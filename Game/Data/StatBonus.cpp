#include "Game/Data/StatBonus.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/AbilitySet.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace
{
constexpr const char* kStatBonusKindNames[Game::StatBonus::kStatCount] = {
    "None",  "Contact",  "Power",    "Eye",     "Speed",    "Baserunning", "Fielding",
    "Arm",   "Catching", "Reaction", "Clutch",  "Velocity", "Control",     "Stamina",
    "Movement", "Composure", "Recovery", "Breaking", "Pace", "Focus",       "Spirit"};
}  // namespace

namespace Game
{
void StatBonus::Construct(int32_t kind, int32_t amount)
{
    ScriptingObject::Construct();
    m_Kind = kind;
    m_Amount = amount;
}

ScriptingStringPtr StatBonus::KindName(int32_t kind)
{
    if (kind >= 0 && kind < kStatCount)
        return ScriptingStringNew(kStatBonusKindNames[kind]);
    return ScriptObjectToString(ScriptBox(kind));
}

void StatBonus::LogBonus(const char* operation)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    args->Begin()[0] = ScriptingStringNew(operation);
    args->Begin()[1] = KindName(m_Kind);
    args->Begin()[2] = ScriptBox(m_Amount);
    GameLog::WarningFormat(ScriptingStringNew("StatBonus.{0}: {1} {2}"), args);
}

void StatBonus::LogRefusal(const char* reason)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(3);
    args->Begin()[0] = ScriptingStringNew(reason);
    args->Begin()[1] = KindName(m_Kind);
    args->Begin()[2] = ScriptBox(m_Amount);
    GameLog::ErrorFormat(ScriptingStringNew("StatBonus: {0} ({1} {2})"), args);
}

void StatBonus::Merge(StatBonus* other)
{
    if (!IsValid())
        LogRefusal("an invalid bonus merges nothing");
    else if (other == nullptr)
        LogRefusal("no bonus to merge");
    else if (other->m_Kind == m_Kind)
        m_Amount += other->m_Amount;
    LogBonus("Merge");
}

void StatBonus::AddTo(ScriptingArrayOf<int32_t>*& stats)
{
    if (IsValid())
    {
        if (stats == nullptr || stats->Length() != kStatCount)
            LogRefusal("the stat array must hold 21 entries");
        // A kind past the array is a wrong table row: refused like the
        // other bad input rather than raised.
        else if (m_Kind >= kStatCount)
            LogRefusal("the kind is past the stat array");
        else
            (*stats)[m_Kind] += m_Amount;
    }
    LogBonus("AddTo");
}

void StatBonus::ApplyTo(AbilitySet* block)
{
    if (IsValid() && block != nullptr)
        block->Add(m_Kind, m_Amount);
    LogBonus("ApplyTo");
}

ScriptingStringPtr StatBonus::ToString()
{
    ScriptingStringPtr text;
    if (!IsValid())
    {
        text = ScriptingStringNew(kInvalidText);
    }
    else
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
        args->Begin()[0] = KindName(m_Kind);
        args->Begin()[1] = ScriptBox(m_Amount);
        text = ScriptStringFormat("{0} +{1}", args);
    }
    LogBonus("ToString");
    return text;
}
}  // namespace Game

NUVEX_SCRIPT_ENUM(Game::StatKind, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatKind");
NUVEX_SCRIPT_CLASS(Game::StatBonus, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StatBonus");
NUVEX_SCRIPT_FIELD(Game::StatBonus, m_Kind, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StatBonus, m_Amount, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::StatBonus, static_cast<void (Game::StatBonus::*)(int32_t, int32_t)>(&Game::StatBonus::Construct));
NUVEX_SCRIPT_METHOD(Game::StatBonus, get_Kind);
NUVEX_SCRIPT_METHOD(Game::StatBonus, get_Amount);
NUVEX_SCRIPT_METHOD(Game::StatBonus, IsValid);
NUVEX_SCRIPT_METHOD(Game::StatBonus, Merge);
NUVEX_SCRIPT_METHOD(Game::StatBonus, AddTo);
NUVEX_SCRIPT_METHOD(Game::StatBonus, ApplyTo);
NUVEX_SCRIPT_METHOD(Game::StatBonus, ToString);
NUVEX_SCRIPT_METHOD(Game::StatBonus, KindName);
