// The characters' bodies: hierarchies of jointed parts built from the
// primitive shapes, for the clips of CharacterClips.h to move.
//
// A humanoid, under its "Model" child:
//   Hips ── Torso ── Head
//        │        ├─ UpperArmL ── LowerArmL ── HandL
//        │        └─ UpperArmR ── LowerArmR ── HandR   (a gun is held here)
//        ├─ UpperLegL ── LowerLegL
//        └─ UpperLegR ── LowerLegR
// The tiger: Body ── Head, Tail ── TailTip, and four legs (FrontLegL ──
// FrontPawL, ... BackLegR ── BackPawR). Each joint is an empty object at the
// pivot; its look hangs from it in a child ("<joint>Mesh"), so turning the
// joint swings the limb.
#pragma once
#include <string>

class GameObject;
class Transform;

// The kinds of humanoid and their proportions: a bulky robot, civilians,
// officers, gangsters and thin droids.
enum class BodyKind { Robot, Civilian, Officer, Gangster, Droid };
inline constexpr int kBodySchemes = 3;  // colour schemes per kind

// The joint paths below the owner, as the clips name them.
namespace bodypath {
inline constexpr const char* Hips = "Model/Hips";
inline constexpr const char* Torso = "Model/Hips/Torso";
inline constexpr const char* Head = "Model/Hips/Torso/Head";
inline constexpr const char* UpperArmL = "Model/Hips/Torso/UpperArmL";
inline constexpr const char* LowerArmL = "Model/Hips/Torso/UpperArmL/LowerArmL";
inline constexpr const char* UpperArmR = "Model/Hips/Torso/UpperArmR";
inline constexpr const char* LowerArmR = "Model/Hips/Torso/UpperArmR/LowerArmR";
inline constexpr const char* HandR = "Model/Hips/Torso/UpperArmR/LowerArmR/HandR";
inline constexpr const char* UpperLegL = "Model/Hips/UpperLegL";
inline constexpr const char* LowerLegL = "Model/Hips/UpperLegL/LowerLegL";
inline constexpr const char* UpperLegR = "Model/Hips/UpperLegR";
inline constexpr const char* LowerLegR = "Model/Hips/UpperLegR/LowerLegR";

inline constexpr const char* TigerBody = "Model/Body";
inline constexpr const char* TigerHead = "Model/Body/Head";
inline constexpr const char* TigerTail = "Model/Body/Tail";
inline constexpr const char* TigerTailTip = "Model/Body/Tail/TailTip";
inline constexpr const char* FrontLegL = "Model/Body/FrontLegL";
inline constexpr const char* FrontPawL = "Model/Body/FrontLegL/FrontPawL";
inline constexpr const char* FrontLegR = "Model/Body/FrontLegR";
inline constexpr const char* FrontPawR = "Model/Body/FrontLegR/FrontPawR";
inline constexpr const char* BackLegL = "Model/Body/BackLegL";
inline constexpr const char* BackPawL = "Model/Body/BackLegL/BackPawL";
inline constexpr const char* BackLegR = "Model/Body/BackLegR";
inline constexpr const char* BackPawR = "Model/Body/BackLegR/BackPawR";
}  // namespace bodypath

// Builds a humanoid of a kind under `owner`, feet at the owner's origin,
// facing its forward, in colour scheme `scheme` (wrapped into 0..kBodySchemes-1);
// the parts take the owner's tag and layer. Returns the "Model" child.
GameObject& BuildHumanoidBody(GameObject& owner, BodyKind kind, int scheme = 0);
// Builds the tiger under `owner`, paws at its origin. Returns the "Model" child.
GameObject& BuildTigerBody(GameObject& owner);

// The look of a joint (its "<joint>Mesh" child) found by the joint's name
// anywhere below `owner`; null when there is none.
GameObject* BodyPartLook(GameObject& owner, const std::string& joint);
