// ServerProtocol's club profile, ranking and ranked list family (77xx,
// 7732-7748): another user's club, the ranking of a ranked mode, two
// ranked player lists and the requests no screen sends (the pending match
// start, whose data the client drops, reads the match teams and lives with
// the ranked match messages).
//
// The club profile is read whole into a view of its own (a store of its
// own, never the signed-in user's): a reply cut short raises the reader's
// error and hands back no view.
#include <array>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/UserProfile.h"
#include "Game/Net/ClubProfileRecords.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kClubProfileAbilities = 21;
constexpr int32_t kClubProfileGearSlots = 3;
constexpr int32_t kClubProfileTrainedGroup = 3;
constexpr int32_t kClubProfileStatValues = 18;

struct ClubProfilePlayer
{
    int32_t instanceId = 0;
    int32_t playerId = 0;
    int32_t growthValue = 0;
    int32_t growthByte = 0;
    std::array<int32_t, kClubProfileAbilities> additions{};
    std::array<int32_t, kClubProfileGearSlots> gear{};
};

struct ClubProfileLineup
{
    int32_t instanceId = 0;
    int32_t position = 0;
    int32_t order = 0;
};

// The growth operation: a growth value of 0 or less changes nothing;
// otherwise it and the growth byte become the progress's points and level.
void ClubProfileApplyGrowth(PlayerRecord* player, int32_t value, int32_t growthByte)
{
    if (value <= 0)
        return;
    if (!player->HasProgress())
        player->RefreshProgress();
    PlayerGrowthState* state = player->get_Progress() != nullptr ? player->get_Progress()->get_State() : nullptr;
    if (state == nullptr)
        return;
    state->set_Points(value);
    state->set_Level(growthByte);
}

ResultCode ClubProfileSendListRequest(uint16_t opcode, uint8_t first, uint8_t second, int32_t value)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(first);
    writer->WriteByte(second);
    writer->WriteInt32(value);
    return ServerProtocol::SendPacket(writer, 1);
}

// The two ranked player lists share their layout.
ResultCode ClubProfileParseList(uint16_t requestOpcode, PacketReader* reader, RankedListView*& view)
{
    view = ScriptNew<RankedListView>();
    const ResultCode result = ServerProtocol::ParseResult(reader, requestOpcode, true, true);
    if (!result.IsSuccess())
        return result;
    const int32_t firstByte = reader->ReadByte();
    const int32_t secondByte = reader->ReadByte();
    reader->ReadInt32();
    const int32_t count = reader->ReadByte();
    std::vector<RankedListEntry*> entries;
    entries.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 23)));
    for (int32_t i = 0; i < count; ++i)
    {
        RankedListEntry* entry = ScriptNew<RankedListEntry>();
        entry->m_Key = reader->ReadInt32();
        entry->m_Value = reader->ReadInt32();
        entry->m_Name = reader->ReadString();
        entry->m_PlayerId = reader->ReadInt32();
        entry->m_ByteValue = reader->ReadByte();
        entry->m_Amount = reader->ReadInt32();
        entry->m_Extra = reader->ReadInt32();
        entries.push_back(entry);
    }
    for (RankedListEntry* entry : entries)
    {
        entry->m_Player = PlayerRecord::CreateById(entry->m_PlayerId);
        view->Add(entry);
    }
    view->m_FirstByte = firstByte;
    view->m_SecondByte = secondByte;
    view->Sort();
    view->m_Filled = true;
    return result;
}
}  // namespace

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::RequestRankedRanking(uint8_t kind, uint8_t mode, int32_t page)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7734, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(kind);
    writer->WriteByte(mode);
    writer->WriteInt32(page);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::Request7736(uint8_t first, uint8_t second, int32_t value) { return ClubProfileSendListRequest(7736, first, second, value); }
ResultCode ServerProtocol::Request7738(uint8_t first, uint8_t second, int32_t value) { return ClubProfileSendListRequest(7738, first, second, value); }

ResultCode ServerProtocol::Request7744() { return SendEmpty(7744); }
ResultCode ServerProtocol::Send7746() { return RequestEmpty(7746); }
ResultCode ServerProtocol::Send7747() { return RequestEmpty(7747); }
ResultCode ServerProtocol::Send7748() { return RequestEmpty(7748); }

// ---------------------------------------------------------------------------
// Parsers
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::ParseClubProfileReply(PacketReader* reader, ClubProfileView*& view)
{
    view = nullptr;
    const ResultCode result = ParseResult(reader, 7732, true, true);
    if (!result.IsSuccess())
        return result;
    const int32_t userId = reader->ReadInt32();
    const int64_t loginValue = reader->ReadInt64();
    const int32_t byteValue = reader->ReadByte();
    ScriptingStringPtr name = reader->ReadString();
    int32_t values[5];
    for (int32_t& value : values)
        value = reader->ReadInt32();

    const int32_t playerCount = reader->ReadByte();
    std::vector<ClubProfilePlayer> players;
    players.reserve(static_cast<size_t>(CapacityFor(reader, playerCount, 4 * 3 + 2 + kClubProfileAbilities + 4 * kClubProfileGearSlots)));
    for (int32_t i = 0; i < playerCount; ++i)
    {
        ClubProfilePlayer player;
        player.instanceId = reader->ReadInt32();
        player.playerId = reader->ReadInt32();
        player.growthValue = reader->ReadInt32();
        player.growthByte = reader->ReadByte();
        reader->ReadByte();
        for (int32_t& addition : player.additions)
            addition = reader->ReadByte();
        for (int32_t& item : player.gear)
            item = reader->ReadInt32();
        players.push_back(player);
    }
    const int32_t lineupCount = reader->ReadByte();
    std::vector<ClubProfileLineup> lineup;
    lineup.reserve(static_cast<size_t>(CapacityFor(reader, lineupCount, 6)));
    for (int32_t i = 0; i < lineupCount; ++i)
    {
        ClubProfileLineup line;
        line.instanceId = reader->ReadInt32();
        line.position = reader->ReadByte();
        line.order = reader->ReadByte();
        lineup.push_back(line);
    }
    // Pairs of flag 0: the later one replaces an earlier one.
    bool pairFound = false;
    int32_t pairValue = 0;
    int32_t pairByte = 0;
    const int32_t pairCount = reader->ReadByte();
    for (int32_t i = 0; i < pairCount; ++i)
    {
        const int32_t flag = reader->ReadByte();
        const int32_t value = reader->ReadInt32();
        const int32_t valueByte = reader->ReadByte();
        if (flag == 0)
        {
            pairFound = true;
            pairValue = value;
            pairByte = valueByte;
        }
    }
    // Ranked summaries: kind 3 and kind 4 kept (the later of two), others dropped.
    ClubProfileEntry* kindThree = nullptr;
    ClubProfileEntry* kindFour = nullptr;
    const int32_t entryCount = reader->ReadByte();
    for (int32_t i = 0; i < entryCount; ++i)
    {
        const int32_t kind = reader->ReadByte();
        ClubProfileEntry* entry = ScriptNew<ClubProfileEntry>();
        entry->m_ProfileValueB = reader->ReadInt32();
        entry->m_ProfileValueD = reader->ReadInt32();
        entry->m_ProfileValueC = reader->ReadInt32();
        entry->m_ProfileValueA = reader->ReadInt32();
        entry->m_ProfileValueE = reader->ReadInt32();
        reader->ReadInt32();
        entry->m_ProfileValueF = reader->ReadInt32();
        if (kind == 4)
            kindFour = entry;
        else if (kind == 3)
            kindThree = entry;
    }
    // Two lists read and dropped: a leading byte and 18 ints per element.
    for (int32_t list = 0; list < 2; ++list)
    {
        const int32_t count = reader->ReadByte();
        for (int32_t i = 0; i < count; ++i)
        {
            reader->ReadByte();
            for (int32_t v = 0; v < kClubProfileStatValues; ++v)
                reader->ReadInt32();
        }
    }

    // Read whole: the view is built.
    ClubProfileView* made = ScriptNew<ClubProfileView>();
    made->m_Profile->m_TeamId = userId;
    made->m_Profile->set_LoginValue(loginValue);
    made->m_Profile->set_UserName(name);
    made->m_ByteValue = byteValue;
    made->m_Value1 = values[0];
    made->m_Value2 = values[1];
    made->m_Value3 = values[2];
    made->m_Value4 = values[3];
    made->m_Value5 = values[4];
    PlayerStore* store = made->m_Players;
    for (const ClubProfilePlayer& player : players)
    {
        ScriptingListOf<PlayerSlotEntry*>* gear = ScriptListNew<PlayerSlotEntry*>(kClubProfileGearSlots);
        for (int32_t slot = 0; slot < kClubProfileGearSlots; ++slot)
            ScriptListAdd(gear, PlayerSlotEntry::New(slot, player.gear[static_cast<size_t>(slot)]));
        // An unknown player id adds nothing; its fields were read.
        PlayerRecord* record = PlayerRecord::AddToStore(store, player.instanceId, player.playerId, gear);
        if (record == nullptr)
            continue;
        if (AbilitySet* trained = record->GetGroup(kClubProfileTrainedGroup))
            for (int32_t i = 0; i < kClubProfileAbilities; ++i)
                trained->Add(i, player.additions[static_cast<size_t>(i)]);
        ClubProfileApplyGrowth(record, player.growthValue, player.growthByte);
    }
    // A missing player or a taken slot is refused by the store.
    for (const ClubProfileLineup& line : lineup)
        store->MoveReserveToMain(line.instanceId, line.order, line.position);
    if (pairFound)
    {
        made->m_PairValue = pairValue;
        made->m_PairByte = pairByte;
    }
    made->m_KindThreeEntry = kindThree;
    made->m_KindFourEntry = kindFour;
    view = made;
    return result;
}

ResultCode ServerProtocol::ParseRankedRankingReply(PacketReader* reader, uint8_t& mode, ScriptingListOf<LeagueTeam*>*& cards, int32_t& first,
                                                   int32_t& second, int32_t& third)
{
    mode = 0;
    first = 0;
    second = 0;
    third = 0;
    cards = ScriptListNew<LeagueTeam*>(0);
    const ResultCode result = ParseResult(reader, 7734, true, true);
    if (!result.IsSuccess())
        return result;
    const int32_t readFirst = reader->ReadByte();
    const uint8_t readMode = reader->ReadByte();
    reader->ReadInt32();
    const int32_t readThird = reader->ReadInt32();
    const int32_t readSecond = reader->ReadInt32();
    const int32_t count = reader->ReadByte();
    std::vector<LeagueTeam*> read;
    read.reserve(static_cast<size_t>(CapacityFor(reader, count, 19)));
    for (int32_t i = 0; i < count; ++i)
    {
        LeagueTeam* card = ScriptNew<LeagueTeam>();
        card->m_Value = reader->ReadInt32();
        const int32_t rank = reader->ReadInt32();
        card->m_Name = reader->ReadString();
        card->m_ByteValue = reader->ReadByte();
        card->m_IconId = reader->ReadInt32();
        const int32_t points = reader->ReadInt32();
        card->m_Tier->Init(readMode, rank, points);
        read.push_back(card);
    }
    for (LeagueTeam* card : read)
        ScriptListAdd(cards, card);
    if (ScriptListCount(cards) >= 2)
        ScriptListSort(cards, &CompareRankingCards);
    mode = readMode;
    first = readFirst;
    second = readSecond;
    third = readThird;
    return result;
}

ResultCode ServerProtocol::Parse7736Reply(PacketReader* reader, RankedListView*& view) { return ClubProfileParseList(7736, reader, view); }
ResultCode ServerProtocol::Parse7738Reply(PacketReader* reader, RankedListView*& view) { return ClubProfileParseList(7738, reader, view); }

ResultCode ServerProtocol::Parse7744Reply(PacketReader* reader) { return ParseResult(reader, 7744, true, true); }
}  // namespace Game
