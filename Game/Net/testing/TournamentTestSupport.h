#pragma once
// Test support of the tournament families (included by tests only): a
// fixture with a fresh session, live tournament model, user and options
// store; readers over payloads; the sent packets; and a snapshot of the
// live model that shows whether a reply changed it.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "Game/Core/GameOptions.h"
#include "Game/Data/Tournament/TournamentEntry.h"
#include "Game/Data/Tournament/TournamentGroups.h"
#include "Game/Data/Tournament/TournamentInfo.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Data/Tournament/TournamentPairing.h"
#include "Game/Data/Tournament/TournamentTableRows.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/SdkUser.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/SessionCallbacks.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/Net/testing/TournamentReplies.h"
#include "Game/UI/ChoiceCallback.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace TournamentTesting
{
using Bytes = std::vector<uint8_t>;

// An options store that keeps what is set.
class TournamentOptions : public Game::IGameOptionsStore
{
public:
    bool TryGetInt(int32_t option, int32_t& value) override
    {
        const auto found = m_Values.find(option);
        if (found == m_Values.end())
            return false;
        value = found->second;
        return true;
    }
    void SetInt(int32_t option, int32_t value) override { m_Values[option] = value; }
    std::map<int32_t, int32_t> m_Values;
};

struct SentPacket
{
    uint16_t opcode;
    int32_t slot;
    Bytes payload;
    bool operator==(const SentPacket& other) const { return opcode == other.opcode && slot == other.slot && payload == other.payload; }
};

inline std::ostream& operator<<(std::ostream& out, const SentPacket& sent)
{
    out << sent.opcode << "@" << sent.slot << " [";
    for (uint8_t b : sent.payload)
        out << static_cast<int>(b) << " ";
    return out << "]";
}

// Rows of the type (schedule) and format (rule) tables the tests look up,
// with a count of the format look-ups.
struct TournamentRows
{
    static inline int32_t s_RuleLookups = 0;
    static Game::TournamentScheduleRow* Schedule(int32_t id)
    {
        if (id != 30)
            return nullptr;
        auto* row = ScriptNew<Game::TournamentScheduleRow>();
        row->Id = id;
        row->TotalMinutes = 30;
        row->FirstOffsetMinutes = 10;
        row->SecondOffsetMinutes = 20;
        return row;
    }
    static Game::TournamentRuleRow* Rule(int32_t id)
    {
        ++s_RuleLookups;
        if (id <= 0)
            return nullptr;
        auto* row = ScriptNew<Game::TournamentRuleRow>();
        row->Id = id;
        row->RoundCount = id;
        row->ValueB = 100 + id;
        return row;
    }
    static int32_t Constant(int32_t index) { return index == 4 ? 5 : 0; }
};

// The timers read this fixed clock: no time passes during a test.
inline int64_t TournamentFixedClock() { return 638000000000000000LL; }

class TournamentFixture : public NetTesting::SessionFixture
{
protected:
    static constexpr int32_t kMyTeam = 901;

    void SetUp() override
    {
        SessionFixture::SetUp();
        ScriptingSetLocalClock(&TournamentFixedClock);
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Fresh();
        Game::SetGameUi(&m_Ui);
        Game::SetGameOptionsStore(&m_Options);
        Game::UserInfo::get_Instance()->set_MyTeamId(kMyTeam);
        Game::SdkUser::get_Instance()->set_AccountKey(ScriptingStringNew("key-7"));
        Game::TournamentTables::s_Schedule = &TournamentRows::Schedule;
        Game::TournamentTables::s_Rule = &TournamentRows::Rule;
        Game::TournamentTables::s_Constant = &TournamentRows::Constant;
        TournamentRows::s_RuleLookups = 0;
        Game::RecordingGameUi::s_LastChoice = nullptr;
    }
    void TearDown() override
    {
        Game::TournamentTables::s_Schedule = nullptr;
        Game::TournamentTables::s_Rule = nullptr;
        Game::TournamentTables::s_Constant = nullptr;
        Game::ServerProtocol::s_MatchSession = Game::MatchSessionAccess{};
        Game::ServerProtocol::s_SetGameMode = nullptr;
        Game::RecordingGameUi::s_LastChoice = nullptr;
        Game::SetGameOptionsStore(nullptr);
        Game::SetGameUi(nullptr);
        Fresh();
        ScriptingSetLocalClock(nullptr);
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static void Fresh()
    {
        Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::SdkUser>::s_Instance = nullptr;
        Game::PendingRequestSet::Clear1();
        Game::PendingRequestSet::Clear2();
        Game::PendingRequestSet::Clear4();
    }
    static Game::TournamentModel* Model() { return Game::TournamentHub::Live(); }
    static Game::PacketReader* Reader(uint16_t opcode, const Bytes& bytes, int32_t slot = 1)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = slot;
        return reader;
    }
    std::vector<SentPacket> TakeSent()
    {
        std::vector<SentPacket> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, item->m_Slot, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    static Bytes Ok(const Bytes& body) { return NetTesting::WithCode(0, body); }

    // Entries "<team>:<slot>/<round>/<ready>" in list order, the own
    // entry's team, the tournament's id, state, round, count, loaded flag
    // and round dates, the pairings "<round>.<n>:<a>-<b>" with state, phase,
    // own flag, winner and extras, the offered ids, match key and joined flag.
    static std::string Snapshot()
    {
        Game::TournamentModel* model = Model();
        Game::TournamentInfo* current = model->m_Current;
        std::string out = "id" + std::to_string(current->m_TournamentId) + " s" + std::to_string(current->m_State) + " r" +
                          std::to_string(current->m_Round) + " n" + std::to_string(current->m_ParticipantCount) +
                          (current->m_DetailsLoaded ? " loaded" : "") + " dates" + std::to_string(current->m_RoundDates->get_Count()) + " |";
        for (int32_t i = 0; i < model->m_Entries->Count(); ++i)
        {
            Game::TournamentEntry* e = model->m_Entries->Get(i);
            out += " " + std::to_string(e->m_TeamId) + ":" + std::to_string(e->m_Slot) + "/" + std::to_string(e->m_ReachedRound) + "/" +
                   (e->m_StateDone ? "1" : "0");
        }
        out += " own" + std::to_string(model->m_OwnEntry != nullptr ? model->m_OwnEntry->m_TeamId : 0) + " |";
        for (int32_t g = 0; g < model->m_Groups->Count(); ++g)
        {
            Game::TournamentGroup* group = model->m_Groups->GetAt(g);
            for (int32_t i = 0; i < group->Count(); ++i)
            {
                Game::TournamentPairing* p = group->GetAt(i);
                out += " " + std::to_string(p->m_GroupKey) + "." + std::to_string(p->m_PairingId) + ":" + std::to_string(p->m_SlotA) + "-" +
                       std::to_string(p->m_SlotB) + " s" + std::to_string(p->m_State) + " p" + std::to_string(p->m_Phase) +
                       (p->m_IsOwn ? " own" : "") + " w" + std::to_string(p->m_Winner) + " x" + std::to_string(p->m_ResultKind) + "/" +
                       std::to_string(p->m_ExtraA) + "/" + std::to_string(p->m_ExtraB);
            }
        }
        out += " | offered";
        for (int32_t i = 0; i < model->m_InfoList->get_Count(); ++i)
            out += " " + std::to_string(model->m_InfoList->GetAt(i)->m_TournamentId);
        out += " | key" + std::to_string(model->m_MatchKey) + (model->m_IsJoined ? " joined" : "");
        return out;
    }

    TournamentOptions m_Options;
    Game::RecordingGameUi m_Ui;
};

// Every shorter cut of a payload.
inline std::vector<Bytes> Cuts(const Bytes& payload)
{
    std::vector<Bytes> cuts;
    for (size_t n = 0; n < payload.size(); ++n)
        cuts.emplace_back(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n));
    return cuts;
}
}  // namespace TournamentTesting
