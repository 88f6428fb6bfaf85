#include <gtest/gtest.h>
#include <vector>
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/LineupRequestSlot.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptBinaryIO.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace
{
Game::PlayerRecord* LineupRequestTestRecord(int32_t instanceId)
{
    Game::PlayerRecord* record = ScriptNew<Game::PlayerRecord>();
    record->m_InstanceId = instanceId;
    return record;
}

std::vector<uint8_t> LineupRequestBytes(Game::LineupRequestSlot* slot)
{
    ScriptingMemoryStream* stream = ScriptNew<ScriptingMemoryStream>();
    stream->ConstructWithCapacity(16);
    ScriptingBinaryWriter* writer = ScriptNew<ScriptingBinaryWriter>();
    writer->Construct(stream);
    slot->WriteTo(writer);
    ScriptingArrayOf<uint8_t>* bytes = stream->ToArray();
    return std::vector<uint8_t>(bytes->Begin(), bytes->Begin() + bytes->Length());
}
}  // namespace

TEST(LineupRequestSlotTest, ConstructionAndAccessors)
{
    Game::PlayerRecord* record = LineupRequestTestRecord(4711);
    Game::LineupRequestSlot* slot = Game::MatchNew<Game::LineupRequestSlot>(record, 6);
    EXPECT_EQ(record, slot->get_Player());
    EXPECT_EQ(6, slot->get_Position());
    EXPECT_EQ(0, slot->get_Order()) << "0 unless given";
    EXPECT_EQ(0, slot->get_Extra());
    EXPECT_EQ(4711, slot->GetPlayerInstanceId());
    slot->set_Extra(9);
    EXPECT_EQ(9, slot->get_Extra());
    EXPECT_EQ(9, slot->GetExtra()) << "the second getter";

    Game::LineupRequestSlot* ordered = Game::MatchNew<Game::LineupRequestSlot>(static_cast<Game::PlayerRecord*>(nullptr), 2, 3);
    EXPECT_EQ(3, ordered->get_Order());
    EXPECT_EQ(0, ordered->get_Extra());
    EXPECT_EQ(0, ordered->GetPlayerInstanceId()) << "no player";
}

TEST(LineupRequestSlotTest, TheRequestWritesInstanceIdThenOrderAndPositionAsLowBytes)
{
    struct Case
    {
        Game::PlayerRecord* player;
        int32_t position;
        int32_t order;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {LineupRequestTestRecord(0x01020304), 6, 3, {0x04, 0x03, 0x02, 0x01, 3, 6}},
        {LineupRequestTestRecord(7), 0x1FF, 0x102, {7, 0, 0, 0, 0x02, 0xFF}},
        {nullptr, 2, -1, {0, 0, 0, 0, 0xFF, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, LineupRequestBytes(Game::MatchNew<Game::LineupRequestSlot>(c.player, c.position, c.order))) << c.position;
}
