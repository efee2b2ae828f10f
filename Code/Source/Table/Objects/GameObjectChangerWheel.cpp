/*
 * Sets up an intangible wheel and keeps its colour, which also selects the texture, for
 * GetBeanOutColour to report.
 */
#include "Table/Objects/GameObjectChangerWheel.h"

#include "Engine/Resources/ResourceManager.h"

#include <cassert>

namespace
{
constexpr float kRadius = 32.0f;
}

void GameObjectChangerWheel::Initialise(EBeanType colour)
{
    assert(IsColouredBean(colour));
    m_colour = colour;
    m_picture.Initialise(GetFrame(), FindTexture(s_pChangerWheel_BeanTypeNames[colour]));
    m_sphere.Initialise(GetFrame(), kRadius);
    MakeIntangible();
    PhysicsObject::Initialise(&m_picture, m_sphere);
}
