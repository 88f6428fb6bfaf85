#include "Game/Match/Actors/PlayerOutfitBuilder.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/OutfitTables.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/SessionSettingTable.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/AppearanceApplier.h"
#include "Game/Match/Actors/AppearanceCatalog.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
using Game::OutfitPart;

// The kit's per-slot lists hold three ids each (one per kit slot).
constexpr int32_t kBuilderKitSlots = 3;
// Categories of the per-slot lists, in the kit row's triple order.
constexpr int32_t kBuilderTripleCategories[4] = {10, 11, 4, 5};

bool BuilderLive(NuvexEngine::Object* object)
{
    return NuvexEngine::Object::op_Implicit(object);
}

int32_t BuilderId(ScriptingArrayOf<int32_t>* ids, int32_t index)
{
    return ids != nullptr && index >= 0 && index < ids->Length() ? (*ids)[index] : 0;
}
}  // namespace

namespace Game
{
void OutfitPart::Construct(int32_t partId, int32_t category, NuvexEngine::GameObject* object)
{
    ScriptingObject::Construct();
    m_PartId = partId;
    m_Category = category;
    m_Object = object;
}

void PlayerOutfitBuilder::Construct(AppearanceCatalog* catalog)
{
    ScriptingObject::Construct();
    m_Catalog = catalog;
}

int32_t PlayerOutfitBuilder::SlotOf(int32_t category)
{
    if (category >= 0 && category <= 13)
        return 0;
    if (category == 100)
        return 1;
    if (category >= 101 && category <= 110)
        return 2;
    if (category == 200 || category == 201)
        return 3;
    if (category == 300)
        return 4;
    if (category >= 301 && category <= 308)
        return 5 + (category - 301) / 2;
    if (category >= 400 && category <= 403)
        return 9;
    return 10;
}

void PlayerOutfitBuilder::Reset()
{
    m_Player = nullptr;
    m_PlayerRow = nullptr;
    m_OutfitRow = nullptr;
    m_Kit = nullptr;
    m_Parent = nullptr;
    if (m_Slots == nullptr)
        m_Slots = ScriptNew<OutfitSlotMap>();
    else
        m_Slots->Clear();
}

NuvexEngine::GameObject* PlayerOutfitBuilder::LoadPart(int32_t category, int32_t partId, bool store)
{
    if (partId <= 0)
        return nullptr;
    PlayerRecord* record = m_Player != nullptr ? m_Player->get_Record() : nullptr;
    ScriptingStringPtr name = record != nullptr ? record->get_Name() : ScriptingStringNew("");
    // A look whose flag is clear prints no names on its kit.
    if (m_Player != nullptr)
    {
        TeamLookRow* look = TeamLookTable::FindByCode(m_Player->DisplayCode());
        if (look != nullptr && !look->m_Flag)
            name = ScriptingStringNew("");
    }
    AppearanceApplier* applier = m_Catalog != nullptr ? ScriptAs<AppearanceApplier>(m_Catalog->get_Appearance()) : nullptr;
    if (applier == nullptr || m_PlayerRow == nullptr)
        return nullptr;
    NuvexEngine::GameObject* object = applier->BuildPart(m_Parent, partId, m_PlayerRow->m_LookCode, m_PlayerRow->m_LookVariant,
                                                         category == 2 ? m_PlayerRow->m_OutfitNumber : -1, name);
    if (!BuilderLive(object))
        return nullptr;
    OutfitPart* part = ScriptNew<OutfitPart>();
    part->Construct(partId, category, object);
    object->get_transform()->SetParent(BuilderLive(m_Parent) ? m_Parent->get_transform() : nullptr, true);
    object->SetActive(false);
    if (store)
        AddPart(part);
    return object;
}

void PlayerOutfitBuilder::AddPart(OutfitPart* part)
{
    const int32_t slot = SlotOf(ScriptNotNull(part)->m_Category);
    ScriptingListOf<OutfitPart*>* list = nullptr;
    if (!m_Slots->TryGetValue(slot, list))
    {
        list = ScriptListNew<OutfitPart*>(0);
        m_Slots->Add(slot, list);
    }
    for (int32_t i = 0; i < list->m_Size; ++i)
    {
        if (ScriptListGet(list, i)->m_PartId == part->m_PartId)
        {
            // The slot keeps its first part of an id.
            NuvexEngine::Object::Destroy(part->m_Object);
            return;
        }
    }
    ScriptListAdd(list, part);
}

NuvexEngine::GameObject* PlayerOutfitBuilder::LoadPartOr(int32_t category, int32_t ownId, int32_t fallbackId, bool store)
{
    return LoadPart(category, ownId > 0 ? ownId : fallbackId, store);
}

OutfitPart* PlayerOutfitBuilder::NewPart(int32_t category, int32_t partId, bool store)
{
    OutfitPart* part = ScriptNew<OutfitPart>();
    part->Construct(partId, category, LoadPart(category, partId, store));
    return part;
}

void PlayerOutfitBuilder::LogBadKitSlot(int32_t kitSlot, const char* categories)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(4);
    args->Begin()[0] = ScriptBox(m_Player != nullptr ? m_Player->get_PlayerId() : 0);
    args->Begin()[1] = ScriptBox(m_Kit->m_Id);
    args->Begin()[2] = ScriptBox(kitSlot);
    args->Begin()[3] = ScriptingStringNew(categories);
    GameLog::ErrorFormat(ScriptingStringNew(kBadKitSlotMessage), args);
}

OutfitSlotMap* PlayerOutfitBuilder::Build(MatchPlayer* player, int32_t kitId, ScriptingArrayOf<OutfitPart*>*& variants100,
                                          ScriptingArrayOf<OutfitPart*>*& variants3)
{
    Reset();
    variants100 = nullptr;
    variants3 = nullptr;
    m_Player = ScriptNotNull(player);
    PlayerRecord* record = player->get_Record();
    m_PlayerRow = record != nullptr ? record->get_Row() : nullptr;
    m_OutfitRow = PlayerOutfitTable::GetRow(player->get_PlayerId());
    m_Kit = SessionSettingTable::Get(kitId);
    PlayerActor* actor = player->get_Actor();
    m_Parent = actor != nullptr ? actor->get_GameObject() : nullptr;
    if (m_OutfitRow == nullptr || m_Kit == nullptr || m_PlayerRow == nullptr)
        return m_Slots;

    const int32_t personId = record->get_PersonId();
    BodyShapeRow* shape = nullptr;
    if (!BodyShapeTable::TryGetRow(personId, shape) && !BodyShapeTable::TryGetRow(m_OutfitRow->m_BodyShapeKey, shape))
        return m_Slots;

    variants100 = ScriptNewArray<OutfitPart*>(2);
    variants3 = ScriptNewArray<OutfitPart*>(3);
    LoadBaseAndDefaults();
    LoadModeParts(shape->m_KitSlot, variants100, variants3);

    // The body shape goes onto the model's bones.
    BodyShapeApplier::Apply(personId, m_OutfitRow->m_BodyShapeKey, BuilderLive(m_Parent) ? m_Parent->get_transform() : nullptr);
    return m_Slots;
}

void PlayerOutfitBuilder::LoadBaseAndDefaults()
{
    OutfitPartSet* base = m_OutfitRow->m_BaseParts;
    OutfitPartSet* parts100 = m_OutfitRow->m_Parts100;
    OutfitPartSet* parts200 = m_OutfitRow->m_Parts200;
    OutfitPartSet* parts300 = m_OutfitRow->m_Parts300;
    OutfitPartSet* parts400 = m_OutfitRow->m_Parts400;
    // Own parts: 0, 1, 6, 7, 8 (base columns 8, 9, 12, 13, 14), 103 to 110,
    // 200 and 201.
    static constexpr struct
    {
        int32_t category;
        int32_t index;
    } kBase[5] = {{0, 0}, {1, 1}, {6, 4}, {7, 5}, {8, 6}};
    for (const auto& entry : kBase)
        LoadPart(entry.category, base->Get(entry.index), true);
    for (int32_t category = 103; category <= 110; ++category)
        LoadPart(category, parts100->Get(category - 101), true);
    LoadPart(200, parts200->Get(0), true);
    LoadPart(201, parts200->Get(1), true);

    // Own parts with the kit's defaults: 9, 101, 102, 301 to 308, 400 to 403.
    LoadPartOr(9, base->Get(7), m_Kit->m_Default9, true);
    LoadPartOr(101, parts100->Get(0), BuilderId(m_Kit->m_Ids100, 5), true);
    LoadPartOr(102, parts100->Get(1), BuilderId(m_Kit->m_Ids100, 6), true);
    for (int32_t i = 0; i < OutfitParts300::kCount; ++i)
        LoadPartOr(301 + i, parts300->Get(i), BuilderId(m_Kit->m_Ids300, 2 + i), true);
    for (int32_t i = 0; i < OutfitParts400::kCount; ++i)
        LoadPartOr(400 + i, parts400->Get(i), BuilderId(m_Kit->m_Ids400, i), true);

    // Face-side parts 12 and 13 from the player's look in side list A.
    for (int32_t category : {12, 13})
        if (m_Catalog != nullptr)
            LoadPart(category, m_Catalog->FindSidePartId(category, m_PlayerRow->m_LookCode, m_PlayerRow->m_LookVariant, true), true);
}

void PlayerOutfitBuilder::LoadModeParts(int32_t kitSlot, ScriptingArrayOf<OutfitPart*>* variants100, ScriptingArrayOf<OutfitPart*>* variants3)
{
    // The body-shape table's kit slot indexes the kit's per-slot lists and
    // its kit-slot entries; an index either cannot serve leaves those
    // categories out (logged) rather than failing the whole outfit.
    const bool tripleSlotOk = kitSlot >= 0 && kitSlot < kBuilderKitSlots;
    ScriptingArrayOf<KitSlotEntry*>* entries = m_Kit->m_SlotEntries;
    KitSlotEntry* entry = entries != nullptr && kitSlot >= 0 && kitSlot < entries->Length() ? (*entries)[kitSlot] : nullptr;
    auto tripleId = [&](int32_t category) {
        for (int32_t t = 0; t < 4; ++t)
            if (kBuilderTripleCategories[t] == category)
                return BuilderId(m_Kit->m_Triples, 3 * t + kitSlot);
        return 0;
    };

    switch (m_OutfitRow->m_Mode300)
    {
    case 0:
        LoadPart(300, BuilderId(m_Kit->m_Ids300, 0), true);
        break;
    case 1:
        LoadPart(300, BuilderId(m_Kit->m_Ids300, 1), true);
        break;
    default:
        break;
    }

    const int32_t mode10 = m_OutfitRow->m_Mode10And11;
    if (mode10 == 0)
    {
        if (tripleSlotOk)
        {
            LoadPart(10, tripleId(10), true);
            LoadPart(11, tripleId(11), true);
        }
        else
        {
            LogBadKitSlot(kitSlot, "glove");
        }
    }
    else if (mode10 == 1 || mode10 == 2)
    {
        for (int32_t category : {10, 11})
            if (m_Catalog != nullptr)
                LoadPart(category, m_Catalog->FindSidePartId(category, m_PlayerRow->m_LookCode, m_PlayerRow->m_LookVariant, kitSlot == 0), true);
        if (mode10 == 2)
        {
            if (tripleSlotOk)
            {
                LoadPart(4, tripleId(4), true);
                LoadPart(5, tripleId(5), true);
            }
            else
            {
                LogBadKitSlot(kitSlot, "socks and shoes");
            }
        }
    }

    if (entry != nullptr)
        LoadPart(2, BuilderId(entry->m_Ids, 0), true);
    else
        LogBadKitSlot(kitSlot, "top");

    switch (m_OutfitRow->m_Mode100)
    {
    case 0:
    case 2:
    {
        const int32_t first = m_OutfitRow->m_Mode100 == 0 ? 0 : 3;
        (*variants100)[0] = NewPart(100, BuilderId(m_Kit->m_Ids100, first), true);
        (*variants100)[1] = NewPart(100, BuilderId(m_Kit->m_Ids100, first + 1), false);
        break;
    }
    case 1:
        LoadPart(100, BuilderId(m_Kit->m_Ids100, 2), true);
        break;
    default:
        break;
    }

    const int32_t mode3 = m_OutfitRow->m_Mode3;
    if ((mode3 == 0 || mode3 == 1) && entry == nullptr)
    {
        LogBadKitSlot(kitSlot, "bottom");
        return;
    }
    if (mode3 == 0)
    {
        for (int32_t i = 0; i < 3; ++i)
            (*variants3)[i] = NewPart(3, BuilderId(entry->m_Ids, 2 + i), i == 0);
        if (BuilderLive((*variants3)[0]->m_Object))
            (*variants3)[0]->m_Object->SetActive(false);
    }
    else if (mode3 == 1)
    {
        if (NuvexEngine::GameObject* object = LoadPart(3, BuilderId(entry->m_Ids, 1), true); BuilderLive(object))
            object->SetActive(false);
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::OutfitPart, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OutfitPart");
NUVEX_SCRIPT_FIELD(Game::OutfitPart, m_PartId);
NUVEX_SCRIPT_FIELD(Game::OutfitPart, m_Category);
NUVEX_SCRIPT_FIELD(Game::OutfitPart, m_Object);
NUVEX_SCRIPT_CLASS(Game::PlayerOutfitBuilder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerOutfitBuilder");
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitBuilder, m_Catalog, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitBuilder, m_Player, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitBuilder, m_PlayerRow, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitBuilder, m_OutfitRow, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitBuilder, m_Kit, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitBuilder, m_Parent, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitBuilder, m_Slots, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PlayerOutfitBuilder, SlotOf);
NUVEX_SCRIPT_LIST(Game::OutfitPart*);
NUVEX_SCRIPT_DICTIONARY(int32_t, ScriptingListOf<Game::OutfitPart*>*);
