#include "Game/Match/Actors/PlayerOutfit.h"
#include <string>
#include "Game/Core/GameOptions.h"
#include "Game/Data/OutfitTables.h"
#include "Game/Data/SessionSettingTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/AppearanceApplier.h"
#include "Game/Match/Actors/AppearanceCatalog.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
bool OutfitLive(NuvexEngine::Object* object)
{
    return NuvexEngine::Object::op_Implicit(object);
}

void OutfitSetActive(NuvexEngine::GameObject* object, bool active)
{
    if (OutfitLive(object))
        object->SetActive(active);
}

// Every stored part, slots in map order, parts in load order.
template<class Visit>
void OutfitForEachPart(Game::OutfitSlotMap* slots, Visit visit)
{
    if (slots == nullptr)
        return;
    slots->ForEach([&](int32_t slot, ScriptingListOf<Game::OutfitPart*>* list) {
        for (int32_t i = 0; list != nullptr && i < list->m_Size; ++i)
            visit(slot, ScriptListGet(list, i));
    });
}

bool OutfitNameHas(NuvexEngine::GameObject* object, const char* tag)
{
    ScriptingStringPtr name = object->get_name();
    return name != nullptr && ScriptingStringToUtf8(name).find(tag) != std::string::npos;
}

int32_t OutfitQualityLevel()
{
    return Game::GameOptions::GetInt(Game::GameOptions::kQualityLevel);
}
}  // namespace

namespace Game
{
void PlayerOutfit::Construct(MatchPlayer* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

int32_t PlayerOutfit::RoleCodeOf(int32_t position)
{
    switch (position)
    {
    case 1:
        return 5;
    case 2:
        return 9;
    case 3:
        return 6;
    case 4:
    case 5:
    case 6:
        return 7;
    case 7:
    case 8:
    case 9:
        return 8;
    case 10:
        return 2;
    case 11:
    case 12:
    case 13:
        return 3;
    default:
        return 10;
    }
}

int32_t PlayerOutfit::get_RoleCode()
{
    return RoleCodeOf(ScriptNotNull(m_Owner)->get_Position());
}

bool PlayerOutfit::SlotShownFor(int32_t slot, int32_t roleCode)
{
    switch (slot)
    {
    case 0:
        return true;
    case 1:
        return roleCode == 2 || roleCode == 3;
    case 2:
        return roleCode == 2;
    case 3:
        return roleCode == 3;
    case 4:
        return roleCode >= 5 && roleCode <= 9;
    default:
        // Slots 5 to 10 belong to the role code of their own number.
        return slot == roleCode;
    }
}

bool PlayerOutfit::HasStoredParts()
{
    return m_Slots != nullptr && m_Slots->get_Count() > 0;
}

void PlayerOutfit::Dress(int32_t kitId, bool withAccessories)
{
    m_Builder = ScriptNew<PlayerOutfitBuilder>();
    m_Builder->Construct(m_Catalog);
    m_Variants100 = ScriptNewArray<OutfitPart*>(2);
    m_Variants3 = ScriptNewArray<OutfitPart*>(3);
    m_Slots = m_Builder->Build(m_Owner, kitId, m_Variants100, m_Variants3);
    if (withAccessories)
        AttachAccessories();
    ApplyVisibility();
}

void PlayerOutfit::Init(int32_t kitId)
{
    if (HasStoredParts())
    {
        ApplyVisibility();
        return;
    }
    MatchPlayer* owner = ScriptNotNull(m_Owner);
    m_Controller = owner->get_Controller();
    m_Catalog = m_Controller != nullptr ? m_Controller->get_AppearanceCatalog() : nullptr;
    // A player outside a running match is dressed by Rebuild.
    if (m_Catalog == nullptr)
        return;
    m_OutfitRow = PlayerOutfitTable::GetRow(owner->get_PlayerId());
    const int32_t side = owner->get_Side() != 0 ? 1 : 0;
    m_Kit = SessionSettingTable::Get(kitId != 0 ? kitId : (m_Catalog->m_KitValues != nullptr ? m_Catalog->GetKitValue(side) : 0));
    m_Accessories = nullptr;
    if (m_OutfitRow == nullptr || m_Kit == nullptr)
        return;
    Dress(m_Kit->m_Id, true);
}

void PlayerOutfit::Rebuild(int32_t kitId)
{
    if (HasStoredParts())
    {
        ApplyVisibility();
        return;
    }
    MatchPlayer* owner = ScriptNotNull(m_Owner);
    const int32_t kit = kitId != 0 ? kitId : 1;
    m_OutfitRow = PlayerOutfitTable::GetRow(owner->get_PlayerId());
    m_Kit = SessionSettingTable::Get(kit);
    if (m_OutfitRow == nullptr || m_Kit == nullptr)
        return;
    Dress(kit, false);
}

void PlayerOutfit::AttachAccessories()
{
    PlayerActor* actor = m_Owner != nullptr ? m_Owner->get_Actor() : nullptr;
    const int32_t level = OutfitQualityLevel();
    if (level == 1 || level == 2)
    {
        AppearanceApplier* applier = m_Catalog != nullptr ? ScriptAs<AppearanceApplier>(m_Catalog->get_Appearance()) : nullptr;
        if (applier != nullptr && actor != nullptr)
            m_Accessories = applier->AttachAccessories(actor->get_GameObject());
        if (actor != nullptr)
            OutfitSetActive(actor->get_GroundMarker(), false);
    }
    else if (level == 0 && actor != nullptr)
    {
        OutfitSetActive(actor->get_GroundMarker(), true);
    }
    ApplyShadowSettings();
}

void PlayerOutfit::ApplyVisibility()
{
    const int32_t role = get_RoleCode();
    OutfitForEachPart(m_Slots, [&](int32_t slot, OutfitPart* part) { OutfitSetActive(part->m_Object, SlotShownFor(slot, role)); });
    const int32_t position = m_Owner->get_Position();
    if (position == 10)
        ApplyBatterParts();
    else if (position >= 11 && position <= 13)
        ApplyRunnerParts();
    else
        ApplyFielderParts();
    ApplyAccessories();
}

OutfitPart* PlayerOutfit::FindPart(int32_t slot, int32_t category)
{
    ScriptingListOf<OutfitPart*>* list = nullptr;
    if (m_Slots == nullptr || !m_Slots->TryGetValue(slot, list) || list == nullptr)
        return nullptr;
    for (int32_t i = 0; i < list->m_Size; ++i)
        if (ScriptListGet(list, i)->m_Category == category)
            return ScriptListGet(list, i);
    return nullptr;
}

void PlayerOutfit::SetCategoryActive(int32_t category, bool active)
{
    if (OutfitPart* part = FindPart(SlotOf(category), category))
        OutfitSetActive(part->m_Object, active);
}

void PlayerOutfit::SetActiveById(int32_t partId, bool active)
{
    OutfitPart* found = nullptr;
    OutfitForEachPart(m_Slots, [&](int32_t, OutfitPart* part) {
        if (found == nullptr && part->m_PartId == partId)
            found = part;
    });
    if (found != nullptr)
        OutfitSetActive(found->m_Object, active);
}

bool PlayerOutfit::HasPartId(int32_t partId)
{
    bool found = false;
    OutfitForEachPart(m_Slots, [&](int32_t, OutfitPart* part) { found = found || part->m_PartId == partId; });
    return found;
}

void PlayerOutfit::ApplyBatterParts()
{
    const bool h = m_Owner->get_Hand() != 0;
    SetCategoryActive(102, h);
    SetCategoryActive(101, !h);
    const bool guard = HasCategory(109);
    SetCategoryActive(12, !guard);
    SetCategoryActive(13, !guard);
    SetCategoryActive(109, guard);
    SetCategoryActive(110, guard);
    if (m_OutfitRow != nullptr && m_OutfitRow->m_Mode100 != 1)
        UseVariant100(h ? 1 : 0);
    for (int32_t category : {103, 105, 107})
        SetCategoryActive(category, !h);
    for (int32_t category : {104, 106, 108})
        SetCategoryActive(category, h);
    if (m_OutfitRow != nullptr && m_OutfitRow->m_Mode3 == 0)
        UseVariant3(h && HasCategory(108) ? 2 : (!h && HasCategory(107) ? 1 : 0));
}

void PlayerOutfit::ApplyRunnerParts()
{
    const bool gloves = HasCategory(200);
    SetCategoryActive(12, !gloves);
    SetCategoryActive(13, !gloves);
    SetCategoryActive(200, gloves);
    SetCategoryActive(201, gloves);
    if (m_OutfitRow != nullptr && m_OutfitRow->m_Mode3 == 0)
        UseVariant3(0);
}

void PlayerOutfit::ApplyFielderParts()
{
    PlayerRecord* record = m_Owner->get_Record();
    const bool s = record != nullptr && record->HasStyleMark();
    SetCategoryActive(12, s);
    SetCategoryActive(13, !s);
    if (m_OutfitRow != nullptr && m_OutfitRow->m_Mode3 == 0)
        UseVariant3(0);
    const int32_t position = m_Owner->get_Position();
    int32_t first = 0;
    if (position == 1)
        first = 301;
    else if (position == 3)
        first = 303;
    else if (position >= 4 && position <= 6)
        first = 305;
    else if (position >= 7 && position <= 9)
        first = 307;
    if (first != 0)
    {
        SetCategoryActive(first, !s);
        SetCategoryActive(first + 1, s);
    }
    else if (position == 2)
    {
        SetCategoryActive(300, false);
        SetCategoryActive(12, false);
        SetCategoryActive(13, true);
        SetCategoryActive(403, true);
    }
}

void PlayerOutfit::UseVariant3(int32_t index)
{
    if (m_Variants3 != nullptr && index >= 0 && index < m_Variants3->Length())
        ReplacePart(3, (*m_Variants3)[index]);
}

void PlayerOutfit::UseVariant100(int32_t index)
{
    if (m_Variants100 != nullptr && index >= 0 && index < m_Variants100->Length())
        ReplacePart(100, (*m_Variants100)[index]);
}

void PlayerOutfit::ReplacePart(int32_t category, OutfitPart* variant)
{
    // A variant whose part was not built is ignored.
    if (variant == nullptr || !OutfitLive(variant->m_Object))
        return;
    OutfitPart* stored = FindPart(SlotOf(category), category);
    if (stored == nullptr)
        return;
    SetActiveById(stored->m_PartId, false);
    stored->m_PartId = variant->m_PartId;
    stored->m_Object = variant->m_Object;
    SetActiveById(stored->m_PartId, true);
}

void PlayerOutfit::ApplyAccessories()
{
    if (m_Accessories == nullptr)
        return;
    PlayerActor* actor = m_Owner->get_Actor();
    const int32_t level = OutfitQualityLevel();
    if (level == 1 || level == 2)
    {
        if (actor != nullptr)
        {
            OutfitSetActive(actor->get_GroundMarker(), false);
            OutfitSetActive(actor->get_PitcherMarker(), false);
        }
        const int32_t position = m_Owner->get_Position();
        if (position == 10)
            ShowBatterAccessories();
        else if (position >= 11 && position <= 13)
            HideTaggedAccessories();
        else
            ShowFielderAccessories();
    }
    else if (level == 0 && actor != nullptr)
    {
        OutfitSetActive(actor->get_GroundMarker(), true);
    }
}

void PlayerOutfit::SetTagged(int32_t tag, bool active)
{
    for (int32_t i = 0; m_Accessories != nullptr && i < m_Accessories->m_Size; ++i)
    {
        NuvexEngine::GameObject* accessory = ScriptListGet(m_Accessories, i);
        if (OutfitLive(accessory) && OutfitNameHas(accessory, kAccessoryTags[tag]))
            accessory->SetActive(active);
    }
}

void PlayerOutfit::ShowBatterAccessories()
{
    const bool h = m_Owner->get_Hand() != 0;
    SetTagged(0, !h);
    SetTagged(1, h);
    SetTagged(2, false);
    SetTagged(3, false);
}

void PlayerOutfit::ShowFielderAccessories()
{
    PlayerRecord* record = m_Owner->get_Record();
    const bool s = record != nullptr && record->HasStyleMark();
    SetTagged(0, false);
    SetTagged(1, false);
    SetTagged(2, !s);
    SetTagged(3, s);
}

void PlayerOutfit::HideTaggedAccessories()
{
    for (int32_t tag = 0; tag < 4; ++tag)
        SetTagged(tag, false);
}

void PlayerOutfit::HideBattingParts()
{
    SetCategoryActive(102, false);
    SetCategoryActive(101, false);
    HideTaggedAccessories();
}

void PlayerOutfit::RefreshForCamera(bool useValue, bool value)
{
    if (m_Owner == nullptr || m_Owner->get_Position() != 2)
        return;
    MatchCameraDirector* director = m_Controller != nullptr ? m_Controller->get_CameraDirector() : nullptr;
    if (director != nullptr && director->IsShotFlagB())
    {
        ApplyVisibility();
        return;
    }
    OutfitForEachPart(m_Slots, [&](int32_t, OutfitPart* part) { OutfitSetActive(part->m_Object, useValue ? value : part->m_Category == 9); });
}

void PlayerOutfit::ShowHeldItem(bool active, int32_t kind)
{
    PlayerActor* actor = ScriptNotNull(m_Owner)->get_Actor();
    if (actor == nullptr)
        return;
    NuvexEngine::GameObject* extra0 = actor->get_Extra0();
    NuvexEngine::GameObject* extra1 = actor->get_Extra1();
    if (kind == 1)
    {
        if (!OutfitLive(extra1))
            return;
        NuvexEngine::GameObject* hand = actor->get_HandPartA();
        if (OutfitLive(extra0) && OutfitLive(hand))
            extra0->get_transform()->SetParent(hand->get_transform(), true);
        extra1->SetActive(active);
    }
    else if (kind == 0)
    {
        if (!OutfitLive(extra0))
            return;
        const int32_t category = 101 + (m_Owner->get_Hand() != 0 ? 1 : 0);
        OutfitPart* glove = active ? FindPart(2, category) : nullptr;
        if (glove != nullptr && OutfitLive(glove->m_Object))
            extra0->get_transform()->SetParent(glove->m_Object->get_transform(), true);
        extra0->SetActive(active);
    }
}

void PlayerOutfit::SetShadows(bool cast, bool receive)
{
    // The flags are the outfit's record of what its parts' renderers are
    // told; renderers and their shadow modes are not part of this build.
    m_CastShadows = cast;
    m_ReceiveShadows = receive;
}

void PlayerOutfit::ApplyShadowSettings()
{
    const int32_t level = OutfitQualityLevel();
    if (level == 1 || level == 2)
        SetShadows(true, true);
    else if (level == 0 && (m_CastShadows || m_ReceiveShadows))
        SetShadows(false, false);
}

void PlayerOutfit::SetAllAccessoriesActive(bool active)
{
    for (int32_t i = 0; m_Accessories != nullptr && i < m_Accessories->m_Size; ++i)
        OutfitSetActive(ScriptListGet(m_Accessories, i), active);
}

void PlayerOutfit::DestroyAllParts()
{
    OutfitForEachPart(m_Slots, [](int32_t, OutfitPart* part) {
        if (OutfitLive(part->m_Object))
            NuvexEngine::Object::Destroy(part->m_Object);
    });
    if (m_Slots != nullptr)
        m_Slots->Clear();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerOutfit, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerOutfit");
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_Owner, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_Catalog, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_Builder, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_OutfitRow, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_Kit, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_Variants100, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_Variants3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_Slots, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_Accessories, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_CastShadows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_ReceiveShadows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerOutfit, Init);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerOutfit, ApplyShadowSettings);
NUVEX_SCRIPT_METHOD(Game::PlayerOutfit, ApplyVisibility);
NUVEX_SCRIPT_METHOD(Game::PlayerOutfit, HideBattingParts);
NUVEX_SCRIPT_METHOD(Game::PlayerOutfit, ShowHeldItem);
NUVEX_SCRIPT_METHOD(Game::PlayerOutfit, RefreshForCamera);
