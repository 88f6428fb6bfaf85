#include "Platform/PublisherSdk/Bridge/QMAndroidConfigWriter.h"
#include <pugixml.hpp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "Game/Core/QMSDKBridge.h"
#include "Platform/PublisherSdk/Bridge/QMSDKSettings.h"
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/Application.h"
#include "ScriptApi/Core/Debug.h"

namespace
{
// The manifest's and the resource file's element and attribute names.
constexpr const char* kAndroidConfigRoot = "manifest";
constexpr const char* kAndroidConfigApplication = "application";
constexpr const char* kAndroidConfigMetaData = "meta-data";
constexpr const char* kAndroidConfigResources = "resources";
constexpr const char* kAndroidConfigString = "string";
constexpr const char* kAndroidConfigPrefix = "android";
constexpr const char* kAndroidConfigTranslatable = "translatable";

// The manifest entries' names, the prefix of the second value and the
// fixed value of the last entry.
constexpr const char* kAndroidConfigEntryA = "com.qmsdk.ApplicationId";
constexpr const char* kAndroidConfigEntryAAlias = "com.qmsdk.sdk.ApplicationId";
constexpr const char* kAndroidConfigEntryB = "com.qmsdk.SenderId";
constexpr const char* kAndroidConfigEntryC = "com.qmsdk.ServiceKey";
constexpr const char* kAndroidConfigEntryFixed = "com.qmsdk.BridgeVersion";
// A leading escaped blank keeps a numeric value a text for Android's reader.
constexpr const char* kAndroidConfigPrefixB = "\\ ";
constexpr const char* kAndroidConfigFixedValue = "1";

// The string resources' names; the project entry takes the document's
// member name.
constexpr const char* kAndroidConfigStringA = "qmsdk_application_id";
constexpr const char* kAndroidConfigStringClient1 = "default_web_client_id";
constexpr const char* kAndroidConfigStringClient2 = "google_app_id";

// The configuration document's members.
constexpr const char* kAndroidConfigProjectInfo = "project_info";
constexpr const char* kAndroidConfigProjectId = "project_id";
constexpr const char* kAndroidConfigClient = "client";
constexpr const char* kAndroidConfigOAuthClient = "oauth_client";
constexpr const char* kAndroidConfigClientId = "client_id";
constexpr const char* kAndroidConfigClientInfo = "client_info";
constexpr const char* kAndroidConfigAppId = "mobilesdk_app_id";

// The save rule's texts.
constexpr const char* kAndroidConfigIndent = "    ";

// The settings asset's Android texts.
QMAndroidSettingsValues AndroidConfigDefaultSettings()
{
    QMAndroidSettingsValues values;
    values.androidValueA = ScriptingStringToUtf8(QMSDKSettings::GetAndroidValueA());
    values.androidValueB = ScriptingStringToUtf8(QMSDKSettings::GetAndroidValueB());
    values.androidValueC = ScriptingStringToUtf8(QMSDKSettings::GetAndroidValueC());
    return values;
}
QMAndroidConfigWriter::SettingsSource g_AndroidConfigSettings = &AndroidConfigDefaultSettings;

std::string AndroidConfigDataPath(const char* relative)
{
    std::string folder = ScriptingStringToUtf8(ScriptNotNull(NuvexEngine::Application::get_dataPath()));
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + relative;
}

void AndroidConfigBridgeLog(const std::string& text)
{
    Game::QMSDKBridge::PushLog(ScriptingStringNew(text.c_str()));
}

// The URI a prefix maps to in the scope of `node` (its own declarations,
// then its ancestors'); false when no declaration is in scope.
bool AndroidConfigNamespaceOf(pugi::xml_node node, const char* prefix, std::string& uri)
{
    if (std::strcmp(prefix, "xml") == 0)
    {
        uri = "http://www.w3.org/XML/1998/namespace";
        return true;
    }
    const std::string declaration = std::string("xmlns:") + prefix;
    for (pugi::xml_node scope = node; scope; scope = scope.parent())
    {
        if (scope.type() != pugi::node_element)
            continue;
        if (pugi::xml_attribute declared = scope.attribute(declaration.c_str()))
        {
            uri = declared.value();
            return true;
        }
    }
    uri.clear();
    return false;
}

// The local part of a qualified name.
const char* AndroidConfigLocalName(const char* qualified)
{
    const char* colon = std::strchr(qualified, ':');
    return colon != nullptr ? colon + 1 : qualified;
}

// The attribute `localName` of `element` in namespace `uri` ("" for none).
pugi::xml_attribute AndroidConfigAttribute(pugi::xml_node element, const std::string& uri, const char* localName)
{
    for (pugi::xml_attribute attribute : element.attributes())
    {
        const char* name = attribute.name();
        if (std::strncmp(name, "xmlns", 5) == 0 && (name[5] == 0 || name[5] == ':'))
            continue;
        const char* colon = std::strchr(name, ':');
        std::string attributeUri;
        if (colon != nullptr)
        {
            const std::string prefix(name, static_cast<size_t>(colon - name));
            if (!AndroidConfigNamespaceOf(element, prefix.c_str(), attributeUri))
                continue;  // an undeclared prefix names no namespace
        }
        if (attributeUri == uri && std::strcmp(AndroidConfigLocalName(name), localName) == 0)
            return attribute;
    }
    return pugi::xml_attribute();
}

// Line breaks inside text content become the save rule's line break.
std::string AndroidConfigTextContent(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r')
        {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        }
        else
            out += text[i];
    }
    return out;
}

void AndroidConfigLoad(pugi::xml_document& document, const std::string& path)
{
    const pugi::xml_parse_result result = document.load_file(path.c_str(), pugi::parse_full);
    if (result.status == pugi::status_file_not_found || result.status == pugi::status_io_error)
        ScriptingRaiseCorlibException("System.IO", "IOException", "Could not open the file '%s'.", path.c_str());
    if (!result)
        ScriptingRaiseCorlibException("System.IO", "IOException", "The file '%s' is not well-formed XML: %s at offset %lld.", path.c_str(),
                                      result.description(), static_cast<long long>(result.offset));
}

// The save rule: indented, the fixed indent, "\n" line breaks (text content
// was normalised as it was read or set).
void AndroidConfigSave(pugi::xml_document& document, const std::string& path)
{
    if (!document.save_file(path.c_str(), kAndroidConfigIndent, pugi::format_indent, pugi::encoding_utf8))
        ScriptingRaiseCorlibException("System.IO", "IOException", "Could not write the file '%s'.", path.c_str());
}

// The value rule: the platform's composite-format expansion with no
// arguments. Doubled braces become single; a lone brace or a placeholder
// raises System.FormatException.
std::string AndroidConfigExpand(const std::string& value)
{
    return ScriptingStringToUtf8(ScriptStringFormat(ScriptingStringNew(value.c_str()), ScriptNewArray<ScriptingObject*>(0)));
}

// A metadata element with the name and value attributes in the Android
// namespace (prefixed when the application element declares the prefix).
pugi::xml_node AndroidConfigMetaData(pugi::xml_document& scratch, bool prefixed, const char* name, const std::string& value)
{
    const std::string prefix = prefixed ? std::string(kAndroidConfigPrefix) + ":" : std::string();
    pugi::xml_node element = scratch.append_child(kAndroidConfigMetaData);
    element.append_attribute((prefix + "name").c_str()).set_value(name);
    element.append_attribute((prefix + "value").c_str()).set_value(AndroidConfigTextContent(value).c_str());
    return element;
}

// The raw text at the end of a member path, "" when the path is missing or
// ends at a node without text. An index step takes the first entry.
std::string AndroidConfigText(JsonNode* node)
{
    return node != nullptr && node->text != nullptr ? ScriptingStringToUtf8(node->text) : std::string();
}

JsonNode* AndroidConfigStep(JsonNode* node, const char* name)
{
    return node != nullptr ? node->Member(ScriptingStringNew(name)) : nullptr;
}

JsonNode* AndroidConfigFirst(JsonNode* node)
{
    return node != nullptr ? node->At(0) : nullptr;
}
}  // namespace

void QMAndroidConfigWriter::SetSettingsSource(SettingsSource source)
{
    g_AndroidConfigSettings = source != nullptr ? source : &AndroidConfigDefaultSettings;
}

pugi::xml_node QMAndroidConfigWriter::FindChild(pugi::xml_node node, const char* name)
{
    for (pugi::xml_node child : node.children())
        if (std::strcmp(child.name(), name) == 0)
            return child;
    return pugi::xml_node();
}

pugi::xml_node QMAndroidConfigWriter::FindNamedElement(pugi::xml_node parent, const char* nameValue, const char* elementName)
{
    std::string uri;
    AndroidConfigNamespaceOf(parent, kAndroidConfigPrefix, uri);
    for (pugi::xml_node child : parent.children())
    {
        if (child.type() != pugi::node_element || std::strcmp(child.name(), elementName) != 0)
            continue;
        pugi::xml_attribute name = AndroidConfigAttribute(child, uri, "name");
        if (name && std::strcmp(name.value(), nameValue) == 0)
            return child;
    }
    return pugi::xml_node();
}

void QMAndroidConfigWriter::AddOrReplace(pugi::xml_node parent, pugi::xml_node element)
{
    // The name attribute as it was set on the new element.
    const char* nameValue = "";
    for (pugi::xml_attribute attribute : element.attributes())
        if (std::strcmp(AndroidConfigLocalName(attribute.name()), "name") == 0)
        {
            nameValue = attribute.value();
            break;
        }
    pugi::xml_node existing = FindNamedElement(parent, nameValue, element.name());
    if (existing)
    {
        parent.insert_copy_before(element, existing);
        parent.remove_child(existing);
    }
    else
        parent.append_copy(element);
}

void QMAndroidConfigWriter::UpdateManifest(ScriptingStringPtr pathText)
{
    const std::string path = ScriptingStringToUtf8(ScriptNotNull(pathText));
    const QMAndroidSettingsValues settings = g_AndroidConfigSettings();
    pugi::xml_document document;
    AndroidConfigLoad(document, path);
    pugi::xml_node root = FindChild(document, kAndroidConfigRoot);
    pugi::xml_node application = root ? FindChild(root, kAndroidConfigApplication) : pugi::xml_node();
    if (!application)
    {
        NuvexEngine::Debug::LogError(ScriptingStringNew(("QMSDK Android manifest: no manifest or application element in " + path).c_str()));
        return;
    }
    std::string androidUri;
    const bool prefixed = AndroidConfigNamespaceOf(application, kAndroidConfigPrefix, androidUri);

    pugi::xml_document scratch;
    if (!settings.androidValueA.empty())
    {
        const std::string value = AndroidConfigExpand(settings.androidValueA);
        AddOrReplace(application, AndroidConfigMetaData(scratch, prefixed, kAndroidConfigEntryA, value));
        AddOrReplace(application, AndroidConfigMetaData(scratch, prefixed, kAndroidConfigEntryAAlias, value));
    }
    if (!settings.androidValueB.empty())
    {
        const std::string value = AndroidConfigExpand(std::string(kAndroidConfigPrefixB) + settings.androidValueB);
        AddOrReplace(application, AndroidConfigMetaData(scratch, prefixed, kAndroidConfigEntryB, value));
    }
    if (!settings.androidValueC.empty())
        AddOrReplace(application, AndroidConfigMetaData(scratch, prefixed, kAndroidConfigEntryC, settings.androidValueC));
    AddOrReplace(application, AndroidConfigMetaData(scratch, prefixed, kAndroidConfigEntryFixed, kAndroidConfigFixedValue));
    AndroidConfigSave(document, path);
}

void QMAndroidConfigWriter::UpdateStringResources(ScriptingStringPtr pathText)
{
    const std::string path = ScriptingStringToUtf8(ScriptNotNull(pathText));
    const std::string configurationPath = AndroidConfigDataPath(kConfigurationPath);
    std::ifstream file(configurationPath, std::ios::binary);
    if (!file)
        ScriptingRaiseCorlibException("System.IO", "IOException", "Could not open the file '%s'.", configurationPath.c_str());
    std::stringstream read;
    read << file.rdbuf();
    const std::string configuration = read.str();
    if (configuration.empty())
    {
        AndroidConfigBridgeLog("[QMAndroidConfigWriter] configuration document is empty : " + configuration);
        return;
    }

    pugi::xml_document document;
    AndroidConfigLoad(document, path);
    pugi::xml_node resources = FindChild(document, kAndroidConfigResources);
    if (!resources)
    {
        AndroidConfigBridgeLog("[QMAndroidConfigWriter] no resources element in : " + path);
        return;
    }

    JsonNode* root = JsonNode::Parse(ScriptingStringNewWithLength(configuration.data(), configuration.size()));
    const std::string projectText = AndroidConfigText(AndroidConfigStep(AndroidConfigStep(root, kAndroidConfigProjectInfo), kAndroidConfigProjectId));
    JsonNode* client = AndroidConfigFirst(AndroidConfigStep(root, kAndroidConfigClient));
    const std::string clientText1 =
        AndroidConfigText(AndroidConfigStep(AndroidConfigFirst(AndroidConfigStep(client, kAndroidConfigOAuthClient)), kAndroidConfigClientId));
    const std::string clientText2 = AndroidConfigText(AndroidConfigStep(AndroidConfigStep(client, kAndroidConfigClientInfo), kAndroidConfigAppId));

    const std::pair<const char*, std::string> entries[] = {{kAndroidConfigStringA, g_AndroidConfigSettings().androidValueA},
                                                           {kAndroidConfigProjectId, projectText},
                                                           {kAndroidConfigStringClient1, clientText1},
                                                           {kAndroidConfigStringClient2, clientText2}};
    pugi::xml_document scratch;
    for (const auto& [name, value] : entries)
    {
        if (value.empty())
            continue;
        AndroidConfigBridgeLog(std::string("[QMAndroidConfigWriter] ") + name + " : " + value);
        pugi::xml_node element = scratch.append_child(kAndroidConfigString);
        element.append_attribute("name").set_value(name);
        element.append_attribute(kAndroidConfigTranslatable).set_value("false");
        element.text().set(AndroidConfigTextContent(value).c_str());
        AddOrReplace(resources, element);
    }
    AndroidConfigSave(document, path);
}

void QMAndroidConfigWriter::WriteAll()
{
    const std::string manifest = AndroidConfigDataPath(kManifestPath);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(manifest).parent_path(), ignored);
    UpdateManifest(ScriptingStringNew(manifest.c_str()));
    UpdateStringResources(ScriptingStringNew(AndroidConfigDataPath(kResourcePath).c_str()));
}

NUVEX_SCRIPT_CLASS(QMAndroidConfigWriter, ScriptingObject, NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "QMAndroidConfigWriter",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(QMAndroidConfigWriter, WriteAll);
NUVEX_SCRIPT_METHOD(QMAndroidConfigWriter, UpdateManifest);
NUVEX_SCRIPT_METHOD(QMAndroidConfigWriter, UpdateStringResources);
