// ServerProtocol's match connection: the match server a match session is
// told to use (7213 on the main connection), the session's connect callback
// of slot 2 and the match server's login reply (10002). The live ranked
// match and the group feature reach their match servers through their own
// replies and connect callbacks; all three log in with the same 10001.
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/SessionCallbacks.h"
#include "Game/UI/SceneLoader.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
constexpr uint8_t kMatchConnectionSessionKind = 1;
constexpr uint8_t kMatchConnectionRestartKind = 2;
constexpr uint8_t kMatchConnectionStoredKind = 3;
constexpr uint8_t kMatchConnectionStoredKindB = 7;
// The lobby states in which a session's match server changes no scene.
constexpr int32_t kMatchConnectionEntrySent = 4;
constexpr int32_t kMatchConnectionStartingLoaded = 10;
constexpr int32_t kMatchConnectionSessionScene = static_cast<int32_t>(SceneId::League);
constexpr int32_t kMatchConnectionJoinParam = 3;
constexpr int32_t kMatchConnectionRestartParam = 4;
constexpr uint8_t kMatchConnectionLastJoinMode = 3;
constexpr int32_t kMatchConnectionSessionMode = 1;
constexpr int32_t kMatchConnectionSessionSubMode = 0;

// The session's connect callback, made once and kept.
ConnectionCallback* s_MatchConnectionSessionConnect = nullptr;

void MatchConnectionConnectSession(ScriptingStringPtr host, uint16_t port)
{
    NetSession* session = ServerProtocol::GetNetSession();
    if (session == nullptr)
        return;
    if (s_MatchConnectionSessionConnect == nullptr)
    {
        s_MatchConnectionSessionConnect = static_cast<ConnectionCallback*>(ScriptingDelegateCreate(
            ScriptingClassOf<ConnectionCallback>(), nullptr, ScriptingFindMethodByName(ScriptingClassOf<ServerProtocol>(), "OnSessionMatchServerConnected")));
        // A strong handle keeps the cached callback alive for good.
        ScriptingGCHandleNew(s_MatchConnectionSessionConnect, false);
    }
    session->SetEndpointAndConnect(2, host, port, s_MatchConnectionSessionConnect);
}

int32_t MatchConnectionLobbyState()
{
    return ServerProtocol::s_MatchSession.state != nullptr ? ServerProtocol::s_MatchSession.state() : 0;
}
}  // namespace

ResultCode ServerProtocol::ParseMatchServerAssignment(PacketReader* reader, int32_t& matchId)
{
    const int32_t readMatchId = reader->ReadInt32();
    const uint8_t kind = reader->ReadByte();
    ScriptingStringPtr host = reader->ReadAsciiString();
    // A port above 32767 arrives as a negative int16: its bits are the port.
    const uint16_t port = static_cast<uint16_t>(reader->ReadInt16());
    matchId = readMatchId;

    // Read whole: now the connection and the session change.
    const MatchSessionAccess& access = s_MatchSession;
    switch (kind)
    {
    case kMatchConnectionSessionKind:
    case kMatchConnectionRestartKind:
    {
        MatchConnectionConnectSession(host, port);
        if (access.storeMatchKey != nullptr)
            access.storeMatchKey(readMatchId);
        const int32_t state = MatchConnectionLobbyState();
        if (kind == kMatchConnectionSessionKind)
        {
            if (state == kMatchConnectionEntrySent)
                break;
            uint8_t mode = 0;
            int32_t kindCode = 0;
            if (access.readInvite != nullptr)
                access.readInvite(mode, kindCode);
            if (mode <= kMatchConnectionLastJoinMode && s_LoadScene != nullptr)
                s_LoadScene(kMatchConnectionSessionScene, kMatchConnectionJoinParam, true);
            break;
        }
        if (state == kMatchConnectionStartingLoaded)
            break;
        if (access.startSessionInPlace != nullptr && access.startSessionInPlace())
            break;
        if (s_LoadScene != nullptr)
            s_LoadScene(kMatchConnectionSessionScene, kMatchConnectionRestartParam, true);
        break;
    }
    case kMatchConnectionStoredKind:
    case kMatchConnectionStoredKindB:
        if (s_ConnectStoredMatch != nullptr)
            s_ConnectStoredMatch(readMatchId, host, port);
        break;
    default:
        break;
    }
    return ResultCode::Ok();
}

void ServerProtocol::OnSessionMatchServerConnected(ConnectionResult result)
{
    if (!result.m_Success)
        return;
    if (s_SetGameMode != nullptr)
        s_SetGameMode(kMatchConnectionSessionMode, kMatchConnectionSessionSubMode);
    const int32_t matchKey = s_MatchSession.matchKey != nullptr ? s_MatchSession.matchKey() : 0;
    Request10001(GetAccountKey(2), matchKey);
}

ResultCode ServerProtocol::ParseMatchServerLoginReply(PacketReader* reader)
{
    EndReply(2, 10001, true);
    return ReadResultCode(reader);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ServerProtocol, OnSessionMatchServerConnected);
