/// Collision questions about shapes and objects whose kind the caller does not know.
#pragma once

class CollidableObject;
class CollidableSphere;
class GameObject;

/// Null for an object that takes no part in the physics.
const CollidableObject* GetShapeOf(const GameObject& object);

/// A group touches the sphere when any of its members does.
bool Touches(const CollidableObject& shape, const CollidableSphere& sphere);
