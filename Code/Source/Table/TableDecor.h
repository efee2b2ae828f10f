/// The fittings that are drawn over a table: its two fans, the masks that hide the hopper's ends, and the bean door.
#pragma once

#include "Engine/Animation/AnimSpriteArray.h"
#include "GFX/Frame.h"
#include "GFX/RenderableSpriteArray.h"

#include <array>

class TableDecor
{
public:
    void Initialise(GFX::Frame& tableFrame);
    void Terminate();
    /// Shuts the door at once.
    void Reset();

    /// Starts the fans again after `AnimationSystem::StopAll`.
    void KeepFansTurning();
    /// The door is where a mixer's beans come out.
    void OpenDoor();
    void CloseDoor();

    void RenderFansAndMasks(GFX::Renderer& renderer) const;
    void RenderDoor(GFX::Renderer& renderer) const { m_door.pictures.Render(renderer); }

private:
    struct FlipBook
    {
        GFX::Frame frame;
        GFX::RenderableSpriteArray pictures;
        AnimSpriteArray animation;

        void Initialise(GFX::Frame& tableFrame, const Vec3& position, GFX::TextureSpan textures);
        void Terminate();
        /// In place of whatever it is playing.
        void Play(AnimSpriteArray::AnimSpriteArraySettings settings);
    };

    void MoveDoor(int firstPicture, int lastPicture);

    std::array<FlipBook, 2> m_fans;
    FlipBook m_door;
    GFX::Frame m_maskFrame;
    std::array<GFX::RenderableSprite, 4> m_masks;
};
