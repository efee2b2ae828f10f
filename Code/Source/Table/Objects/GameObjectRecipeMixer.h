/// A mixer: it takes one bean of each of two colours, mixes them for a while, and then offers beans of a third.
#pragma once

#include "Engine/Collision/CollidableSphere.h"
#include "GFX/RenderableSpriteArray.h"
#include "Game/BeanType.h"
#include "Table/Objects/PhysicsObject.h"
#include "Table/Objects/StepTimer.h"

class GameObjectRecipeMixer final : public PhysicsObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_RecipeMixer";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    /// All three are plain colours.
    void Initialise(EBeanType left, EBeanType right, EBeanType output);
    void Reset() override;
    void Update(const GameContext& context) override;
    void Render(GFX::Renderer& renderer) override;

    /// Puts out the light of the bean's colour. Whether the bean is taken is for the table's rules to say.
    void ProcessCollision(PhysicsObject& other, Time time) override;

    EBeanType GetBeanColourLeft() const { return m_left.colour; }
    EBeanType GetBeanColourRight() const { return m_right.colour; }
    EBeanType GetBeanColourOut() const { return m_outputColour; }

    bool HasAcquiredLeftBean() const { return m_left.acquired; }
    void HasAcquiredLeftBean(bool acquired) { m_left.acquired = acquired; }
    bool HasAcquiredRightBean() const { return m_right.acquired; }
    void HasAcquiredRightBean(bool acquired) { m_right.acquired = acquired; }
    bool HasAcquiredBothBeans() const { return m_left.acquired && m_right.acquired; }

    bool IsReadyToDispense() const { return m_readyToDispense; }
    void Dispense() { m_dispensed = true; }
    bool HasDispensed() const { return m_dispensed; }
    void SetAnimating(bool animating) { m_animating = animating; }

private:
    struct Input
    {
        EBeanType colour = BEANTYPE_NONE;
        bool acquired = false;
        GFX::RenderableSpriteArray light;
    };

    void InitialiseInput(Input& input, EBeanType colour, const Vec2& lightPosition);
    void TintSwirl(EBeanType colour);
    void AdvanceClock();
    void AdvanceSwirl();

    Input m_left;
    Input m_right;
    EBeanType m_outputColour = BEANTYPE_NONE;
    bool m_animating = false;
    bool m_readyToDispense = false;
    bool m_dispensed = false;
    StepTimer m_clockTimer;
    StepTimer m_swirlTimer;

    CollidableSphere m_sphere;
    GFX::RenderableSprite m_body;
    GFX::RenderableSpriteArray m_swirl;
    GFX::RenderableSpriteArray m_clock;
};
