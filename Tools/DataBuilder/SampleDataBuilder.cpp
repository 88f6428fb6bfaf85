#include "Tools/DataBuilder/SampleDataBuilder.h"
#include <algorithm>
#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <unistd.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include "Modules/AssetBundle/AssetBundle.h"
#include "Modules/AssetBundle/AssetBundleLoadFromStreamAsyncOperation.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/ArchiveStorageWriter.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/Serialization/ScriptFieldCommands.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Serialize/SerializedAssetFile.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/CRC32.h"
#include "Runtime/Utilities/Compression.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/ProcessExit.h"
#include "Runtime/Utilities/VersionText.h"
#include "Tools/DataBuilder/SampleDataEncoder.h"
#include "Tools/SerializedFileWriter/SerializedFileWriter.h"

namespace DataBuilder
{
namespace
{
namespace fs = std::filesystem;

constexpr int32_t kSampleFileVersion = 17;
constexpr int32_t kSampleTargetPlatform = 9;
constexpr uint64_t kSampleChunkSize = 131072;
constexpr const char* kSampleStagingPrefix = ".databuilder-staging-";
// Staged copies of archive members, checked like loose files; never moved
// into the output.
constexpr const char* kSampleMemberFolder = ".members";

// Everything logged as an error while the builder works, and exit requests
// (the engine ends the process on settings it cannot run with).
struct SampleLogWatch
{
    std::vector<std::string> errors;
    int32_t exitRequests = 0;
};
SampleLogWatch* s_SampleLogWatch = nullptr;

void SampleObserveLog(const DebugLogEntry& entry)
{
    const int32_t errorModes = kLogModeError | kLogModeAssert | kLogModeException | kLogModeScriptingError;
    if (s_SampleLogWatch != nullptr && (entry.mode & errorModes) != 0)
        s_SampleLogWatch->errors.push_back(entry.message != nullptr ? entry.message : "");
}

void SampleObserveExit(int32_t)
{
    if (s_SampleLogWatch != nullptr)
        ++s_SampleLogWatch->exitRequests;
}

bool SampleQuietConsole(int, const char*, va_list)
{
    return false;
}

class SampleLogWatchScope
{
public:
    explicit SampleLogWatchScope(SampleLogWatch& watch)
    {
        s_SampleLogWatch = &watch;
        SetLogEntryObserver(&SampleObserveLog);
        m_PreviousExit = SetEngineExitFunction(&SampleObserveExit);
    }
    ~SampleLogWatchScope()
    {
        SetEngineExitFunction(m_PreviousExit);
        SetLogEntryObserver(nullptr);
        s_SampleLogWatch = nullptr;
    }

private:
    EngineExitFunction m_PreviousExit = nullptr;
};

// Script components bind their scripts through the script runtime, which
// this tool does not start (it runs no game code): what their read and load
// report of the missing runtime is counted, kept off the console and not a
// failure; their native fields are still checked byte for byte.
bool SampleNeedsScriptRuntime(const NativeTypeRecord* type)
{
    const NativeTypeRecord* scriptComponent = FindTypeByName("CodeBehaviour");
    return type != nullptr && scriptComponent != nullptr && type->IsDerivedFrom(scriptComponent);
}

// The first error logged since `mark` (with an exit request noted), empty
// when there is none.
std::string SampleLoggedSince(const SampleLogWatch& watch, size_t mark, int32_t exitMark)
{
    std::string text;
    if (watch.errors.size() > mark)
        text = watch.errors[mark];
    if (watch.exitRequests > exitMark)
        text += text.empty() ? "the engine asked to end the process" : " (the engine asked to end the process)";
    return text;
}

struct SampleObjectSource
{
    int64_t pathID = 0;
    const NativeTypeRecord* type = nullptr;
    const rapidjson::Value* fields = nullptr;
    std::string jsonPath;
};

struct SampleFileSource
{
    std::string source; // the JSON file, for messages
    std::string name;
    bool globalManagers = false;
    std::vector<SampleObjectSource> objects;
    int32_t archive = -1; // the archive holding it, -1 when loose
};

struct SampleContainerEntry
{
    std::string name;
    std::string file;
    int64_t pathID = 0;
    std::string jsonPath;
};

struct SampleArchiveSource
{
    std::string source;
    bool bundle = false;
    std::string name;
    std::string output;
    bool lz4 = false;
    std::vector<std::string> members;
    // Bundles.
    std::vector<SampleContainerEntry> container;
    std::vector<std::string> dependencies;
    std::vector<std::pair<std::string, std::string>> sceneHashes;
    bool streamedScenes = false;
};

struct SampleBuiltObject
{
    int64_t pathID = 0;
    const NativeTypeRecord* type = nullptr;
    std::vector<uint8_t> stored;
    std::vector<EncodedReference> references;
    // A script object bound to its class while built: its bytes end with
    // the script's fields, which the check (without the script manager's
    // assemblies) cannot read back.
    bool scriptFields = false;
    // Its type tree (the file's types differ by script).
    const TypeTree* tree = nullptr;
};

struct SampleBuiltFile
{
    std::vector<std::string> externals; // paths as the file stores them
    std::vector<SampleBuiltObject> objects;
    std::vector<uint8_t> bytes;
};

// Answers file-relative identifiers while objects of one file are read and
// written: (file ID, path ID) pairs become made-up instance IDs and back.
class SampleWritingIdentities : public IPersistentManager
{
public:
    void InstanceIDToLocalIdentifier(int32_t instanceID, LocalIdentifier& out) override
    {
        auto found = m_ByID.find(instanceID);
        out = found != m_ByID.end() ? found->second : LocalIdentifier{0, 0};
    }
    void LocalIdentifierToInstanceID(const LocalIdentifier& local, int32_t& outInstanceID) override
    {
        if (local.fileID == 0 && local.pathID == 0)
        {
            outInstanceID = 0;
            return;
        }
        const auto key = std::make_pair(local.fileID, local.pathID);
        auto found = m_ByPair.find(key);
        if (found == m_ByPair.end())
        {
            m_Next += 2;
            found = m_ByPair.emplace(key, m_Next).first;
            m_ByID[m_Next] = local;
        }
        outInstanceID = found->second;
    }

private:
    std::map<std::pair<int32_t, int64_t>, int32_t> m_ByPair;
    std::map<int32_t, LocalIdentifier> m_ByID;
    // Far above the IDs of live objects.
    int32_t m_Next = 0x40000000;
};

class SampleIdentitiesScope
{
public:
    explicit SampleIdentitiesScope(IPersistentManager& identities) : m_Previous(GetPersistentManagerIfCreated())
    {
        SetPersistentManager(&identities);
    }
    ~SampleIdentitiesScope() { SetPersistentManager(m_Previous); }

private:
    PersistentManager* m_Previous;
};

std::string SampleMember(const std::string& path, const char* name)
{
    return path + "." + name;
}

std::string SampleIndex(const std::string& path, size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

class SampleDataBuild
{
public:
    explicit SampleDataBuild(const SampleDataOptions& options) : m_Options(options) {}

    SampleDataReport Run()
    {
        if (!ReadSources() || !AddResourceTexts() || !Validate() || !AddImpliedObjects())
            return Failed();
        bool ok = false;
        {
            SampleLogWatchScope watchScope(m_Watch);
            ok = BuildFiles();
        }
        if (!ok)
            return Failed();
        // Everything is built in memory; from here on files are written, to
        // a staging folder inside the output folder (one file system, so
        // the last step only renames).
        std::error_code error;
        const bool outExisted = fs::exists(m_Options.outDir, error);
        m_Staging = (fs::path(m_Options.outDir) / (kSampleStagingPrefix + std::to_string(getpid()))).string();
        fs::remove_all(m_Staging, error);
        fs::create_directories(fs::path(m_Staging) / kSampleMemberFolder, error);
        if (error)
            m_Error = m_Staging + ": cannot make the staging folder: " + error.message();
        else
        {
            SampleLogWatchScope watchScope(m_Watch);
            ok = WriteOutputs() && CheckFiles() && CheckArchives() && CheckBundles();
        }
        if (ok)
            ok = Commit();
        fs::remove_all(m_Staging, error);
        if (!ok && !outExisted)
            fs::remove(m_Options.outDir, error); // only while empty
        if (!ok)
            return Failed();
        m_Report.ok = true;
        return m_Report;
    }

private:
    SampleDataReport Failed()
    {
        m_Report.ok = false;
        m_Report.error = m_Error;
        m_Report.written.clear();
        return m_Report;
    }

    bool SourceError(const std::string& source, const std::string& path, const std::string& what)
    {
        m_Error = source + ": " + path + ": " + what;
        return false;
    }

    bool CheckError(const std::string& file, int64_t pathID, const std::string& what)
    {
        m_Error = "check: " + file + (pathID != 0 ? " path ID " + std::to_string(pathID) : std::string()) + ": " + what;
        return false;
    }

    // Sources

    bool ReadSources()
    {
        std::error_code error;
        if (!fs::is_directory(m_Options.sourceDir, error))
        {
            m_Error = m_Options.sourceDir + ": not a folder";
            return false;
        }
        std::vector<fs::path> sources;
        for (auto it = fs::recursive_directory_iterator(m_Options.sourceDir, error); !error && it != fs::recursive_directory_iterator();
             it.increment(error))
        {
            if (it->is_regular_file() && it->path().extension() == ".json")
                sources.push_back(it->path());
        }
        if (error)
        {
            m_Error = m_Options.sourceDir + ": " + error.message();
            return false;
        }
        std::sort(sources.begin(), sources.end());
        for (const fs::path& path : sources)
            if (!ReadSource(path))
                return false;
        return true;
    }

    bool ReadSource(const fs::path& path)
    {
        const std::string shown = fs::relative(path, m_Options.sourceDir).string();
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in)
            return SourceError(shown, "$", "cannot be read");
        m_Documents.push_back(std::make_unique<rapidjson::Document>());
        rapidjson::Document& document = *m_Documents.back();
        const std::string content = text.str();
        document.Parse(content.c_str(), content.size());
        if (document.HasParseError())
            return SourceError(shown, "$", std::string("not valid JSON at byte ") + std::to_string(document.GetErrorOffset()) +
                                               ": " + rapidjson::GetParseError_En(document.GetParseError()));
        if (!document.IsObject())
            return SourceError(shown, "$", "expected an object");
        if (document.HasMember("file"))
            return ReadFileSource(shown, document);
        if (document.HasMember("archive") || document.HasMember("bundle"))
            return ReadArchiveSource(shown, document);
        return SourceError(shown, "$", "expected \"file\", \"archive\" or \"bundle\"");
    }

    bool Known(const std::string& source, const rapidjson::Value& object, const std::string& path,
               std::initializer_list<const char*> names)
    {
        for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member)
        {
            const std::string name(member->name.GetString(), member->name.GetStringLength());
            if (std::none_of(names.begin(), names.end(), [&](const char* n) { return name == n; }))
                return SourceError(source, SampleMember(path, name.c_str()), "unknown member");
        }
        return true;
    }

    bool Text(const std::string& source, const rapidjson::Value& object, const std::string& path, const char* name,
              std::string& out, bool required)
    {
        if (!object.HasMember(name))
            return required ? SourceError(source, SampleMember(path, name), "missing") : true;
        const rapidjson::Value& value = object[name];
        if (!value.IsString() || value.GetStringLength() == 0)
            return SourceError(source, SampleMember(path, name), "expected a non-empty text");
        out.assign(value.GetString(), value.GetStringLength());
        return true;
    }

    bool Flag(const std::string& source, const rapidjson::Value& object, const std::string& path, const char* name, bool& out)
    {
        if (!object.HasMember(name))
            return true;
        if (!object[name].IsBool())
            return SourceError(source, SampleMember(path, name), "expected true or false");
        out = object[name].GetBool();
        return true;
    }

    bool Texts(const std::string& source, const rapidjson::Value& object, const std::string& path, const char* name,
               std::vector<std::string>& out)
    {
        if (!object.HasMember(name))
            return true;
        const rapidjson::Value& array = object[name];
        const std::string arrayPath = SampleMember(path, name);
        if (!array.IsArray())
            return SourceError(source, arrayPath, "expected an array of texts");
        for (rapidjson::SizeType i = 0; i < array.Size(); ++i)
        {
            if (!array[i].IsString() || array[i].GetStringLength() == 0)
                return SourceError(source, SampleIndex(arrayPath, i), "expected a non-empty text");
            out.emplace_back(array[i].GetString(), array[i].GetStringLength());
        }
        return true;
    }

    bool ReadFileSource(const std::string& shown, const rapidjson::Value& document)
    {
        SampleFileSource file;
        file.source = shown;
        if (!Known(shown, document, "$", {"file", "globalManagers", "objects"}) ||
            !Text(shown, document, "$", "file", file.name, true) ||
            !Flag(shown, document, "$", "globalManagers", file.globalManagers))
            return false;
        if (file.name.find('/') != std::string::npos || file.name.find('\\') != std::string::npos || file.name[0] == '.')
            return SourceError(shown, "$.file", "a file name without folders, not starting with '.'");
        if (!document.HasMember("objects") || !document["objects"].IsArray())
            return SourceError(shown, "$.objects", "expected an array of objects");
        const rapidjson::Value& objects = document["objects"];
        std::set<int64_t> pathIDs;
        for (rapidjson::SizeType i = 0; i < objects.Size(); ++i)
        {
            const std::string path = SampleIndex("$.objects", i);
            const rapidjson::Value& entry = objects[i];
            if (!entry.IsObject())
                return SourceError(shown, path, "expected an object");
            if (!Known(shown, entry, path, {"pathID", "class", "fields"}))
                return false;
            SampleObjectSource object;
            if (!entry.HasMember("pathID") || !entry["pathID"].IsInt64() || entry["pathID"].GetInt64() <= 0)
                return SourceError(shown, SampleMember(path, "pathID"), "expected a whole number above 0");
            object.pathID = entry["pathID"].GetInt64();
            if (!pathIDs.insert(object.pathID).second)
                return SourceError(shown, SampleMember(path, "pathID"), "path ID " + std::to_string(object.pathID) + " is used twice");
            std::string className;
            if (!Text(shown, entry, path, "class", className, true))
                return false;
            if (!ProducibleClass(shown, SampleMember(path, "class"), className, object.type))
                return false;
            if (entry.HasMember("fields"))
            {
                if (!entry["fields"].IsObject())
                    return SourceError(shown, SampleMember(path, "fields"), "expected an object of fields");
                object.fields = &entry["fields"];
            }
            object.jsonPath = SampleMember(path, "fields");
            file.objects.push_back(object);
        }
        if (m_FileIndex.count(file.name) != 0)
            return SourceError(shown, "$.file", "'" + file.name + "' is also written by " + m_Files[m_FileIndex[file.name]].source);
        m_FileIndex[file.name] = m_Files.size();
        m_Files.push_back(std::move(file));
        return true;
    }

    bool ProducibleClass(const std::string& shown, const std::string& path, const std::string& className,
                         const NativeTypeRecord*& out)
    {
        out = FindTypeByName(className.c_str());
        if (out == nullptr || out->factory == nullptr || out->size <= 0)
            return SourceError(shown, path, "'" + className + "' is not a class this build registers");
        if (out->isAbstract)
            return SourceError(shown, path, "'" + className + "' is abstract");
        return true;
    }

    bool ReadArchiveSource(const std::string& shown, const rapidjson::Value& document)
    {
        SampleArchiveSource archive;
        archive.source = shown;
        archive.bundle = document.HasMember("bundle");
        if (archive.bundle && document.HasMember("archive"))
            return SourceError(shown, "$", "either \"archive\" or \"bundle\"");
        if (archive.bundle)
        {
            if (!Known(shown, document, "$",
                       {"bundle", "output", "compression", "members", "container", "dependencies", "streamedScenes", "sceneHashes"}) ||
                !Text(shown, document, "$", "bundle", archive.name, true))
                return false;
        }
        else if (!Known(shown, document, "$", {"archive", "output", "compression", "members"}) ||
                 !Text(shown, document, "$", "archive", archive.name, true))
        {
            return false;
        }
        archive.output = archive.name;
        if (!Text(shown, document, "$", "output", archive.output, false))
            return false;
        const fs::path output(archive.output);
        if (output.is_absolute() || archive.output.find("..") != std::string::npos || archive.output[0] == '.')
            return SourceError(shown, "$.output", "a path inside the data folder");
        std::string compression = "none";
        if (!Text(shown, document, "$", "compression", compression, false))
            return false;
        if (compression != "none" && compression != "lz4")
            return SourceError(shown, "$.compression", "\"none\" or \"lz4\"");
        archive.lz4 = compression == "lz4";
        if (!Texts(shown, document, "$", "members", archive.members))
            return false;
        if (archive.members.empty())
            return SourceError(shown, "$.members", "an archive needs at least one member");
        if (archive.bundle)
        {
            if (!Texts(shown, document, "$", "dependencies", archive.dependencies) ||
                !Flag(shown, document, "$", "streamedScenes", archive.streamedScenes))
                return false;
            if (document.HasMember("container"))
            {
                const rapidjson::Value& container = document["container"];
                if (!container.IsArray())
                    return SourceError(shown, "$.container", "expected an array of entries");
                for (rapidjson::SizeType i = 0; i < container.Size(); ++i)
                {
                    const std::string path = SampleIndex("$.container", i);
                    const rapidjson::Value& entry = container[i];
                    SampleContainerEntry parsed;
                    parsed.jsonPath = path;
                    if (!entry.IsObject())
                        return SourceError(shown, path, "expected an object");
                    if (!Known(shown, entry, path, {"name", "file", "pathID"}) || !Text(shown, entry, path, "name", parsed.name, true))
                        return false;
                    if (entry.HasMember("file"))
                    {
                        if (!entry["file"].IsString())
                            return SourceError(shown, SampleMember(path, "file"), "expected a file name (empty: the bundle's first member)");
                        parsed.file.assign(entry["file"].GetString(), entry["file"].GetStringLength());
                    }
                    if (!entry.HasMember("pathID") || !entry["pathID"].IsInt64() || entry["pathID"].GetInt64() < 0)
                        return SourceError(shown, SampleMember(path, "pathID"), "expected a whole number not below 0");
                    parsed.pathID = entry["pathID"].GetInt64();
                    archive.container.push_back(parsed);
                }
            }
            if (document.HasMember("sceneHashes"))
            {
                const rapidjson::Value& hashes = document["sceneHashes"];
                if (!hashes.IsObject())
                    return SourceError(shown, "$.sceneHashes", "expected an object of texts");
                for (auto member = hashes.MemberBegin(); member != hashes.MemberEnd(); ++member)
                {
                    const std::string key(member->name.GetString(), member->name.GetStringLength());
                    if (!member->value.IsString())
                        return SourceError(shown, SampleMember("$.sceneHashes", key.c_str()), "expected a text");
                    archive.sceneHashes.emplace_back(key, std::string(member->value.GetString(), member->value.GetStringLength()));
                }
            }
        }
        for (const SampleArchiveSource& other : m_Archives)
        {
            if (other.bundle == archive.bundle && other.name == archive.name)
                return SourceError(shown, archive.bundle ? "$.bundle" : "$.archive", "'" + archive.name + "' is also written by " + other.source);
            if (other.output == archive.output)
                return SourceError(shown, "$.output", "'" + archive.output + "' is also written by " + other.source);
        }
        m_Archives.push_back(std::move(archive));
        return true;
    }

    bool Validate()
    {
        for (size_t a = 0; a < m_Archives.size(); ++a)
        {
            SampleArchiveSource& archive = m_Archives[a];
            for (size_t i = 0; i < archive.members.size(); ++i)
            {
                const std::string path = SampleIndex("$.members", i);
                auto found = m_FileIndex.find(archive.members[i]);
                if (found == m_FileIndex.end())
                    return SourceError(archive.source, path, "no source writes the file '" + archive.members[i] + "'");
                SampleFileSource& file = m_Files[found->second];
                if (file.archive >= 0)
                    return SourceError(archive.source, path, "'" + file.name + "' is already a member of " + m_Archives[file.archive].source);
                if (archive.bundle && !IsArchiveFileName(file.name.c_str()))
                    return SourceError(archive.source, path,
                                       "a bundle's files are named \"CAB-...\", \"BuildPlayer-...\" or \"CustomAssetBundle...\"");
                if (file.globalManagers && archive.bundle)
                    return SourceError(archive.source, path, "the global managers file cannot be in a bundle");
                file.archive = static_cast<int32_t>(a);
            }
            for (size_t i = 0; i < archive.dependencies.size(); ++i)
            {
                const std::string& dependency = archive.dependencies[i];
                const bool known = std::any_of(m_Archives.begin(), m_Archives.end(),
                                               [&](const SampleArchiveSource& other) { return other.bundle && other.name == dependency; });
                if (!known || dependency == archive.name)
                    return SourceError(archive.source, SampleIndex("$.dependencies", i),
                                       "no other bundle is named '" + dependency + "'");
            }
        }
        // Loose files other than scenes and asset files keep out of the
        // staging names.
        for (const SampleFileSource& file : m_Files)
            if (file.name == "boot.config")
                return SourceError(file.source, "$.file", "'boot.config' is copied from the source folder");
        return true;
    }

    // The global managers' defaults and the bundles' AssetBundle objects.
    // The text resources: one TextAsset each in kSampleResourcesFile, and
    // their paths in the global managers' ResourceManager container.
    bool AddResourceTexts()
    {
        if (m_Options.resources.empty())
            return true;
        std::vector<std::pair<std::string, fs::path>> texts; // resource path, file
        for (const SampleResourceFolder& folder : m_Options.resources)
        {
            std::error_code error;
            if (!fs::is_directory(folder.dir, error))
                return SourceError(folder.dir, "$", "not a folder");
            for (auto it = fs::recursive_directory_iterator(folder.dir, error); !error && it != fs::recursive_directory_iterator();
                 it.increment(error))
            {
                if (!it->is_regular_file() || it->path().extension() != ".txt")
                    continue;
                fs::path relative = fs::relative(it->path(), folder.dir);
                relative.replace_extension();
                std::string key = folder.prefix.empty() ? relative.generic_string() : folder.prefix + "/" + relative.generic_string();
                for (char& c : key)
                    if (c >= 'A' && c <= 'Z')
                        c = static_cast<char>(c - 'A' + 'a');
                texts.emplace_back(key, it->path());
            }
            if (error)
                return SourceError(folder.dir, "$", error.message());
        }
        std::sort(texts.begin(), texts.end());

        SampleFileSource* managers = nullptr;
        for (SampleFileSource& file : m_Files)
            if (file.globalManagers)
                managers = &file;
        const NativeTypeRecord* resourceManager = FindTypeByName("ResourceManager");
        int32_t resourceSlot = -1;
        for (int32_t slot = 0; slot < kGlobalManagerSlotCount; ++slot)
            if (resourceManager != nullptr && GetManagerSlotTable().classes[slot] == resourceManager)
                resourceSlot = slot;
        if (managers == nullptr || resourceSlot < 0)
            return SourceError("(text resources)", "$", "no global managers file with a ResourceManager to list them in");

        m_Documents.push_back(std::make_unique<rapidjson::Document>());
        rapidjson::Document& document = *m_Documents.back();
        document.SetObject();
        rapidjson::Document::AllocatorType& allocator = document.GetAllocator();
        auto text = [&](const std::string& value) { return rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), allocator); };
        rapidjson::Value objects(rapidjson::kArrayType);
        rapidjson::Value container(rapidjson::kObjectType);
        int64_t pathID = 0;
        for (const auto& [key, path] : texts)
        {
            std::ifstream in(path, std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            if (!in)
                return SourceError(path.string(), "$", "cannot be read");
            rapidjson::Value fields(rapidjson::kObjectType);
            fields.AddMember("m_Name", text(path.stem().string()), allocator);
            fields.AddMember("m_Script", text(content.str()), allocator);
            rapidjson::Value object(rapidjson::kObjectType);
            object.AddMember("pathID", rapidjson::Value(++pathID), allocator);
            object.AddMember("class", text("TextAsset"), allocator);
            object.AddMember("fields", fields, allocator);
            objects.PushBack(object, allocator);
            rapidjson::Value reference(rapidjson::kObjectType);
            reference.AddMember("file", text(kSampleResourcesFile), allocator);
            reference.AddMember("pathID", rapidjson::Value(pathID), allocator);
            container.AddMember(text(key), reference, allocator);
        }
        // The source's own entries stay unless a resource replaces them.
        auto listed = std::find_if(managers->objects.begin(), managers->objects.end(),
                                   [&](const SampleObjectSource& o) { return o.type == resourceManager; });
        if (listed != managers->objects.end() && listed->fields != nullptr && listed->fields->HasMember("m_Container") &&
            (*listed->fields)["m_Container"].IsObject())
        {
            const rapidjson::Value& own = (*listed->fields)["m_Container"];
            for (auto member = own.MemberBegin(); member != own.MemberEnd(); ++member)
                if (!container.HasMember(member->name))
                    container.AddMember(rapidjson::Value(member->name, allocator), rapidjson::Value(member->value, allocator), allocator);
        }
        rapidjson::Value managerFields(rapidjson::kObjectType);
        if (listed != managers->objects.end() && listed->fields != nullptr)
            managerFields.CopyFrom(*listed->fields, allocator);
        if (managerFields.HasMember("m_Container"))
            managerFields.RemoveMember("m_Container");
        managerFields.AddMember("m_Container", container, allocator);
        document.AddMember("file", text(kSampleResourcesFile), allocator);
        document.AddMember("objects", objects, allocator);
        // The manager's fields live in a document of their own, which the
        // builder keeps like the others.
        m_Documents.push_back(std::make_unique<rapidjson::Document>());
        rapidjson::Document& managerDocument = *m_Documents.back();
        managerDocument.CopyFrom(managerFields, managerDocument.GetAllocator());
        const rapidjson::Value* fields = &managerDocument;
        if (listed != managers->objects.end())
            listed->fields = fields;
        else
        {
            SampleObjectSource object;
            object.pathID = resourceSlot + 1;
            object.type = resourceManager;
            object.fields = fields;
            object.jsonPath = "(ResourceManager, added for the text resources)";
            managers->objects.push_back(object);
        }
        m_Report.resources = static_cast<int32_t>(texts.size());
        return ReadFileSource("(text resources)", document);
    }

    bool AddImpliedObjects()
    {
        for (SampleFileSource& file : m_Files)
        {
            if (!file.globalManagers)
                continue;
            const ManagerSlotTable& slots = GetManagerSlotTable();
            for (int32_t slot = 0; slot < kGlobalManagerSlotCount; ++slot)
            {
                const NativeTypeRecord* type = slots.classes[slot];
                if (type == nullptr)
                    continue;
                auto at = std::find_if(file.objects.begin(), file.objects.end(),
                                       [&](const SampleObjectSource& o) { return o.pathID == slot + 1; });
                if (at == file.objects.end())
                {
                    SampleObjectSource object;
                    object.pathID = slot + 1;
                    object.type = type;
                    object.jsonPath = "(" + std::string(type->className) + ", added with its defaults)";
                    file.objects.push_back(object);
                }
                else if (at->type != type)
                {
                    return SourceError(file.source, at->jsonPath, std::string("path ID ") + std::to_string(slot + 1) + " holds the " +
                                                                       type->className + " of manager slot " + std::to_string(slot));
                }
            }
        }
        for (size_t a = 0; a < m_Archives.size(); ++a)
            if (m_Archives[a].bundle && !AddBundleObject(m_Archives[a]))
                return false;
        return true;
    }

    bool AddBundleObject(const SampleArchiveSource& archive)
    {
        SampleFileSource& first = m_Files[m_FileIndex[archive.members[0]]];
        for (const SampleObjectSource& object : first.objects)
            if (object.pathID == 1)
                return SourceError(first.source, object.jsonPath,
                                   "path ID 1 of a bundle's first file holds its AssetBundle (from " + archive.source + ")");
        m_Documents.push_back(std::make_unique<rapidjson::Document>());
        rapidjson::Document& document = *m_Documents.back();
        document.SetObject();
        rapidjson::Document::AllocatorType& allocator = document.GetAllocator();
        auto text = [&](const std::string& value) { return rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), allocator); };
        auto reference = [&](const std::string& file, int64_t pathID) {
            rapidjson::Value value(rapidjson::kObjectType);
            value.AddMember("file", text(file), allocator);
            value.AddMember("pathID", rapidjson::Value(static_cast<int64_t>(pathID)), allocator);
            return value;
        };

        // Each asset's preload range: the asset, then what it refers to;
        // resolved once its file is built (see FillPreloadTables).
        rapidjson::Value container(rapidjson::kArrayType);
        for (const SampleContainerEntry& entry : archive.container)
        {
            const std::string file = entry.file.empty() ? archive.members[0] : entry.file;
            if (std::find(archive.members.begin(), archive.members.end(), file) == archive.members.end())
                return SourceError(archive.source, SampleMember(entry.jsonPath, "file"), "'" + file + "' is not a member of this bundle");
            if (entry.pathID != 0)
            {
                const SampleFileSource& holder = m_Files[m_FileIndex[file]];
                if (std::none_of(holder.objects.begin(), holder.objects.end(), [&](const SampleObjectSource& o) { return o.pathID == entry.pathID; }))
                    return SourceError(archive.source, SampleMember(entry.jsonPath, "pathID"),
                                       "'" + file + "' has no object with path ID " + std::to_string(entry.pathID));
            }
            rapidjson::Value info(rapidjson::kObjectType);
            info.AddMember("preloadIndex", 0, allocator);
            info.AddMember("preloadSize", 0, allocator);
            info.AddMember("asset", entry.pathID != 0 ? reference(file, entry.pathID) : rapidjson::Value(rapidjson::kNullType), allocator);
            rapidjson::Value pair(rapidjson::kObjectType);
            pair.AddMember("first", text(entry.name), allocator);
            pair.AddMember("second", info, allocator);
            container.PushBack(pair, allocator);
        }
        document.AddMember("m_Name", text(archive.name), allocator);
        document.AddMember("m_Container", container, allocator);
        document.AddMember("m_AssetBundleName", text(archive.name), allocator);
        rapidjson::Value dependencies(rapidjson::kArrayType);
        for (const std::string& dependency : archive.dependencies)
            dependencies.PushBack(text(dependency), allocator);
        document.AddMember("m_Dependencies", dependencies, allocator);
        document.AddMember("m_IsStreamedSceneAssetBundle", archive.streamedScenes, allocator);
        rapidjson::Value hashes(rapidjson::kObjectType);
        for (const auto& hash : archive.sceneHashes)
            hashes.AddMember(text(hash.first), text(hash.second), allocator);
        document.AddMember("m_SceneHashes", hashes, allocator);

        SampleObjectSource object;
        object.pathID = 1;
        object.type = TypeOf<AssetBundle>();
        object.fields = &document;
        object.jsonPath = "(the AssetBundle of " + archive.source + ")";
        first.objects.push_back(object);
        m_BundleObjects[&archive] = &document;
        return true;
    }

    // Where a file is found at run time: its name in the data folder (the
    // player data archive serves its members there too), or its path under
    // its bundle's mount point.
    std::string RuntimePath(const SampleFileSource& file) const
    {
        if (file.archive < 0 || !m_Archives[file.archive].bundle)
            return file.name;
        const core::string mount = GetArchiveMountPoint(m_Archives[file.archive].members[0].c_str());
        return AppendPathName(mount, core::string(file.name.c_str())).c_str();
    }

    // Building

    bool BuildFiles()
    {
        // Bundles' first files last: their preload tables list what the
        // other files' objects refer to.
        for (SampleFileSource& file : m_Files)
            std::sort(file.objects.begin(), file.objects.end(),
                      [](const SampleObjectSource& a, const SampleObjectSource& b) { return a.pathID < b.pathID; });
        for (SampleFileSource& file : m_Files)
            if (!IsBundleFirstFile(file) && !BuildFile(file))
                return false;
        for (SampleArchiveSource& archive : m_Archives)
        {
            if (!archive.bundle)
                continue;
            // Once without the AssetBundle, to learn what the assets there
            // refer to, then whole.
            SampleFileSource& first = m_Files[m_FileIndex[archive.members[0]]];
            if (!BuildFile(first, true))
                return false;
            FillPreloadTable(archive);
            m_Built.erase(first.name);
            if (!BuildFile(first, false))
                return false;
        }
        for (const auto& built : m_Built)
            m_Report.objects += static_cast<int32_t>(built.second.objects.size());
        return true;
    }

    bool IsBundleFirstFile(const SampleFileSource& file) const
    {
        return file.archive >= 0 && m_Archives[file.archive].bundle && m_Archives[file.archive].members[0] == file.name;
    }

    // The preload table as references; each container entry's range.
    void FillPreloadTable(const SampleArchiveSource& archive)
    {
        rapidjson::Document& document = *m_BundleObjects[&archive];
        rapidjson::Document::AllocatorType& allocator = document.GetAllocator();
        rapidjson::Value table(rapidjson::kArrayType);
        rapidjson::Value& container = document["m_Container"];
        int32_t index = 0;
        for (size_t i = 0; i < archive.container.size(); ++i)
        {
            const SampleContainerEntry& entry = archive.container[i];
            if (entry.pathID == 0)
                continue;
            const std::string file = entry.file.empty() ? archive.members[0] : entry.file;
            std::vector<std::pair<std::string, int64_t>> range = {{file, entry.pathID}};
            auto built = m_Built.find(file);
            if (built != m_Built.end())
            {
                const SampleBuiltFile& holder = built->second;
                for (const SampleBuiltObject& object : holder.objects)
                {
                    if (object.pathID != entry.pathID)
                        continue;
                    for (const EncodedReference& reference : object.references)
                    {
                        const std::string target = reference.fileID == 0 ? file : FileOfRuntimePath(holder.externals[reference.fileID - 1]);
                        if (!target.empty() && std::find(range.begin(), range.end(), std::make_pair(target, reference.pathID)) == range.end())
                            range.emplace_back(target, reference.pathID);
                    }
                }
            }
            rapidjson::Value& info = container[static_cast<rapidjson::SizeType>(i)]["second"];
            info["preloadIndex"].SetInt(index);
            info["preloadSize"].SetInt(static_cast<int32_t>(range.size()));
            for (const auto& target : range)
            {
                rapidjson::Value value(rapidjson::kObjectType);
                value.AddMember("file", rapidjson::Value(target.first.c_str(), allocator), allocator);
                value.AddMember("pathID", rapidjson::Value(static_cast<int64_t>(target.second)), allocator);
                table.PushBack(value, allocator);
                ++index;
            }
        }
        document.AddMember("m_PreloadTable", table, allocator);
    }

    std::string FileOfRuntimePath(const std::string& path) const
    {
        for (const SampleFileSource& file : m_Files)
            if (RuntimePath(file) == path)
                return file.name;
        return std::string();
    }

    bool BuildFile(SampleFileSource& file, bool withoutBundleObject = false)
    {
        SampleBuiltFile& built = m_Built[file.name];
        serializedfiletools::SerializedFileDescription description;
        description.version = kSampleFileVersion;
        description.endianness = 0;
        description.engineVersion = GetEngineVersionText();
        description.targetPlatform = kSampleTargetPlatform;
        description.typeTrees = true;
        std::multimap<const NativeTypeRecord*, int32_t> typeIndex;
        std::vector<std::unique_ptr<TypeTree>> trees;

        const ReferenceFileResolver resolver = [&](const std::string& name, int32_t& fileID, std::string& error) {
            if (name.empty() || name == file.name)
            {
                fileID = 0;
                return true;
            }
            auto found = m_FileIndex.find(name);
            if (found == m_FileIndex.end())
            {
                error = "no source writes the file '" + name + "'";
                return false;
            }
            const std::string path = RuntimePath(m_Files[found->second]);
            auto known = std::find(built.externals.begin(), built.externals.end(), path);
            if (known == built.externals.end())
                known = built.externals.insert(built.externals.end(), path);
            fileID = static_cast<int32_t>(known - built.externals.begin()) + 1;
            return true;
        };

        SampleWritingIdentities identities;
        SampleIdentitiesScope identitiesScope(identities);
        for (const SampleObjectSource& source : file.objects)
        {
            if (withoutBundleObject && source.type == TypeOf<AssetBundle>())
                continue;
            Object* object = ::ProduceObject(source.type, source.type, 0, kMemBaseObject, kCreateObjectDefault);
            if (object == nullptr)
                return SourceError(file.source, source.jsonPath, std::string("'") + source.type->className + "' cannot be made");
            SampleBuiltObject builtObject;
            const bool ok = BuildObject(file, source, *object, resolver, trees, identities, builtObject);
            DestroyObjectImmediateInternal(object);
            if (!ok)
            {
                DestroyStandIns();
                return false;
            }
            // One type per class, and per tree among script objects (each
            // script's fields make a tree of their own).
            int32_t typeIndexOfObject = -1;
            for (const auto& [known, index] : typeIndex)
                if (known == source.type && TypeTreeEqual(*description.types[static_cast<size_t>(index)].tree, *builtObject.tree))
                    typeIndexOfObject = index;
            if (typeIndexOfObject < 0)
            {
                serializedfiletools::WriterType writerType;
                writerType.classID = source.type->persistentTypeID;
                writerType.tree = builtObject.tree;
                typeIndexOfObject = static_cast<int32_t>(description.types.size());
                typeIndex.emplace(source.type, typeIndexOfObject);
                description.types.push_back(writerType);
            }
            serializedfiletools::WriterObject writerObject;
            writerObject.pathID = source.pathID;
            writerObject.typeIndex = typeIndexOfObject;
            writerObject.bytes = builtObject.stored;
            description.objects.push_back(std::move(writerObject));
            built.objects.push_back(std::move(builtObject));
        }
        DestroyStandIns();
        for (const std::string& external : built.externals)
        {
            serializedfiletools::WriterExternal record;
            record.path = external;
            description.externals.push_back(record);
        }
        built.bytes = serializedfiletools::WriteSerializedFile(description);
        return true;
    }

    // The object a reference of `file` names, made empty under the
    // identifier the writing identities give it.
    bool MakeStandIn(const SampleFileSource& file, const std::string& jsonPath, const EncodedReference& reference,
                     SampleWritingIdentities& identities)
    {
        std::string targetName = file.name;
        if (reference.fileID != 0)
        {
            const SampleBuiltFile& built = m_Built[file.name];
            targetName = FileOfRuntimePath(built.externals[static_cast<size_t>(reference.fileID - 1)]);
        }
        const SampleFileSource& target = m_Files[m_FileIndex[targetName]];
        auto found = std::find_if(target.objects.begin(), target.objects.end(),
                                  [&](const SampleObjectSource& o) { return o.pathID == reference.pathID; });
        if (found == target.objects.end())
            return SourceError(file.source, jsonPath, "a reference names path ID " + std::to_string(reference.pathID) + " of '" + targetName +
                                                    "', which has no such object");
        int32_t id = 0;
        identities.LocalIdentifierToInstanceID(LocalIdentifier{reference.fileID, reference.pathID}, id);
        if (GetLoadedObjectByInstanceID(id) != nullptr)
            return true;
        Object* standIn = ::ProduceObject(found->type, found->type, id, kMemBaseObject, kCreateObjectDefault);
        if (standIn == nullptr)
            return SourceError(file.source, found->jsonPath, std::string("'") + found->type->className + "' cannot be made");
        m_StandIns.push_back(id);
        return true;
    }

    void DestroyStandIns()
    {
        for (int32_t id : m_StandIns)
            DestroyObjectImmediateInternal(GetLoadedObjectByInstanceID(id));
        m_StandIns.clear();
    }

    // A CodeBehaviour whose "m_Script" names a CodeScript source of a class
    // this build has: the script (made as a stand-in under the identifier
    // the reference maps to, unless already made) is bound to that class,
    // then the behaviour to the script. Anything else stays unbound (the
    // encoder reports malformed references).
    bool BindScriptObject(const SampleFileSource& file, const SampleObjectSource& source, Object& object,
                          const ReferenceFileResolver& resolver, SampleWritingIdentities& identities, bool& bound)
    {
        bound = false;
        if (source.fields == nullptr || !source.fields->IsObject() || !source.fields->HasMember("m_Script"))
            return true;
        const rapidjson::Value& reference = (*source.fields)["m_Script"];
        if (!reference.IsObject() || !reference.HasMember("pathID") || !reference["pathID"].IsInt64())
            return true;
        const std::string fileName =
            reference.HasMember("file") && reference["file"].IsString() ? reference["file"].GetString() : std::string();
        int32_t fileID = 0;
        std::string unresolved;
        if (!resolver(fileName, fileID, unresolved))
            return true;
        auto index = m_FileIndex.find(fileName.empty() ? file.name : fileName);
        if (index == m_FileIndex.end())
            return true;
        const SampleFileSource& target = m_Files[index->second];
        const int64_t pathID = reference["pathID"].GetInt64();
        auto found = std::find_if(target.objects.begin(), target.objects.end(),
                                  [&](const SampleObjectSource& o) { return o.pathID == pathID; });
        if (found == target.objects.end() || found->type != TypeOf<CodeScript>() || found->fields == nullptr || !found->fields->IsObject())
            return true;
        const auto text = [&](const char* name) {
            const rapidjson::Value& fields = *found->fields;
            return fields.HasMember(name) && fields[name].IsString() ? std::string(fields[name].GetString()) : std::string();
        };
        const std::string className = text("m_ClassName");
        const std::string ns = text("m_Namespace");
        const std::string assembly = text("m_AssemblyName");
        ScriptingClassPtr klass = GetScriptingManagerClassLookup(assembly.c_str(), ns.c_str(), className.c_str());
        if (klass == nullptr)
            return true;
        int32_t id = 0;
        identities.LocalIdentifierToInstanceID(LocalIdentifier{fileID, pathID}, id);
        Object* existing = GetLoadedObjectByInstanceID(id);
        if (existing == nullptr)
        {
            existing = ::ProduceObject(TypeOf<CodeScript>(), TypeOf<CodeScript>(), id, kMemBaseObject, kCreateObjectDefault);
            if (existing == nullptr)
                return SourceError(file.source, source.jsonPath, "its script cannot be made");
            m_StandIns.push_back(id);
        }
        auto* script = existing->Is<CodeScript>() ? static_cast<CodeScript*>(existing) : nullptr;
        if (script == nullptr)
            return true;
        if (script->GetClass() == nullptr)
        {
            script->Init(text("m_Name").c_str(), className.c_str(), ns.c_str(), assembly.c_str());
            script->SetClass(klass);
        }
        auto& behaviour = static_cast<CodeBehaviour&>(object);
        behaviour.SetScript(id, nullptr);
        bound = behaviour.GetInstance() != nullptr;
        return true;
    }

    bool BuildObject(const SampleFileSource& file, const SampleObjectSource& source, Object& object,
                     const ReferenceFileResolver& resolver, std::vector<std::unique_ptr<TypeTree>>& trees,
                     SampleWritingIdentities& identities, SampleBuiltObject& out)
    {
        const bool scripted = SampleNeedsScriptRuntime(source.type);
        if (scripted)
            SetLogConsoleCallback(&SampleQuietConsole);
        const bool built = BuildObjectChecked(file, source, object, resolver, trees, identities, out, scripted);
        if (scripted)
            SetLogConsoleCallback(nullptr);
        return built;
    }

    bool BuildObjectChecked(const SampleFileSource& file, const SampleObjectSource& source, Object& object,
                            const ReferenceFileResolver& resolver, std::vector<std::unique_ptr<TypeTree>>& trees,
                            SampleWritingIdentities& identities, SampleBuiltObject& out, bool scripted)
    {
        const size_t mark = m_Watch.errors.size();
        const int32_t exitMark = m_Watch.exitRequests;
        // What a script component logs without the script runtime is set
        // aside before each check (SampleNeedsScriptRuntime).
        const auto setAside = [&]() {
            if (!scripted)
                return;
            m_Report.setupMessages += static_cast<int32_t>(m_Watch.errors.size() - mark);
            m_Watch.errors.resize(mark);
        };
        // A script object is bound to its script's class first, so that its
        // type tree and bytes carry the script's fields.
        if (scripted && !BindScriptObject(file, source, object, resolver, identities, out.scriptFields))
            return false;
        trees.push_back(std::make_unique<TypeTree>());
        GenerateTypeTree(object, *trees.back(), 0);
        out.tree = trees.back().get();
        dynamic_array<uint8_t> defaults(kMemTempAlloc);
        WriteObjectToVector(object, defaults, kTransferFromSerializedFile);
        const std::vector<uint8_t> defaultBytes(defaults.begin(), defaults.end());
        setAside();

        static const rapidjson::Value kNoFields(rapidjson::kObjectType);
        const EncodeResult encoded =
            EncodeObject(*trees.back(), source.fields != nullptr ? *source.fields : kNoFields, source.jsonPath, defaultBytes, resolver);
        if (!encoded.ok)
        {
            m_Error = file.source + ": " + encoded.error;
            return false;
        }
        // Classes that keep object pointers resolve their references as
        // they read: each target stands in as an empty object of its class
        // under the identifier the reference maps to.
        for (const EncodedReference& reference : encoded.references)
            if (!MakeStandIn(file, source.jsonPath, reference, identities))
                return false;
        dynamic_array<uint8_t> bytes(kMemTempAlloc);
        bytes.assign(encoded.bytes.data(), encoded.bytes.data() + encoded.bytes.size());
        const uint64_t consumed = ReadObjectFromVector(object, bytes, kTransferFromSerializedFile);
        setAside();
        std::string logged = SampleLoggedSince(m_Watch, mark, exitMark);
        if (!logged.empty())
            return SourceError(file.source, source.jsonPath, "the engine refused the object: " + logged);
        if (consumed != bytes.size())
            return SourceError(file.source, source.jsonPath,
                               std::string("'") + source.type->className + "' read " + std::to_string(consumed) + " of the " +
                                   std::to_string(bytes.size()) + " bytes encoded from its type tree");
        dynamic_array<uint8_t> stored(kMemTempAlloc);
        WriteObjectToVector(object, stored, kTransferFromSerializedFile);
        setAside();
        logged = SampleLoggedSince(m_Watch, mark, exitMark);
        if (!logged.empty())
            return SourceError(file.source, source.jsonPath, "the engine refused the object: " + logged);
        out.pathID = source.pathID;
        out.type = source.type;
        out.stored.assign(stored.begin(), stored.end());
        // A reference the class did not keep (a target of the wrong class,
        // say) is a source error, not a silent null.
        std::vector<EncodedReference> kept;
        if (!CollectStoredReferences(*trees.back(), out.stored, kept))
            return SourceError(file.source, source.jsonPath, "the stored data does not follow the class's type tree");
        // Compared as sets: maps store their pairs in their own order.
        const auto referenceKeys = [](const std::vector<EncodedReference>& references) {
            std::vector<std::pair<int32_t, int64_t>> keys;
            for (const EncodedReference& reference : references)
                keys.emplace_back(reference.fileID, reference.pathID);
            std::sort(keys.begin(), keys.end());
            return keys;
        };
        if (referenceKeys(kept) != referenceKeys(encoded.references))
            return SourceError(file.source, source.jsonPath,
                               std::string("'") + source.type->className +
                                   "' did not keep every reference (does each point at an object of the class the field takes?)");
        out.references = encoded.references;
        return true;
    }

    // Writing

    bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes)
    {
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out)
        {
            m_Error = path.string() + ": cannot be written";
            return false;
        }
        return true;
    }

    bool WriteOutputs()
    {
        for (const SampleFileSource& file : m_Files)
        {
            const fs::path path = file.archive < 0 ? fs::path(m_Staging) / file.name : fs::path(m_Staging) / kSampleMemberFolder / file.name;
            if (!WriteBytes(path, m_Built[file.name].bytes))
                return false;
            if (file.archive < 0)
                m_Outputs.push_back(file.name);
        }
        for (SampleArchiveSource& archive : m_Archives)
            if (!WriteArchive(archive))
                return false;
        const fs::path bootConfig = fs::path(m_Options.sourceDir) / "boot.config";
        std::error_code error;
        if (fs::is_regular_file(bootConfig, error))
        {
            fs::copy_file(bootConfig, fs::path(m_Staging) / "boot.config", fs::copy_options::overwrite_existing, error);
            if (error)
            {
                m_Error = bootConfig.string() + ": cannot be copied: " + error.message();
                return false;
            }
            m_Outputs.push_back("boot.config");
        }
        return true;
    }

    bool WriteArchive(const SampleArchiveSource& archive)
    {
        const fs::path path = fs::path(m_Staging) / archive.output;
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        ArchiveStorageWriter writer;
        const size_t mark = m_Watch.errors.size();
        bool ok = writer.Open(path.string().c_str(), false) &&
                  writer.BeginBlock(false, archive.lz4 ? kCompressionLz4 : kCompressionNone, 1, kSampleChunkSize);
        uint64_t offset = 0;
        uint32_t crc = CRC32Begin();
        for (size_t i = 0; ok && i < archive.members.size(); ++i)
        {
            const std::vector<uint8_t>& bytes = m_Built[archive.members[i]].bytes;
            ok = writer.AddData(bytes.data(), bytes.size());
            crc = CRC32Update(crc, bytes.data(), bytes.size());
            m_MemberOffsets[archive.members[i]] = offset;
            offset += bytes.size();
        }
        ok = ok && writer.EndBlock();
        offset = 0;
        for (size_t i = 0; ok && i < archive.members.size(); ++i)
        {
            const uint64_t size = m_Built[archive.members[i]].bytes.size();
            ok = writer.AddNode(archive.members[i].c_str(), kArchiveNodeSerializedFile, offset, size);
            offset += size;
        }
        ok = ok && writer.Finalize(nullptr);
        if (!ok)
        {
            m_Error = archive.output + ": the archive writer failed" +
                      (m_Watch.errors.size() > mark ? ": " + m_Watch.errors[mark] : std::string());
            return false;
        }
        m_ArchiveCrc[archive.name] = CRC32End(crc);
        m_Outputs.push_back(archive.output);
        return true;
    }

    // Checking

    // Every object the engine holds now, so that a check can destroy what it
    // loaded and nothing else.
    static std::set<int32_t> LiveObjects()
    {
        InstanceIDArray ids(kMemTempAlloc);
        FindObjectIDsOfTypeIncludingDerived(TypeOf<Object>(), ids, false);
        return std::set<int32_t>(ids.begin(), ids.end());
    }

    struct SampleCheckState
    {
        std::set<int32_t> objects;
        Object* managers[kManagerSlotCount];
    };

    static SampleCheckState SaveState()
    {
        SampleCheckState state;
        state.objects = LiveObjects();
        for (int32_t slot = 0; slot < kManagerSlotCount; ++slot)
            state.managers[slot] = GetManagerBySlot(slot);
        return state;
    }

    // Destroys what was loaded since `state`, empties the slots it filled
    // and starts a fresh persistent manager.
    static void RestoreState(const SampleCheckState& state)
    {
        for (int32_t slot = 0; slot < kManagerSlotCount; ++slot)
            SetManagerBySlot(slot, state.managers[slot]);
        for (int32_t id : LiveObjects())
            if (state.objects.count(id) == 0)
                DestroyObjectImmediateInternal(GetLoadedObjectByInstanceID(id));
        CleanupPersistentManager();
        InitPersistentManager();
    }

    bool CheckOpenedFile(const std::string& name, const std::string& path)
    {
        SerializedAssetFile* file = NUVEX_NEW(SerializedAssetFile, kMemSerialization)(kMemFile);
        const int32_t result = file->Open(path.c_str(), ResourceImageGroup(), 7168, false, 0, 0, -1);
        std::string problem;
        if (result != kSerializedFileOpened)
            problem = "SerializedAssetFile::Open answered " + std::to_string(result);
        else if (file->GetFormatVersion() != kSampleFileVersion || file->IsBigEndian() || file->GetTargetPlatform() != kSampleTargetPlatform ||
                 !file->HasTypeTrees() || file->GetEngineVersionText() != GetEngineVersionText())
            problem = "the header is not version 17, little-endian, platform 9 with type trees and the engine's version";
        else
        {
            const SampleBuiltFile& built = m_Built[name];
            const dynamic_array<SerializedFileObject>& objects = file->GetObjects();
            if (objects.size() != built.objects.size())
                problem = std::to_string(objects.size()) + " objects read back, " + std::to_string(built.objects.size()) + " written";
            for (size_t i = 0; problem.empty() && i < objects.size(); ++i)
                if (objects[i].pathID != built.objects[i].pathID)
                    problem = "the objects are not the ones written, in ascending path ID order";
        }
        file->Release();
        return problem.empty() || CheckError(name, 0, problem);
    }

    // Loads the file whole under `loadPath` and writes each object again.
    bool CheckLoadedFile(const std::string& name, const std::string& loadPath)
    {
        PersistentManager* persistent = GetPersistentManagerIfCreated();
        const size_t mark = m_Watch.errors.size();
        const int32_t exitMark = m_Watch.exitRequests;
        // The managers' post-load set-up runs as the file loads; the script
        // manager's needs the script runtime, which this tool does not start
        // (it runs no game code), and reports the classes it misses; so do
        // script components binding their scripts. Those reports are
        // counted, kept off the console, and not a failure: the data itself
        // is judged by the comparisons below.
        const SampleFileSource& source = m_Files[m_FileIndex[name]];
        const bool managers = source.globalManagers ||
                              std::any_of(source.objects.begin(), source.objects.end(),
                                          [](const SampleObjectSource& o) { return SampleNeedsScriptRuntime(o.type); });
        if (managers)
            SetLogConsoleCallback(&SampleQuietConsole);
        const int32_t loadFailed = persistent->LoadFileCompletely(loadPath.c_str());
        if (managers)
        {
            SetLogConsoleCallback(nullptr);
            m_Report.setupMessages += static_cast<int32_t>(m_Watch.errors.size() - mark);
            m_Watch.errors.resize(mark);
        }
        if (loadFailed != 0)
            return CheckError(name, 0, "the persistent manager could not load it: " + std::string(persistent->GetLoadError(loadPath.c_str()).c_str()));
        std::string logged = SampleLoggedSince(m_Watch, mark, exitMark);
        if (!logged.empty())
            return CheckError(name, 0, "loading it reported: " + logged);
        const int32_t fileIndex = persistent->InsertPathNameInternal(loadPath.c_str(), false);
        for (const SampleBuiltObject& built : m_Built[name].objects)
        {
            const int32_t id = persistent->GetInstanceIDFromPathAndFileID(loadPath.c_str(), built.pathID);
            Object* object = GetLoadedObjectByInstanceID(id);
            if (object == nullptr)
                return CheckError(name, built.pathID, "not loaded");
            if (object->GetType() != built.type)
                return CheckError(name, built.pathID, std::string("loaded as '") + object->GetType()->className + "', written as '" +
                                                          built.type->className + "'");
            dynamic_array<uint8_t> again(kMemTempAlloc);
            persistent->SetWritingFileIndex(fileIndex);
            WriteObjectToVector(*object, again, kTransferFromSerializedFile);
            persistent->SetWritingFileIndex(-1);
            // A script object's fields need its class, which the check's
            // loading cannot bind without the script manager's assemblies:
            // its native fields are compared, the script's were read back
            // when it was built.
            const std::vector<uint8_t> written(again.begin(), again.end());
            const bool nativePartEqual = built.scriptFields && written.size() < built.stored.size() &&
                                         std::equal(written.begin(), written.end(), built.stored.begin());
            if (written != built.stored && !nativePartEqual)
                return CheckError(name, built.pathID, "written again it differs from the stored bytes");
        }
        logged = SampleLoggedSince(m_Watch, mark, exitMark);
        return logged.empty() || CheckError(name, 0, "writing its objects again reported: " + logged);
    }

    bool CheckFiles()
    {
        for (const SampleFileSource& file : m_Files)
        {
            const fs::path staged = StagedPath(file);
            if (!CheckOpenedFile(file.name, staged.string()))
                return false;
            // The bundles' files load where the bundles put them, under
            // "archive:/" (CheckBundles).
            if (file.archive >= 0 && m_Archives[file.archive].bundle)
                continue;
            const SampleCheckState state = SaveState();
            PersistentManager* persistent = GetPersistentManagerIfCreated();
            for (const SampleFileSource& other : m_Files)
                if (other.archive < 0 || !m_Archives[other.archive].bundle)
                    persistent->SetPathRemap(other.name.c_str(), StagedPath(other).string().c_str());
            const bool ok = CheckLoadedFile(file.name, file.name);
            RestoreState(state);
            if (!ok)
                return false;
        }
        return true;
    }

    fs::path StagedPath(const SampleFileSource& file) const
    {
        return file.archive < 0 ? fs::path(m_Staging) / file.name : fs::path(m_Staging) / kSampleMemberFolder / file.name;
    }

    bool CheckArchives()
    {
        for (const SampleArchiveSource& archive : m_Archives)
        {
            const fs::path path = fs::path(m_Staging) / archive.output;
            ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
            std::string problem;
            if (reader->ReadHeader(FileEntryData(path.string().c_str()), 0, true) != kArchiveReadOk)
                problem = "ArchiveStorageReader cannot read it";
            else if (reader->GetNodes().size() != archive.members.size())
                problem = "it holds " + std::to_string(reader->GetNodes().size()) + " files, " + std::to_string(archive.members.size()) +
                          " were written";
            for (size_t i = 0; problem.empty() && i < archive.members.size(); ++i)
            {
                const ArchiveNode& node = reader->GetNodes()[i];
                const std::vector<uint8_t>& expected = m_Built[archive.members[i]].bytes;
                std::vector<uint8_t> bytes(expected.size());
                uint64_t read = 0;
                if (node.path != archive.members[i].c_str() || node.flags != kArchiveNodeSerializedFile || node.size != expected.size() ||
                    node.offset != m_MemberOffsets[archive.members[i]])
                    problem = "its entry for '" + archive.members[i] + "' is not the one written";
                else if (!bytes.empty() && (!reader->Read(node.offset, node.size, bytes.data(), read) || read != bytes.size() || bytes != expected))
                    problem = "'" + archive.members[i] + "' reads back different";
            }
            reader->CloseFile();
            reader->Release();
            if (!problem.empty())
                return CheckError(archive.output, 0, problem);
        }
        return true;
    }

    // Dependencies before the bundles that need them.
    bool BundleOrder(std::vector<const SampleArchiveSource*>& order)
    {
        std::set<std::string> placed;
        std::vector<const SampleArchiveSource*> pending;
        for (const SampleArchiveSource& archive : m_Archives)
            if (archive.bundle)
                pending.push_back(&archive);
        while (!pending.empty())
        {
            auto ready = std::find_if(pending.begin(), pending.end(), [&](const SampleArchiveSource* archive) {
                return std::all_of(archive->dependencies.begin(), archive->dependencies.end(),
                                   [&](const std::string& d) { return placed.count(d) != 0; });
            });
            if (ready == pending.end())
                return SourceError(pending.front()->source, "$.dependencies", "the bundles depend on each other in a cycle");
            placed.insert((*ready)->name);
            order.push_back(*ready);
            pending.erase(ready);
        }
        return true;
    }

    bool CheckBundles()
    {
        std::vector<const SampleArchiveSource*> order;
        if (!BundleOrder(order))
            return false;
        const SampleCheckState state = SaveState();
        std::vector<AssetBundle*> loaded;
        bool ok = true;
        for (const SampleArchiveSource* archive : order)
        {
            std::ifstream in(fs::path(m_Staging) / archive->output, std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const size_t mark = m_Watch.errors.size();
            AssetBundle* bundle = LoadFromMemory(bytes.data(), bytes.size(), m_ArchiveCrc[archive->name]);
            if (bundle == nullptr)
            {
                ok = CheckError(archive->output, 0, "LoadFromMemory refused it" + (m_Watch.errors.size() > mark ? ": " + m_Watch.errors[mark] : std::string()));
                break;
            }
            loaded.push_back(bundle);
            ++m_Report.bundles;
            if (std::string(bundle->m_AssetBundleName.c_str() != nullptr ? bundle->m_AssetBundleName.c_str() : "") != archive->name || (bundle->m_IsStreamedSceneAssetBundle != 0) != archive->streamedScenes)
            {
                ok = CheckError(archive->output, 1, "the loaded AssetBundle is not the one written");
                break;
            }
            for (const SampleContainerEntry& entry : archive->container)
            {
                const AssetBundle::Range range = bundle->FindContainerRange(entry.name.c_str());
                if (range.first == range.second)
                {
                    ok = CheckError(archive->output, 0, "the container entry '" + entry.name + "' is not found by name");
                    break;
                }
            }
            for (size_t i = 0; ok && i < archive->members.size(); ++i)
                ok = CheckLoadedFile(archive->members[i], RuntimePath(m_Files[m_FileIndex[archive->members[i]]]));
            if (!ok)
                break;
        }
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
            (*it)->Unload(true, true);
        RestoreState(state);
        return ok;
    }

    // Moving into place

    bool Commit()
    {
        for (const std::string& output : m_Outputs)
        {
            const fs::path from = fs::path(m_Staging) / output;
            const fs::path to = fs::path(m_Options.outDir) / output;
            std::error_code error;
            fs::create_directories(to.parent_path(), error);
            fs::rename(from, to, error);
            if (error)
            {
                m_Error = to.string() + ": cannot be moved into place: " + error.message();
                return false;
            }
            m_Report.written.push_back(output);
        }
        return true;
    }

    const SampleDataOptions& m_Options;
    SampleDataReport m_Report;
    std::string m_Error;
    std::string m_Staging;
    SampleLogWatch m_Watch;
    std::vector<std::unique_ptr<rapidjson::Document>> m_Documents;
    std::vector<SampleFileSource> m_Files;
    std::map<std::string, size_t> m_FileIndex;
    std::vector<SampleArchiveSource> m_Archives;
    std::map<const SampleArchiveSource*, rapidjson::Document*> m_BundleObjects;
    std::map<std::string, SampleBuiltFile> m_Built;
    std::map<std::string, uint64_t> m_MemberOffsets;
    std::map<std::string, uint32_t> m_ArchiveCrc;
    std::vector<std::string> m_Outputs;
    std::vector<int32_t> m_StandIns;
};
} // namespace

namespace
{
// The script-field tables script objects are written with, over the script
// classes this build links (every assembly but the core library counts as a
// script assembly, as every assembly the script manager opens does), for
// one build.
bool SampleIsScriptImage(ScriptingImagePtr image)
{
    return image != nullptr && image != ScriptingGetCorlib();
}

int32_t SampleFindNoScript(ScriptingClassPtr)
{
    return 0;
}

class SampleScriptFieldsScope
{
public:
    SampleScriptFieldsScope()
    {
        // A script object's constructor reaches the engine's natives.
        RegisterAllInternalCalls();
        // The core table reports the engine classes this build lacks.
        SetLogConsoleCallback(&SampleQuietConsole);
        GetCoreScriptingClasses();
        SetLogConsoleCallback(nullptr);
        static const ScriptFieldScriptManagerSeam s_Seam{&SampleIsScriptImage, &SampleFindNoScript};
        SetScriptFieldScriptManagerSeam(&s_Seam);
        ClearScriptFieldCallbackTables();
        RegisterScriptFieldCallbackTables();
    }
    ~SampleScriptFieldsScope()
    {
        ClearScriptFieldCallbackTables();
        SetScriptFieldScriptManagerSeam(nullptr);
        ReleaseCoreScriptingClasses();
    }
    SampleScriptFieldsScope(const SampleScriptFieldsScope&) = delete;
    SampleScriptFieldsScope& operator=(const SampleScriptFieldsScope&) = delete;
};
} // namespace

SampleDataReport BuildSampleData(const SampleDataOptions& options)
{
    SampleScriptFieldsScope scriptFields;
    SampleDataBuild build(options);
    return build.Run();
}
} // namespace DataBuilder
