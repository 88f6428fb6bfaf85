// The user-list replies: each parser writes into the FriendHub (the whole
// reply read before a list changes); on success the handler confirms the
// action and redraws the user-list screen, on a failure only the failure
// popup shows.
#include "Game/Data/Hub/FriendHub.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/GameUi.h"

namespace Game
{
namespace
{
// The confirmations' texts; the two formatted ones take the user's name.
constexpr int32_t kFriendsAnsweredTextId = 991049;
constexpr int32_t kFriendsAnsweredManyTextId = 991050;
constexpr int32_t kFriendsCancelledTextId = 991051;
constexpr int32_t kFriendsRequestSentTextId = 991060;
constexpr int32_t kFriendsListSentTextId = 991061;
constexpr int32_t kFriendsGiftSentTextId = 991062;
constexpr int32_t kFriendsRemovedTextId = 991063;
// The gift confirmation stays up this long; every other popup here has no time.
constexpr float kFriendsGiftPopupSeconds = 1.5f;
// The overview's tab types and the tab screens they redraw.
constexpr int32_t kFriendsTabSlotFirst = 26;
constexpr int32_t kFriendsTabSlotSecond = 27;
constexpr int32_t kFriendsTabSlotOther = 110;

bool ResponseHandlersFriendsSucceeded(ResultCode code)
{
    if (code.IsSuccess())
        return true;
    ResponseHandlers::ShowFailurePopup(code);
    return false;
}

void ResponseHandlersFriendsConfirm(int32_t textId, float seconds)
{
    IGameUi& ui = GameUi();
    ui.ShowText(0, textId, seconds);
    ui.RefreshUserListScreen();
}

// A text naming the user of the reply's record; none gives an empty name.
void ResponseHandlersFriendsConfirmNamed(int32_t textId, UserSummary* user)
{
    ScriptingStringPtr name = user != nullptr ? user->get_Name() : nullptr;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = name != nullptr ? name : ScriptingStringNew("");
    IGameUi& ui = GameUi();
    ui.ShowMessage(0, LocalizedText::Format(textId, args));
    ui.RefreshUserListScreen();
}
}  // namespace

int32_t ResponseHandlers::UserListTabSlot(int32_t tabType)
{
    switch (tabType)
    {
    case 1: return kFriendsTabSlotFirst;
    case 2: return kFriendsTabSlotSecond;
    default: return kFriendsTabSlotOther;
    }
}

// Tab type 0 opens the user-list screen; any other redraws that tab.
void ResponseHandlers::OnReply8101(PacketReader* reader)
{
    uint8_t tab = 0;
    if (!ResponseHandlersFriendsSucceeded(ServerProtocol::ParseFriendOverviewReply(reader, tab)))
        return;
    if (tab == 0)
        GameUi().ShowUserListScreen();
    else
        GameUi().RefreshUserListTab(UserListTabSlot(tab));
}

void ResponseHandlers::OnReply8103(PacketReader* reader)
{
    if (ResponseHandlersFriendsSucceeded(ServerProtocol::ParseFriendListReply(reader)))
        GameUi().RefreshUserListScreen();
}

void ResponseHandlers::OnReply8105(PacketReader* reader)
{
    if (ResponseHandlersFriendsSucceeded(ServerProtocol::ParseFindUserReply(reader)))
        GameUi().RefreshUserListScreen();
}

void ResponseHandlers::OnReply8107(PacketReader* reader)
{
    if (ResponseHandlersFriendsSucceeded(ServerProtocol::ParseReceivedFriendRequestsReply(reader)))
        GameUi().RefreshUserListScreen();
}

void ResponseHandlers::OnReply8109(PacketReader* reader)
{
    if (ResponseHandlersFriendsSucceeded(ServerProtocol::ParseAnswerFriendRequestReply(reader)))
        ResponseHandlersFriendsConfirm(kFriendsAnsweredTextId, 0.0f);
}

void ResponseHandlers::OnReply8111(PacketReader* reader)
{
    if (ResponseHandlersFriendsSucceeded(ServerProtocol::ParseAnswerFriendRequestsReply(reader)))
        ResponseHandlersFriendsConfirm(kFriendsAnsweredManyTextId, 0.0f);
}

void ResponseHandlers::OnReply8113(PacketReader* reader)
{
    if (ResponseHandlersFriendsSucceeded(ServerProtocol::ParseSentFriendRequestsReply(reader)))
        GameUi().RefreshUserListScreen();
}

void ResponseHandlers::OnReply8115(PacketReader* reader)
{
    FriendCandidate* moved = nullptr;
    if (ResponseHandlersFriendsSucceeded(ServerProtocol::ParseSendFriendRequestReply(reader, moved)))
        ResponseHandlersFriendsConfirmNamed(kFriendsRequestSentTextId, moved);
}

void ResponseHandlers::OnReply8117(PacketReader* reader)
{
    if (ResponseHandlersFriendsSucceeded(ServerProtocol::ParseCancelFriendRequestsReply(reader)))
        ResponseHandlersFriendsConfirm(kFriendsCancelledTextId, 0.0f);
}

// The list is fetched again; its reply (8103) redraws the screen.
void ResponseHandlers::OnReply8119(PacketReader* reader)
{
    if (!ResponseHandlersFriendsSucceeded(ServerProtocol::Parse8118Reply(reader)))
        return;
    GameUi().ShowText(0, kFriendsListSentTextId, 0.0f);
    Request8102();
}

void ResponseHandlers::OnReply8121(PacketReader* reader)
{
    if (ResponseHandlersFriendsSucceeded(ServerProtocol::ParseSendGiftReply(reader)))
        ResponseHandlersFriendsConfirm(kFriendsGiftSentTextId, kFriendsGiftPopupSeconds);
}

void ResponseHandlers::OnReply8123(PacketReader* reader)
{
    FriendEntry* removed = nullptr;
    if (ResponseHandlersFriendsSucceeded(ServerProtocol::ParseRemoveFriendReply(reader, removed)))
        ResponseHandlersFriendsConfirmNamed(kFriendsRemovedTextId, removed);
}
}  // namespace Game
