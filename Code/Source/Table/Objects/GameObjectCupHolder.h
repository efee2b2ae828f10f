/// A cup: it swallows beans of its colour, and closes its flap once it has had enough of them.
#pragma once

#include "Engine/Collision/CollidableGroup.h"
#include "Engine/Collision/CollidableSphere.h"
#include "Game/BeanType.h"
#include "Table/Objects/Door.h"
#include "Table/Objects/PhysicsObject.h"

enum ECupHolderState : int
{
    CUPHOLDERSTATE_COLLECTING,
    CUPHOLDERSTATE_FULL,
};

class GameObjectCupHolder final : public PhysicsObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_CupHolder";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    /// One bean fills the cup until `SetNumBeansNeeded` says otherwise: the listed number is only for show.
    void Initialise(ECupHolderBeanType colour, int listedBeansNeeded);
    void Reset() override;
    void Update(const GameContext& context) override;
    void Render(GFX::Renderer& renderer) override;

    bool IsCatchZone(const CollidableObject* shape) const { return shape == &m_catchZone; }

    /// A bonus bean fits any cup, and any bean fits a rainbow cup.
    bool AcceptsBeanType(EBeanType bean) const;

    /// Counts a swallowed bean. Returns whether the cup accepted it.
    bool AddBean(EBeanType bean);

    ECupHolderBeanType GetBeanType() const { return m_colour; }
    void SetNumBeansNeeded(int beans) { m_beansNeeded = beans; }
    int GetNumBeansMissing() const { return m_beansNeeded - m_beanCount; }
    int GetOriginalNumBeansNeeded() const { return m_listedBeansNeeded; }
    void SetState(ECupHolderState state) { m_state = state; }
    ECupHolderState GetState() const { return m_state; }

    void SetFlapState(EFlapState state, bool playSound) { m_flap.SetState(state, playSound); }
    EFlapState GetFlapState() const { return m_flap.GetState(); }

    /// Keeps the flap opening and closing. Either value sets a resting flap moving.
    void SetConstantAnimation(bool on);

private:
    ECupHolderBeanType m_colour = CUPBEANTYPE_RAINBOW;
    ECupHolderState m_state = CUPHOLDERSTATE_COLLECTING;
    int m_beansNeeded = 1;
    int m_listedBeansNeeded = 1;
    int m_beanCount = 0;

    CollidableSphere m_catchZone;
    CollidableGroup m_shapes;
    GFX::RenderableSprite m_body;
    Door m_flap;
};
