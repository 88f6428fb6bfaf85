#include "Game/Match/Fielding/ReceiveMotionChoice.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Fielding/ThrowMotionTables.h"
#include "Game/Match/Fielding/ThrowReception.h"

namespace Game
{
namespace
{
// The tri-state conditions: 1 wants the flag set, 0 clear, any other value
// passes.
bool ReceiveMotionChoiceFlagPasses(int32_t value, bool flag)
{
    if (value == 1)
        return flag;
    if (value == 0)
        return !flag;
    return true;
}
}  // namespace

bool ReceiveMotionChoice::RuleHolds(ReceptionInfo* info, ReceiveMotionRule* rule)
{
    bool holds = true;
    for (int32_t k = 0; k < rule->m_Count; ++k)
    {
        const int32_t kind = ScriptListGet(rule->m_Kinds, k);
        const int32_t v = ScriptListGet(rule->m_Values, k);
        bool passes = true;
        switch (kind)
        {
            case 1:
            case 2:
            case 3:
            case 4:
                passes = v == 1 ? info->m_TurnClass == kind : info->m_TurnClass != kind;
                break;
            case 10:
                passes = ReceiveMotionChoiceFlagPasses(v, info->m_AtBase);
                break;
            case 13:
                passes = info->m_CatchHeight >= static_cast<float>(v);
                break;
            case 14:
                passes = info->m_CatchHeight <= static_cast<float>(v);
                break;
            case 15:
                passes = ReceiveMotionChoiceFlagPasses(v, info->m_TimedToCover);
                break;
            case 16:
                passes = ReceiveMotionChoiceFlagPasses(v, info->m_Target == 5);
                break;
            default:
                break;
        }
        if (!passes)
            holds = false;
    }
    return holds;
}

ReceiveMotionRow* ReceiveMotionChoice::Choose(ReceptionInfo* info)
{
    if (info == nullptr || info->m_Receiver == nullptr || !info->m_Receiver->IsObjectLive() || info->m_Receiver->get_Player() == nullptr)
        return nullptr;
    ScriptingListOf<ReceiveMotionRule*>* rules = ReceiveMotionRuleTable::get_Rules();
    for (int32_t i = 0; i < rules->m_Size; ++i)
    {
        ReceiveMotionRule* rule = ScriptListGet(rules, i);
        // The first matching rule decides, even when its motion has no row.
        if (rule != nullptr && RuleHolds(info, rule))
            return ReceiveMotionTable::GetRow(rule->m_Result);
    }
    return ReceiveMotionTable::GetRow(2);
}
}  // namespace Game
