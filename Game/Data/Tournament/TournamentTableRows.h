#pragma once
// The rows of the tournament feature's schedule and rule tables as the
// tournament records read them, and the seams their lookups and the
// feature's constants come through. The feature's tables are not built
// yet: their owner installs the lookups (none: no row, constant 0).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class TournamentScheduleRow : public ScriptingObject
{
public:
    int32_t Id;
    int32_t ValueA;
    int32_t ValueB;
    int32_t TotalMinutes;
    int32_t FirstOffsetMinutes;
    int32_t SecondOffsetMinutes;
};

class TournamentRuleRow : public ScriptingObject
{
public:
    int32_t Id;
    int32_t ValueA;
    int32_t ValueB;
    int32_t RoundCount;
};

struct TournamentTables
{
    // The feature's constant of the start lead, in minutes.
    static constexpr int32_t kStartLeadConstant = 4;

    using ScheduleLookup = TournamentScheduleRow* (*)(int32_t id);
    using RuleLookup = TournamentRuleRow* (*)(int32_t id);
    using ConstantLookup = int32_t (*)(int32_t index);
    static inline ScheduleLookup s_Schedule = nullptr;
    static inline RuleLookup s_Rule = nullptr;
    static inline ConstantLookup s_Constant = nullptr;

    static TournamentScheduleRow* FindSchedule(int32_t id) { return s_Schedule != nullptr ? s_Schedule(id) : nullptr; }
    static TournamentRuleRow* FindRule(int32_t id) { return s_Rule != nullptr ? s_Rule(id) : nullptr; }
    static int32_t GetConstant(int32_t index) { return s_Constant != nullptr ? s_Constant(index) : 0; }
};
}  // namespace Game
