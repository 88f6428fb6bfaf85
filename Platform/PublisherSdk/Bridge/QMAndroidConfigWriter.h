#pragma once
// QMAndroidConfigWriter: the bridge's build-time tool for Android builds.
// It copies the settings' Android values and values of the service
// configuration document into the Android application manifest and a
// string-resource file inside the data folder, editing both in place:
// each entry it writes replaces an earlier entry of the same element name
// and name attribute where that entry stood (or is appended), and all other
// content stays as it was, so a second run leaves both files byte for byte.
//
// Problems are logged (a missing root, application or resources element:
// the file is left untouched); a file that cannot be read or is not
// well-formed XML, and a value the value rule refuses, raise
// System.IO.IOException or System.FormatException out of the run with
// nothing saved for that file. Editor main thread, one run at a time.
#include <string>
#include "Runtime/Scripting/ScriptClass.h"

namespace pugi
{
class xml_node;
}

// What the writer reads of the SDK settings asset: its three Android
// texts.
struct QMAndroidSettingsValues
{
    std::string androidValueA;
    std::string androidValueB;
    std::string androidValueC;
};

class QMAndroidConfigWriter : public ScriptingObject
{
public:
    // Paths under the data folder.
    static constexpr const char* kManifestPath = "Plugins/Android/AndroidManifest.xml";
    static constexpr const char* kResourcePath = "Plugins/Android/res/values/qmsdk_strings.xml";
    static constexpr const char* kConfigurationPath = "config/info.json";

    // Manifest, then string resources.
    static void WriteAll();
    static void UpdateManifest(ScriptingStringPtr path);
    static void UpdateStringResources(ScriptingStringPtr path);

    // The first child of `node` whose name equals `name`; an empty node when
    // none.
    static pugi::xml_node FindChild(pugi::xml_node node, const char* name);
    // Replaces the child of `parent` that FindNamedElement finds for the
    // element's name attribute and element name by a copy of `element`, in
    // its place; otherwise appends the copy.
    static void AddOrReplace(pugi::xml_node parent, pugi::xml_node element);
    // The first child element named `elementName` whose name attribute, in
    // the namespace `parent` maps to the Android prefix (the empty namespace
    // when the prefix is not declared), equals `nameValue`.
    static pugi::xml_node FindNamedElement(pugi::xml_node parent, const char* nameValue, const char* elementName);

    // Where the settings come from: a function answering the record; null
    // restores the default, the settings asset (QMSDKSettings).
    typedef QMAndroidSettingsValues (*SettingsSource)();
    static void SetSettingsSource(SettingsSource source);
};
