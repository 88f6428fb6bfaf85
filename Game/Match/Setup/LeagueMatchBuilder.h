#pragma once
// LeagueMatchBuilder: the match store's match description of a drawn league
// match (ModeRecordStore, the league-match draw of the data hub, which sits
// below the match library and reaches this through the access start-up
// installs).
//
// The description is reset and takes mode 2, sub mode 10 and kind value 1
// for league kind 3, 3 otherwise. A new MatchSetup carries the description's
// first five rule values (FirstValue, SecondValue, CountRule, ThirdValue,
// RuleValue2), the draw's range values as StartInning and InningCount (the
// set-up's own 1 and 12 when the draw found no value-range row), the venue
// as StadiumId, the draw's ValueB and ValueC as RuleValue4 and RuleValue5,
// its FlagA as RuleFlag2 and RuleFlag3 set. Side 1 of the draw (side flag 1)
// is the home line-up (Side1Lineup), side 0 the away one (Side0Lineup): the
// side's TeamId is the owner key, IconId the line-up value, ValueC the team
// id, Name the team name, IsUser the user flag, DrawnValue the extra value,
// and its store's main players the entries (starter slot 0). A new
// MatchEntry holds the levels of side 1 and side 0 as the home and the away
// side's value, numbered value 1 = 0 and values 2 and 3 = 0 for kind 3, 2
// otherwise. The entry is attached and the set-up applied; a side the
// set-up refuses (no team row, no starter) is logged by the set-up and
// left out.
#include <cstdint>
#include "Game/Data/Hub/HubStores.h"

namespace Game
{
class MatchInfo;

class LeagueMatchBuilder
{
public:
    static constexpr int32_t kMode = 2;
    static constexpr int32_t kSubMode = 10;

    // The two operations the draw calls.
    static LeagueMatchAccess Access();
    // The description of the draw in the hub's match store (made with mode
    // 2 and sub mode 10 when the store has none); nothing without a store.
    static void Build(ModeRecordStore* draw);
    // The starting pitcher of the store's description's team of the side;
    // null without a description or team.
    static PlayerRecord* MarkedPlayer(int32_t side);
    // The description the draw's match goes into: the hub's match store's,
    // made on first use; null without a store.
    static MatchInfo* StoreMatch();
};
}  // namespace Game
