// ServerProtocol's login, user data and profile family (70xx, with the
// login's mission notice 8008): the requests, the login data messages the
// title screen takes and the replies the game-wide reply handling takes.
//
// The parsers that store read the whole payload into locals first (native
// lists of plain values; texts in locals of their own, where the collector
// sees them) and store only after the read succeeded.
#include <ctime>
#include <vector>
#include "Game/Core/GameOptions.h"
#include "Game/Data/BadgeStore.h"
#include "Game/Data/CountdownHub.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/Hub/ProfileModel.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/LeagueModeState.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/SelectableList.h"
#include "Game/Data/UpgradeBook.h"
#include "Game/Data/UserProfile.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
struct ProfileBadgeLine
{
    uint8_t kind;
    int32_t count;
    int32_t seconds;
};

struct ProfileSelectableLine
{
    int32_t id;
    bool flagA;
    bool flagB;
    int16_t value16;
    int32_t seconds;
};

struct ProfileSnapshotLines
{
    std::vector<int32_t> values;
    std::vector<std::pair<int32_t, int32_t>> levels;  // id, level
};

std::vector<ProfileBadgeLine> ProfileReadBadges(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    std::vector<ProfileBadgeLine> lines;
    lines.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 9)));
    for (int32_t i = 0; i < count; ++i)
    {
        ProfileBadgeLine line;
        line.kind = reader->ReadByte();
        line.count = reader->ReadInt32();
        line.seconds = reader->ReadInt32();
        lines.push_back(line);
    }
    return lines;
}

void ProfileApplyBadges(const std::vector<ProfileBadgeLine>& lines)
{
    BadgeStore* badges = BadgeStore::get_Instance();
    for (const ProfileBadgeLine& line : lines)
        badges->Set(line.kind, line.count, line.seconds);
}

std::vector<ProfileSelectableLine> ProfileReadSelectables(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    std::vector<ProfileSelectableLine> lines;
    lines.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 12)));
    for (int32_t i = 0; i < count; ++i)
    {
        ProfileSelectableLine line;
        line.id = reader->ReadInt32();
        line.flagA = reader->ReadByte() == 1;
        line.flagB = reader->ReadByte() == 1;
        line.value16 = reader->ReadInt16();
        line.seconds = reader->ReadInt32();
        lines.push_back(line);
    }
    return lines;
}

// The lines appended, then the table's default entry, then the selection.
void ProfileFillSelectables(SelectableList* list, const std::vector<ProfileSelectableLine>& lines, int32_t defaultId, int32_t selectedId)
{
    for (const ProfileSelectableLine& line : lines)
        list->AddEntry(line.id, line.flagA, line.flagB, line.value16, line.seconds);
    list->AddEntry(defaultId, true, false, 0, 0);
    list->Select(selectedId);
}

ProfileSnapshotLines ProfileReadSnapshot(PacketReader* reader)
{
    ProfileSnapshotLines lines;
    const int32_t valueCount = reader->ReadByte();
    lines.values.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, valueCount, 8)));
    for (int32_t i = 0; i < valueCount; ++i)
    {
        reader->ReadInt32();
        lines.values.push_back(reader->ReadInt32());
    }
    const int32_t levelCount = reader->ReadByte();
    lines.levels.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, levelCount, 12)));
    for (int32_t i = 0; i < levelCount; ++i)
    {
        reader->ReadInt32();
        const int32_t id = reader->ReadInt32();
        const int32_t level = reader->ReadInt32();
        lines.levels.emplace_back(id, level);
    }
    return lines;
}

UpgradeSnapshot* ProfileNewSnapshot(const ProfileSnapshotLines& lines)
{
    UpgradeSnapshot* snapshot = ScriptNew<UpgradeSnapshot>();
    for (int32_t value : lines.values)
        ScriptListAdd(snapshot->m_Values, value);
    for (const auto& [id, level] : lines.levels)
    {
        UpgradeLevel* entry = ScriptNew<UpgradeLevel>();
        entry->m_Id = id;
        entry->m_Level = level;
        ScriptListAdd(snapshot->m_Levels, entry);
    }
    return snapshot;
}

int32_t ProfileWeekdayValue()
{
    if (ServerProtocol::s_WeekdayValue != nullptr)
        return ServerProtocol::s_WeekdayValue();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_wday;
}

void ProfileRefreshHub()
{
    DataHub::get_Instance()->RefreshEffects();
}

// 7033 and 7035: the entry read whole, then the list's Update.
ResultCode ProfileParseSelect(PacketReader* reader, uint16_t requestOpcode, SelectableList* list)
{
    ServerProtocol::EndReply(1, requestOpcode, true);
    const ResultCode result = ServerProtocol::ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const int32_t id = reader->ReadInt32();
    const bool flagA = reader->ReadByte() == 1;
    const int16_t value16 = reader->ReadInt16();
    const int32_t seconds = reader->ReadInt32();
    list->Update(id, flagA, value16, seconds);
    return result;
}

// --- The profile pages' readers ---------------------------------------------------

constexpr int32_t kProfileCounters = ProfileStatSet::kCounters;
constexpr int32_t kProfileBookValues = ProfileStatBookEntry::kValues;

struct ProfileBookEntryLine
{
    bool flagA;
    bool flagB;
    int32_t first[kProfileBookValues];
    int32_t second[kProfileBookValues];
};

struct ProfileFixedLine
{
    int32_t index;
    int32_t values[3];
};

struct ProfileBookLines
{
    std::vector<ProfileBookEntryLine> entries;
    std::vector<ProfileFixedLine> fixed;
};

struct ProfileCounterLine
{
    int32_t values[kProfileCounters];
};

// An index the record has no element for: the runtime's checked index
// error, raised while reading, so nothing is stored.
int32_t ProfileCheckedIndex(int32_t index, int32_t count)
{
    if (index < 0 || index >= count)
        ScriptingRaiseCorlibException("System", "IndexOutOfRangeException", "A profile reply names an element the record does not have.");
    return index;
}

ProfileBookEntryLine ProfileReadBookEntry(PacketReader* reader)
{
    ProfileBookEntryLine line;
    line.flagA = reader->ReadByte() == 1;
    line.flagB = reader->ReadByte() == 1;
    for (int32_t i = 0; i < kProfileBookValues; ++i)
    {
        line.first[i] = reader->ReadInt32();
        line.second[i] = reader->ReadInt32();
    }
    return line;
}

ProfileFixedLine ProfileReadFixed(PacketReader* reader)
{
    ProfileFixedLine line;
    line.index = ProfileCheckedIndex(reader->ReadByte(), ProfileStatBook::kFixed);
    for (int32_t& value : line.values)
        value = reader->ReadInt32();
    return line;
}

ProfileBookLines ProfileReadBook(PacketReader* reader)
{
    ProfileBookLines book;
    const int32_t entryCount = reader->ReadByte();
    book.entries.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, entryCount, 74)));
    for (int32_t i = 0; i < entryCount; ++i)
        book.entries.push_back(ProfileReadBookEntry(reader));
    const int32_t fixedCount = reader->ReadByte();
    book.fixed.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, fixedCount, 13)));
    for (int32_t i = 0; i < fixedCount; ++i)
        book.fixed.push_back(ProfileReadFixed(reader));
    return book;
}

ProfileCounterLine ProfileReadCounters(PacketReader* reader)
{
    ProfileCounterLine line;
    for (int32_t& value : line.values)
        value = reader->ReadInt32();
    return line;
}

void ProfileApplyCounters(StatLineBase* line, const ProfileCounterLine& counters)
{
    for (int32_t i = 0; i < kProfileCounters; ++i)
        (*line->m_Counters)[i] = counters.values[i];
}

void ProfileApplyBookEntry(ProfileStatBook* book, const ProfileBookEntryLine& line)
{
    ScriptingArrayOf<int32_t>* first = ScriptNewArray<int32_t>(kProfileBookValues);
    ScriptingArrayOf<int32_t>* second = ScriptNewArray<int32_t>(kProfileBookValues);
    for (int32_t i = 0; i < kProfileBookValues; ++i)
    {
        first->Begin()[i] = line.first[i];
        second->Begin()[i] = line.second[i];
    }
    book->Add(line.flagA, line.flagB, first, second);
}

void ProfileApplyFixed(ProfileStatBook* book, const ProfileFixedLine& line)
{
    ProfileStatFixed* fixed = book->m_Fixed->Begin()[line.index];
    for (int32_t i = 0; i < 3; ++i)
        fixed->m_Values->Begin()[i] = line.values[i];
}

// 7017 and 7021: flag, counters and book read whole; the set created when
// absent.
ResultCode ProfileParseStats(PacketReader* reader, uint16_t requestOpcode, bool UserProfile::*flag, UserProfile* profile, ProfileStatSet*& set)
{
    ServerProtocol::EndReply(1, requestOpcode, true);
    const ResultCode result = ServerProtocol::ReadResultCode(reader);
    if (!result.IsSuccess())
    {
        if (profile != nullptr)
            profile->*flag = false;
        return result;
    }
    reader->ReadInt32();
    const bool flagValue = reader->ReadByte() == 1;
    const ProfileCounterLine pitching = ProfileReadCounters(reader);
    const ProfileCounterLine batting = ProfileReadCounters(reader);
    const ProfileBookLines book = ProfileReadBook(reader);
    if (profile != nullptr)
        profile->*flag = flagValue;
    if (set == nullptr)
        set = ScriptNew<ProfileStatSet>();
    ProfileApplyCounters(set->m_Pitching, pitching);
    ProfileApplyCounters(set->m_Batting, batting);
    for (const ProfileBookEntryLine& entry : book.entries)
        ProfileApplyBookEntry(set->m_Book, entry);
    for (const ProfileFixedLine& fixed : book.fixed)
        ProfileApplyFixed(set->m_Book, fixed);
    return result;
}
}  // namespace

// ---------------------------------------------------------------------------
// Login
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::ParseSessionNotice(PacketReader* reader, uint8_t& reason)
{
    reason = reader->ReadByte();
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseNameCheckReply(PacketReader* reader)
{
    EndReply(1, 7004, false);
    return ReadResultCode(reader);
}

ResultCode ServerProtocol::RequestUserData() { return SendEmpty(7006); }

ResultCode ServerProtocol::ParseUserDataReply(PacketReader* reader)
{
    EndReply(1, 7006, true);
    GameOptions::SetInt(kUserDataOption, 1);
    return ReadResultCode(reader);
}

ResultCode ServerProtocol::ParseUserDataNotice(PacketReader* reader)
{
    // Steps 1 to 12 only read.
    const int32_t teamId = reader->ReadInt32();
    ScriptingStringPtr userName = reader->ReadString();
    const int32_t renameCount = reader->ReadInt32();
    const int64_t amount0 = reader->ReadInt64();
    const int64_t amount1 = reader->ReadInt64();
    const int64_t amount2 = reader->ReadInt64();
    const int64_t loginValue = reader->ReadInt64();
    const int32_t selectedIcon = reader->ReadInt32();
    const int32_t selectedEmblem = reader->ReadInt32();
    const int32_t amount6 = reader->ReadInt32();
    const int32_t amount7 = reader->ReadInt32();
    const int32_t amount9 = reader->ReadInt32();
    const int32_t groupId = reader->ReadInt32();
    const uint8_t displayValue = reader->ReadByte();
    const int32_t mainSeconds = reader->ReadInt32();
    const uint8_t clubFlag = reader->ReadByte();
    const uint8_t leagueFlag = reader->ReadByte();
    // Step 13's id list, then the lists of steps 18 to 22.
    const int32_t idCount = reader->ReadByte();
    std::vector<int32_t> ids;
    ids.reserve(static_cast<size_t>(CapacityFor(reader, idCount, 4)));
    for (int32_t i = 0; i < idCount; ++i)
        ids.push_back(reader->ReadInt32());
    const std::vector<ProfileBadgeLine> badges = ProfileReadBadges(reader);
    const std::vector<ProfileSelectableLine> icons = ProfileReadSelectables(reader);
    const std::vector<ProfileSelectableLine> emblems = ProfileReadSelectables(reader);
    const ProfileSnapshotLines snapshot = ProfileReadSnapshot(reader);

    // Read whole: now stored in the login's order.
    DataHub* hub = DataHub::get_Instance();
    hub->ClearIdList();
    for (int32_t id : ids)
        hub->AddId(id);
    // The same ids are the market's wished players, as many as the wish
    // list holds.
    if (ListingStore* market = hub->get_Listings())
    {
        market->get_Watch()->ClearWatched();
        for (int32_t id : ids)
            market->get_Watch()->AddWatched(id);
    }
    UserInfo* user = GetUserInfo();
    user->get_Profile()->set_TeamId(teamId);
    user->set_MyTeamId(teamId);
    user->get_Profile()->set_UserName(userName);
    user->get_Profile()->set_LoginValue(loginValue);
    user->set_RenameCount(renameCount);
    user->SetCurrencyInitial(0, amount0);
    user->SetCurrencyInitial(1, amount1);
    user->SetCurrencyInitial(2, amount2);
    user->SetCurrencyInitial(6, amount6);
    user->SetCurrencyInitial(7, amount7);
    user->SetCurrencyInitial(9, amount9);
    GameOptions::SetDisplayOption(1, ProfileWeekdayValue());
    hub->SetEntryFlag(clubFlag != 0 ? 2 : 0);
    LeagueModeState::get_Instance()->SetMode(leagueFlag != 0 ? 2 : 0);
    TournamentHub::Live()->SetJoinValue(groupId);
    LocalizedText::s_ServerDisplayValue = displayValue;
    CountdownHub::get_Instance()->StartMain(mainSeconds);
    CountdownHub::get_Instance()->Add(0, &ProfileRefreshHub);
    ProfileApplyBadges(badges);
    ProfileFillSelectables(user->get_Icons(), icons, s_DefaultIconId, selectedIcon);
    user->set_ProfileIconId(user->get_Icons()->GetSelectedId());
    ProfileFillSelectables(user->get_Emblems(), emblems, s_DefaultEmblemId, selectedEmblem);
    UpgradeSnapshot* upgrades = ProfileNewSnapshot(snapshot);
    user->get_UpgradeBook()->set_Snapshot(upgrades);
    user->get_UpgradeBook()->Apply(upgrades);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseInventoryNotice(PacketReader* reader)
{
    struct Line
    {
        int32_t uid, itemId, count, kind, duration, extra;
    };
    const int32_t count = ReadCount16(reader);
    std::vector<Line> lines;
    lines.reserve(static_cast<size_t>(CapacityFor(reader, count, 21)));
    for (int32_t i = 0; i < count; ++i)
    {
        Line line;
        line.uid = reader->ReadInt32();
        line.itemId = reader->ReadInt32();
        line.count = reader->ReadInt32();
        line.kind = reader->ReadByte();
        line.duration = reader->ReadInt32();
        line.extra = reader->ReadInt32();
        lines.push_back(line);
    }
    const int32_t boost2 = reader->ReadInt32();
    const int32_t boost1 = reader->ReadInt32();

    Inventory* inventory = Inventory::get_Instance();
    for (const Line& line : lines)
        inventory->AddOrUpdate(line.uid, line.itemId, line.count, line.kind, line.duration, line.extra);
    // The boost slots are the coach item kinds 1 and 2.
    DataHub* hub = DataHub::get_Instance();
    hub->SetCoachItem(2, 0);
    hub->SetCoachItem(1, 0);
    hub->SetCoachItem(2, boost2);
    hub->SetCoachItem(1, boost1);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseMissionProgressNotice(PacketReader* reader)
{
    struct Line
    {
        int32_t group, key, value;
        bool done;
    };
    const int32_t count = reader->ReadByte();
    std::vector<Line> lines;
    lines.reserve(static_cast<size_t>(CapacityFor(reader, count, 14)));
    for (int32_t i = 0; i < count; ++i)
    {
        Line line;
        line.group = reader->ReadInt32();
        line.key = reader->ReadInt32();
        line.value = reader->ReadInt32();
        reader->ReadByte();
        line.done = reader->ReadByte() == 1;
        lines.push_back(line);
    }
    MissionTracker* tracker = GetMissionTracker();
    for (const Line& line : lines)
        tracker->UpdateMission(line.group, line.key, line.value, line.done);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::RequestLeaveMatch() { return RequestEmpty(7038); }

// ---------------------------------------------------------------------------
// Name check, profile pages and the upgrade book
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::RequestNameCheck(ScriptingStringPtr name)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7004, RequestStyle::CheckedNoIndicator, result);
    if (writer == nullptr)
        return result;
    writer->WriteString(name);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestProfileRanked(int32_t userId) { return SendInt(7010, userId); }
ResultCode ServerProtocol::RequestProfileSlots(int32_t userId) { return SendInt(7012, userId); }
ResultCode ServerProtocol::RequestProfileSettings(int32_t userId) { return SendInt(7014, userId); }
ResultCode ServerProtocol::RequestProfileStats(int32_t userId) { return SendInt(7016, userId); }
ResultCode ServerProtocol::RequestProfileStatSets(int32_t userId) { return SendInt(7018, userId); }
ResultCode ServerProtocol::RequestProfileStats2(int32_t userId) { return SendInt(7020, userId); }
ResultCode ServerProtocol::RequestUpgradeBook(int32_t userId) { return SendInt(7022, userId); }
ResultCode ServerProtocol::RequestProfileInfo(int32_t userId) { return SendInt(7024, userId); }


ResultCode ServerProtocol::ParseProfileRankedReply(PacketReader* reader, int32_t& shownId, int32_t& shownValue, ProfileMatchOptions* options,
                                                   MatchStore* modes)
{
    struct Line
    {
        uint8_t mode;
        int32_t wins, losses, draws, rank, points;
    };
    EndReply(1, 7010, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt32();
    const int32_t readShownId = reader->ReadInt32();
    const int32_t readShownValue = reader->ReadByte();
    reader->ReadByte();
    uint8_t o[9];
    o[1] = reader->ReadByte();
    o[2] = reader->ReadByte();
    o[3] = reader->ReadByte();
    reader->ReadInt32();
    for (int32_t i = 4; i <= 8; ++i)
        o[i] = reader->ReadByte();
    const int32_t count = reader->ReadByte();
    std::vector<Line> lines;
    lines.reserve(static_cast<size_t>(CapacityFor(reader, count, 25)));
    for (int32_t i = 0; i < count; ++i)
    {
        Line line;
        line.mode = reader->ReadByte();
        line.wins = reader->ReadInt32();
        line.losses = reader->ReadInt32();
        line.draws = reader->ReadInt32();
        line.rank = reader->ReadInt32();
        line.points = reader->ReadInt32();
        reader->ReadInt32();
        lines.push_back(line);
    }
    shownId = readShownId;
    shownValue = readShownValue;
    if (options != nullptr)
    {
        options->m_O2 = o[2];
        options->m_O1 = o[1];
        options->m_O4 = o[4];
        options->m_O5 = o[5] != 0;
        options->m_O6 = o[6];
        options->m_O8 = o[8];
        options->m_O7 = o[7];
        options->m_O3 = o[3];
    }
    for (const Line& line : lines)
    {
        MatchStoreEntry* entry = modes != nullptr ? modes->GetEntry(line.mode == 3 ? 3 : 4) : nullptr;
        if (entry == nullptr)
            continue;
        entry->SetGrade(line.rank, line.points);
        LeagueGroupData* detail = ScriptNotNull(entry->m_Detail);
        detail->m_Wins = line.wins;
        detail->m_ResultB = line.losses;
        detail->m_ResultC = line.draws;
    }
    return result;
}

ResultCode ServerProtocol::ParseProfileSlotsReply(PacketReader* reader, ScriptingArrayOf<ProfileSlotValue*>* slots)
{
    struct Line
    {
        int32_t index, a, b, c;
    };
    EndReply(1, 7012, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt32();
    const int32_t count = reader->ReadByte();
    std::vector<Line> lines;
    lines.reserve(static_cast<size_t>(CapacityFor(reader, count, 13)));
    for (int32_t i = 0; i < count; ++i)
    {
        Line line;
        line.index = reader->ReadByte();
        line.a = reader->ReadInt32();
        line.b = reader->ReadInt32();
        line.c = reader->ReadInt32();
        lines.push_back(line);
    }
    for (const Line& line : lines)
    {
        if (slots == nullptr || line.index >= slots->Length())
            continue;  // skipped silently
        ProfileSlotValue* slot = slots->Begin()[line.index];
        slot->m_ValueA = line.a;
        slot->m_ValueB = line.b;
        slot->m_ValueC = line.c;
    }
    return result;
}

ResultCode ServerProtocol::ParseProfileSettingsReply(PacketReader* reader, ProfileSettings* settings)
{
    EndReply(1, 7014, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt32();
    const int32_t s1 = reader->ReadInt32();
    const int32_t s2 = reader->ReadByte();
    reader->ReadByte();
    const int32_t s3 = reader->ReadByte();
    const int32_t s4 = reader->ReadByte();
    const int32_t s5 = reader->ReadByte();
    const bool s6 = reader->ReadByte() != 0;
    const int32_t s7 = reader->ReadByte();
    const int32_t s8 = reader->ReadByte();
    const int32_t s9 = reader->ReadByte();
    const int32_t s10 = reader->ReadInt32();
    const int64_t s11 = reader->ReadInt64();
    if (result.m_Code == kSettingsUnchangedCode || settings == nullptr)
        return result;
    settings->m_S1 = s1;
    settings->m_S2 = s2;
    settings->m_S4 = s4;
    settings->m_S3 = s3;
    settings->m_S5 = s5;
    settings->m_S6 = s6;
    settings->m_S7 = s7;
    settings->m_S9 = s9;
    settings->m_S8 = s8;
    settings->m_S10 = s10;
    settings->m_S11 = s11;
    return result;
}

void ServerProtocol::ReadStatBook(PacketReader* reader, ProfileStatBook*& book)
{
    const ProfileBookLines lines = ProfileReadBook(reader);
    if (book == nullptr)
        book = ScriptNew<ProfileStatBook>();
    for (const ProfileBookEntryLine& entry : lines.entries)
        ProfileApplyBookEntry(book, entry);
    for (const ProfileFixedLine& fixed : lines.fixed)
        ProfileApplyFixed(book, fixed);
}

ResultCode ServerProtocol::ParseProfileStatsReply(PacketReader* reader, UserProfile* profile, ProfileStatSet*& set)
{
    return ProfileParseStats(reader, 7016, &UserProfile::m_FirstStatsFlag, profile, set);
}

ResultCode ServerProtocol::ParseProfileStats2Reply(PacketReader* reader, UserProfile* profile, ProfileStatSet*& set)
{
    return ProfileParseStats(reader, 7020, &UserProfile::m_SecondStatsFlag, profile, set);
}

ResultCode ServerProtocol::ParseProfileStatSetsReply(PacketReader* reader, ScriptingArrayOf<ProfileStatSet*>* sets)
{
    EndReply(1, 7018, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const int32_t setCount = sets != nullptr ? sets->Length() : 0;
    reader->ReadInt32();
    std::vector<std::pair<int32_t, ProfileCounterLine>> pitching;
    std::vector<std::pair<int32_t, ProfileCounterLine>> batting;
    for (auto* list : {&pitching, &batting})
    {
        const int32_t count = reader->ReadByte();
        list->reserve(static_cast<size_t>(CapacityFor(reader, count, 73)));
        for (int32_t i = 0; i < count; ++i)
        {
            const int32_t index = ProfileCheckedIndex(reader->ReadByte(), setCount);
            list->emplace_back(index, ProfileReadCounters(reader));
        }
    }
    std::vector<std::pair<int32_t, ProfileBookEntryLine>> entries;
    const int32_t entryCount = reader->ReadByte();
    entries.reserve(static_cast<size_t>(CapacityFor(reader, entryCount, 75)));
    for (int32_t i = 0; i < entryCount; ++i)
    {
        const int32_t index = ProfileCheckedIndex(reader->ReadByte(), setCount);
        entries.emplace_back(index, ProfileReadBookEntry(reader));
    }
    std::vector<std::pair<int32_t, ProfileFixedLine>> fixed;
    const int32_t fixedCount = reader->ReadByte();
    fixed.reserve(static_cast<size_t>(CapacityFor(reader, fixedCount, 14)));
    for (int32_t i = 0; i < fixedCount; ++i)
    {
        const int32_t index = ProfileCheckedIndex(reader->ReadByte(), setCount);
        fixed.emplace_back(index, ProfileReadFixed(reader));
    }
    for (const auto& [index, counters] : pitching)
        ProfileApplyCounters(sets->Begin()[index]->m_Pitching, counters);
    for (const auto& [index, counters] : batting)
        ProfileApplyCounters(sets->Begin()[index]->m_Batting, counters);
    for (const auto& [index, entry] : entries)
        ProfileApplyBookEntry(sets->Begin()[index]->m_Book, entry);
    for (const auto& [index, line] : fixed)
        ProfileApplyFixed(sets->Begin()[index]->m_Book, line);
    return result;
}

ResultCode ServerProtocol::ParseProfileInfoReply(PacketReader* reader, UserProfile* profile, ProfileExtra* extra, MatchStore* modes)
{
    struct Line
    {
        int32_t mode, rank, points;
    };
    EndReply(1, 7024, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    const int32_t teamId = reader->ReadInt32();
    const int32_t valueA = reader->ReadByte();
    ScriptingStringPtr userName = reader->ReadString();
    const int32_t valueB = reader->ReadInt32();
    const int32_t valueC = reader->ReadInt32();
    const int64_t loginValue = reader->ReadInt64();
    const int32_t valueD = reader->ReadInt32();
    const bool firstStatsFlag = reader->ReadByte() == 1;
    const int32_t valueE = reader->ReadByte();
    const int32_t extraValue = reader->ReadInt32();
    reader->ReadInt32();
    const int32_t firstValue = reader->ReadInt32();
    const int32_t secondValue = reader->ReadInt32();
    const int32_t count = reader->ReadByte();
    std::vector<Line> lines;
    lines.reserve(static_cast<size_t>(CapacityFor(reader, count, 25)));
    for (int32_t i = 0; i < count; ++i)
    {
        Line line;
        line.mode = reader->ReadByte();
        for (int32_t j = 0; j < 3; ++j)
            reader->ReadInt32();
        line.rank = reader->ReadInt32();
        line.points = reader->ReadInt32();
        reader->ReadInt32();
        lines.push_back(line);
    }
    if (profile != nullptr)
    {
        profile->set_TeamId(teamId);
        profile->m_ValueA = valueA;
        profile->set_UserName(userName);
        profile->m_ValueB = valueB;
        profile->m_ValueC = valueC;
        profile->set_LoginValue(loginValue);
        profile->m_ValueD = valueD;
        profile->m_FirstStatsFlag = firstStatsFlag;
        profile->m_ValueE = valueE;
    }
    if (extra != nullptr)
    {
        extra->m_Value = extraValue;
        extra->m_FirstValue = firstValue;
        extra->m_SecondValue = secondValue;
    }
    if (modes != nullptr)
        for (const Line& line : lines)
            modes->SetGrade(line.mode, line.rank, line.points);
    return result;
}

UpgradeSnapshot* ServerProtocol::ReadUpgradeSnapshot(PacketReader* reader)
{
    return ProfileNewSnapshot(ProfileReadSnapshot(reader));
}

ResultCode ServerProtocol::ParseUpgradeBookReply(PacketReader* reader, UpgradeSnapshot*& snapshot)
{
    snapshot = nullptr;
    EndReply(1, 7022, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    snapshot = ReadUpgradeSnapshot(reader);
    return result;
}

// ---------------------------------------------------------------------------
// Notices, badges, rename, emblem and icon
// ---------------------------------------------------------------------------

ResultCode ServerProtocol::ParseServerNotice(PacketReader* reader, int32_t& id, ScriptingStringPtr& text, int32_t& first, int32_t& second,
                                             int64_t& value)
{
    // Read whole into locals first: a notice cut short hands nothing back.
    const int32_t readId = reader->ReadInt32();
    ScriptingStringPtr readText = reader->ReadString();
    const int32_t readFirst = reader->ReadInt32();
    const int32_t readSecond = reader->ReadInt32();
    const int64_t readValue = reader->ReadInt64();
    id = readId;
    text = readText;
    first = readFirst;
    second = readSecond;
    value = readValue;
    return ResultCode::Ok();
}

ResultCode ServerProtocol::ParseTextNotice(PacketReader* reader)
{
    reader->ReadString();
    return ResultCode::Ok();
}

ResultCode ServerProtocol::RequestBadgeSeen(uint8_t kind)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7028, RequestStyle::Unmarked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(kind);
    return SendPacket(writer, 1);
}

void ServerProtocol::ReadBadgeList(PacketReader* reader)
{
    ProfileApplyBadges(ProfileReadBadges(reader));
}

ResultCode ServerProtocol::ParseBadgeListNotice(PacketReader* reader)
{
    ReadBadgeList(reader);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::RequestRename(ScriptingStringPtr newName)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7030, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteString(newName);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseRenameReply(PacketReader* reader)
{
    EndReply(1, 7030, true);
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    ScriptingStringPtr name = reader->ReadString();
    const int32_t renameCount = reader->ReadInt32();
    for (int32_t i = 0; i < 3; ++i)
        reader->ReadInt32();
    int64_t amounts[3];
    for (int64_t& amount : amounts)
        amount = reader->ReadInt64();
    UserInfo* user = GetUserInfo();
    user->get_Profile()->set_UserName(name);
    user->set_RenameCount(renameCount);
    for (int32_t kind = 0; kind < 3; ++kind)
        user->SetCurrency(kind, amounts[kind]);
    return result;
}

ResultCode ServerProtocol::RequestSelectEmblem(int32_t id) { return SendInt(7032, id); }
ResultCode ServerProtocol::RequestSelectIcon(int32_t id) { return SendInt(7034, id); }

ResultCode ServerProtocol::ParseSelectEmblemReply(PacketReader* reader)
{
    return ProfileParseSelect(reader, 7032, GetUserInfo()->get_Emblems());
}

ResultCode ServerProtocol::ParseSelectIconReply(PacketReader* reader)
{
    UserInfo* user = GetUserInfo();
    const ResultCode result = ProfileParseSelect(reader, 7034, user->get_Icons());
    if (result.IsSuccess())
        user->set_ProfileIconId(user->get_Icons()->GetSelectedId());
    return result;
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseLoginReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSessionNotice);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseNameCheckReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestUserData);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseUserDataReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseUserDataNotice);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseInventoryNotice);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMissionProgressNotice);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseUpgradeBookReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseBadgeListNotice);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ReadBadgeList);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ReadStatBook);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseRenameReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSelectEmblemReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSelectIconReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestLeaveMatch);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseProfileRankedReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseProfileSlotsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseProfileSettingsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseProfileStatsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseProfileStats2Reply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseProfileStatSetsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseProfileInfoReply);
