#include "Engine/Collision/CollidableGroup.h"

// Clears the list at both ends of use, so a reused group keeps no old pointers.
void CollidableGroup::Initialise(GFX::Frame* frame, const CollidableObject* bounding)
{
    CollidableObject::Initialise(frame, bounding);
    m_members.Clear();
}

void CollidableGroup::Terminate()
{
    m_members.Clear();
    CollidableObject::Terminate();
}
