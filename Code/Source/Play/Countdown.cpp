/*
 * Queues four spinning captions in Initialise, each with its own colour, and lets Update start the
 * queue after a Rewind and tell when it has run out.
 */
#include "Play/Countdown.h"

#include "Game/LanguageStrings.h"
#include "Table/Effects/Caption.h"

namespace
{
constexpr Time kWordTime(1000);
constexpr Vec3 kPosition(400.0f, 300.0f, -1.0f);
/// From red to green, like traffic lights.
constexpr Vec3 kColours[] = {{1.0f, 0.0f, 0.0f}, {1.0f, 0.6f, 0.0f}, {1.0f, 1.0f, 0.0f}, {0.0f, 0.9f, 0.0f}};
} // namespace

void Countdown::Initialise()
{
    const wchar_t* const texts[] = {L"3", L"2", L"1", GetText(TEXT_GO)};

    m_queue.Initialise();
    for (std::size_t i = 0; i < m_words.size(); ++i)
    {
        auto settings = MakeCaption(texts[i], kWordTime, kColours[i]);
        settings.spin = true;
        m_words[i].SetupEffect(settings);
        m_words[i].SetPosition(kPosition);
        m_queue.AddEffectToQueue(m_words[i]);
    }
}

bool Countdown::Update()
{
    // The first step must start the queue before IsActive is asked, or a queue still at rest would
    // pass for a finished count.
    if (!m_started)
    {
        m_started = true;
        m_queue.Start();
    }
    else if (!m_queue.IsActive())
    {
        return true;
    }
    m_queue.Update();
    return false;
}
