// ServerProtocol's mode-5 family (84xx). Most requests show no wait
// indicator (their replies end the mark only); 8400, 8402 and 8434 show
// it; 8430 and 8431 go unmarked and get no reply. The replies fill the
// Mode5Hub, each read whole before anything changes.
#include <vector>
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Hub/Mode5Hub.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/Mode5LevelTable.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// The requests without indicator: refused while pending, marked.
ResultCode Mode5Ints(uint16_t opcode, RequestStyle style, std::initializer_list<int32_t> values)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, style, result);
    if (writer == nullptr)
        return result;
    for (int32_t value : values)
        writer->WriteInt32(value);
    return ServerProtocol::SendPacket(writer, 1);
}

// int32 id, byte N, N x {int32, int32}: a list longer than its byte count
// holds is refused before anything is marked or sent.
ResultCode Mode5IdPairs(uint16_t opcode, int32_t id, ScriptingListOf<IntPair>* pairs)
{
    const int32_t count = pairs != nullptr ? pairs->m_Size : 0;
    if (!ServerProtocol::CountFits(count, ServerProtocol::kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::CheckedNoIndicator, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(id);
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        const IntPair pair = ScriptListGet(pairs, i);
        writer->WriteInt32(pair.m_First);
        writer->WriteInt32(pair.m_Second);
    }
    return ServerProtocol::SendPacket(writer, 1);
}

// The head of a reply: the mark ended, the indicator hidden when its
// request showed one, the result code.
ResultCode Mode5Head(PacketReader* reader, uint16_t requestOpcode, bool indicator)
{
    return ServerProtocol::ParseResult(reader, requestOpcode, true, indicator);
}

// byte N; N x {int32 id, int32 count, int32 value}: Total sums every value,
// a line with a count above 0 fills its cell.
Mode5RewardReply* Mode5ReadLines(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    struct Line
    {
        int32_t id, count, value;
    };
    std::vector<Line> lines;
    lines.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 12)));
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t id = reader->ReadInt32();
        const int32_t lineCount = reader->ReadInt32();
        lines.push_back(Line{id, lineCount, reader->ReadInt32()});
    }
    Mode5RewardReply* reply = ScriptNew<Mode5RewardReply>();
    reply->m_Lines = ScriptNewArray<Mode5RewardLine*>(count);
    for (int32_t i = 0; i < count; ++i)
    {
        const Line& line = lines[static_cast<size_t>(i)];
        reply->m_Total += line.value;
        if (line.count <= 0)
            continue;
        Mode5RewardLine* cell = ScriptNew<Mode5RewardLine>();
        cell->m_Id = line.id;
        cell->m_Count = line.count;
        cell->m_Value = line.value;
        (*reply->m_Lines)[i] = cell;
    }
    return reply;
}

// byte N; N x user.
ScriptingListOf<Mode5User*>* Mode5ReadUsers(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    ScriptingListOf<Mode5User*>* users = ScriptListNew<Mode5User*>(ServerProtocol::CapacityFor(reader, count, 26));
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(users, ServerProtocol::ReadMode5User(reader));
    return users;
}

// byte N; N x {int32, int32}.
ScriptingListOf<IntPair>* Mode5ReadPairs(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    ScriptingListOf<IntPair>* pairs = ScriptListNew<IntPair>(ServerProtocol::CapacityFor(reader, count, 8));
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t first = reader->ReadInt32();
        ScriptListAdd(pairs, IntPair(first, reader->ReadInt32()));
    }
    return pairs;
}

Mode5Entry* Mode5Current()
{
    return Mode5Hub::get_Instance()->m_Entries->get_Current();
}
}  // namespace

ResultCode ServerProtocol::RequestMode5Home() { return SendEmpty(8400); }
ResultCode ServerProtocol::RequestMode5Status() { return SendEmpty(8402); }
ResultCode ServerProtocol::RequestMode5Action18(int32_t id) { return Mode5Ints(8418, RequestStyle::CheckedNoIndicator, {id}); }
ResultCode ServerProtocol::RequestMode5Action20(int32_t id) { return Mode5Ints(8420, RequestStyle::CheckedNoIndicator, {id}); }
ResultCode ServerProtocol::RequestMode5Reward(int32_t id, ScriptingListOf<IntPair>* pairs) { return Mode5IdPairs(8422, id, pairs); }
ResultCode ServerProtocol::RequestMode5Value(int32_t id) { return Mode5Ints(8424, RequestStyle::CheckedNoIndicator, {id}); }
ResultCode ServerProtocol::RequestMode5Counter(int32_t a, int32_t b, int32_t c) { return Mode5Ints(8426, RequestStyle::CheckedNoIndicator, {a, b, c}); }
ResultCode ServerProtocol::RequestMode5Reward2(int32_t id, ScriptingListOf<IntPair>* pairs) { return Mode5IdPairs(8428, id, pairs); }
ResultCode ServerProtocol::SendMode5Notice30(int32_t a, int32_t b) { return Mode5Ints(8430, RequestStyle::Unmarked, {a, b}); }
ResultCode ServerProtocol::SendMode5Notice31() { return RequestEmpty(8431); }
ResultCode ServerProtocol::RequestMode5Spend(int32_t id) { return Mode5Ints(8432, RequestStyle::CheckedNoIndicator, {id}); }
ResultCode ServerProtocol::RequestMode5Match(int32_t id) { return SendInt(8434, id); }
ResultCode ServerProtocol::RequestMode5Users(int32_t id) { return Mode5Ints(8436, RequestStyle::CheckedNoIndicator, {id}); }

Mode5User* ServerProtocol::ReadMode5User(PacketReader* reader)
{
    const int32_t userId = reader->ReadInt32();
    const int64_t value64 = reader->ReadInt64();
    const int32_t valueA = reader->ReadInt32();
    const int32_t slotNumber = reader->ReadInt32();
    const int32_t valueC = reader->ReadInt32();
    ScriptingStringPtr name = reader->ReadString();
    Mode5User* user = ScriptNew<Mode5User>();
    user->m_UserId = userId;
    user->m_Value64 = value64;
    user->m_ValueA = valueA;
    user->m_SlotNumber = slotNumber;
    user->m_ValueC = valueC;
    user->m_Name = name;
    return user;
}

ResultCode ServerProtocol::ParseMode5HomeReply(PacketReader* reader)
{
    const ResultCode result = Mode5Head(reader, 8400, true);
    if (!result.IsSuccess())
        return result;
    const int32_t level = reader->ReadInt32();
    const int32_t entryId = reader->ReadInt32();
    const int32_t valueA = reader->ReadInt32();
    const int32_t valueD = reader->ReadInt32();
    ScriptingListOf<Mode5User*>* users = Mode5ReadUsers(reader);

    Mode5Hub* hub = Mode5Hub::get_Instance();
    hub->m_Entries->SelectCurrent(entryId);
    hub->m_ValueA = valueA;
    if (Mode5Entry* entry = Mode5Current())
    {
        entry->m_Kind1->m_Value = valueD;
        entry->m_Kind1->m_TableValue = Mode5LevelTable::LastValue(level, 1);
        entry->m_Level = level;
        entry->m_LevelValue = Mode5LevelTable::FirstValue(level, 2);
        entry->m_LevelTimer = nullptr;
    }
    hub->m_Slots->Clear();
    for (int32_t i = 0; i < users->m_Size; ++i)
    {
        Mode5User* user = ScriptListGet(users, i);
        Mode5Slot* slot = ScriptNew<Mode5Slot>();
        slot->m_UserId = user->m_UserId;
        slot->m_Name = user->m_Name;
        slot->m_SlotNumber = user->m_SlotNumber;
        hub->m_Slots->Add(0, slot);
    }
    for (int32_t number = users->m_Size + 1; number <= Mode5Hub::kSlotsPerList; ++number)
    {
        Mode5Slot* empty = ScriptNew<Mode5Slot>();
        empty->m_SlotNumber = number;
        hub->m_Slots->Add(0, empty);
    }
    hub->m_Slots->SortAll();
    return result;
}

ResultCode ServerProtocol::ParseMode5StatusReply(PacketReader* reader, ScriptingListOf<IntPair>*& pairs)
{
    pairs = nullptr;
    const ResultCode result = Mode5Head(reader, 8402, true);
    if (!result.IsSuccess())
        return result;
    int32_t v[8];
    for (int32_t& value : v)
        value = reader->ReadInt32();
    const int32_t markCount = reader->ReadByte();
    std::vector<std::pair<int32_t, bool>> marks;
    marks.reserve(static_cast<size_t>(CapacityFor(reader, markCount, 5)));
    for (int32_t i = 0; i < markCount; ++i)
    {
        const int32_t id = reader->ReadInt32();
        marks.emplace_back(id, reader->ReadByte() == 1);
    }
    ScriptingListOf<IntPair>* handedOut = Mode5ReadPairs(reader);
    Mode5ReadPairs(reader);
    Mode5ReadPairs(reader);

    const int32_t level = v[0];
    UserInfo::get_Instance()->SetCurrency(9, v[1]);
    Mode5Hub* hub = Mode5Hub::get_Instance();
    hub->m_Entries->SelectCurrent(v[2]);
    if (Mode5Entry* entry = Mode5Current())
    {
        entry->m_Level = level;
        entry->m_LevelValue = Mode5LevelTable::FirstValue(level, 2);
        entry->m_LevelTimer = ScriptNew<ExpireTimer>();
        entry->m_LevelTimer->Start(v[3]);
        entry->m_Kind2->m_Value = v[5];
        entry->m_Kind2->m_TableValue = Mode5LevelTable::LastValue(level, 2);
        entry->m_Kind1->m_Value = v[4];
        entry->m_Kind1->m_TableValue = Mode5LevelTable::LastValue(level, 1);
        entry->m_Counter = IntPair(v[6], v[7]);
    }
    for (const auto& [id, flag] : marks)
        hub->m_Marks->Set(id, flag);
    pairs = handedOut;
    return result;
}

ResultCode ServerProtocol::ParseMode5Action18Reply(PacketReader* reader) { return Mode5Head(reader, 8418, false); }
ResultCode ServerProtocol::ParseMode5Action20Reply(PacketReader* reader) { return Mode5Head(reader, 8420, false); }

ResultCode ServerProtocol::ParseMode5RewardReply(PacketReader* reader)
{
    const ResultCode result = Mode5Head(reader, 8422, false);
    if (!result.IsSuccess())
        return result;
    const int32_t markId = reader->ReadInt32();
    const bool flag = reader->ReadByte() == 1;
    const int32_t itemId = reader->ReadInt32();
    const int32_t amount = reader->ReadInt32();
    Mode5RewardReply* reply = Mode5ReadLines(reader);
    reply->m_Reward = ItemEntry::New(itemId, amount);
    reply->m_Flag = flag;
    Mode5Hub* hub = Mode5Hub::get_Instance();
    hub->m_Marks->Set(markId, flag);
    hub->m_Progress->m_PartA->m_Reward = reply;
    return result;
}

ResultCode ServerProtocol::ParseMode5ValueReply(PacketReader* reader)
{
    const ResultCode result = Mode5Head(reader, 8424, false);
    if (!result.IsSuccess())
        return result;
    const int32_t valueA = reader->ReadInt32();
    const int32_t shown = reader->ReadInt32();
    Mode5Hub* hub = Mode5Hub::get_Instance();
    hub->m_ValueA = valueA;
    hub->m_Progress->m_PartB->SetShown(shown);
    return result;
}

ResultCode ServerProtocol::ParseMode5CounterReply(PacketReader* reader)
{
    const ResultCode result = Mode5Head(reader, 8426, false);
    if (!result.IsSuccess())
        return result;
    const int32_t first = reader->ReadInt32();
    const int32_t second = reader->ReadInt32();
    if (Mode5Entry* entry = Mode5Current())
        entry->m_Counter = IntPair(first, second);
    return result;
}

ResultCode ServerProtocol::ParseMode5Reward2Reply(PacketReader* reader)
{
    const ResultCode result = Mode5Head(reader, 8428, false);
    if (!result.IsSuccess())
        return result;
    const int32_t shown = reader->ReadInt32();
    reader->ReadInt32();
    const int32_t valueA = reader->ReadInt32();
    const int32_t valueB = reader->ReadInt32();
    const int32_t itemId = reader->ReadInt32();
    const int32_t amount = reader->ReadInt32();
    Mode5RewardReply* reply = Mode5ReadLines(reader);
    reply->m_ValueA = valueA;
    reply->m_ValueB = valueB;
    reply->m_Reward = ItemEntry::New(itemId, amount);
    Mode5ProgressPart* part = Mode5Hub::get_Instance()->m_Progress->m_PartB;
    part->m_Reward = reply;
    part->SetShown(shown);
    return result;
}

ResultCode ServerProtocol::ParseMode5SpendReply(PacketReader* reader)
{
    const ResultCode result = Mode5Head(reader, 8432, false);
    if (!result.IsSuccess())
        return result;
    const int32_t count = reader->ReadInt32();
    const int32_t amountKind = reader->ReadInt32();
    const int64_t amount = reader->ReadInt64();
    if (Mode5Entry* entry = Mode5Current())
        entry->m_Counter.m_First = count;
    UserInfo::get_Instance()->SetCurrency(amountKind, amount);
    return result;
}

ResultCode ServerProtocol::ParseMode5MatchReply(PacketReader* reader, Mode5MatchReply*& reply)
{
    reply = ScriptNew<Mode5MatchReply>();
    const ResultCode result = Mode5Head(reader, 8434, true);
    if (!result.IsSuccess())
        return result;
    const int32_t first = reader->ReadInt32();
    const int32_t second = reader->ReadInt32();
    const int32_t valueA = reader->ReadInt32();
    const int32_t valueB = reader->ReadInt32();
    ScriptingListOf<Mode5User*>* users = Mode5ReadUsers(reader);
    reply->m_First = first;
    reply->m_Second = second;
    Mode5Hub* hub = Mode5Hub::get_Instance();
    hub->m_ValueA = valueA;
    hub->m_ValueB = valueB;
    for (int32_t i = 0; i < users->m_Size; ++i)
        ScriptListAdd(reply->m_Users, ScriptListGet(users, i));
    reply->Finish();
    return result;
}

ResultCode ServerProtocol::ParseMode5UsersReply(PacketReader* reader, ScriptingListOf<Mode5User*>*& users)
{
    users = nullptr;
    const ResultCode result = Mode5Head(reader, 8436, false);
    if (!result.IsSuccess())
        return result;
    users = Mode5ReadUsers(reader);
    return result;
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMode5Home);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMode5Status);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMode5Action18);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMode5Action20);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMode5Reward);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMode5Value);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMode5Counter);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMode5Reward2);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, SendMode5Notice30);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, SendMode5Notice31);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMode5Spend);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMode5Match);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMode5Users);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ReadMode5User);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMode5HomeReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMode5StatusReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMode5Action18Reply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMode5Action20Reply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMode5RewardReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMode5ValueReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMode5CounterReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMode5Reward2Reply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMode5SpendReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMode5MatchReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMode5UsersReply);
