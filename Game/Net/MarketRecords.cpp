#include "Game/Net/MarketRecords.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void MarketBoardReply::Construct()
{
    ScriptingObject::Construct();
    m_Lines = ScriptListNew<MarketBoardLine*>(4);
}

void ListingDetailReply::Construct()
{
    ScriptingObject::Construct();
    m_State = -1;
}

void MarketHistoryEntry::Construct()
{
    ScriptingObject::Construct();
    m_State = -1;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MarketBoardLine, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MarketBoardLine");
NUVEX_SCRIPT_FIELD(Game::MarketBoardLine, m_Kind, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketBoardLine, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketBoardLine, m_Amount, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::MarketBoardReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MarketBoardReply");
NUVEX_SCRIPT_FIELD(Game::MarketBoardReply, m_ValueA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketBoardReply, m_ValueB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketBoardReply, m_Kind, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketBoardReply, m_Lines, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::MarketQuoteReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MarketQuoteReply");
NUVEX_SCRIPT_FIELD(Game::MarketQuoteReply, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketQuoteReply, m_InstanceId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketQuoteReply, m_Amount1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketQuoteReply, m_Amount2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketQuoteReply, m_Amount3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketQuoteReply, m_Amount4, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::ListingDetailReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ListingDetailReply");
NUVEX_SCRIPT_FIELD(Game::ListingDetailReply, m_Amount1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingDetailReply, m_Amount2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingDetailReply, m_Amount3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingDetailReply, m_Amount4, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingDetailReply, m_State, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingDetailReply, m_Amount5, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingDetailReply, m_Player, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::ListingSettlementReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ListingSettlementReply");
NUVEX_SCRIPT_FIELD(Game::ListingSettlementReply, m_Amount1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingSettlementReply, m_Amount2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingSettlementReply, m_Amount3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingSettlementReply, m_Amount4, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingSettlementReply, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::BidSettlementReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BidSettlementReply");
NUVEX_SCRIPT_FIELD(Game::BidSettlementReply, m_Amount, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BidSettlementReply, m_Won, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BidSettlementReply, m_SecondAmount, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BidSettlementReply, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::MarketHistoryEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MarketHistoryEntry");
NUVEX_SCRIPT_FIELD(Game::MarketHistoryEntry, m_Kind, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketHistoryEntry, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketHistoryEntry, m_Amount, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketHistoryEntry, m_State, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MarketHistoryEntry, m_Time, kScriptingFieldPrivate);
NUVEX_SCRIPT_LIST(Game::MarketBoardLine*);
NUVEX_SCRIPT_LIST(Game::MarketHistoryEntry*);
