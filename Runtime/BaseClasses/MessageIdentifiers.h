#pragma once
// The engine's messages. The records of the game object's own messages
// ("OnLayersChanged", "OnCullSceneChanged", "OnDidAddComponent",
// "OnDidRemoveComponent") live with the game object; the others here, where
// every module reaches them. Parameter types of classes that no module
// registers serve only as identities.
#include "Runtime/BaseClasses/MessageHandler.h"

extern ScriptMessageId kForceRecreateCollider;
extern ScriptMessageId kOnAnimatorIK;
extern ScriptMessageId kOnAnimatorMove;
extern ScriptMessageId kOnAnimatorMoveBuiltin;
extern ScriptMessageId kOnApplicationFocus;
extern ScriptMessageId kOnApplicationPause;
extern ScriptMessageId kOnApplicationQuit;
extern ScriptMessageId kOnBecameInvisible;
extern ScriptMessageId kOnBecameVisible;
extern ScriptMessageId kOnBeforeTransformParentChanged;
extern ScriptMessageId kOnCanvasGroupChanged;
extern ScriptMessageId kOnCanvasHierarchyChanged;
extern ScriptMessageId kOnCollisionEnter;
extern ScriptMessageId kOnCollisionEnter2D;
extern ScriptMessageId kOnCollisionExit;
extern ScriptMessageId kOnCollisionExit2D;
extern ScriptMessageId kOnCollisionStay;
extern ScriptMessageId kOnCollisionStay2D;
extern ScriptMessageId kOnCompositeColliderAdded;
extern ScriptMessageId kOnCompositeColliderRemoved;
extern ScriptMessageId kOnControllerColliderHit;
extern ScriptMessageId kOnCullSceneChanged;
extern ScriptMessageId kOnDidAddComponent;
extern ScriptMessageId kOnDidDeleteMotion;
extern ScriptMessageId kOnDidModifyAnimatorController;
extern ScriptMessageId kOnDidModifyAvatar;
extern ScriptMessageId kOnDidModifyMesh;
extern ScriptMessageId kOnDidModifyMeshBounds;
extern ScriptMessageId kOnDidModifyMeshDelete;
extern ScriptMessageId kOnDidModifyMotion;
extern ScriptMessageId kOnDidModifyOverrideClip;
extern ScriptMessageId kOnDidRemoveComponent;
extern ScriptMessageId kOnDidVelocityChange;
extern ScriptMessageId kOnGridDimensionsChanged;
extern ScriptMessageId kOnJointBreak;
extern ScriptMessageId kOnJointBreak2D;
extern ScriptMessageId kOnLayersChanged;
extern ScriptMessageId kOnLevelWasLoaded;
extern ScriptMessageId kOnMeshFilterChanged;
extern ScriptMessageId kOnParticleCollision;
extern ScriptMessageId kOnParticleSystemStopped;
extern ScriptMessageId kOnParticleTrigger;
extern ScriptMessageId kOnPostRender;
extern ScriptMessageId kOnPreCull;
extern ScriptMessageId kOnPreRender;
extern ScriptMessageId kOnRectTransformDimensionsChange;
extern ScriptMessageId kOnRectTransformRemoved;
extern ScriptMessageId kOnSetPolygon2D;
extern ScriptMessageId kOnSpriteTilingPropertyChange;
extern ScriptMessageId kOnTerrainChanged;
extern ScriptMessageId kOnTilemapChanged;
extern ScriptMessageId kOnTransformChildrenChanged;
extern ScriptMessageId kOnTransformParentChanged;
extern ScriptMessageId kOnTriggerEnter;
extern ScriptMessageId kOnTriggerEnter2D;
extern ScriptMessageId kOnTriggerExit;
extern ScriptMessageId kOnTriggerExit2D;
extern ScriptMessageId kOnTriggerStay;
extern ScriptMessageId kOnTriggerStay2D;
extern ScriptMessageId kOnWillRenderObject;
extern ScriptMessageId kOnTilemapTileChanged;
extern ScriptMessageId kOnTilemapTilePreChange;
