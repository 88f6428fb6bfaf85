// ServerProtocol's shared match record readers: the blocks that the match
// start, resume and result replies of several families share (player
// cards, triples, item states, stat lines, lead values, pairings, value
// rows, slot records). Each reads its whole block into locals before it
// touches its target, so a block cut short leaves the target as it was.
#include <vector>
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Model/MatchValueRows.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kMatchRecordsCounters = StatLineBase::kCounterCount;
constexpr int32_t kMatchRecordsRowValues = MatchValueRow::kValueCount;

// The smallest wire size of an element, for list capacities.
constexpr int32_t kMatchRecordsCardBytes = 4 * 3 + 8 + 21 + 4 * 3;
constexpr int32_t kMatchRecordsShortCardBytes = 4 * 2 + 4;

struct MatchRecordsStatLine
{
    int32_t instanceId;
    int32_t counters[kMatchRecordsCounters];
};

struct MatchRecordsRow
{
    bool flag1;
    bool flag2;
    int32_t first[kMatchRecordsRowValues];
    int32_t second[kMatchRecordsRowValues];
};

struct MatchRecordsCell
{
    int32_t row;
    int32_t values[MatchValueRow::kCellCount];
};

MatchPlayerCard* MatchRecordsNewCard()
{
    return ScriptNew<MatchPlayerCard>();
}

int32_t MatchRecordsPlayerOf(ScriptingListOf<MatchPlayerCard*>* cards, int32_t instanceId)
{
    const int32_t count = cards != nullptr ? ScriptListCount(cards) : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        MatchPlayerCard* card = ScriptListGet(cards, i);
        if (card != nullptr && card->m_InstanceId == instanceId)
            return card->m_PlayerId;
    }
    return 0;
}
}  // namespace

void ServerProtocol::ReadPlayerCards(PacketReader* reader, ScriptingListOf<MatchPlayerCard*>*& cards)
{
    const int32_t count = reader->ReadByte();
    ScriptingListOf<MatchPlayerCard*>* list = ScriptListNew<MatchPlayerCard*>(CapacityFor(reader, count, kMatchRecordsCardBytes));
    for (int32_t i = 0; i < count; ++i)
    {
        MatchPlayerCard* card = MatchRecordsNewCard();
        card->m_InstanceId = reader->ReadInt32();
        card->m_PlayerId = reader->ReadInt32();
        card->m_Value = reader->ReadInt32();
        for (int32_t n = 1; n <= MatchPlayerCard::kByteValueCount; ++n)
            card->SetByteValue(n, reader->ReadByte());
        for (int32_t g = 0; g < MatchPlayerCard::kGrowthCount; ++g)
            card->SetGrowthValue(g, reader->ReadByte());
        ScriptingListOf<MatchGearEntry*>* gear = ScriptListNew<MatchGearEntry*>(MatchPlayerCard::kGearSlots);
        for (int32_t slot = 0; slot < MatchPlayerCard::kGearSlots; ++slot)
            ScriptListAdd(gear, MatchNew<MatchGearEntry>(slot, reader->ReadInt32()));
        card->ApplyGear(gear);
        ScriptListAdd(list, card);
    }
    cards = list;
}

void ServerProtocol::ReadPlayerCardsShort(PacketReader* reader, ScriptingListOf<MatchPlayerCard*>*& cards)
{
    const int32_t count = reader->ReadByte();
    ScriptingListOf<MatchPlayerCard*>* list = ScriptListNew<MatchPlayerCard*>(CapacityFor(reader, count, kMatchRecordsShortCardBytes));
    for (int32_t i = 0; i < count; ++i)
    {
        MatchPlayerCard* card = MatchRecordsNewCard();
        const int32_t id = reader->ReadInt32();
        card->m_InstanceId = id;
        card->m_PlayerId = id;
        card->m_Value = reader->ReadInt32();
        for (int32_t n = 5; n <= MatchPlayerCard::kByteValueCount; ++n)
            card->SetByteValue(n, reader->ReadByte());
        ScriptListAdd(list, card);
    }
    cards = list;
}

void ServerProtocol::ReadRankedTriples(PacketReader* reader, ScriptingListOf<MatchTriple*>*& triples)
{
    const int32_t count = reader->ReadByte();
    ScriptingListOf<MatchTriple*>* list = ScriptListNew<MatchTriple*>(CapacityFor(reader, count, 12));
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t first = reader->ReadInt32();
        const int32_t third = reader->ReadInt32();
        const int32_t second = reader->ReadInt32();
        ScriptListAdd(list, MatchNew<MatchTriple>(first, second, third));
    }
    if (count >= 2)
        ScriptListSort(list, &MatchTriple::Compare);
    triples = list;
}

void ServerProtocol::ReadItemStates(PacketReader* reader, ScriptingListOf<MatchItemState*>*& states)
{
    const int32_t count = reader->ReadByte();
    ScriptingListOf<MatchItemState*>* list = ScriptListNew<MatchItemState*>(CapacityFor(reader, count, 6));
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t id = reader->ReadInt32();
        const int32_t value1 = reader->ReadByte();
        const int32_t value2 = reader->ReadByte();
        ScriptListAdd(list, MatchNew<MatchItemState>(id, value1, value2));
    }
    states = list;
}

ResultCode ServerProtocol::SkipTripleList(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count * 3; ++i)
        reader->ReadInt32();
    return ResultCode::Ok();
}

void ServerProtocol::ReadStatLines(PacketReader* reader, bool pitching, int32_t side, ScriptingListOf<MatchPlayerCard*>* cards, MatchEntry* entry)
{
    const int32_t count = reader->ReadByte();
    std::vector<MatchRecordsStatLine> lines(static_cast<size_t>(count));
    for (MatchRecordsStatLine& line : lines)
    {
        line.instanceId = reader->ReadInt32();
        for (int32_t& counter : line.counters)
            counter = reader->ReadInt16();
    }
    MatchEntrySide* target = ScriptNotNull(side == 0 ? ScriptNotNull(entry)->m_HomeSide : ScriptNotNull(entry)->m_AwaySide);
    if (target->m_StatLines == nullptr)
        target->m_StatLines = ScriptListNew<StatLineBase*>(count);
    for (const MatchRecordsStatLine& line : lines)
    {
        const int32_t playerId = MatchRecordsPlayerOf(cards, line.instanceId);
        if (playerId <= 0)
            continue;
        if (pitching)
        {
            PitcherStatLine* made = MatchNew<PitcherStatLine>(line.instanceId, playerId, 0);
            for (int32_t c = 0; c < kMatchRecordsCounters; ++c)
                made->SetFromServer(c, line.counters[c]);
            ScriptListAdd(target->m_StatLines, static_cast<StatLineBase*>(made));
        }
        else
        {
            BatterStatLine* made = MatchNew<BatterStatLine>(line.instanceId, playerId, 0);
            for (int32_t c = 0; c < kMatchRecordsCounters; ++c)
                made->SetFromServer(c, line.counters[c]);
            ScriptListAdd(target->m_StatLines, static_cast<StatLineBase*>(made));
        }
    }
}

void ServerProtocol::ReadLeadValue(PacketReader* reader, int32_t& value)
{
    const int32_t count = reader->ReadByte();
    bool found = false;
    int32_t lead = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const uint8_t kind = reader->ReadByte();
        const int32_t read = reader->ReadInt32();
        reader->ReadByte();
        if (kind == 0)
        {
            lead = read;
            found = true;
        }
    }
    if (found)
        value = lead;
}

void ServerProtocol::ReadPairings(PacketReader* reader, ScriptingListOf<MatchPairing*>* pairings)
{
    const int32_t count = reader->ReadByte();
    std::vector<MatchPairing*> read;
    read.reserve(static_cast<size_t>(CapacityFor(reader, count, 20)));
    for (int32_t i = 0; i < count; ++i)
    {
        MatchPairing* pairing = ScriptNew<MatchPairing>();
        const uint8_t order = reader->ReadByte();
        const int32_t idA = reader->ReadInt32();
        const int32_t idB = reader->ReadInt32();
        pairing->m_FirstId = order != 0 ? idB : idA;
        pairing->m_SecondId = order != 0 ? idA : idB;
        pairing->m_Value1 = reader->ReadInt16();
        pairing->m_Value2 = reader->ReadInt16();
        pairing->m_Value3 = reader->ReadByte();
        pairing->m_Value4 = reader->ReadDouble();
        read.push_back(pairing);
    }
    ScriptNotNull(pairings);
    for (MatchPairing* pairing : read)
        ScriptListAdd(pairings, pairing);
}

void ServerProtocol::ReadValueRows(PacketReader* reader, MatchValueRowHolder*& holder)
{
    const int32_t rowCount = reader->ReadByte();
    std::vector<MatchRecordsRow> rows(static_cast<size_t>(rowCount));
    for (MatchRecordsRow& row : rows)
    {
        row.flag1 = reader->ReadByte() == 1;
        row.flag2 = reader->ReadByte() == 1;
        for (int32_t v = 0; v < kMatchRecordsRowValues; ++v)
        {
            row.first[v] = reader->ReadInt16();
            row.second[v] = reader->ReadInt16();
        }
    }
    const int32_t cellCount = reader->ReadByte();
    std::vector<MatchRecordsCell> cells(static_cast<size_t>(cellCount));
    for (MatchRecordsCell& cell : cells)
    {
        cell.row = reader->ReadByte();
        for (int32_t& value : cell.values)
            value = reader->ReadInt16();
    }
    // A cell of a row the holder will not have is the index error, before
    // anything is added.
    const int32_t total = (holder != nullptr ? holder->get_Count() : 0) + rowCount;
    for (const MatchRecordsCell& cell : cells)
        if (cell.row >= total)
            ScriptCollectionsRaiseOutOfRange("index");
    if (holder == nullptr)
    {
        holder = ScriptNew<MatchValueRowHolder>();
    }
    ScriptingArrayOf<int32_t>* first = ScriptNewArray<int32_t>(kMatchRecordsRowValues);
    ScriptingArrayOf<int32_t>* second = ScriptNewArray<int32_t>(kMatchRecordsRowValues);
    for (const MatchRecordsRow& row : rows)
    {
        for (int32_t v = 0; v < kMatchRecordsRowValues; ++v)
        {
            first->Begin()[v] = row.first[v];
            second->Begin()[v] = row.second[v];
        }
        holder->AddRow(row.flag1, row.flag2, first, second);
    }
    for (const MatchRecordsCell& cell : cells)
        holder->SetCells(cell.row, cell.values[0], cell.values[1], cell.values[2]);
}

void ServerProtocol::ReadEntryTail(PacketReader* reader, PlayLog*& records)
{
    const int32_t count = reader->ReadByte();
    PlayLog* log = MatchNew<PlayLog>(CapacityFor(reader, count, 14));
    for (int32_t i = 0; i < count; ++i)
    {
        PlayLogEvent* event = ScriptNew<PlayLogEvent>();
        event->m_Sequence = reader->ReadInt32();
        event->m_Player = reader->ReadInt32();
        event->m_Inning = reader->ReadByte();
        event->m_Half = reader->ReadByte();
        event->m_Type = reader->ReadByte();
        reader->ReadByte();
        event->m_PlayerValueA = reader->ReadByte();
        event->m_PlayerValueB = reader->ReadByte();
        event->m_FixedValue = reader->ReadByte();
        event->m_Value = reader->ReadByte();
        // Kept as numbered on the wire (PlayLog::Add would number a 0).
        ScriptListAdd(log->m_Events, event);
        if (event->m_Sequence > log->m_LastSequence)
            log->m_LastSequence = event->m_Sequence;
    }
    if (count >= 2)
        log->SortBySequence();
    records = log;
}
}  // namespace Game
