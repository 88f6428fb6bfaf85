#pragma once
// PlayerPopupModel: the model of the player screen (holder slot 28), the
// detail popup of one player with its four tabs. Openers fill it and open
// the screen; the replies of the requests the screen sends change it (the
// tab, the result of the last change) and refresh the screen. GetOpen
// answers the open screen's model, or a new default one while the screen
// is closed or has none (a reply then fills a model nobody shows).
//
// PlayerPopupResult: what the last change did to the player, shown as one
// line of text: the kind (an ability index; 21 = nothing changed) and three
// values, of which the second and third are the ability's value before and
// after. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

class ScriptingSystemAction;

namespace Game
{
class PlayerRecord;

class PlayerPopupResult : public ScriptingObject
{
public:
    static constexpr int32_t kNone = 21;
    static constexpr int32_t kTextId = 930329;

    int32_t m_Kind;
    int32_t m_ValueA;
    int32_t m_ValueB;
    int32_t m_ValueC;

    void Construct();
    // Kind back to none; the second and third values 0 (the first is kept).
    void Reset();
    // The result as text for the player: back number, name, the kind's
    // label (empty for none), the value before and after. Null for no player.
    ScriptingStringPtr Describe(PlayerRecord* player);
};

class PlayerPopupModel : public ScriptingObject
{
public:
    static constexpr int32_t kScreenSlot = 28;

    bool m_Owned;
    bool m_ShowExtra;
    PlayerRecord* m_Player;
    int32_t m_IconId;
    ScriptingSystemAction* m_OnClose;
    // The tab shown (0 to 3; any other value shows none).
    int32_t m_Tab;
    int32_t m_RecordMode;
    ScriptingListOf<ScriptingObject*>* m_CompareRecords;
    PlayerPopupResult* m_Result;

    void Construct();
    bool HasProgress();

    // The open screen's model (through the UI seam), else a new one.
    static PlayerPopupModel* GetOpen();
};
}  // namespace Game
