#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <tuple>
#include <vector>
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Model/MatchValueRows.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Net/Match/testing/MatchWireBytes.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::ServerProtocol;
using MatchWireTesting::Bytes;
using NetTesting::Raised;

namespace
{
Game::PacketReader* RecordsReader(const std::vector<uint8_t>& bytes)
{
    Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
    reader->ConstructOverBytes(NetTesting::ToArray(bytes));
    reader->m_Opcode = 7824;
    reader->m_Slot = 1;
    return reader;
}

// A block followed by one marker byte: the reader must stop right before it.
Game::PacketReader* Block(Bytes block)
{
    return RecordsReader(block.U8(0xEE).data);
}

void ExpectAtMarker(Game::PacketReader* reader)
{
    EXPECT_EQ(reader->get_Length() - 1, reader->get_Position());
}

Game::MatchPlayerCard* Card(int32_t instanceId, int32_t playerId)
{
    Game::MatchPlayerCard* card = ScriptNew<Game::MatchPlayerCard>();
    card->m_InstanceId = instanceId;
    card->m_PlayerId = playerId;
    return card;
}
}  // namespace

TEST(MatchRecordReaders, FullCardsCarryThreeIntsEightBytesGrowthAndGearThroughTheCard)
{
    Game::PacketReader* reader = Block(Bytes().U8(2).Append(MatchWireTesting::FullCard(11, 101)).Append(MatchWireTesting::FullCard(12, 102)));
    ScriptingListOf<Game::MatchPlayerCard*>* cards = nullptr;
    ServerProtocol::ReadPlayerCards(reader, cards);
    ExpectAtMarker(reader);
    ASSERT_EQ(2, ScriptListCount(cards));
    Game::MatchPlayerCard* second = ScriptListGet(cards, 1);
    EXPECT_EQ(12, second->m_InstanceId);
    EXPECT_EQ(102, second->m_PlayerId);
    EXPECT_EQ(19, second->m_Value);
    for (int32_t n = 1; n <= 8; ++n)
        EXPECT_EQ(n * 10, second->GetByteValue(n)) << n;
    EXPECT_EQ(1, second->GetGrowthValue(0));
    EXPECT_EQ(21, second->GetGrowthValue(20));
    EXPECT_EQ(501, second->GetGearItem(0));
    EXPECT_EQ(503, second->GetGearItem(2));
}

TEST(MatchRecordReaders, ShortCardsUseTheOneIdAsInstanceAndPlayerIdAndFillByteValuesFiveToEight)
{
    Game::PacketReader* reader = Block(Bytes().U8(1).I32(77).I32(-3).U8(5).U8(6).U8(7).U8(8));
    ScriptingListOf<Game::MatchPlayerCard*>* cards = nullptr;
    ServerProtocol::ReadPlayerCardsShort(reader, cards);
    ExpectAtMarker(reader);
    ASSERT_EQ(1, ScriptListCount(cards));
    Game::MatchPlayerCard* card = ScriptListGet(cards, 0);
    EXPECT_EQ(77, card->m_InstanceId);
    EXPECT_EQ(77, card->m_PlayerId);
    EXPECT_EQ(-3, card->m_Value);
    EXPECT_EQ(-1, card->GetByteValue(1)) << "a new card's first byte value stays the server's to give";
    EXPECT_EQ(0, card->GetByteValue(2));
    EXPECT_EQ(5, card->GetByteValue(5));
    EXPECT_EQ(8, card->GetByteValue(8));
}

TEST(MatchRecordReaders, TriplesArriveFirstThirdSecondAndSortFromTwoRecords)
{
    Game::PacketReader* reader = Block(Bytes().U8(1).I32(9).I32(3).I32(2));
    ScriptingListOf<Game::MatchTriple*>* triples = nullptr;
    ServerProtocol::ReadRankedTriples(reader, triples);
    ExpectAtMarker(reader);
    ASSERT_EQ(1, ScriptListCount(triples));
    EXPECT_EQ(9, ScriptListGet(triples, 0)->m_First);
    EXPECT_EQ(2, ScriptListGet(triples, 0)->m_Second);
    EXPECT_EQ(3, ScriptListGet(triples, 0)->m_Third);

    reader = Block(Bytes().U8(3).I32(5).I32(0).I32(1).I32(2).I32(9).I32(9).I32(2).I32(1).I32(4));
    ServerProtocol::ReadRankedTriples(reader, triples);
    ExpectAtMarker(reader);
    ASSERT_EQ(3, ScriptListCount(triples));
    EXPECT_EQ(2, ScriptListGet(triples, 0)->m_First);
    EXPECT_EQ(4, ScriptListGet(triples, 0)->m_Second);
    EXPECT_EQ(9, ScriptListGet(triples, 1)->m_Second);
    EXPECT_EQ(5, ScriptListGet(triples, 2)->m_First);
}

TEST(MatchRecordReaders, ItemStatesAndTheSkippedTripleListConsumeExactlyTheirBlocks)
{
    Game::PacketReader* reader = Block(Bytes().U8(2).I32(40).U8(1).U8(255).I32(41).U8(0).U8(2));
    ScriptingListOf<Game::MatchItemState*>* states = nullptr;
    ServerProtocol::ReadItemStates(reader, states);
    ExpectAtMarker(reader);
    ASSERT_EQ(2, ScriptListCount(states));
    EXPECT_EQ(40, ScriptListGet(states, 0)->m_Id);
    EXPECT_EQ(255, ScriptListGet(states, 0)->m_Value2);
    EXPECT_EQ(2, ScriptListGet(states, 1)->m_Value2);

    reader = Block(Bytes().U8(2).I32(1).I32(2).I32(3).I32(4).I32(5).I32(6));
    EXPECT_EQ(Game::ResultCode::Ok(), ServerProtocol::SkipTripleList(reader));
    ExpectAtMarker(reader);
}

TEST(MatchRecordReaders, ACountOfZeroTakesOneByteAndGivesAnEmptyNewListOrNoChange)
{
    const std::vector<std::pair<std::string, std::function<void(Game::PacketReader*)>>> cases = {
        {"cards", [](Game::PacketReader* r) { ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr; ServerProtocol::ReadPlayerCards(r, l); EXPECT_EQ(0, ScriptListCount(l)); }},
        {"short cards", [](Game::PacketReader* r) { ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr; ServerProtocol::ReadPlayerCardsShort(r, l); EXPECT_EQ(0, ScriptListCount(l)); }},
        {"triples", [](Game::PacketReader* r) { ScriptingListOf<Game::MatchTriple*>* l = nullptr; ServerProtocol::ReadRankedTriples(r, l); EXPECT_EQ(0, ScriptListCount(l)); }},
        {"item states", [](Game::PacketReader* r) { ScriptingListOf<Game::MatchItemState*>* l = nullptr; ServerProtocol::ReadItemStates(r, l); EXPECT_EQ(0, ScriptListCount(l)); }},
        {"skip", [](Game::PacketReader* r) { ServerProtocol::SkipTripleList(r); }},
        {"lead", [](Game::PacketReader* r) { int32_t v = 4; ServerProtocol::ReadLeadValue(r, v); EXPECT_EQ(4, v); }},
        {"pairings", [](Game::PacketReader* r) { auto* l = ScriptListNew<Game::MatchPairing*>(1); ServerProtocol::ReadPairings(r, l); EXPECT_EQ(0, ScriptListCount(l)); }},
        {"tail", [](Game::PacketReader* r) { Game::PlayLog* l = nullptr; ServerProtocol::ReadEntryTail(r, l); EXPECT_EQ(0, l->get_Count()); }},
        {"stat lines", [](Game::PacketReader* r) {
             auto* entry = ScriptNew<Game::MatchEntry>();
             ServerProtocol::ReadStatLines(r, false, 1, nullptr, entry);
             EXPECT_EQ(0, ScriptListCount(entry->m_AwaySide->m_StatLines));
         }},
    };
    for (const auto& [name, read] : cases)
    {
        Game::PacketReader* reader = Block(Bytes().U8(0));
        read(reader);
        EXPECT_EQ(1, reader->get_Position()) << name;
    }
}

TEST(MatchRecordReaders, StatLinesGoToTheSidesListFoundByInstanceIdAndSkipUnknownPlayers)
{
    auto* entry = ScriptNew<Game::MatchEntry>();
    auto* cards = ScriptListNew<Game::MatchPlayerCard*>(3);
    ScriptListAdd(cards, Card(11, 101));
    ScriptListAdd(cards, Card(12, 0));  // a card without a player id
    ScriptListAdd(cards, Card(13, 103));
    // Batters of the home side (0): instance 99 is no card's (40 bytes
    // consumed, nothing appended), 12's player id is 0.
    Game::PacketReader* reader = Block(Bytes()
                                           .U8(4)
                                           .Append(MatchWireTesting::StatLine(11, 0, 100))
                                           .Append(MatchWireTesting::StatLine(99, 1, 1))
                                           .Append(MatchWireTesting::StatLine(12, 1, 1))
                                           .Append(MatchWireTesting::StatLine(13, -2, 200)));
    ServerProtocol::ReadStatLines(reader, false, 0, cards, entry);
    ExpectAtMarker(reader);
    EXPECT_EQ(nullptr, entry->m_AwaySide->m_StatLines);
    ASSERT_EQ(2, ScriptListCount(entry->m_HomeSide->m_StatLines));
    auto* batter = static_cast<Game::BatterStatLine*>(ScriptListGet(entry->m_HomeSide->m_StatLines, 0));
    EXPECT_EQ(Game::BatterStatLine::kKind, batter->get_Kind());
    EXPECT_EQ(11, batter->get_InstanceId());
    EXPECT_EQ(101, batter->get_PlayerId());
    EXPECT_EQ(101, batter->GetStat(1));
    EXPECT_EQ(114, batter->GetStat(14));
    EXPECT_EQ(0, batter->GetStatChecked(15)) << "a batter line reads counters 0 to 14";
    EXPECT_EQ(103, ScriptListGet(entry->m_HomeSide->m_StatLines, 1)->get_PlayerId());
    EXPECT_EQ(0, ScriptListGet(entry->m_HomeSide->m_StatLines, 1)->GetStat(0)) << "a batter counter only above 0";

    // Pitchers of the away side (1), appended to a list made at first use;
    // a second call appends.
    for (int32_t call = 1; call <= 2; ++call)
    {
        reader = Block(Bytes().U8(1).Append(MatchWireTesting::StatLine(13, 0, 300)));
        ServerProtocol::ReadStatLines(reader, true, 1, cards, entry);
        ASSERT_EQ(call, ScriptListCount(entry->m_AwaySide->m_StatLines));
    }
    auto* pitcher = static_cast<Game::PitcherStatLine*>(ScriptListGet(entry->m_AwaySide->m_StatLines, 1));
    EXPECT_EQ(Game::PitcherStatLine::kKind, pitcher->get_Kind());
    EXPECT_EQ(317, pitcher->GetStat(17));
    EXPECT_EQ(2, ScriptListCount(entry->m_HomeSide->m_StatLines));
}

TEST(MatchRecordReaders, TheLeadValueIsTheLastEntryOfKindZero)
{
    int32_t value = 3;
    Game::PacketReader* reader = Block(Bytes().U8(3).U8(1).I32(5).U8(1).U8(0).I32(7).U8(0).U8(0).I32(9).U8(4));
    ServerProtocol::ReadLeadValue(reader, value);
    ExpectAtMarker(reader);
    EXPECT_EQ(9, value);
    reader = Block(Bytes().U8(1).U8(1).I32(5).U8(0));
    ServerProtocol::ReadLeadValue(reader, value);
    EXPECT_EQ(9, value) << "no entry of kind 0 keeps what the value had";
}

TEST(MatchRecordReaders, PairingsSwapTheirIdsWhenOrderIsNonZeroAndAppend)
{
    auto* pairings = ScriptListNew<Game::MatchPairing*>(1);
    ScriptListAdd(pairings, ScriptNew<Game::MatchPairing>());
    Game::PacketReader* reader = Block(Bytes()
                                           .U8(2)
                                           .U8(1).I32(10).I32(20).I16(-4).I16(5).U8(6).F64(7.25)
                                           .U8(0).I32(30).I32(40).I16(1).I16(2).U8(3).F64(-0.5));
    ServerProtocol::ReadPairings(reader, pairings);
    ExpectAtMarker(reader);
    ASSERT_EQ(3, ScriptListCount(pairings));
    Game::MatchPairing* swapped = ScriptListGet(pairings, 1);
    EXPECT_EQ(20, swapped->m_FirstId);
    EXPECT_EQ(10, swapped->m_SecondId);
    EXPECT_EQ(-4, swapped->m_Value1);
    EXPECT_EQ(5, swapped->m_Value2);
    EXPECT_EQ(6, swapped->m_Value3);
    EXPECT_EQ(7.25, swapped->m_Value4);
    EXPECT_EQ(30, ScriptListGet(pairings, 2)->m_FirstId);
    EXPECT_EQ(40, ScriptListGet(pairings, 2)->m_SecondId);
}

TEST(MatchRecordReaders, ValueRowsMakeTheHolderSetFlagsOnlyForOneAndCellsByRowIndex)
{
    Game::MatchValueRowHolder* holder = nullptr;
    Game::PacketReader* reader = Block(Bytes()
                                           .U8(2)
                                           .Append(MatchWireTesting::ValueRow(1, 2, 10))
                                           .Append(MatchWireTesting::ValueRow(0, 1, 20))
                                           .U8(1)
                                           .U8(1).I16(7).I16(-8).I16(9));
    ServerProtocol::ReadValueRows(reader, holder);
    ExpectAtMarker(reader);
    ASSERT_NE(nullptr, holder);
    ASSERT_EQ(2, holder->get_Count());
    EXPECT_TRUE(holder->GetRow(0)->m_Flag1);
    EXPECT_FALSE(holder->GetRow(0)->m_Flag2) << "only the byte 1 counts";
    EXPECT_TRUE(holder->GetRow(1)->m_Flag2);
    EXPECT_EQ(28, holder->GetRow(1)->m_FirstValues->Begin()[8]);
    EXPECT_EQ(-28, holder->GetRow(1)->m_SecondValues->Begin()[8]);
    EXPECT_EQ(0, holder->GetRow(0)->m_Cells->Begin()[0]);
    EXPECT_EQ(7, holder->GetRow(1)->m_Cells->Begin()[0]);
    EXPECT_EQ(-8, holder->GetRow(1)->m_Cells->Begin()[1]);

    // Appended rows count after the holder's own: index 2 is the new row.
    Game::MatchValueRowHolder* kept = holder;
    reader = Block(Bytes().U8(1).Append(MatchWireTesting::ValueRow(1, 1, 0)).U8(1).U8(2).I16(1).I16(2).I16(3));
    ServerProtocol::ReadValueRows(reader, holder);
    EXPECT_EQ(kept, holder);
    ASSERT_EQ(3, holder->get_Count());
    EXPECT_EQ(3, holder->GetRow(2)->m_Cells->Begin()[2]);
}

TEST(MatchRecordReaders, ACellBlockBeyondTheRowsIsTheIndexErrorAndChangesNothing)
{
    Game::MatchValueRowHolder* holder = nullptr;
    Game::PacketReader* reader = RecordsReader(Bytes().U8(1).Append(MatchWireTesting::ValueRow(1, 1, 0)).U8(1).U8(1).I16(1).I16(2).I16(3).data);
    EXPECT_EQ("ArgumentOutOfRangeException", Raised([&] { ServerProtocol::ReadValueRows(reader, holder); }));
    EXPECT_EQ(nullptr, holder);
    holder = ScriptNew<Game::MatchValueRowHolder>();
    reader = RecordsReader(Bytes().U8(0).U8(1).U8(0).I16(1).I16(2).I16(3).data);
    EXPECT_EQ("ArgumentOutOfRangeException", Raised([&] { ServerProtocol::ReadValueRows(reader, holder); }));
    EXPECT_EQ(0, holder->get_Count());
}

TEST(MatchRecordReaders, TheEntryTailHoldsSlotRecordsSortedFromTwoRecords)
{
    Game::PacketReader* reader = Block(Bytes()
                                           .U8(2)
                                           .I32(9).I32(300).U8(4).U8(1).U8(5).U8(99).U8(6).U8(7).U8(8).U8(9)
                                           .I32(2).I32(301).U8(1).U8(0).U8(2).U8(0).U8(3).U8(4).U8(5).U8(6));
    Game::PlayLog* log = nullptr;
    ServerProtocol::ReadEntryTail(reader, log);
    ExpectAtMarker(reader);
    ASSERT_EQ(2, log->get_Count());
    Game::PlayLogEvent* first = log->GetAt(0);
    EXPECT_EQ(2, first->m_Sequence);
    Game::PlayLogEvent* later = log->GetAt(1);
    EXPECT_EQ(9, later->m_Sequence);
    EXPECT_EQ(300, later->m_Player);
    EXPECT_EQ(4, later->m_Inning);
    EXPECT_EQ(1, later->m_Half);
    EXPECT_EQ(5, later->m_Type);
    EXPECT_EQ(6, later->m_PlayerValueA);
    EXPECT_EQ(7, later->m_PlayerValueB);
    EXPECT_EQ(8, later->m_FixedValue);
    EXPECT_EQ(9, later->m_Value);
    EXPECT_EQ(9, log->m_LastSequence);
}

// What a read did: "done", or the raised error's class and whether the
// target was left as it was ("EndOfStreamException untouched").
std::string RecordsOutcome(const std::function<void()>& read, const std::function<bool()>& untouched)
{
    const std::string raised = Raised(read);
    if (raised == "nothing raised")
        return "done";
    return raised + (untouched() ? " untouched" : " changed");
}

// Every reader's block cut at every length raises the reader's end-of-data
// error and leaves its target as it was.
TEST(MatchRecordReaders, ABlockCutShortRaisesAndLeavesTheTargetAsItWas)
{
    using Read = std::function<std::string(Game::PacketReader*)>;
    auto* cards = ScriptListNew<Game::MatchPlayerCard*>(1);
    ScriptListAdd(cards, Card(11, 101));
    const std::vector<std::tuple<std::string, Bytes, Read>> cases = {
        {"cards", Bytes().U8(2).Append(MatchWireTesting::FullCard(1, 2)).Append(MatchWireTesting::FullCard(3, 4)), [](Game::PacketReader* r) {
             ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr;
             return RecordsOutcome([&] { ServerProtocol::ReadPlayerCards(r, l); }, [&] { return l == nullptr; });
         }},
        {"short cards", Bytes().U8(1).I32(1).I32(2).U8(3).U8(4).U8(5).U8(6), [](Game::PacketReader* r) {
             ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr;
             return RecordsOutcome([&] { ServerProtocol::ReadPlayerCardsShort(r, l); }, [&] { return l == nullptr; });
         }},
        {"triples", Bytes().U8(2).I32(1).I32(2).I32(3).I32(4).I32(5).I32(6), [](Game::PacketReader* r) {
             ScriptingListOf<Game::MatchTriple*>* l = nullptr;
             return RecordsOutcome([&] { ServerProtocol::ReadRankedTriples(r, l); }, [&] { return l == nullptr; });
         }},
        {"item states", Bytes().U8(2).I32(1).U8(2).U8(3).I32(4).U8(5).U8(6), [](Game::PacketReader* r) {
             ScriptingListOf<Game::MatchItemState*>* l = nullptr;
             return RecordsOutcome([&] { ServerProtocol::ReadItemStates(r, l); }, [&] { return l == nullptr; });
         }},
        {"skip triples", Bytes().U8(1).I32(1).I32(2).I32(3), [](Game::PacketReader* r) {
             return RecordsOutcome([&] { ServerProtocol::SkipTripleList(r); }, [] { return true; });
         }},
        {"stat lines", Bytes().U8(2).Append(MatchWireTesting::StatLine(11, 1, 1)).Append(MatchWireTesting::StatLine(11, 1, 1)), [cards](Game::PacketReader* r) {
             auto* entry = ScriptNew<Game::MatchEntry>();
             return RecordsOutcome([&] { ServerProtocol::ReadStatLines(r, false, 0, cards, entry); }, [&] { return entry->m_HomeSide->m_StatLines == nullptr; });
         }},
        {"lead", Bytes().U8(2).U8(0).I32(5).U8(0).U8(0).I32(6).U8(0), [](Game::PacketReader* r) {
             int32_t v = -1;
             return RecordsOutcome([&] { ServerProtocol::ReadLeadValue(r, v); }, [&] { return v == -1; });
         }},
        {"pairings", Bytes().U8(2).U8(0).I32(1).I32(2).I16(3).I16(4).U8(5).F64(6).U8(1).I32(1).I32(2).I16(3).I16(4).U8(5).F64(6), [](Game::PacketReader* r) {
             auto* l = ScriptListNew<Game::MatchPairing*>(1);
             return RecordsOutcome([&] { ServerProtocol::ReadPairings(r, l); }, [&] { return ScriptListCount(l) == 0; });
         }},
        {"value rows", Bytes().U8(1).Append(MatchWireTesting::ValueRow(1, 0, 3)).U8(1).U8(0).I16(1).I16(2).I16(3), [](Game::PacketReader* r) {
             Game::MatchValueRowHolder* h = nullptr;
             return RecordsOutcome([&] { ServerProtocol::ReadValueRows(r, h); }, [&] { return h == nullptr; });
         }},
        {"tail", Bytes().U8(1).I32(1).I32(2).U8(3).U8(4).U8(5).U8(0).U8(6).U8(7).U8(8).U8(9), [](Game::PacketReader* r) {
             Game::PlayLog* l = nullptr;
             return RecordsOutcome([&] { ServerProtocol::ReadEntryTail(r, l); }, [&] { return l == nullptr; });
         }},
    };
    for (const auto& [name, block, read] : cases)
    {
        for (size_t cut = 0; cut < block.data.size(); ++cut)
        {
            const std::vector<uint8_t> part(block.data.begin(), block.data.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_EQ("EndOfStreamException untouched", read(RecordsReader(part))) << name << " cut at " << cut;
        }
        EXPECT_EQ("done", read(RecordsReader(block.data))) << name;
    }
}
