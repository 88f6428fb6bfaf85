#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>
#include "Game/Core/OleDate.h"
#include "Game/Data/Tournament/TournamentEntry.h"
#include "Game/Data/Tournament/TournamentGroups.h"
#include "Game/Data/Tournament/TournamentInfo.h"
#include "Game/Data/Tournament/TournamentPairing.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace
{
using Game::ServerProtocol;
using Game::TournamentEntry;
using Game::TournamentEntryList;
using Game::TournamentGroup;
using Game::TournamentGroupList;
using Game::TournamentInfo;
using Game::TournamentPairing;

// A payload in wire order.
struct TournamentWire
{
    std::vector<uint8_t> bytes;
    template<class T>
    TournamentWire& Put(T value)
    {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes.insert(bytes.end(), raw, raw + sizeof(T));
        return *this;
    }
    TournamentWire& I32(int32_t v) { return Put(v); }
    TournamentWire& I16(int16_t v) { return Put(v); }
    TournamentWire& I64(int64_t v) { return Put(v); }
    TournamentWire& U8(uint8_t v) { return Put(v); }
    TournamentWire& F64(double v) { return Put(v); }
    // ASCII text as UTF-16LE behind its 16-bit byte count.
    TournamentWire& Text(const std::string& text)
    {
        Put(static_cast<uint16_t>(text.size() * 2));
        for (char c : text)
            Put(static_cast<uint16_t>(c));
        return *this;
    }
    TournamentWire& Entry(int32_t teamId, double days)
    {
        return I32(teamId).U8(201).Text("Hawks").I32(14).I32(15).I64(6000000000LL).U8(3).I32(16).F64(days);
    }
    TournamentWire& Pairing(int32_t key, int32_t id, int32_t slotA, int32_t slotB)
    {
        return I32(key).I32(id).U8(2).U8(4).I32(slotA).I32(slotB).I16(-1).I16(7).I16(3).I16(0).I32(slotA);
    }
    Game::PacketReader* Reader(uint16_t opcode = 0, int32_t slot = 4) const
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = slot;
        return reader;
    }
    // The payload cut to each shorter length.
    std::vector<Game::PacketReader*> Cuts() const
    {
        std::vector<Game::PacketReader*> cuts;
        for (size_t n = 0; n < bytes.size(); ++n)
        {
            TournamentWire cut;
            cut.bytes.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
            cuts.push_back(cut.Reader());
        }
        return cuts;
    }
};

TournamentPairing* TournamentWirePairing(int32_t key, int32_t id, int32_t slotA, int32_t slotB)
{
    TournamentPairing* pairing = ScriptNew<TournamentPairing>();
    pairing->set_GroupKey(key);
    pairing->set_PairingId(id);
    pairing->set_SlotA(slotA);
    pairing->set_SlotB(slotB);
    return pairing;
}

TournamentGroupList* TournamentWireGroups(std::initializer_list<TournamentPairing*> pairings)
{
    TournamentGroupList* groups = ScriptNew<TournamentGroupList>();
    for (TournamentPairing* p : pairings)
    {
        TournamentGroup* group = groups->Find(p->get_GroupKey());
        if (group == nullptr)
        {
            group = TournamentGroup::Create(p->get_GroupKey());
            groups->AddGroup(group);
        }
        group->AppendPairing(p);
    }
    return groups;
}

TEST(ServerProtocolTournamentTest, TheEntryReaderReadsItsNineFieldsAfterInit)
{
    TournamentWire wire;
    wire.Entry(88, 46374.5);
    TournamentEntry* entry = nullptr;
    Game::PacketReader* reader = wire.Reader();
    ASSERT_TRUE(ServerProtocol::ReadTournamentEntry(reader, entry));
    ASSERT_NE(nullptr, entry);
    EXPECT_TRUE(reader->get_IsAtEnd());
    EXPECT_EQ(88, entry->get_TeamId());
    EXPECT_EQ(201, entry->get_Level());
    EXPECT_EQ("Hawks", ScriptingStringToUtf8(entry->get_TeamName()));
    EXPECT_EQ(14, entry->get_ProfileIconId());
    EXPECT_EQ(15, entry->get_Value5());
    EXPECT_EQ(6000000000LL, entry->get_Points());
    EXPECT_EQ(3, entry->get_StateCode());
    EXPECT_EQ(16, entry->get_Value11());
    EXPECT_EQ(Game::OleDate::kEpochTicks + 46374LL * 864000000000LL + 432000000000LL, entry->get_EntryTime().ticks);
    EXPECT_EQ(0, entry->get_ListTag());
    EXPECT_EQ(nullptr, entry->get_Attachment());
}

TEST(ServerProtocolTournamentTest, ABadEntryDateOrAShortEntryHandsNothingOut)
{
    for (double days : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(), 1e9})
    {
        TournamentWire wire;
        wire.Entry(88, days);
        TournamentEntry* entry = nullptr;
        EXPECT_EQ("ArgumentException", NetTesting::Raised([&] { ServerProtocol::ReadTournamentEntry(wire.Reader(), entry); })) << days;
        EXPECT_EQ(nullptr, entry);
    }
    TournamentWire wire;
    wire.Entry(88, 1.0);
    for (Game::PacketReader* cut : wire.Cuts())
    {
        TournamentEntry* entry = nullptr;
        EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::ReadTournamentEntry(cut, entry); }));
        EXPECT_EQ(nullptr, entry);
    }
}

TEST(ServerProtocolTournamentTest, TheBracketEntryAddsSlotRoundAndTheDoneFlagThenSkipsAByte)
{
    TournamentWire wire;
    wire.Entry(88, 2.0).I32(9).I32(3).U8(5).U8(0xEE).U8(0x42);
    Game::PacketReader* reader = wire.Reader();
    TournamentEntry* entry = nullptr;
    ASSERT_TRUE(ServerProtocol::ReadTournamentBracketEntry(reader, entry));
    EXPECT_EQ(9, entry->get_Slot());
    EXPECT_EQ(3, entry->get_ReachedRound());
    EXPECT_TRUE(entry->get_StateDone());
    EXPECT_EQ(0x42, reader->ReadByte()) << "one byte skipped, no more";
}

TEST(ServerProtocolTournamentTest, ThePairingReaderReadsElevenFieldsWithSignExtendedScores)
{
    TournamentWire wire;
    wire.I32(2).I32(5).U8(1).U8(4).I32(10).I32(11).I16(-1).I16(-32768).I16(3).I16(-2).I32(11);
    Game::PacketReader* reader = wire.Reader();
    TournamentPairing* p = nullptr;
    ASSERT_TRUE(ServerProtocol::ReadTournamentPairing(reader, p));
    EXPECT_TRUE(reader->get_IsAtEnd());
    EXPECT_EQ(2, p->get_GroupKey());
    EXPECT_EQ(5, p->get_PairingId());
    EXPECT_EQ(1, p->get_State());
    EXPECT_EQ(4, p->get_ResultKind());
    EXPECT_EQ(10, p->get_SlotA());
    EXPECT_EQ(11, p->get_SlotB());
    EXPECT_EQ(-1, p->get_ScoreA());
    EXPECT_EQ(-32768, p->get_ScoreB());
    EXPECT_EQ(3, p->get_ExtraA());
    EXPECT_EQ(-2, p->get_ExtraB());
    EXPECT_EQ(11, p->get_Winner());
    EXPECT_FALSE(p->get_IsOwn());
    EXPECT_EQ(0, p->get_Phase());
}

TEST(ServerProtocolTournamentTest, ATournamentCutShortLeavesTheRecordAsItWas)
{
    TournamentWire wire;
    wire.I32(501).U8(2).U8(2).Text("Cup").U8(1).I32(11).I32(3).I32(16).I32(77).U8(9).Text("Hawks").I32(12).I32(13).I64(500).I32(7).I32(8).I32(3).I32(18).I32(600);
    TournamentInfo* info = nullptr;
    ASSERT_TRUE(ServerProtocol::ReadTournamentInfo(wire.Reader(), info));
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(501, info->get_TournamentId());
    EXPECT_EQ("Cup", ScriptingStringToUtf8(info->get_Name()));
    EXPECT_EQ(3, info->get_Round());
    EXPECT_EQ(77, info->get_Entry()->get_TeamId());
    EXPECT_EQ(18, info->get_Title()->TitleValue2);

    TournamentWire other;
    other.I32(600).U8(1).U8(1).Text("Other").U8(0).I32(1).I32(1).I32(2).I32(5).U8(1).Text("X").I32(1).I32(1).I64(1).I32(1).I32(1).I32(1).I32(1).I32(60);
    for (Game::PacketReader* cut : other.Cuts())
    {
        TournamentInfo* held = info;
        EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::ReadTournamentInfo(cut, held); }));
        EXPECT_EQ(501, info->get_TournamentId());
        EXPECT_EQ(3, info->get_Round());
        EXPECT_EQ(77, info->get_Entry()->get_TeamId());
        EXPECT_EQ("Cup", ScriptingStringToUtf8(info->get_Name()));
    }
    TournamentInfo* same = info;
    ASSERT_TRUE(ServerProtocol::ReadTournamentInfo(other.Reader(), same));
    EXPECT_EQ(info, same) << "read into the record given";
    EXPECT_EQ(600, info->get_TournamentId());
}

TEST(ServerProtocolTournamentTest, EntryPositionsUpdateTheEntriesFoundByTeamOnlyOnceTheWholeListIsRead)
{
    TournamentEntryList* entries = TournamentEntryList::Create(0);
    TournamentEntry* a = ScriptNew<TournamentEntry>();
    a->set_TeamId(5);
    entries->Add(a);
    TournamentWire wire;
    wire.U8(2).I32(5).I32(3).I32(40).I32(6).I32(4).I32(41);
    for (Game::PacketReader* cut : wire.Cuts())
        EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::ApplyTournamentEntryPositions(cut, entries); }));
    EXPECT_EQ(0, a->get_ReachedRound());
    ServerProtocol::ApplyTournamentEntryPositions(wire.Reader(), entries);
    EXPECT_EQ(3, a->get_ReachedRound());
    EXPECT_EQ(40, a->get_Slot());
}

TEST(ServerProtocolTournamentTest, TheDonePushSetsTheFlagOrNamesTheOpcodeWithKind1001)
{
    TournamentEntryList* entries = TournamentEntryList::Create(0);
    TournamentEntry* a = ScriptNew<TournamentEntry>();
    a->set_TeamId(5);
    entries->Add(a);
    TournamentWire known;
    known.I32(5).U8(1);
    EXPECT_TRUE(ServerProtocol::ApplyTournamentEntryDonePush(known.Reader(12017), entries).IsSuccess());
    EXPECT_TRUE(a->get_StateDone());
    TournamentWire unknown;
    unknown.I32(6).U8(0);
    Game::ResultCode result = ServerProtocol::ApplyTournamentEntryDonePush(unknown.Reader(12017), entries);
    EXPECT_FALSE(result.IsSuccess());
    EXPECT_EQ(1001, result.get_Kind());
    EXPECT_EQ("12017", ScriptingStringToUtf8(result.m_Message));
    EXPECT_TRUE(a->get_StateDone());
}

TEST(ServerProtocolTournamentTest, TheDoneReplySetsTheOwnEntryOnSuccessOnly)
{
    TournamentEntry* own = ScriptNew<TournamentEntry>();
    TournamentWire ok;
    ok.I16(0).U8(1);
    EXPECT_TRUE(ServerProtocol::ParseTournamentEntryDone(ok.Reader(12016), own).IsSuccess());
    EXPECT_TRUE(own->get_StateDone());
    TournamentWire failed;
    failed.I16(20001).U8(0);
    EXPECT_FALSE(ServerProtocol::ParseTournamentEntryDone(failed.Reader(12016), own).IsSuccess());
    EXPECT_TRUE(own->get_StateDone());
    EXPECT_TRUE(ServerProtocol::ParseTournamentEntryDone(TournamentWire{}.U8(0).U8(0).U8(0).Reader(12016), nullptr).IsSuccess());
}

TEST(ServerProtocolTournamentTest, TheResultPushSetsTheResultAndAdvancesTheWinnerBySide)
{
    TournamentPairing* decided = TournamentWirePairing(1, 2, 10, 11);
    TournamentPairing* next = TournamentWirePairing(2, 1, 8, 0);
    TournamentGroupList* groups = TournamentWireGroups({decided, next});
    TournamentEntry* own = ScriptNew<TournamentEntry>();
    own->set_Slot(11);
    own->set_ReachedRound(1);
    TournamentWire wire;
    wire.I32(1).I32(2).I32(11).I32(999).U8(4).I16(3).I16(-5).I16(2).I16(0).I32(2).I32(1).U8(1);
    ServerProtocol::ApplyTournamentResultPush(wire.Reader(12022), groups, own);
    EXPECT_TRUE(decided->IsFinished());
    EXPECT_EQ(11, decided->get_Winner());
    EXPECT_EQ(3, decided->get_ScoreA());
    EXPECT_EQ(-5, decided->get_ScoreB());
    EXPECT_EQ(4, decided->get_ResultKind());
    EXPECT_EQ(2, decided->get_ExtraA());
    EXPECT_EQ(8, next->get_SlotA());
    EXPECT_EQ(11, next->get_SlotB()) << "side byte non-zero: the second side";
    EXPECT_EQ(2, own->get_ReachedRound());

    // An unknown decided pairing still advances the winner, side 0 first.
    TournamentWire unknown;
    unknown.I32(1).I32(9).I32(12).I32(0).U8(1).I16(1).I16(0).I16(0).I16(0).I32(2).I32(1).U8(0);
    ServerProtocol::ApplyTournamentResultPush(unknown.Reader(12022), groups, own);
    EXPECT_EQ(12, next->get_SlotA());
    EXPECT_EQ(2, own->get_ReachedRound()) << "not the own slot";
    ServerProtocol::ApplyTournamentResultPush(unknown.Reader(12022), groups, nullptr);
}

TEST(ServerProtocolTournamentTest, PairingUpdatesCopyKnownPairingsAddNewOnesAndSort)
{
    TournamentPairing* held = TournamentWirePairing(1, 2, 10, 11);
    held->SetResultDetail(1, 9, 9);
    TournamentGroupList* groups = TournamentWireGroups({held});
    TournamentEntry* own = ScriptNew<TournamentEntry>();
    own->set_Slot(21);
    TournamentWire wire;
    wire.U8(3).Pairing(3, 1, 20, 21).Pairing(1, 2, 10, 12).Pairing(1, 1, 13, 14);
    ServerProtocol::ApplyTournamentPairingUpdates(wire.Reader(12011), groups, own);
    ASSERT_EQ(2, groups->Count());
    EXPECT_EQ(1, groups->GetAt(0)->get_Key());
    EXPECT_EQ(3, groups->GetAt(1)->get_Key());
    TournamentGroup* first = groups->GetAt(0);
    ASSERT_EQ(2, first->Count());
    EXPECT_EQ(1, first->GetAt(0)->get_PairingId());
    EXPECT_EQ(held, first->GetAt(1)) << "the known pairing is kept and updated";
    EXPECT_EQ(12, held->get_SlotB());
    EXPECT_EQ(2, held->get_State());
    EXPECT_EQ(1, held->get_ResultKind()) << "copying never takes the result kind";
    EXPECT_EQ(9, held->get_ExtraA());
    EXPECT_TRUE(groups->GetAt(1)->GetAt(0)->get_IsOwn());
    EXPECT_FALSE(held->get_IsOwn());

    // A cut list changes nothing.
    TournamentWire more;
    more.U8(1).Pairing(5, 1, 1, 2);
    for (Game::PacketReader* cut : more.Cuts())
        EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] { ServerProtocol::ApplyTournamentPairingUpdates(cut, groups, own); }));
    EXPECT_EQ(2, groups->Count());
}
}  // namespace
