#include "Game/Data/OutfitTables.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
ScriptingStringPtr OutfitTablesDescribe(const char* format, int32_t rows)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(rows);
    return ScriptStringFormat(format, args);
}

// Reads set->m_Ids from `column` on; answers the column after the set.
int32_t OutfitTablesReadSet(Game::TableRow* columns, int32_t column, Game::OutfitPartSet* set)
{
    for (int32_t i = 0; i < set->get_Count(); ++i)
        (*set->m_Ids)[i] = Game::DataColumns::Int32(columns, column++);
    return column;
}

void OutfitTablesCopySet(Game::OutfitPartSet* to, Game::OutfitPartSet* from)
{
    ScriptNotNull(from);
    for (int32_t i = 0; i < to->get_Count() && i < from->get_Count(); ++i)
        (*to->m_Ids)[i] = (*from->m_Ids)[i];
}

NuvexEngine::Vector3 OutfitTablesVector(Game::TableRow* columns, int32_t column)
{
    using Game::DataColumns::Single;
    return NuvexEngine::Vector3(Single(columns, column), Single(columns, column + 1), Single(columns, column + 2));
}
}  // namespace

namespace Game
{
void OutfitPartSet::Construct(int32_t count)
{
    ScriptingObject::Construct();
    m_Ids = ScriptNewArray<int32_t>(count);
}

// PlayerOutfitTable

void PlayerOutfitRow::Construct()
{
    ScriptingObject::Construct();
    m_MotionText = ScriptingStringNew("");
    m_Mode10And11 = 3;
    m_Mode3 = 3;
    m_Mode100 = 3;
    m_Mode300 = 2;
    m_BaseParts = ScriptNew<OutfitBaseParts>();
    m_Parts100 = ScriptNew<OutfitParts100>();
    m_Parts200 = ScriptNew<OutfitParts200>();
    m_Parts300 = ScriptNew<OutfitParts300>();
    m_Parts400 = ScriptNew<OutfitParts400>();
}

void PlayerOutfitRow::CopyFrom(PlayerOutfitRow* other, bool keepId)
{
    ScriptNotNull(other);
    if (!keepId)
        m_Id = other->m_Id;
    m_BodyShapeKey = other->m_BodyShapeKey;
    m_MotionText = other->m_MotionText;
    m_Mode10And11 = other->m_Mode10And11;
    m_Mode3 = other->m_Mode3;
    m_Mode100 = other->m_Mode100;
    m_Mode300 = other->m_Mode300;
    OutfitTablesCopySet(m_BaseParts, other->m_BaseParts);
    OutfitTablesCopySet(m_Parts100, other->m_Parts100);
    OutfitTablesCopySet(m_Parts200, other->m_Parts200);
    OutfitTablesCopySet(m_Parts300, other->m_Parts300);
    OutfitTablesCopySet(m_Parts400, other->m_Parts400);
}

bool PlayerOutfitRow::HasNoMotionText()
{
    return m_MotionText == nullptr || ScriptingStringLength(m_MotionText) == 0;
}

void PlayerOutfitTable::Construct()
{
    Singleton<PlayerOutfitTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr PlayerOutfitTable::Describe()
{
    return OutfitTablesDescribe("PlayerOutfitTable ({0} rows)", m_Rows->get_Count());
}

bool PlayerOutfitTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void PlayerOutfitTable::Unload()
{
    m_Rows->Clear();
}

bool PlayerOutfitTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        PlayerOutfitRow* row = ScriptNew<PlayerOutfitRow>();
        row->m_Id = Int32(columns, 0);
        row->m_BodyShapeKey = Int32(columns, 1);
        row->m_FirstText = Text(columns, 2);
        row->m_MotionText = Text(columns, 3);
        row->m_Mode10And11 = Int32(columns, 4);
        row->m_Mode3 = Int32(columns, 5);
        row->m_Mode100 = Int32(columns, 6);
        row->m_Mode300 = Int32(columns, 7);
        int32_t column = 8;
        column = OutfitTablesReadSet(columns, column, row->m_BaseParts);
        column = OutfitTablesReadSet(columns, column, row->m_Parts100);
        column = OutfitTablesReadSet(columns, column, row->m_Parts200);
        column = OutfitTablesReadSet(columns, column, row->m_Parts300);
        OutfitTablesReadSet(columns, column, row->m_Parts400);
        m_Rows->Add(row->m_Id, row);
    });
}

PlayerOutfitRow* PlayerOutfitTable::GetRow(int32_t playerId)
{
    PlayerOutfitTable* table = get_Instance();
    return static_cast<PlayerOutfitRow*>(DataTables::FindKeyedLogged(table->m_Rows, playerId, table));
}

DataTableMap* PlayerOutfitTable::get_Rows()
{
    return get_Instance()->m_Rows;
}

// BodyShapeTable

void BodyShapeRow::ApplyTo(NuvexEngine::Transform* skeleton)
{
    if (!NuvexEngine::Object::op_Implicit(skeleton) || m_Adjustments == nullptr)
        return;
    for (int32_t i = 0; i < m_Adjustments->Length(); ++i)
    {
        BoneAdjust* adjust = (*m_Adjustments)[i];
        NuvexEngine::Transform* bone = BodyShapeTable::FindBone(adjust->m_Name, skeleton);
        if (bone == nullptr)
            continue;
        bone->set_localPosition(adjust->m_Position);
        bone->set_localRotation(NuvexEngine::Quaternion::Euler(adjust->m_Rotation));
        bone->set_localScale(adjust->m_Scale);
    }
}

void BodyShapeTable::Construct()
{
    Singleton<BodyShapeTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr BodyShapeTable::Describe()
{
    return OutfitTablesDescribe("BodyShapeTable ({0} rows)", m_Rows->get_Count());
}

bool BodyShapeTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void BodyShapeTable::Unload()
{
    m_Rows->Clear();
}

bool BodyShapeTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        BodyShapeRow* row = ScriptNew<BodyShapeRow>();
        row->m_Key = Int32(columns, 0);
        row->m_KitSlot = Int32(columns, 1);
        row->m_Text = Text(columns, 2);
        const int32_t count = Int32(columns, 3);
        // The count comes from the file: it must fit the row before it
        // sizes anything, or a bad row could ask for any amount of memory.
        const int64_t needed = BodyShapeRow::kHeadColumns + static_cast<int64_t>(count) * BodyShapeRow::kAdjustColumns;
        if (count < 0 || needed > columns->Count())
            ScriptingRaiseCorlibException("System", "FormatException", "Body shape %d names %d bone adjustments; its row holds %d columns.", row->m_Key, count,
                                          columns->Count());
        row->m_Adjustments = ScriptNewArray<BoneAdjust*>(count);
        int32_t column = BodyShapeRow::kHeadColumns;
        for (int32_t j = 0; j < count; ++j, column += BodyShapeRow::kAdjustColumns)
        {
            BoneAdjust* adjust = ScriptNew<BoneAdjust>();
            adjust->m_Name = Text(columns, column);
            adjust->m_Position = OutfitTablesVector(columns, column + 1);
            adjust->m_Rotation = OutfitTablesVector(columns, column + 4);
            adjust->m_Scale = OutfitTablesVector(columns, column + 7);
            (*row->m_Adjustments)[j] = adjust;
        }
        m_Rows->Add(row->m_Key, row);
    });
}

bool BodyShapeTable::TryGetRow(int32_t key, BodyShapeRow*& row)
{
    ScriptingObject* found = nullptr;
    if (get_Instance()->m_Rows->TryGetValue(key, found))
    {
        row = static_cast<BodyShapeRow*>(found);
        return true;
    }
    row = nullptr;
    return false;
}

DataTableMap* BodyShapeTable::get_Rows()
{
    return get_Instance()->m_Rows;
}

NuvexEngine::Transform* BodyShapeTable::FindBone(ScriptingStringPtr name, NuvexEngine::Transform* root)
{
    if (!NuvexEngine::Object::op_Implicit(root))
        return nullptr;
    if (ScriptObjectEquals(root->get_name(), name))
        return root;
    const int32_t children = root->get_childCount();
    for (int32_t i = 0; i < children; ++i)
        if (NuvexEngine::Transform* found = FindBone(name, root->GetChild(i)))
            return found;
    return nullptr;
}

bool BodyShapeApplier::Apply(int32_t key, int32_t fallbackKey, NuvexEngine::Transform* skeleton)
{
    BodyShapeRow* row = nullptr;
    if (!BodyShapeTable::TryGetRow(key, row) && !BodyShapeTable::TryGetRow(fallbackKey, row))
        return false;
    row->ApplyTo(skeleton);
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::OutfitPartSet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OutfitPartSet");
NUVEX_SCRIPT_FIELD(Game::OutfitPartSet, m_Ids);
NUVEX_SCRIPT_METHOD(Game::OutfitPartSet, get_Count);
NUVEX_SCRIPT_METHOD(Game::OutfitPartSet, Get);
NUVEX_SCRIPT_CLASS(Game::OutfitBaseParts, Game::OutfitPartSet, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OutfitBaseParts");
NUVEX_SCRIPT_CLASS(Game::OutfitParts100, Game::OutfitPartSet, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OutfitParts100");
NUVEX_SCRIPT_CLASS(Game::OutfitParts200, Game::OutfitPartSet, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OutfitParts200");
NUVEX_SCRIPT_CLASS(Game::OutfitParts300, Game::OutfitPartSet, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OutfitParts300");
NUVEX_SCRIPT_CLASS(Game::OutfitParts400, Game::OutfitPartSet, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OutfitParts400");

NUVEX_SCRIPT_CLASS(Game::PlayerOutfitRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerOutfitRow");
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_BodyShapeKey);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_FirstText);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_MotionText);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_Mode10And11);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_Mode3);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_Mode100);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_Mode300);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_BaseParts);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_Parts100);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_Parts200);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_Parts300);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitRow, m_Parts400);
NUVEX_SCRIPT_METHOD(Game::PlayerOutfitRow, CopyFrom);
NUVEX_SCRIPT_METHOD(Game::PlayerOutfitRow, HasNoMotionText);
NUVEX_GAME_SINGLETON(Game::PlayerOutfitTable);
NUVEX_SCRIPT_CLASS(Game::PlayerOutfitTable, Game::Singleton<Game::PlayerOutfitTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerOutfitTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::PlayerOutfitTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::PlayerOutfitTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerOutfitTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerOutfitTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerOutfitTable, Unload);
NUVEX_SCRIPT_METHOD(Game::PlayerOutfitTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::PlayerOutfitTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::PlayerOutfitTable, get_Rows);

NUVEX_SCRIPT_CLASS(Game::BoneAdjust, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BoneAdjust");
NUVEX_SCRIPT_FIELD(Game::BoneAdjust, m_Name);
NUVEX_SCRIPT_FIELD(Game::BoneAdjust, m_Position);
NUVEX_SCRIPT_FIELD(Game::BoneAdjust, m_Rotation);
NUVEX_SCRIPT_FIELD(Game::BoneAdjust, m_Scale);
NUVEX_SCRIPT_CLASS(Game::BodyShapeRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BodyShapeRow");
NUVEX_SCRIPT_FIELD(Game::BodyShapeRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::BodyShapeRow, m_KitSlot);
NUVEX_SCRIPT_FIELD(Game::BodyShapeRow, m_Text);
NUVEX_SCRIPT_FIELD(Game::BodyShapeRow, m_Adjustments);
NUVEX_SCRIPT_METHOD(Game::BodyShapeRow, ApplyTo);
NUVEX_GAME_SINGLETON(Game::BodyShapeTable);
NUVEX_SCRIPT_CLASS(Game::BodyShapeTable, Game::Singleton<Game::BodyShapeTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BodyShapeTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::BodyShapeTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::BodyShapeTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BodyShapeTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BodyShapeTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BodyShapeTable, Unload);
NUVEX_SCRIPT_METHOD(Game::BodyShapeTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::BodyShapeTable, TryGetRow);
NUVEX_SCRIPT_METHOD(Game::BodyShapeTable, get_Rows);
NUVEX_SCRIPT_METHOD(Game::BodyShapeTable, FindBone);
