/*
 * Serves short texts from a fixed array of effects. Play looks for a member that is neither active
 * nor in m_queue, sets it up, and then starts it or queues it. A member is free again once both
 * conditions hold, so nothing has to be handed back.
 */
#include "Table/Effects/BonusTextPool.h"

#include "Engine/Resources/ResourceManager.h"
#include "Game/Sounds.h"
#include "Table/Effects/EffectPool.h"

namespace
{
constexpr Time kTableDuration(1500);
constexpr Time kScreenDuration(1700);
constexpr Vec3 kTableOffset(0.0f, 64.0f, -5.0f);
} // namespace

void BonusTextPool::Play(const Vec3& position, std::wstring_view text, EGameEffectID renderId, ETableTheme theme)
{
    // Being pending does not make a text busy: one that the manager refused, or the queue dropped, stays so for ever.
    const auto effect = std::ranges::find_if(
        m_effects, [this](const Effect& member) { return !member.IsActive() && m_queue.Find(member) < 0; });
    // Leaves before the sound as well, so a dropped text is silent.
    if (effect == m_effects.end())
        return;

    const bool onScreen = renderId == GAMEEFFECT_SCREEN;
    EffectTextBonus::EffectTextBonusSettings settings;
    settings.duration = onScreen ? kScreenDuration : kTableDuration;
    settings.renderId = renderId;
    settings.text = text;
    settings.colour = onScreen ? kWhiteText : GetCaptionColour(theme);
    settings.font = FindFont("SmallFont");
    settings.lineWidth = kCaptionWidth;
    settings.spin = true;
    effect->SetupEffect(settings);
    effect->SetPosition(onScreen ? position : position + kTableOffset);

    if (onScreen && m_queue.IsEnabled())
        m_queue.AddEffectToQueue(*effect);
    else
        StartEffect(*effect);
    // Heard when the text is requested, even if it still has to wait in the queue.
    PlaySound(SOUND_BLIP);
}

void BonusTextPool::Clear()
{
    // The queue is emptied first so that it no longer holds effects that are being released.
    m_queue.Clear();
    std::ranges::for_each(m_effects, ReleaseEffect);
}
