#pragma once
// The records the player market's replies (75xx) hand back to their
// callers: the board of figures, a price quote, a listing's detail, the
// settlements of a listing and of a bid, and the market's log lines.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerRecord;

class MarketBoardLine : public ScriptingObject
{
public:
    int32_t m_Kind;
    int32_t m_Value;
    int64_t m_Amount;
};

// Reply 7523.
class MarketBoardReply : public ScriptingObject
{
public:
    int32_t m_ValueA;
    int32_t m_ValueB;
    int32_t m_Kind;
    ScriptingListOf<MarketBoardLine*>* m_Lines;

    // Made with an empty line list.
    void Construct();
};

// Reply 7529: the player, the user's own instance of it (above 0 when the
// user holds it) and four amounts in wire order.
class MarketQuoteReply : public ScriptingObject
{
public:
    int32_t m_PlayerId;
    int32_t m_InstanceId;
    int64_t m_Amount1;
    int64_t m_Amount2;
    int64_t m_Amount3;
    int64_t m_Amount4;
};

// Reply 7535: one listing in detail; its player is null when the player
// table has no row for the id.
class ListingDetailReply : public ScriptingObject
{
public:
    int64_t m_Amount1;
    int64_t m_Amount2;
    int64_t m_Amount3;
    int64_t m_Amount4;
    int32_t m_State;
    int64_t m_Amount5;
    PlayerRecord* m_Player;

    void Construct();
};

// Reply 7545: the settled listing's four amounts and its player id.
class ListingSettlementReply : public ScriptingObject
{
public:
    int64_t m_Amount1;
    int64_t m_Amount2;
    int64_t m_Amount3;
    int64_t m_Amount4;
    int32_t m_PlayerId;
};

// Reply 7547: the settled bid: an amount, whether the user won the
// listing, a second amount and the player id.
class BidSettlementReply : public ScriptingObject
{
public:
    int64_t m_Amount;
    bool m_Won;
    int64_t m_SecondAmount;
    int32_t m_PlayerId;
};

// One line of the market logs (7549, 7551); the time is an OLE Automation
// date.
class MarketHistoryEntry : public ScriptingObject
{
public:
    int32_t m_Kind;
    int32_t m_Value;
    int64_t m_Amount;
    int32_t m_State;   // -1 until set
    double m_Time;

    void Construct();
};
}  // namespace Game
