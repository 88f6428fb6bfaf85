#pragma once
// The registrations of this library's classes: "Transform" (ID 4) and
// "RectTransform" (ID 224, namespace "UI"), called from the module
// registration list during engine initialisation, after the object model's
// classes and before the numbering.
void RegisterTransformClasses();
