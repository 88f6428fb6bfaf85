#pragma once
// The fixture of the grant replies' tests (reward box claims, catalog
// claims, item use and removal, granted players): fresh user info, data
// hub, inventory and catalog; the item table with the six currency items
// (100 category 1, 200 category 2, 400 category 4, 3200 category 32, 3100
// category 31, 4100 category 41) and the ordinary items 900 to 903; three
// players with table rows (ids 1 to 3); a coach store that records its
// item changes; the inventory makes slots only for items of the table.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/CategoryCatalog.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/SelectableList.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"

namespace GrantTesting
{
using Bytes = std::vector<uint8_t>;

// Records the boost items the replies clear into a log the fixture owns
// (script objects run no destructors).
class GrantCoachStore : public Game::CoachStore
{
public:
    std::vector<std::string>* m_Log = nullptr;
    void SetItem(int32_t kind, int32_t value, Game::PlayerList*) override { m_Log->push_back("item " + std::to_string(kind) + "=" + std::to_string(value)); }
};

class GrantFixture : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        FreshStores();
        Game::PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        for (int id = 1; id <= 3; ++id)
            m_Tables.AddCompletePlayer({.id = id, .position = 6});
        m_Tables.Load();
        m_Tables.SetAsset("ItemTable",
                          "100\t0\t0\t0\t0\t0\t0\t1\t0\t0\ta\n200\t0\t0\t0\t0\t0\t0\t2\t0\t0\tb\n400\t0\t0\t0\t0\t0\t0\t4\t0\t0\tc\n"
                          "3100\t0\t0\t0\t0\t0\t0\t31\t0\t0\td\n3200\t0\t0\t0\t0\t0\t0\t32\t0\t0\te\n4100\t0\t0\t0\t0\t0\t0\t41\t0\t0\tf\n"
                          "900\t0\t0\t0\t0\t0\t0\t9\t0\t0\tg\n901\t0\t0\t0\t0\t0\t0\t9\t0\t0\th\n902\t0\t0\t0\t0\t0\t0\t9\t0\t0\ti\n"
                          "903\t0\t0\t0\t0\t0\t0\t9\t0\t0\tj\n");
        Game::ItemTable::get_Instance()->Clear();
        ASSERT_TRUE(Game::ItemTable::get_Instance()->Load());
        Game::Inventory::s_HasItemRow = [](int32_t itemId) { return Game::ItemTable::Has(itemId); };
        Game::DataHub* hub = Game::DataHub::get_Instance();
        hub->set_Players(ScriptNew<Game::PlayerStore>());
        m_Coach = ScriptNew<GrantCoachStore>();
        m_Coach->m_Log = &m_CoachCalls;
        hub->set_CoachStore(m_Coach);
    }
    void TearDown() override
    {
        Game::Inventory::s_HasItemRow = nullptr;
        Game::ItemTable::get_Instance()->Clear();
        Game::SetGameUi(nullptr);
        FreshStores();
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static void FreshStores()
    {
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::DataHub>::s_Instance = nullptr;
        Game::Singleton<Game::Inventory>::s_Instance = nullptr;
        Game::Singleton<Game::CategoryCatalog>::s_Instance = nullptr;
    }
    static Game::PacketReader* Reader(uint16_t opcode, const Bytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    // A success code (or the code given), then the body.
    static Game::PacketReader* Reply(uint16_t opcode, const Bytes& body, int32_t code = 0)
    {
        Bytes payload;
        NetTesting::LoginBytes::I16(payload, code);
        payload.insert(payload.end(), body.begin(), body.end());
        return Reader(opcode, payload);
    }
    static Game::UserInfo* User() { return Game::UserInfo::get_Instance(); }
    static Game::Inventory* Items() { return Game::Inventory::get_Instance(); }
    static Game::PlayerStore* Store() { return Game::DataHub::get_Instance()->get_Players(); }
    // "<uid>:<item>x<count>" of every slot, in order.
    static std::string Slots()
    {
        std::string out;
        Game::Inventory* inventory = Items();
        for (int32_t i = 0; i < inventory->get_Count(); ++i)
        {
            Game::InventorySlot* slot = ScriptListGet(inventory->m_Slots, i);
            out += std::to_string(slot->get_Uid()) + ":" + std::to_string(slot->get_ItemId()) + "x" + std::to_string(slot->get_Count()) + " ";
        }
        return out;
    }
    // The balances of kinds 0 to 9.
    static std::vector<int64_t> Balances()
    {
        std::vector<int64_t> out;
        for (int32_t kind = 0; kind <= 9; ++kind)
            out.push_back(User()->GetCurrency(kind));
        return out;
    }
    // Everything a grant reply may change, as text: slots, balances, the
    // icon and emblem counts, the reserve, the catalog's key 2, the coach
    // store's calls.
    std::string State()
    {
        std::string out = Slots() + "|";
        for (int64_t balance : Balances())
            out += std::to_string(balance) + " ";
        out += "|" + std::to_string(User()->get_Icons()->get_Count()) + " " + std::to_string(User()->get_Emblems()->get_Count());
        out += "|" + std::to_string(Store()->get_ReserveCount());
        out += "|" + std::to_string(Game::CategoryCatalog::get_Instance()->Count(2));
        out += "|" + std::to_string(m_CoachCalls.size());
        return out;
    }

    PlayerRecordTesting::PlayerRecordTables m_Tables;
    Game::RecordingGameUi m_Ui;
    GrantCoachStore* m_Coach = nullptr;
    std::vector<std::string> m_CoachCalls;
};
}  // namespace GrantTesting
