/// The queue of beans still to be fired, drawn as a tube at the side of the table with its head on the cannon.
#pragma once

#include "Engine/Animation/AnimSpriteSizePulse.h"
#include "Engine/Core/FArray.h"
#include "Engine/Gui/GuiTextItem.h"
#include "Table/Effects/EffectGameObjectMove.h"
#include "Table/Objects/Ball.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

/// The hopper owns every bean of a table, fired or not, until the next attempt. It also keeps the colours that the
/// table starts with, the template, so that every attempt begins with the same beans.
class Hopper final : public GameObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_Hopper";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    static constexpr int kMaxBeans = 64;
    static constexpr int kNumPlaces = 12;

    void Initialise();
    void Terminate() override;
    void Update(const GameContext& context) override;
    void Render(GFX::Renderer& renderer) override;
    void RenderText(GFX::Renderer& renderer);

    /// Takes a bean and returns it, or destroys it and returns null when the hopper is full. A plain colour waits
    /// behind the bean in play; any other bean goes to the head. With `keepAsTemplate` every attempt starts with it.
    Ball* AddBeanToHopper(std::unique_ptr<Ball> bean, bool keepAsTemplate);
    bool IsFull() const { return std::ssize(m_queue) == kMaxBeans; }

    /// Lines up the template's beans for a new attempt, and destroys as many beans as were added during the last one.
    /// The caller first lets go of every bean and stops the effects of its own that point to one.
    void ResetBeans();

    /// Takes the head out of the queue; null when the hopper is empty.
    Ball* PopBean();
    /// Place 0 is the head; null beyond the last bean.
    Ball* GetWaitingBean(int place) const;
    Ball* GetNextBean() const { return GetWaitingBean(0); }
    Ball* GetBeanAfterNext() const { return GetWaitingBean(1); }
    int GetBeansRemaining() const;

    /// Exchanges the next bean and the one after it, without moving either. Returns whether it did.
    bool SwapBean();

    /// Sends the bean last taken out to the tail of the queue.
    void PushFirstBeanToEnd();

    /// Takes a fired bean back, at the place in the queue that it has.
    void ReactivateBean(Ball& bean);

    /// Shuffles the template, favouring the biased colours.
    void Randomise();

    /// Gives the template successive colours, starting from a random one.
    void RandomiseAllColours();

    /// Marks a colour that the table has a use for. Anything but a plain colour is ignored.
    void SetBiasedBean(EBeanType colour);
    void SetWillRandomise(bool randomise) { m_willRandomise = randomise; }
    bool WillRandomise() const { return m_willRandomise; }

    /// Turns the bean on the cannon with the barrel.
    void SetFirstBeanRotation(float cannonAngle);

    /// Slides every waiting bean one place towards the cannon.
    void ShuffleDown();

    /// Slides the waiting beans away from the cannon, to make room for beans flying in.
    void ShuffleUp(int places);
    bool IsShuffling() const;
    bool HasEffectsPlaying() const { return IsShuffling(); }

    /// Stops the pulse of the bean that comes next.
    void ResetBeanAnim();

    void SetFirstBeanDrawLocation(const Vec3& position) { m_places[0] = position; }
    const Vec3& GetFirstBeanDrawLocation() const { return m_places[0]; }
    const Vec3& GetSecondBeanDrawLocation() const { return m_places[1]; }
    const Vec3& GetThirdBeanDrawLocation() const { return m_places[2]; }
    const Vec3& GetFourthBeanDrawLocation() const { return m_places[3]; }
    const Vec3& GetLastBeanDrawLocation() const { return m_places.back(); }

private:
    struct Entry
    {
        std::unique_ptr<Ball> bean;
        bool waiting = true;
    };

    using BeanList = FArray<Ball*, kMaxBeans>;

    int GetTopIndex() const { return static_cast<int>(m_queue.size()) - 1; }
    int FindWaiting(int fromIndex) const;
    BeanList GetWaitingBeans(int fromIndex) const;
    bool IsBeanInPlay() const;
    bool IsBiased(EBeanType type) const;

    void StartSlide(int slot, const EffectGameObjectMove::EffectGameObjectMoveSettings& settings);
    void StopSlides();
    void ShowCount(int count);
    void PulseComingBean();

    std::vector<Entry> m_queue; ///< The head is at the top, that is at the highest index.
    std::vector<EBeanType> m_template;
    int m_currentIndex = 0; ///< The bean last taken out.
    int m_lastAddedIndex = 0;
    bool m_willRandomise = false;
    std::array<bool, kNumBeanColours> m_biased{};

    std::array<Vec3, kNumPlaces> m_places;
    std::array<EffectGameObjectMove, kNumPlaces> m_slides;
    AnimSpriteSizePulse m_pulse;
    GuiTextItem m_countText;
    std::optional<int> m_shownCount;
};
