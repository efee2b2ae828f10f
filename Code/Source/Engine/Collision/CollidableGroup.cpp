#include "Engine/Collision/CollidableGroup.h"

void CollidableGroup::Initialise(GFX::Frame* frame, const CollidableObject* bounding)
{
    CollidableObject::Initialise(frame, bounding);
    m_members.clear();
}

void CollidableGroup::Terminate()
{
    m_members.clear();
    CollidableObject::Terminate();
}
