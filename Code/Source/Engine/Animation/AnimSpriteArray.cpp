/*
 * Turns the clock's progress into a texture index. `Initialise` first replaces the open settings
 * with real frame numbers and a duration, on which the later methods rely.
 */
#include "Engine/Animation/AnimSpriteArray.h"

#include "Engine/Core/Maths.h"
#include "GFX/RenderableSpriteArray.h"

#include <algorithm>

namespace
{
constexpr float kMillisecondsPerSecond = 1000.0f;
}

void AnimSpriteArray::Initialise(const AnimSpriteArraySettings& settings)
{
    m_settings = settings;
    if (m_settings.firstFrame == kEndOfArray)
        m_settings.firstFrame = 0;
    // The sprite must be initialised by now, as the number of textures is asked of its array.
    if (m_settings.lastFrame == kEndOfArray && HasSprite())
        m_settings.lastFrame = m_settings.sprite->GetSpriteArray().GetNumTextures() - 1;
    if (m_settings.duration == Time() && m_settings.framesPerSecond > 0.0f)
    {
        // At 10 frames a second a frame lasts 100 ms, so frames 0 to 7 give a duration of 800 ms.
        const Time frameTime(Maths_ToInt(kMillisecondsPerSecond / m_settings.framesPerSecond));
        m_settings.duration = frameTime * Time(GetNumFrames());
    }
    Anim::Initialise(m_settings);
}

void AnimSpriteArray::ApplySettings()
{
    ShowFrame(m_settings.firstFrame);
}

void AnimSpriteArray::Stop()
{
    Anim::Stop();
    ShowRestingFrame();
}

bool AnimSpriteArray::Update(Time delta)
{
    const bool finished = StepClock(delta);
    // At lambda 1 the sum lies one past the end, 8 for frames 0 to 7, so it is capped at the last
    // frame.
    if (finished)
        ShowRestingFrame();
    else
        ShowFrame(
            std::min(m_settings.firstFrame + Maths_ToInt(GetNumFrames() * GetTimeLambda()), m_settings.lastFrame));
    return finished;
}

bool AnimSpriteArray::HasSprite() const
{
    return m_settings.sprite && m_settings.sprite->IsInitialised();
}

void AnimSpriteArray::ShowFrame(int frame) const
{
    if (HasSprite())
        m_settings.sprite->GetSpriteArray().SetTexture(frame);
}

void AnimSpriteArray::ShowRestingFrame() const
{
    ShowFrame(m_settings.holdLastFrame ? m_settings.lastFrame : m_settings.firstFrame);
}
