#include "Console/Host/Desktop/RemoteQueue.h"

#include <cmath>

namespace Console
{

namespace
{
constexpr int kStaleRetraces = 30;
/// About 8 pixels.
constexpr float kLeap = 0.02f;
} // namespace

void RemoteQueue::MoveTo(float x, float y)
{
    m_now.x = x;
    m_now.y = y;
}

void RemoteQueue::SetButtons(std::uint32_t buttons)
{
    if (buttons == m_now.buttons)
        return;

    // The game averages two samples. After a leap, as on a touch screen, the pointer must arrive before the button.
    const RemoteState& before = m_waiting.empty() ? m_lastRead : m_waiting.back();
    if (std::hypot(m_now.x - before.x, m_now.y - before.y) > kLeap)
        m_waiting.push_back(m_now);
    m_now.buttons = buttons;
    m_waiting.push_back(m_now);
}

RemoteState RemoteQueue::Read()
{
    m_unreadRetraces = 0;
    m_lastRead = m_waiting.empty() ? m_now : m_waiting.front();
    if (!m_waiting.empty())
        m_waiting.pop_front();
    return m_lastRead;
}

void RemoteQueue::CountRetrace()
{
    if (m_unreadRetraces < kStaleRetraces)
        ++m_unreadRetraces;
    else
        m_waiting.clear();
}

} // namespace Console
