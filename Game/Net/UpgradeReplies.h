#pragma once
// The reply records of the upgrade family (83xx): a confirmed level-up of
// an upgrade book entry (8301) and a purchase with an amount (8303).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class UpgradeLevelReply : public ScriptingObject
{
public:
    int32_t m_EntryId;
    int32_t m_Level;
    ScriptingArrayOf<int32_t>* m_Values;  // the first three are used
};

// Made before the result code is read: all zero after a failure.
class UpgradePurchaseReply : public ScriptingObject
{
public:
    int32_t m_Kind;
    int32_t m_Value3;
    int32_t m_AmountKind;
    int32_t m_Amount;
};
}  // namespace Game
