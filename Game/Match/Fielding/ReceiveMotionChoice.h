#pragma once
// ReceiveMotionChoice: the catch motion of a throw's receiver, chosen from
// the receive motion rules (ThrowMotionTables.h) in table order: the motion
// row of the first rule whose conditions all hold on the reception, row 2
// when none does.
namespace Game
{
class ReceptionInfo;
class ReceiveMotionRow;
class ReceiveMotionRule;

class ReceiveMotionChoice
{
public:
    // Null without a reception, a live receiver or his player; the first
    // matching rule's row (null when that rule's motion has no row); row 2
    // when no rule matches.
    static ReceiveMotionRow* Choose(ReceptionInfo* info);
    // Whether every condition of the rule holds (all are read).
    static bool RuleHolds(ReceptionInfo* info, ReceiveMotionRule* rule);
};
}  // namespace Game
