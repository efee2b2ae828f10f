/*
 * Shows and times the mixing of two beans. Collisions change just the lights and the tint; the
 * `acquired` flags, set from outside through the setters, drive `Update`. One flag starts the
 * swirl, both make the clock advance, and the clock's end sets `m_readyToDispense`. `Dispense`
 * marks the output as given, after which `Update` starts no new animation before a `Reset`.
 */
#include "Table/Objects/GameObjectRecipeMixer.h"

#include "Engine/Resources/ResourceManager.h"
#include "Game/GameContext.h"
#include "Game/Helpers.h"
#include "Table/Objects/Ball.h"

#include <cassert>
#include <string>

namespace
{
constexpr float kRadius = 15.0f;
constexpr Vec2 kBodyPosition{0.0f, -10.0f};
constexpr Vec2 kClockPosition{-1.0f, -53.0f};
constexpr Vec2 kLeftLightPosition{-32.0f, 55.0f};
constexpr Vec2 kRightLightPosition{32.0f, 55.0f};

constexpr int kLightOn = 0;
constexpr int kLightOff = 1;
constexpr int kNumSwirlPictures = 16;
constexpr int kNumClockPictures = 9;

constexpr Time kSwirlStep{30};
constexpr Time kMixingStep{300};
constexpr Time kWaitingStep{600};
} // namespace

void GameObjectRecipeMixer::Initialise(EBeanType left, EBeanType right, EBeanType output)
{
    // The colour also indexes the table of names in `InitialiseInput`.
    assert(IsColouredBean(left) && IsColouredBean(right) && IsColouredBean(output));
    InitialiseInput(m_left, left, kLeftLightPosition);
    InitialiseInput(m_right, right, kRightLightPosition);
    m_outputColour = output;
    m_readyToDispense = false;
    m_dispensed = false;

    m_body.Initialise(GetFrame(), FindTexture("MIXER_BODY"), kBodyPosition);
    m_swirl.Initialise(GetFrame(), FindTextureRun("MIXANIM", 1, kNumSwirlPictures));
    TintSwirl(output);
    m_clock.Initialise(GetFrame(), FindTextureRun("MIXTIME", 1, kNumClockPictures));
    m_clock.GetSprite().SetPosition(kClockPosition);
    m_clock.GetSprite().SetColour(Helper_GetBeanColour(output));
    m_clockTimer.Start(kWaitingStep);
    m_swirlTimer.Start(kSwirlStep);

    m_sphere.Initialise(GetFrame(), kRadius);
    MakeIntangible();
    PhysicsObject::Initialise(&m_body, m_sphere);
}

void GameObjectRecipeMixer::InitialiseInput(Input& input, EBeanType colour, const Vec2& lightPosition)
{
    const std::string litId = std::string("MIXER_LIGHT_") + s_pBeanColour_TextStrings[colour];
    input.colour = colour;
    // The order must match `kLightOn` and `kLightOff`.
    input.light.Initialise(GetFrame(), FindTextures({litId, "MIXER_LIGHT_BLACK"}));
    input.light.GetSprite().SetPosition(lightPosition);
}

void GameObjectRecipeMixer::Reset()
{
    for (Input* input : {&m_left, &m_right})
    {
        input->acquired = false;
        input->light.GetSpriteArray().SetTexture(kLightOn);
    }
    m_animating = false;
    m_readyToDispense = false;
    m_dispensed = false;
    // The clock starts over with the long step, since no bean is in.
    m_clockTimer.Start(kWaitingStep);
    m_swirl.GetSpriteArray().SetTexture(0);
    m_clock.GetSpriteArray().SetTexture(0);
    PhysicsObject::Reset();
}

void GameObjectRecipeMixer::Update(const GameContext& context)
{
    const bool hasBean = m_left.acquired || m_right.acquired;
    if (!m_animating)
    {
        // The timers are not ticked in the update that starts the animation, but from the next one
        // on.
        m_animating = hasBean && !m_dispensed;
        return;
    }

    const bool mixing = HasAcquiredBothBeans();
    // `Tick` stands first so that the timer runs with one bean too, at 600 ms a step; the clock
    // picture moves when both are in, at 300.
    if (m_clockTimer.Tick(context.GetTimeDelta(), mixing ? kMixingStep : kWaitingStep) && mixing)
        AdvanceClock();
    if (hasBean && m_swirlTimer.Tick(context.GetTimeDelta(), kSwirlStep))
        AdvanceSwirl();
}

void GameObjectRecipeMixer::Render(GFX::Renderer& renderer)
{
    if (!IsShown())
        return;
    m_right.light.Render(renderer);
    m_left.light.Render(renderer);
    m_body.Render(renderer);
    if (m_animating)
        m_swirl.Render(renderer);
    if (HasAcquiredBothBeans())
        m_clock.Render(renderer);
}

void GameObjectRecipeMixer::ProcessCollision(PhysicsObject& other, Time)
{
    const Ball* bean = other.As<Ball>();
    if (m_dispensed || !bean)
        return;

    for (Input* input : {&m_left, &m_right})
    {
        if (bean->GetBeanType() == input->colour)
        {
            input->light.GetSpriteArray().SetTexture(kLightOff);
            TintSwirl(input->colour);
        }
    }
    // With both flags set, the output colour replaces the tint given in the loop.
    if (HasAcquiredBothBeans())
        TintSwirl(m_outputColour);
}

void GameObjectRecipeMixer::TintSwirl(EBeanType colour)
{
    m_swirl.GetSprite().SetColour(Helper_GetBeanColour(colour));
}

void GameObjectRecipeMixer::AdvanceClock()
{
    GFX::SpriteArray& clock = m_clock.GetSpriteArray();
    if (clock.GetCurrentIndex() + 1 < kNumClockPictures)
    {
        clock.SetTexture(clock.GetCurrentIndex() + 1);
        return;
    }
    // Eight steps lead from picture 0 to 8, and the ninth ends here. While both beans are in and
    // `Dispense` has not been called, the next `Update` turns the animation on again: the swirl
    // goes on and the clock stays on its last picture.
    m_animating = false;
    m_readyToDispense = true;
}

void GameObjectRecipeMixer::AdvanceSwirl()
{
    GFX::SpriteArray& swirl = m_swirl.GetSpriteArray();
    // Wraps from picture 15 to 0.
    swirl.SetTexture((swirl.GetCurrentIndex() + 1) % kNumSwirlPictures);
}
