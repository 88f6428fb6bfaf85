#include "Game/Match/Actors/AppearanceCatalog.h"
#include <cctype>
#include <string>
#include "Game/Core/AssetLoader.h"
#include "Game/Core/GameLog.h"
#include "Game/Core/GameOptions.h"
#include "Game/Data/AppearanceTables.h"
#include "Game/Data/OutfitTables.h"
#include "Game/Data/SessionSettingTable.h"
#include "Game/Data/StadiumTable.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/TeamTable.h"
#include "Game/Match/Actors/AppearanceApplier.h"
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Application.h"
#include "ScriptApi/Core/GameObject.h"

namespace
{
using Game::AppearanceAssetType;
using AssetMap = ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>;

// Folder and name literals of the player models and the stadium.
constexpr const char* kCatalogPrefabFolders[4] = {"Player/Body", "Player/BodyAlt", "Player/Parts", "Player/TeamParts"};
constexpr const char* kCatalogMaterialFolder = "Player/Materials";
constexpr const char* kCatalogTexturePrefix = "Player/Textures";
constexpr const char* kCatalogPresetTextureFolder = "Player/Preset";
constexpr const char* kCatalogMotionRoot = "Motion";
constexpr const char* kCatalogCaptureRigFolder = "Player/Capture";
constexpr const char* kCatalogStadiumPrefabPrefix = "Stadium/Prefabs";
constexpr const char* kCatalogStadiumMaterialFolder = "Stadium/Materials";
constexpr const char* kCatalogStadiumTexturePrefix = "Stadium/Textures";
// The three texture-folder formats (texture prefix; kit value or category
// name) and the path join.
constexpr const char* kCatalogSharedTextureFormat = "{0}/Common";
constexpr const char* kCatalogKitTextureFormat = "{0}/Kit{1}";
constexpr const char* kCatalogCategoryTextureFormat = "{0}/{1}";
constexpr const char* kCatalogPathJoin = "{0}/{1}";
// The second text of a category-0 part naming the alternative body folder.
constexpr const char* kCatalogBodyMarkers[2] = {"Large", "Small"};
// The fixed prefabs of slots 0 to 3, and the preset mode's assets.
constexpr const char* kCatalogSlotFolder = "Player/Fixed";
constexpr const char* kCatalogSlotNames[4] = {"PlayerBody", "PlayerShadow", "PlayerMarker", "PlayerAccessories"};
constexpr const char* kCatalogAccessoryMaterial = "Accessory_NoProperty";
constexpr const char* kCatalogPresetMotionFolder = "Preset";
constexpr const char* kCatalogPresetTextures[5] = {"Preset_Skin", "Preset_Eye", "Preset_Hair", "Preset_Number", "Preset_Name"};
constexpr const char* kCatalogRoleFolders[4] = {"Motion/Runner", "Motion/Fielder", "Motion/Battery", "Motion/Battery"};
constexpr const char* kCatalogRoleNames[4] = {"RunnerController", "FielderController", "CatcherController", "PitcherController"};
constexpr const char* kCatalogExtraFolder = "Player/Extra";
constexpr const char* kCatalogExtraNames[2] = {"ViewerStage", "ViewerLight"};
// Capture rigs by quality level 0, 1, 2 and any other level.
constexpr const char* kCatalogCaptureRigs[4] = {"NameCaptureLow", "NameCaptureMedium", "NameCaptureHigh", "NameCapture"};
// The kit textures every match loads, from the shared folder.
constexpr const char* kCatalogUniformTexture = "Uniform_Base";
// The development texture tree under the data path.
constexpr const char* kCatalogDevTextureRoot = "{0}/../DevAssets/";
// The text of a part entry left unfilled in the tables.
constexpr const char* kCatalogUnsetName = "-";
// The common part runs: start id, side list A.
constexpr struct
{
    int32_t start;
    bool listA;
} kCatalogCommonRuns[6] = {{30120001, true}, {30130001, true}, {30100022, true}, {30100027, false}, {30110022, true}, {30110027, false}};

const char* const kCatalogNames[Game::AppearanceNames::kCount] = {
    "Body_Base",     "Head_Base",      "Hair_Base",     "Face_Base",     "Eye_Base",       "Brow_Base",     "Beard_Base",   "Top_Base",
    "Bottom_Base",   "Socks_Base",     "Shoes_Base",    "Glove_Base",    "Mitt_Base",      "Helmet_Base",   "Cap_Base",     "Bat_Base",
    "Ball_Base",     "Belt_Base",      "Sleeve_Base",   "Band_Base",     "Guard_Base",     "Mask_Base",     "Protector_Base", "ShinGuard_Base",
    "Glasses_Base",  "Necklace_Base",  "Number_Front",  "Number_Back",   "Name_Back",      "Logo_Chest",    "Logo_Cap",     "Logo_Helmet",
    "Shadow_Base",   "Marker_Base",    "Light_Base",    "Stage_Base",    "Motion_Batter",  "Motion_Pitcher", "Motion_Catcher", "Motion_Infield",
    "Motion_Outfield", "Motion_Runner", "Motion_Bench",  "Motion_Idle"};

Game::IAppearanceAssetSource* g_CatalogAssetSource = nullptr;

// The catalog whose prefabs the defence group and the actors make models
// and extras from: the last one initialised.
Game::AppearanceCatalog* g_CatalogInstalled = nullptr;

NuvexEngine::GameObject* CatalogSlotObject(ScriptingArrayOf<ScriptingObject*>* slots, int32_t slot)
{
    if (slots == nullptr || slot < 0 || slot >= slots->Length())
        return nullptr;
    return ScriptAs<NuvexEngine::GameObject>((*slots)[slot]);
}

NuvexEngine::GameObject* CatalogInstalledPrefabSlot(int32_t slot)
{
    return g_CatalogInstalled != nullptr ? CatalogSlotObject(g_CatalogInstalled->m_PrefabSlots, slot) : nullptr;
}

NuvexEngine::GameObject* CatalogInstalledExtraPrefab(int32_t slot)
{
    return g_CatalogInstalled != nullptr ? CatalogSlotObject(g_CatalogInstalled->m_ExtraPrefabs, slot) : nullptr;
}

ScriptingStringPtr CatalogText(const char* text)
{
    return ScriptingStringNew(text);
}

bool CatalogIsEmpty(ScriptingStringPtr text)
{
    return text == nullptr || ScriptingStringLength(text) == 0;
}

bool CatalogEquals(ScriptingStringPtr text, const char* literal)
{
    return text != nullptr && ScriptingStringToUtf8(text) == literal;
}

ScriptingStringPtr CatalogFormat(const char* format, ScriptingObject* first, ScriptingObject* second)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = first;
    args->Begin()[1] = second;
    return ScriptStringFormat(format, args);
}

void CatalogLog(const char* format, std::initializer_list<ScriptingObject*> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int32_t>(values.size()));
    int32_t i = 0;
    for (ScriptingObject* value : values)
        args->Begin()[i++] = value;
    Game::GameLog::ErrorFormat(ScriptingStringNew(format), args);
}

// The outfit categories' enumeration member names: the name of a texture
// folder of category-coloured parts. A value without a member prints as its
// number.
ScriptingStringPtr CatalogCategoryName(int32_t category)
{
    static constexpr struct
    {
        int32_t value;
        const char* name;
    } kNames[] = {{0, "Body"},      {1, "Head"},     {2, "Top"},       {3, "Bottom"},    {4, "Socks"},    {5, "Shoes"},     {6, "Hair"},
                  {7, "Face"},      {8, "Beard"},    {9, "Eyewear"},   {10, "Glove"},    {11, "Mitt"},    {100, "Helmet"},  {200, "Bat"},
                  {201, "BatGrip"}, {300, "Cap"},    {301, "CapMark"}, {302, "Shades"},  {303, "Chain"},  {304, "Elbow"},   {305, "BatGlove"},
                  {306, "Sleeve"},  {307, "Shin"},   {308, "Band"},    {400, "Mark"},    {401, "Patch"},  {402, "Sticker"}, {403, "Paint"}};
    for (const auto& entry : kNames)
        if (entry.value == category)
            return ScriptingStringNew(entry.name);
    return ScriptingStringNew(std::to_string(category).c_str());
}

bool CatalogListContains(ScriptingListOf<int32_t>* list, int32_t id)
{
    return ScriptListIndexOf(list, id) >= 0;
}

ScriptingStringPtr CatalogUpper(ScriptingStringPtr text)
{
    std::string utf8 = text != nullptr ? ScriptingStringToUtf8(text) : std::string();
    for (char& c : utf8)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ScriptingStringNew(utf8.c_str());
}

// What the engine's source logs once per asset type it cannot load.
bool g_CatalogTypeLogged[4] = {};
void CatalogNotAvailable(AppearanceAssetType type)
{
    const int32_t index = static_cast<int32_t>(type);
    if (g_CatalogTypeLogged[index])
        return;
    g_CatalogTypeLogged[index] = true;
    static constexpr const char* kTypeNames[4] = {"prefab", "material", "texture", "animator controller"};
    CatalogLog("Loading a {0} is not available in this build", {ScriptingStringNew(kTypeNames[index])});
}
}  // namespace

namespace Game
{
// EngineAppearanceAssets

ScriptingObject* EngineAppearanceAssets::Load(AppearanceAssetType type, ScriptingStringPtr folder, ScriptingStringPtr name)
{
    if (type != AppearanceAssetType::Prefab)
    {
        CatalogNotAvailable(type);
        return nullptr;
    }
    return AssetLoader::LoadByKind<NuvexEngine::GameObject>(static_cast<int32_t>(AssetKind::Prefabs), folder, name);
}

ScriptingArrayOf<ScriptingObject*>* EngineAppearanceAssets::LoadAll(AppearanceAssetType type, ScriptingStringPtr folder)
{
    if (type != AppearanceAssetType::Prefab)
    {
        CatalogNotAvailable(type);
        return nullptr;
    }
    ScriptingStringPtr path = CatalogFormat(kCatalogPathJoin, AssetLoader::KindFolder(static_cast<int32_t>(AssetKind::Prefabs)), folder);
    return reinterpret_cast<ScriptingArrayOf<ScriptingObject*>*>(AssetLoader::LoadAll<NuvexEngine::GameObject>(path));
}

ScriptingStringPtr EngineAppearanceAssets::NameOf(ScriptingObject* asset)
{
    NuvexEngine::Object* object = ScriptCast<NuvexEngine::Object>(asset);
    return object != nullptr ? object->get_name() : nullptr;
}

ScriptingObject* EngineAppearanceAssets::Instantiate(ScriptingObject* asset)
{
    NuvexEngine::Object* object = ScriptCast<NuvexEngine::Object>(asset);
    return NuvexEngine::Object::op_Implicit(object) ? NuvexEngine::Object::Instantiate(object) : nullptr;
}

ScriptingStringPtr EngineAppearanceAssets::DataPath()
{
    return NuvexEngine::Application::get_dataPath();
}

void SetAppearanceAssetSource(IAppearanceAssetSource* source)
{
    g_CatalogAssetSource = source;
}

IAppearanceAssetSource* GetAppearanceAssetSource()
{
    static EngineAppearanceAssets s_Engine;
    return g_CatalogAssetSource != nullptr ? g_CatalogAssetSource : &s_Engine;
}

const char* AppearanceNames::Get(int32_t index)
{
    return index >= 0 && index < kCount ? kCatalogNames[index] : nullptr;
}

bool AppearanceLoadStep::Run()
{
    return (ScriptNotNull(m_Catalog)->*m_Step)();
}

// AppearanceCatalog

void AppearanceCatalog::Construct()
{
    MatchActorLoader::Construct();
    for (int32_t i = 0; i < 4; ++i)
        m_PrefabFolders[i] = CatalogText(kCatalogPrefabFolders[i]);
    m_MaterialFolder = CatalogText(kCatalogMaterialFolder);
    m_TexturePrefix = CatalogText(kCatalogTexturePrefix);
    m_PresetTextureFolder = CatalogText(kCatalogPresetTextureFolder);
    m_MotionRoot = CatalogText(kCatalogMotionRoot);
    m_CaptureRigFolder = CatalogText(kCatalogCaptureRigFolder);
    m_StadiumPrefabPrefix = CatalogText(kCatalogStadiumPrefabPrefix);
    m_StadiumMaterialFolder = CatalogText(kCatalogStadiumMaterialFolder);
    m_StadiumTexturePrefix = CatalogText(kCatalogStadiumTexturePrefix);
}

void AppearanceCatalog::Init(bool presetMode)
{
    m_PresetMode = presetMode;
    m_SecondFlag = presetMode;
    m_Prefabs = ScriptNew<AssetMap>();
    m_Materials = ScriptNew<AssetMap>();
    m_Textures = ScriptNew<AssetMap>();
    m_MotionSets = ScriptNew<AssetMap>();
    m_Appearance = ScriptNew<AppearanceApplier>();
    static_cast<AppearanceApplier*>(m_Appearance)->Construct(this);
    m_PartIds = ScriptListNew<int32_t>(0);
    m_SideListA = ScriptListNew<int32_t>(0);
    m_SideListB = ScriptListNew<int32_t>(0);
    m_ExtraList = ScriptListNew<int32_t>(0);
    m_KitValues = ScriptNewArray<int32_t>(2);
    m_PrefabSlots = ScriptNewArray<ScriptingObject*>(kPrefabSlotCount);
    m_Controllers = ScriptNewArray<ScriptingObject*>(kControllerCount);
    m_ExtraPrefabs = ScriptNewArray<ScriptingObject*>(kExtraPrefabCount);
    m_NextIndex = 0;
    InstallPrefabLookups();

    if (presetMode)
    {
        InitPresetMode();
        LoadCaptureRig();
        return;
    }
    QueueCommonParts();
    QueueTeams();
    LoadPrefabSlots();
    QueueStep(2, &AppearanceCatalog::LoadFolders);
    QueueStep(2, &AppearanceCatalog::LoadAllStadiumSets);
    for (int32_t i = 0; i < m_PartIds->m_Size; ++i)
        QueueStep(2, &AppearanceCatalog::PreloadNextPart);
    QueueStep(1, &AppearanceCatalog::LoadMatchStadiumSet);
    QueueStep(1, &AppearanceCatalog::BuildStadium);
}

void AppearanceCatalog::InstallPrefabLookups()
{
    g_CatalogInstalled = this;
    DefenseGroup::s_PrefabSlotOf = &CatalogInstalledPrefabSlot;
    PlayerActor::s_ExtraPrefabOf = &CatalogInstalledExtraPrefab;
}

void AppearanceCatalog::QueueStep(int32_t weight, AppearanceLoadStep::Step step)
{
    MatchRunGate* gate = MatchContext::GetRunGate();
    if (gate == nullptr)
        return;
    AppearanceLoadStep* job = ScriptNew<AppearanceLoadStep>();
    job->m_Weight = weight;
    job->m_Catalog = this;
    job->m_Step = step;
    gate->AddStep(job);
}

void AppearanceCatalog::Release()
{
    for (AssetMap* map : {m_Prefabs, m_Materials, m_Textures, m_MotionSets})
        if (map != nullptr)
            map->Clear();
    for (ScriptingListOf<int32_t>* list : {m_PartIds, m_SideListA, m_SideListB, m_ExtraList})
        if (list != nullptr)
            ScriptListClear(list);
    m_Prefabs = nullptr;
    m_Materials = nullptr;
    m_Textures = nullptr;
    m_MotionSets = nullptr;
    m_PartIds = nullptr;
    m_SideListA = nullptr;
    m_SideListB = nullptr;
    m_ExtraList = nullptr;
    m_Appearance = nullptr;
}

// Lookups

ScriptingObject* AppearanceCatalog::Find(AssetMap* map, ScriptingStringPtr name, const char* what)
{
    ScriptingObject* asset = nullptr;
    if (map != nullptr && name != nullptr && map->TryGetValue(name, asset))
        return asset;
    CatalogLog("No {0} named {1} in the appearance catalog", {ScriptingStringNew(what), name});
    return nullptr;
}

ScriptingObject* AppearanceCatalog::GetPrefab(ScriptingStringPtr name)
{
    return Find(m_Prefabs, name, "prefab");
}

ScriptingObject* AppearanceCatalog::GetMaterialCopy(ScriptingStringPtr name)
{
    ScriptingObject* material = Find(m_Materials, name, "material");
    return material != nullptr ? GetAppearanceAssetSource()->Instantiate(material) : nullptr;
}

ScriptingObject* AppearanceCatalog::GetTexture(ScriptingStringPtr name)
{
    return Find(m_Textures, name, "texture");
}

ScriptingObject* AppearanceCatalog::GetMotionSet(ScriptingStringPtr name)
{
    if (CatalogIsEmpty(name))
        return nullptr;
    return Find(m_MotionSets, name, "motion set");
}

ScriptingObject* AppearanceCatalog::GetPrefabSlot(int32_t slot)
{
    return (*ScriptNotNull(m_PrefabSlots))[slot];
}

ScriptingObject* AppearanceCatalog::GetExtraPrefab(int32_t index)
{
    return (*ScriptNotNull(m_ExtraPrefabs))[index];
}

int32_t AppearanceCatalog::FindSidePartId(int32_t category, int32_t value1, int32_t value2, bool firstList)
{
    ScriptingListOf<int32_t>* list = firstList ? m_SideListA : m_SideListB;
    for (int32_t i = 0; list != nullptr && i < list->m_Size; ++i)
    {
        const int32_t id = ScriptListGet(list, i);
        AppearanceItemRow* row = AppearanceItemTable::GetRow(id);
        if (row != nullptr && row->m_Kind == category && row->m_KeyA == value1 && row->m_KeyB == value2)
            return id;
    }
    return -1;
}

// Loaders

ScriptingObject* AppearanceCatalog::LoadInto(AppearanceAssetType type, ScriptingStringPtr folder, ScriptingStringPtr name, AssetMap* map)
{
    ScriptingObject* asset = GetAppearanceAssetSource()->Load(type, folder, name);
    if (asset == nullptr)
    {
        CatalogLog("Appearance asset not found: {0}/{1}", {folder, name});
        return nullptr;
    }
    map->Add(name, asset);
    return asset;
}

ScriptingObject* AppearanceCatalog::LoadPrefab(ScriptingStringPtr folder, ScriptingStringPtr name)
{
    if (name == nullptr || m_Prefabs->ContainsKey(name))
        return nullptr;
    return LoadInto(AppearanceAssetType::Prefab, folder, name, m_Prefabs);
}

ScriptingObject* AppearanceCatalog::LoadMaterial(ScriptingStringPtr folder, ScriptingStringPtr name)
{
    if (name == nullptr || m_Materials->ContainsKey(name))
        return nullptr;
    return LoadInto(AppearanceAssetType::Material, folder, name, m_Materials);
}

bool AppearanceCatalog::LoadTexture(ScriptingStringPtr folder, ScriptingStringPtr name)
{
    if (name == nullptr)
        return false;
    if (m_Textures->ContainsKey(name))
        return true;
    return LoadInto(AppearanceAssetType::Texture, folder, name, m_Textures) != nullptr;
}

void AppearanceCatalog::LoadMotionSet(ScriptingStringPtr folderComponent, ScriptingStringPtr name)
{
    if (CatalogIsEmpty(name) || m_MotionSets->ContainsKey(name))
        return;
    ScriptingStringPtr folder = CatalogFormat(kCatalogPathJoin, m_MotionRoot, folderComponent);
    if (ScriptingObject* set = GetAppearanceAssetSource()->Load(AppearanceAssetType::MotionSet, folder, name))
        m_MotionSets->Add(name, set);
}

void AppearanceCatalog::LoadAll(AppearanceAssetType type, ScriptingStringPtr folder, AssetMap* map)
{
    IAppearanceAssetSource* source = GetAppearanceAssetSource();
    ScriptingArrayOf<ScriptingObject*>* assets = source->LoadAll(type, folder);
    for (int32_t i = 0; assets != nullptr && i < assets->Length(); ++i)
    {
        ScriptingObject* asset = (*assets)[i];
        if (asset == nullptr)
            continue;
        // The first asset of a name stays: folders loaded earlier win.
        ScriptingStringPtr name = source->NameOf(asset);
        if (name != nullptr && !map->ContainsKey(name))
            map->Add(name, asset);
    }
}

void AppearanceCatalog::LoadAllPrefabs(ScriptingStringPtr folder)
{
    LoadAll(AppearanceAssetType::Prefab, folder, m_Prefabs);
}

void AppearanceCatalog::LoadAllMaterials(ScriptingStringPtr folder)
{
    LoadAll(AppearanceAssetType::Material, folder, m_Materials);
}

void AppearanceCatalog::LoadAllTextures(ScriptingStringPtr folder)
{
    LoadAll(AppearanceAssetType::Texture, folder, m_Textures);
}

void AppearanceCatalog::LoadKitTextureSet(int32_t kitValue)
{
    IAppearanceAssetSource* source = GetAppearanceAssetSource();
    ScriptingStringPtr folder = CatalogFormat(kCatalogKitTextureFormat, m_TexturePrefix, ScriptBox(kitValue));
    ScriptingArrayOf<ScriptingObject*>* textures = source->LoadAll(AppearanceAssetType::Texture, folder);
    for (int32_t i = 0; textures != nullptr && i < textures->Length(); ++i)
    {
        ScriptingObject* texture = (*textures)[i];
        if (texture == nullptr)
        {
            CatalogLog("Kit texture set {0} has an empty element", {folder});
            return;
        }
        ScriptingStringPtr name = source->NameOf(texture);
        if (name != nullptr && !m_Textures->ContainsKey(name))
            m_Textures->Add(name, texture);
    }
}

bool AppearanceCatalog::PreloadPart(int32_t partId)
{
    AppearanceItemRow* row = AppearanceItemTable::GetRow(partId);
    if (row == nullptr)
        return false;
    ScriptingListOf<AppearanceModelRow*>* entries = nullptr;
    if (!AppearanceModelTable::TryGetRows(partId, entries))
    {
        CatalogLog("Part {0} ({1}) has no material entries", {ScriptBox(partId), row->m_Name});
        return false;
    }
    for (int32_t i = 0; i < entries->m_Size; ++i)
    {
        AppearanceModelRow* entry = ScriptListGet(entries, i);
        if (CatalogEquals(entry->m_PrefabName, kCatalogUnsetName) || CatalogEquals(entry->m_TextA, kCatalogUnsetName))
            CatalogLog("Part {0} has an unset prefab or material (entry {1})", {ScriptBox(partId), ScriptBox(entry->m_Id)});
        LoadPrefab(PrefabFolderFor(row), entry->m_PrefabName);
        LoadMaterial(m_MaterialFolder, entry->m_TextA);
        LoadPartTextures(row, entry);
    }
    return true;
}

void AppearanceCatalog::LoadPartTextures(AppearanceItemRow* row, AppearanceModelRow* entry)
{
    ScriptingArrayOf<ScriptingStringPtr>* names = entry->m_Names;
    const int32_t category = row->m_Kind;
    const bool teamColoured = category == 2 || category == 3 || category == 100 || category == 300;
    for (int32_t i = 0; names != nullptr && i < names->Length(); ++i)
    {
        ScriptingStringPtr name = (*names)[i];
        if (CatalogIsEmpty(name))
            continue;
        if (teamColoured)
        {
            // The home side's kit folder first, then the away side's.
            if (LoadTexture(TeamTextureFolder(1, i), name) || LoadTexture(TeamTextureFolder(0, i), name))
                continue;
            CatalogLog("Part {0}: team texture {1} found in neither kit folder ({2})", {ScriptBox(row->m_Id), name, TeamTextureFolder(0, i)});
            continue;
        }
        ScriptingStringPtr folder = CategoryTextureFolder(category, i);
        if (!LoadTexture(folder, name))
            CatalogLog("Part {0}: texture {1} not found in {2}", {ScriptBox(row->m_Id), name, folder});
    }
}

void AppearanceCatalog::LoadFolderTree(ScriptingStringPtr root, ScriptingStringPtr relativeFolder, ScriptingStringPtr directory)
{
    if (!ScriptDirectoryExists(directory))
        return;
    LoadAllTextures(relativeFolder);
    ScriptingArrayOf<ScriptingStringPtr>* children = ScriptDirectoryGetDirectories(directory);
    for (int32_t i = 0; i < children->Length(); ++i)
    {
        const std::string path = ScriptingStringToUtf8((*children)[i]);
        ScriptingStringPtr child = ScriptingStringNew(path.substr(path.rfind('/') + 1).c_str());
        LoadFolderTree(root, CatalogFormat(kCatalogPathJoin, relativeFolder, child), (*children)[i]);
    }
}

bool AppearanceCatalog::LoadPrefabSlots()
{
    ScriptingStringPtr folder = CatalogText(kCatalogSlotFolder);
    for (int32_t slot = 0; slot < kPrefabSlotCount; ++slot)
        (*m_PrefabSlots)[slot] = GetAppearanceAssetSource()->Load(AppearanceAssetType::Prefab, folder, CatalogText(kCatalogSlotNames[slot]));
    return true;
}

void AppearanceCatalog::InitPresetMode()
{
    LoadMaterial(m_MaterialFolder, CatalogText(kCatalogAccessoryMaterial));
    for (int32_t i = AppearanceNames::kFirstMotionSet; i < AppearanceNames::kCount; ++i)
        LoadMotionSet(CatalogText(kCatalogPresetMotionFolder), CatalogText(AppearanceNames::Get(i)));
    for (const char* texture : kCatalogPresetTextures)
        LoadTexture(m_PresetTextureFolder, CatalogText(texture));
    IAppearanceAssetSource* source = GetAppearanceAssetSource();
    for (int32_t i = 0; i < kControllerCount; ++i)
        SetController(i, source->Load(AppearanceAssetType::MotionSet, CatalogText(kCatalogRoleFolders[i]), CatalogText(kCatalogRoleNames[i])));
    for (int32_t i = 0; i < kExtraPrefabCount; ++i)
        (*m_ExtraPrefabs)[i] = source->Load(AppearanceAssetType::Prefab, CatalogText(kCatalogExtraFolder), CatalogText(kCatalogExtraNames[i]));
}

bool AppearanceCatalog::LoadCaptureRig()
{
    const int32_t level = GameOptions::GetInt(GameOptions::kQualityLevel);
    const char* name = level >= 0 && level <= 2 ? kCatalogCaptureRigs[level] : kCatalogCaptureRigs[3];
    IAppearanceAssetSource* source = GetAppearanceAssetSource();
    ScriptingObject* prefab = source->Load(AppearanceAssetType::Prefab, m_CaptureRigFolder, CatalogText(name));
    if (prefab == nullptr)
        return true;
    ScriptingObject* instance = source->Instantiate(prefab);
    if (auto* rig = ScriptCast<NuvexEngine::GameObject>(instance); NuvexEngine::Object::op_Implicit(rig))
        rig->SetActive(true);
    // The rig's name-capture component belongs to the player appearance
    // code, which is not part of this build: no capture.
    m_Capture = nullptr;
    return true;
}

// Folders

ScriptingStringPtr AppearanceCatalog::PrefabFolderFor(AppearanceItemRow* row)
{
    switch (ScriptNotNull(row)->m_Kind)
    {
    case 0:
    {
        const std::string text = row->m_AssetName != nullptr ? ScriptingStringToUtf8(row->m_AssetName) : std::string();
        for (const char* marker : kCatalogBodyMarkers)
            if (text.find(marker) != std::string::npos)
                return m_PrefabFolders[1];
        return m_PrefabFolders[0];
    }
    case 1:
        return m_PrefabFolders[2];
    case 2:
    case 3:
    case 100:
    case 300:
        return m_PrefabFolders[3];
    default:
        return m_PrefabFolders[2];
    }
}

ScriptingStringPtr AppearanceCatalog::TeamTextureFolder(int32_t side, int32_t slot)
{
    if (slot == 1)
        return CatalogFormat(kCatalogSharedTextureFormat, m_TexturePrefix, nullptr);
    return CatalogFormat(kCatalogKitTextureFormat, m_TexturePrefix, ScriptBox((*m_KitValues)[side]));
}

ScriptingStringPtr AppearanceCatalog::CategoryTextureFolder(int32_t category, int32_t slot)
{
    if (slot == 1)
        return CatalogFormat(kCatalogSharedTextureFormat, m_TexturePrefix, nullptr);
    return CatalogFormat(kCatalogCategoryTextureFormat, m_TexturePrefix, CatalogCategoryName(category));
}

// Loading steps

bool AppearanceCatalog::LoadFolders()
{
    for (ScriptingStringPtr folder : m_PrefabFolders)
        LoadAllPrefabs(folder);
    LoadAllMaterials(m_MaterialFolder);
    // A development build's loose textures; on a device the folder is
    // absent and this step only queues.
    ScriptingStringPtr dataPath = GetAppearanceAssetSource()->DataPath();
    if (!CatalogIsEmpty(dataPath))
    {
        ScriptingStringPtr root = CatalogFormat(kCatalogDevTextureRoot, dataPath, nullptr);
        LoadFolderTree(root, m_TexturePrefix, ScriptingStringNew((ScriptingStringToUtf8(root) + ScriptingStringToUtf8(m_TexturePrefix)).c_str()));
    }
    return QueueCommonParts();
}

bool AppearanceCatalog::LoadAllStadiumSets()
{
    ScriptingListOf<StadiumRow*>* rows = StadiumTable::GetList();
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        ScriptingStringPtr key = ScriptNotNull(ScriptListGet(rows, i)->m_Info)->m_DecorationCode;
        LoadAllPrefabs(CatalogFormat(kCatalogPathJoin, m_StadiumPrefabPrefix, key));
        LoadAllTextures(CatalogFormat(kCatalogPathJoin, m_StadiumTexturePrefix, key));
    }
    LoadAllMaterials(m_StadiumMaterialFolder);
    return true;
}

bool AppearanceCatalog::PreloadNextPart()
{
    if (m_PartIds == nullptr || m_NextIndex >= m_PartIds->m_Size)
        return true;
    const int32_t id = ScriptListGet(m_PartIds, m_NextIndex++);
    PreloadPart(id);
    return true;
}

bool AppearanceCatalog::LoadMatchStadiumSet()
{
    MatchInfo* info = MatchContext::get_Info();
    StadiumRow* row = info != nullptr && info->m_Rules != nullptr ? StadiumTable::GetRow(info->m_Rules->get_StadiumId()) : nullptr;
    if (row == nullptr)
        return false;
    ScriptingStringPtr key = CatalogUpper(ScriptNotNull(row->m_Info)->m_DecorationCode);
    LoadAllPrefabs(CatalogFormat(kCatalogPathJoin, m_StadiumPrefabPrefix, key));
    LoadAllTextures(CatalogFormat(kCatalogPathJoin, m_StadiumTexturePrefix, key));
    LoadAllMaterials(m_StadiumMaterialFolder);
    return true;
}

bool AppearanceCatalog::BuildStadium()
{
    MatchController* controller = get_Controller();
    if (controller != nullptr && controller->m_Stadium != nullptr)
        controller->m_Stadium->Build(false);
    return true;
}

// Queueing

void AppearanceCatalog::QueuePartId(int32_t id, bool sideFlag, bool extraFlag, bool sideA)
{
    if (id <= 0 || CatalogListContains(m_PartIds, id))
        return;
    ScriptListAdd(m_PartIds, id);
    if (sideFlag)
    {
        ScriptingListOf<int32_t>* side = sideA ? m_SideListA : m_SideListB;
        if (!CatalogListContains(side, id))
            ScriptListAdd(side, id);
    }
    if (extraFlag && !CatalogListContains(m_ExtraList, id))
        ScriptListAdd(m_ExtraList, id);
}

bool AppearanceCatalog::QueueCommonParts()
{
    for (const auto& run : kCatalogCommonRuns)
        for (int32_t i = 0; i < kCommonRunLength; ++i)
            QueuePartId(run.start + i, true, false, run.listA);
    MatchController* controller = get_Controller();
    if (controller == nullptr)
        return false;
    ScriptingStringPtr folder = CatalogFormat(kCatalogSharedTextureFormat, m_TexturePrefix, nullptr);
    // Each side's kit texture: the home side wears its team's home asset,
    // the away side its away asset.
    const struct
    {
        MatchTeam* team;
        int32_t asset;
    } sides[2] = {{controller->m_HomeTeam, TeamRow::kHomeAsset}, {controller->m_AwayTeam, TeamRow::kAwayAsset}};
    for (const auto& side : sides)
    {
        TeamInfo* info = side.team != nullptr ? side.team->get_Info() : nullptr;
        TeamRow* row = info != nullptr ? TeamTable::GetRow(info->m_TeamId) : nullptr;
        if (row != nullptr)
            LoadTexture(folder, (*row->m_AssetNames)[side.asset]);
    }
    return LoadTexture(folder, CatalogText(kCatalogUniformTexture));
}

void AppearanceCatalog::QueueTeams()
{
    MatchController* controller = get_Controller();
    if (controller == nullptr)
        return;
    QueueTeam(controller->m_HomeTeam, 1);
    QueueTeam(controller->m_AwayTeam, 0);
}

SessionSettingRow* AppearanceCatalog::GetTeamKitRow(TeamInfo* team, int32_t side)
{
    ScriptNotNull(team);
    const int32_t key = side == 1 ? team->get_HomeLook() : team->get_AwayLook();
    if (SessionSettingRow* row = SessionSettingTable::Get(key))
        return row;
    // A look value without a kit: the team's look row gives both values
    // again, and the side's repaired value is looked up once more.
    if (TeamLookRow* look = TeamLookTable::Get(team->get_LookId()))
    {
        team->set_HomeLook(look->m_Value3);
        team->set_AwayLook(look->m_Value4);
    }
    return SessionSettingTable::Get(side == 1 ? team->get_HomeLook() : team->get_AwayLook());
}

void AppearanceCatalog::QueueTeam(MatchTeam* team, int32_t side)
{
    if (team == nullptr || team->get_Info() == nullptr)
        return;
    SessionSettingRow* kit = GetTeamKitRow(team->get_Info(), side);
    if (kit == nullptr)
        return;
    (*m_KitValues)[side] = kit->m_KitValue;
    // The i-th id of each of the four triples, for i = 0, 1, 2.
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t t = 0; t < SessionSettingRow::kTripleCount; ++t)
            QueuePartId((*kit->m_Triples)[3 * t + i], false, false, true);
    QueuePartId(kit->m_Default9, false, false, true);
    for (ScriptingArrayOf<int32_t>* ids : {kit->m_Ids100, kit->m_Ids300, kit->m_Ids400})
        for (int32_t i = 0; i < ids->Length(); ++i)
            QueuePartId((*ids)[i], false, false, true);
    for (int32_t e = 0; e < kit->m_SlotEntries->Length(); ++e)
    {
        ScriptingArrayOf<int32_t>* ids = (*kit->m_SlotEntries)[e]->m_Ids;
        for (int32_t i = 0; i < ids->Length(); ++i)
            QueuePartId((*ids)[i], false, false, true);
    }
    QueuePlayers(team->get_BattingOrder());
    QueuePlayers(team->m_PitchingStaff);
    LoadTexture(TeamTextureFolder(side, 0), kit->m_TextureName);
    if (m_PresetMode)
        LoadKitTextureSet(kit->m_KitValue);
}

void AppearanceCatalog::QueuePlayers(ScriptingArrayOf<MatchPlayer*>* players)
{
    for (int32_t i = 0; players != nullptr && i < players->Length(); ++i)
        QueuePlayer((*players)[i]);
}

void AppearanceCatalog::QueuePlayer(MatchPlayer* player)
{
    if (player == nullptr)
        return;
    PlayerOutfitRow* row = PlayerOutfitTable::GetRow(player->get_PlayerId());
    if (row == nullptr)
        return;
    for (OutfitPartSet* set : {static_cast<OutfitPartSet*>(row->m_BaseParts), static_cast<OutfitPartSet*>(row->m_Parts100),
                               static_cast<OutfitPartSet*>(row->m_Parts200), static_cast<OutfitPartSet*>(row->m_Parts300),
                               static_cast<OutfitPartSet*>(row->m_Parts400)})
        for (int32_t i = 0; i < set->get_Count(); ++i)
            QueuePartId(set->Get(i), false, false, true);
    LoadMotionSet(row->m_FirstText, row->m_MotionText);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::AppearanceLoadStep, Game::MatchLoadStep, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AppearanceLoadStep");
NUVEX_SCRIPT_FIELD(Game::AppearanceLoadStep, m_Catalog);
NUVEX_SCRIPT_CLASS(Game::AppearanceCatalog, Game::MatchActorLoader, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AppearanceCatalog");
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_Capture);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_Appearance);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_PresetMode);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_SecondFlag);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_MaterialFolder);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_TexturePrefix);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_PartIds);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_Prefabs, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_Materials, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_Textures, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_MotionSets, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_PrefabSlots, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_ExtraPrefabs, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_SideListA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_SideListB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_ExtraList, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_KitValues, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AppearanceCatalog, m_NextIndex, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AppearanceCatalog, Setup);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AppearanceCatalog, Dispose);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AppearanceCatalog, GetClipSet);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, Init);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, Release);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, GetPrefab);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, GetMaterialCopy);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, GetTexture);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, GetMotionSet);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, GetPrefabSlot);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, GetExtraPrefab);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, GetRoleController);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, FindSidePartId);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, PreloadNextPart);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, PreloadPart);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, QueuePartId);
NUVEX_SCRIPT_METHOD(Game::AppearanceCatalog, QueueCommonParts);
