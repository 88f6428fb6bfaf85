#include "Game/Data/Players/PlayerForm.h"
#include <algorithm>
#include "Game/Data/FormTables.h"

namespace
{
ScriptingObject* PlayerFormTableLookup(int32_t groupId)
{
    return Game::FormGroupTable::Get(groupId);
}

Game::PlayerFormRowLookup g_PlayerFormRowLookup = &PlayerFormTableLookup;

ScriptingObject* PlayerFormGroupOf(int32_t groupId)
{
    return groupId > 0 ? g_PlayerFormRowLookup(groupId) : nullptr;
}
}  // namespace

namespace Game
{
void SetPlayerFormRowLookup(PlayerFormRowLookup lookup)
{
    g_PlayerFormRowLookup = lookup != nullptr ? lookup : &PlayerFormTableLookup;
}

void PlayerForm::Construct()
{
    ScriptingObject::Construct();
    m_Code = kInitialCode;
    m_Row = nullptr;
    m_Value = kNoKey;
    m_Offset = 0;
}

void PlayerForm::Init(int32_t groupId, int32_t offset, int32_t key)
{
    m_Row = PlayerFormGroupOf(groupId);
    Set(offset, key);
}

void PlayerForm::Set(int32_t offset, int32_t key)
{
    FormEntry* entry = FindEntry(key);
    const int32_t base = entry != nullptr ? entry->m_Grade : kInitialCode;
    m_Value = key;
    m_Offset = offset;
    // Wrapping as the script code's unchecked addition does; only the top
    // is capped.
    m_Code = std::min(static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(offset)), kTopCode);
}

void PlayerForm::ApplyOffset(int32_t offset)
{
    m_Offset = offset;
    m_Code = std::min(static_cast<int32_t>(static_cast<uint32_t>(m_Code) + static_cast<uint32_t>(offset)), kTopCode);
}

void PlayerForm::Reset()
{
    m_Code = kInitialCode;
    m_Value = kNoKey;
    m_Row = nullptr;
}

void PlayerForm::Apply(int32_t rowId, int32_t code, int32_t value)
{
    m_Row = PlayerFormGroupOf(rowId);
    m_Code = code;
    m_Value = value;
}

FormGroup* PlayerForm::get_Group()
{
    return ScriptAs<FormGroup>(m_Row);
}

FormEntry* PlayerForm::FindEntry(int32_t key)
{
    FormGroup* group = get_Group();
    return group != nullptr ? group->Find(key) : nullptr;
}

bool PlayerForm::get_CanRise()
{
    return FormLimitTable::Get(0) >= m_Code && m_Code < kTopCode;
}

bool PlayerForm::get_IsBaseGrade()
{
    FormEntry* entry = FindEntry(m_Value);
    return entry != nullptr && entry->m_Grade == m_Code;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerForm, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerForm");
NUVEX_SCRIPT_FIELD(Game::PlayerForm, m_Code, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerForm, m_Row, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerForm, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerForm, m_Offset, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, Init);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, Set);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, ApplyOffset);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, Reset);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, Apply);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_FormCode);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_Grade);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, SetCode);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, set_Grade);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_Value);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_Key);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, set_Key);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_Offset);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_Row);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_Group);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_HasGroup);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, IsKey);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, MatchesKey);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, FindEntry);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, GetEntry);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_IsTop);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, IsTopGrade);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_CanRise);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, CanRiseGrade);
NUVEX_SCRIPT_METHOD(Game::PlayerForm, get_IsBaseGrade);
