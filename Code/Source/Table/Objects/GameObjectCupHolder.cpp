/*
 * Collects beans of a matching colour and closes its flap when full. AddBean asks AcceptsBeanType
 * first, and a refused bean changes nothing. An accepted one is counted, may fill the cup, and
 * restarts the vortex. Update moves the flap on, and Reset empties and reopens the cup.
 */
#include "Table/Objects/GameObjectCupHolder.h"

#include "Engine/Resources/ResourceManager.h"
#include "Game/GameContext.h"

namespace
{
constexpr float kCatchRadius = 10.5f;
constexpr Vec3 kVortexPosition{0.0f, 10.0f, 0.0f};

/// The list of cup pictures has each colour twice. No cup has a catch, and those without come second.
constexpr int kFirstCupWithoutCatch = kNumCupTypes;
} // namespace

void GameObjectCupHolder::Initialise(ECupHolderBeanType colour, int listedBeansNeeded)
{
    m_colour = colour;
    m_listedBeansNeeded = listedBeansNeeded;
    // One bean fills the cup, whatever the listed number says; that number is only stored here.
    m_beansNeeded = 1;
    m_state = CUPHOLDERSTATE_COLLECTING;

    m_body.Initialise(GetFrame(), FindTexture(s_pCupHolder_BeanTypeNames[kFirstCupWithoutCatch + colour]));
    m_flap.Initialise(GetFrame(), "CUP_FLAP", kVortexPosition);

    m_catchZone.Initialise(GetFrame(), kCatchRadius);
    m_shapes.Initialise(nullptr);
    m_shapes.AddCollidable(m_catchZone);
    MakeIntangible();
    PhysicsObject::Initialise(&m_body, m_shapes);
}

void GameObjectCupHolder::Reset()
{
    m_beanCount = 0;
    m_state = CUPHOLDERSTATE_COLLECTING;
    m_flap.Reset(Door::kOpenPicture);
    PhysicsObject::Reset();
}

void GameObjectCupHolder::Update(const GameContext& context)
{
    m_flap.Update(context.GetTimeDelta());
}

void GameObjectCupHolder::Render(GFX::Renderer& renderer)
{
    if (!IsShown())
        return;
    m_body.Render(renderer);
    m_flap.RenderVortex(renderer);
    m_flap.RenderDoor(renderer);
}

bool GameObjectCupHolder::AcceptsBeanType(EBeanType bean) const
{
    // The cast requires plain cup colours to have the same numbers as their bean types. Bonus
    // beans fit every cup, and a rainbow cup takes every bean.
    return IsBonusBean(bean) || m_colour == CUPBEANTYPE_RAINBOW || bean == static_cast<EBeanType>(m_colour);
}

bool GameObjectCupHolder::AddBean(EBeanType bean)
{
    if (!AcceptsBeanType(bean))
        return false;
    // Testing for equality closes the flap only for the bean that fills the cup.
    if (++m_beanCount == m_beansNeeded)
    {
        m_state = CUPHOLDERSTATE_FULL;
        SetFlapState(FLAPSTATE_CLOSING, true);
    }
    m_flap.RestartVortex();
    return true;
}

void GameObjectCupHolder::SetConstantAnimation(bool on)
{
    m_flap.SetCycling(on);
    // Cycling needs a flap in motion, so one at rest is sent the other way; one already moving is
    // left alone.
    if (GetFlapState() == FLAPSTATE_CLOSED)
        SetFlapState(FLAPSTATE_OPENING, false);
    else if (GetFlapState() == FLAPSTATE_OPEN)
        SetFlapState(FLAPSTATE_CLOSING, false);
}
