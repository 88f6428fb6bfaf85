#pragma once
// Test support of the match session's messages (included by tests only): a
// fresh session client that keeps what is sent, the recording UI seam, the
// signed-in user 700, teams 501 (club 5, name text 4005), 502 and 503 (club
// 6) and a fresh MatchSessionState of three team slots whose match lists
// both sides' team infos.
#include <cstdint>
#include <vector>
#include "Game/Data/ClubTable.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Data/TeamTable.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"

namespace MatchSessionTesting
{
class MatchSessionFixture : public NetTesting::SessionFixture
{
protected:
    static constexpr int32_t kUserId = 700;

    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Game::PendingRequestSet::Clear1();
        Game::PendingRequestSet::Clear2();
        Game::SetGameUi(&m_Ui);
        ClearTables();
        TeamRowsTesting::AddClub(5, 4005);
        TeamRowsTesting::AddClub(6, 4006);
        TeamRowsTesting::AddTeam(501, 5, 7);
        TeamRowsTesting::AddTeam(502, 6, 8);
        TeamRowsTesting::AddTeam(503, 6, 9);
        FreshSession();
    }
    void TearDown() override
    {
        Game::MatchSessionState::s_Instance = nullptr;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        ClearTables();
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    // A new session, user and recorder (the tables stay).
    virtual void FreshSession()
    {
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::UserInfo::get_Instance()->set_MyTeamId(kUserId);
        Game::MatchSessionState::s_Instance = ScriptNew<Game::MatchSessionState>();
        m_State = Game::MatchSessionState::s_Instance;
        m_State->Init();
        m_State->m_SlotCount = 3;
        m_State->m_Records->m_Slots = ScriptNewArray<int32_t>(3);
        for (int32_t side = 0; side <= 1; ++side)
        {
            Game::TeamInfo* team = ScriptNew<Game::TeamInfo>();
            team->m_Side = side;
            team->m_OwnerKey = side + 1;  // the list keeps one team per owner
            m_State->m_MatchInfo->m_Teams->Add(team);
        }
        m_Ui.Calls().clear();
        m_Ui.ResetWaitCount();
    }
    static void ClearTables()
    {
        Game::TeamTable::get_Instance()->Unload();
        Game::ClubTable::get_Instance()->Unload();
        Game::TeamLookTable::get_Instance()->Unload();
        PlayerRecordTesting::UnloadPlayerTables();
    }
    static Game::PacketReader* Reader(uint16_t opcode, const std::vector<uint8_t>& bytes, int32_t slot)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = static_cast<int8_t>(slot);
        return reader;
    }
    struct Sent
    {
        uint16_t opcode;
        int32_t slot;
        std::vector<uint8_t> payload;
    };
    std::vector<Sent> TakeSent()
    {
        std::vector<Sent> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, item->m_Slot, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    bool HasCall(const std::string& call)
    {
        for (const std::string& c : m_Ui.Calls())
            if (c == call)
                return true;
        return false;
    }

    Game::MatchSessionState* m_State = nullptr;
    Game::RecordingGameUi m_Ui;
};
}  // namespace MatchSessionTesting
