#include "Game/Data/SelectableList.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
SelectableEntry* SelectableEntry::New(int32_t id, bool flagA, bool flagB, int16_t value16, int32_t seconds)
{
    SelectableEntry* entry = ScriptNew<SelectableEntry>();
    entry->m_IsSelectable = true;
    entry->Init(id, flagA, flagB, value16, seconds);
    return entry;
}

void SelectableList::AddEntry(int32_t id, bool flagA, bool flagB, int16_t value16, int32_t seconds)
{
    Add(SelectableEntry::New(id, flagA, flagB, value16, seconds));
}

bool SelectableList::Select(int32_t id)
{
    if (SelectById(id))
        return true;
    if (selected != nullptr)
        selected->SetSelected(false);
    selected = nullptr;
    return false;
}

void SelectableList::Update(int32_t id, bool flagA, int16_t value16, int32_t seconds)
{
    if (SelectableEntry* entry = GetById(id))
        entry->Setup(flagA, entry->m_IsTimeLimited, value16, seconds);
    else
        AddEntry(id, flagA, false, value16, seconds);
    Select(id);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SelectableEntry, Game::OwnedItem, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SelectableEntry");
NUVEX_SCRIPT_METHOD(Game::SelectableEntry, New);
NUVEX_GAME_OWNED_ITEM_LIST(Game::SelectableEntry);
NUVEX_SCRIPT_CLASS(Game::SelectableList, Game::OwnedItemList<Game::SelectableEntry>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SelectableList");
NUVEX_SCRIPT_METHOD(Game::SelectableList, AddEntry);
NUVEX_SCRIPT_METHOD(Game::SelectableList, Select);
NUVEX_SCRIPT_METHOD(Game::SelectableList, Update);
NUVEX_SCRIPT_LIST(Game::SelectableEntry*);
