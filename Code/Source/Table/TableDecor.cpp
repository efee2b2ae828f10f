/*
 * Hangs the fan, door and mask sprites on a table's frame and plays the pictures of the first two
 * as flip books. Initialise attaches the frames and finds the textures, so it comes before drawing
 * or playing, and Terminate undoes it. Fans and door share FlipBook, whose Play replaces the
 * running animation; the masks are still pictures on one frame of their own.
 */
#include "Table/TableDecor.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Resources/ResourceManager.h"

namespace
{
constexpr float kPicturesPerSecond = 20.0f;
constexpr Vec3 kFanPositions[] = {{209.0f, 49.0f, -2.0f}, {591.0f, 49.0f, -2.0f}};

constexpr Vec3 kDoorPosition(718.5f, 177.5f, -1.0f);
constexpr Time kDoorTime(1000);
// Indices into the door's eight textures. Closing starts from the open picture, 3, and ends on 7,
// which shows the same texture as 0.
constexpr int kDoorShut = 0;
constexpr int kDoorOpen = 3;
constexpr int kDoorShutAgain = 7;

struct Mask
{
    const char* textureId;
    Vec2 bottomLeft;
};

// Added to each mask's corner: the bean mask stands at (1 + 671, 9 + 121) = (672, 130) on the
// table.
constexpr Vec3 kMaskOrigin(1.0f, 9.0f, -1.0f);
constexpr Mask kMasks[] = {
    {"HUDMASK_HOPPER_TOP", {0.0f, 437.0f}},
    {"HUDMASK_HOPPER_MIDDLE", {0.0f, 181.0f}},
    {"HUDMASK_HOPPER_BOTTOM", {0.0f, 90.0f}},
    {"HUDMASK_DISPENSEDBEAN", {671.0f, 121.0f}},
};
} // namespace

void TableDecor::FlipBook::Initialise(GFX::Frame& tableFrame, const Vec3& position, GFX::TextureSpan textures)
{
    tableFrame.AttachFrame(frame);
    frame.SetLocalPosition(position);
    pictures.Initialise(frame, textures);
}

// The animation goes first because it points at the pictures.
void TableDecor::FlipBook::Terminate()
{
    animation.Terminate();
    pictures.Terminate();
    frame.DetachAll();
}

// The settings come by value, as the rate and the sprite are filled in here; whatever rate the
// caller gives is overwritten.
void TableDecor::FlipBook::Play(AnimSpriteArray::AnimSpriteArraySettings settings)
{
    settings.framesPerSecond = kPicturesPerSecond;
    settings.sprite = &pictures;
    animation.Terminate();
    animation.Initialise(settings);
    AnimationSystem::GetInstance().StartAnim(animation);
}

void TableDecor::Initialise(GFX::Frame& tableFrame)
{
    for (std::size_t i = 0; i < m_fans.size(); ++i)
        m_fans[i].Initialise(tableFrame, kFanPositions[i], FindTextureRun("HUD_FAN_", 1, 4));

    // The second half mirrors the first, so closing plays forwards too.
    m_door.Initialise(tableFrame, kDoorPosition,
                      FindTextures({"BEANDOOR_1", "BEANDOOR_2", "BEANDOOR_3", "BEANDOOR_4", "BEANDOOR_4", "BEANDOOR_3",
                                    "BEANDOOR_2", "BEANDOOR_1"}));

    tableFrame.AttachFrame(m_maskFrame);
    m_maskFrame.SetLocalPosition(kMaskOrigin);
    // Counts by m_masks, so kMasks must have an entry for each of them.
    for (std::size_t i = 0; i < m_masks.size(); ++i)
    {
        m_masks[i].Initialise(m_maskFrame, FindTexture(kMasks[i].textureId), kMasks[i].bottomLeft);
        m_masks[i].GetSprite().SetJustification(GFX::Sprite::HJUSTIFY_LEFT, GFX::Sprite::VJUSTIFY_BOTTOM);
    }
}

void TableDecor::Terminate()
{
    for (FlipBook& fan : m_fans)
        fan.Terminate();
    m_door.Terminate();
    for (GFX::RenderableSprite& mask : m_masks)
        mask.Terminate();
    m_maskFrame.DetachAll();
}

void TableDecor::Reset()
{
    // Stopped first, so that a moving door can't change the picture again.
    m_door.animation.Terminate();
    m_door.pictures.GetSpriteArray().SetTexture(kDoorShut);
}

void TableDecor::KeepFansTurning()
{
    for (FlipBook& fan : m_fans)
    {
        // A fan that is still turning is left alone; playing it again would throw it back to its
        // start.
        if (!fan.animation.IsActive())
            fan.Play({{CYCLEMODE_LOOP, kLoopForever}});
    }
}

void TableDecor::OpenDoor()
{
    MoveDoor(kDoorShut, kDoorOpen);
}

void TableDecor::CloseDoor()
{
    MoveDoor(kDoorOpen, kDoorShutAgain);
}

void TableDecor::MoveDoor(int firstPicture, int lastPicture)
{
    AnimSpriteArray::AnimSpriteArraySettings settings;
    settings.duration = kDoorTime;
    settings.firstFrame = firstPicture;
    settings.lastFrame = lastPicture;
    m_door.Play(settings);
}

void TableDecor::RenderFansAndMasks(GFX::Renderer& renderer) const
{
    for (const FlipBook& fan : m_fans)
        fan.pictures.Render(renderer);
    for (const GFX::RenderableSprite& mask : m_masks)
        mask.Render(renderer);
}
