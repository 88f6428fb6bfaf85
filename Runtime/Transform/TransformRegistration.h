#pragma once
// The registrations of this library's classes, called from the module
// registration lists during engine initialisation, after the object model's
// classes and before the numbering: "Transform" (ID 4) belongs to the Core
// module, "RectTransform" (ID 224, namespace "UI") to the UI module.
void RegisterTransformClass();
void RegisterRectTransformClass();
// Both, for programs that set the transform library up on its own.
void RegisterTransformClasses();
