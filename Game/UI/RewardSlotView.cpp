#include "Game/UI/RewardSlotView.h"
#include "Game/Data/ItemTable.h"
#include "Game/UI/UIHelper.h"
#include "Game/UI/UiAssets.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void RewardSlotView::Construct()
{
    ScreenBase::Construct();
    m_Transform = ScriptNew<UiTransform>();
    m_Icon = ScriptNew<Image>();
    m_Name = ScriptNew<Text>();
}

RewardSlotView* RewardSlotView::Instantiate()
{
    RewardSlotView* copy = ScriptNew<RewardSlotView>();
    copy->m_Transform = m_Transform != nullptr ? m_Transform->Clone() : ScriptNew<UiTransform>();
    copy->m_Icon->set_sprite(m_Icon != nullptr ? m_Icon->get_sprite() : nullptr);
    copy->m_Name->set_text(m_Name != nullptr ? m_Name->get_text() : nullptr);
    copy->m_ItemId = m_ItemId;
    copy->m_Active = m_Active;
    return copy;
}

void RewardSlotView::Setup(int32_t itemId)
{
    m_ItemId = itemId;
    ItemRow* row = ItemTable::Find(itemId);
    UIHelper::SetTextSafe(m_Name, row != nullptr ? row->GetName() : ScriptingStringNew(""));
    if (row != nullptr && row->IconName != nullptr)
        UIHelper::TrySetAtlasSprite(m_Icon, UiAssets::LoadSpriteSet(), row->IconName);
    SetActive(true);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RewardSlotView, Game::ScreenBase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RewardSlotView");
NUVEX_SCRIPT_FIELD(Game::RewardSlotView, m_Transform);
NUVEX_SCRIPT_FIELD(Game::RewardSlotView, m_Icon);
NUVEX_SCRIPT_FIELD(Game::RewardSlotView, m_Name);
NUVEX_SCRIPT_FIELD(Game::RewardSlotView, m_ItemId);
NUVEX_SCRIPT_METHOD(Game::RewardSlotView, Instantiate);
NUVEX_SCRIPT_METHOD(Game::RewardSlotView, Setup);
NUVEX_SCRIPT_METHOD(Game::RewardSlotView, get_rectTransform);
