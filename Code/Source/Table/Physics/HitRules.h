/// The rules of a hit that change nothing, and so can also be asked of a hit that is only foreseen.
#pragma once

class Ball;
class Breakable;
class GameObject;
struct BeanHit;

inline constexpr int kCupPoints = 7500;
inline constexpr int kLetterPoints = 2500;
/// Of the catapultic bean's explosion.
inline constexpr float kBlastRadius = 200.0f;

/// What any bean but a missile keeps of its speed.
float GetSpeedAfterHit(const Ball& bean, const BeanHit& hit, float speed);

/// A bean that has just been fired still touches the muzzle for a step or two.
bool IsLeavingMuzzle(const Ball& bean, const BeanHit& hit);

/// Null for anything but a peg or a block that a missile can destroy.
Breakable* AsMissileTarget(GameObject& object);
