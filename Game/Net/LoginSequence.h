#pragma once
// LoginSequence: the title screen's game-level login on the game server
// (slot 1), once the session has connected:
// 1. Start sends 7001 with the signed-in user's account key. On 7002: a
//    failure shows the message popup (the result's message, text 900085);
//    a success with the report flag only writes an SDK log line; with the
//    continue flag clear nothing more happens; with it set a log line is
//    written and 7006 is sent. No log line carries the key.
// 2. 7007: the user is logged in on success (the popup on a failure).
// 3. 7008, 7009 and 8008 follow; each parsed one counts, and at the third
//    the login finishes: when the data hub's load step asks for the club
//    roster, the roster request (installed by the roster family) goes out
//    and its reply finishes the login; otherwise display option 0 becomes
//    the selected emblem's id and the lobby is entered (installed by the
//    title screen).
// OnMessage is the title screen's slot-1 packet handler: any other opcode
// goes on to the game-wide reply handling. Main thread only.
#include <cstdint>
#include "Game/Core/ResultCode.h"
#include "Game/Core/Singleton.h"

namespace Game
{
class NetRunner;
class PacketReader;

class LoginSequence : public Singleton<LoginSequence>
{
public:
    static constexpr int32_t kLoginDataMessages = 3;
    static constexpr int32_t kFailureTitleTextId = 900085;

    int32_t m_DataCount;
    bool m_Finished;

    // The club roster request the data hub's load step asks for (7400);
    // none installed: the login finishes at once.
    static inline ResultCode (*s_RequestRoster)() = nullptr;
    // Entering the lobby; none installed: nothing more happens.
    static inline void (*s_EnterLobby)() = nullptr;

    // Count 0, not finished; then 7001 with the account key.
    ResultCode Start();
    // The title screen's slot-1 handler.
    void OnMessage(uint16_t opcode, PacketReader* reader);
    // The static form of OnMessage a packet handler calls.
    static void Forward(uint16_t opcode, PacketReader* reader);
    // Makes Forward the runner's slot-1 packet handler (the title screen
    // does on start; the lobby's screens install their own after it).
    static void Install(NetRunner* runner);

    int32_t get_DataCount() { return m_DataCount; }
    bool get_Finished() { return m_Finished; }

private:
    void OnLoginReply(PacketReader* reader);
    void OnUserDataReply(PacketReader* reader);
    void OnLoginData();
    void OnClubData(PacketReader* reader);
    void Finish();
};
}  // namespace Game
