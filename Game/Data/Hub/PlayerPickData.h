#pragma once
// PlayerPickData: the model of the player pick screen (holder slot 40),
// where the user picks players from a list of candidates: its texts, the
// candidates, the most that may be picked, the position and sort options,
// the display flags and the players picked so far. GetOpen answers the
// open screen's model, or a new one while the screen is closed. The
// screen's callbacks (confirm, validator, close) join it with the screen.
// Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class PlayerRecord;

class PlayerPickData : public ScriptingObject
{
public:
    static constexpr int32_t kScreenSlot = 40;

    int32_t m_TitleTextId;
    int32_t m_HeaderTextId;  // 0 or less: m_HeaderText
    int32_t m_FullTitleTextId;
    int32_t m_FullTextId;
    int32_t m_CountTextId;  // 0 or less: no counter text
    int32_t m_EmptyTextId;
    int32_t m_MaxPicks;
    int32_t m_PositionOption;  // 0 to 12
    int32_t m_SortOption;  // 0 to 9
    ScriptingStringPtr m_HeaderText;
    ScriptingStringPtr m_FullText;
    ScriptingStringPtr m_NoteText;
    bool m_ShowCount;
    bool m_Descending;
    bool m_ReplaceWhenFull;
    bool m_FilterByPosition;
    bool m_DetailFlag;
    // The counter shows the picks left rather than the picks made.
    bool m_CountDown;
    ScriptingListOf<PlayerRecord*>* m_Candidates;
    ScriptingListOf<PlayerRecord*>* m_Picked;

    void Construct();
    // The first candidate with the instance id leaves the list; false when
    // none has it (or there is no list).
    bool RemoveCandidate(int32_t instanceId);

    // The open screen's model (through the UI seam), else a new one.
    static PlayerPickData* GetOpen();
};
}  // namespace Game
