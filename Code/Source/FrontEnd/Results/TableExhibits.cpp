/*
 * Fills fixed arrays with cups, beans and letters chosen by the objectives and the game mode.
 * Three counters say how much of each array is in use, and everything that walks the exhibits
 * stops at them. Setup adds to the counters without clearing them, so Terminate has to come
 * between two Setups.
 */
#include "FrontEnd/Results/TableExhibits.h"

#include <algorithm>

namespace
{
constexpr Vec3 kCupPitch{122, 0, 0};

/// The middle one of a cup's three beans is one unit to the left of the cup.
constexpr float kMiddleBeanOffset = -1.0f;
constexpr float kBeanY = 325.0f;
constexpr float kBeanDepth = -2.0f;
constexpr Vec3 kBeanPitch{39, 0, 0};
constexpr float kBeanScale = 0.5f;

constexpr Vec3 kLetterPitch{45, 0, 0};
constexpr std::array<Vec3, 2> kLetterPairPositions{{{600, 268, 0}, {700, 268, 0}}};
constexpr float kLetterScale = 0.75f;
} // namespace

// Visits letters, then cups, then beans, which is also the order in which they are drawn. The
// action takes a GameObject, the base that the three types share.
template <typename Action>
void TableExhibits::ForEachExhibit(Action action)
{
    std::for_each_n(m_letters.begin(), m_numLetters, action);
    std::for_each_n(m_cups.begin(), m_numCups, action);
    std::for_each_n(m_beans.begin(), m_numBeans, action);
}

void TableExhibits::Setup(const TableObjectives& objectives, EGameMode mode, const Layout& layout)
{
    // The number of cups so far sets the place, so the third cup stands 244 units to the right of
    // the first.
    for (const ECupHolderBeanType colour : objectives.GetCups())
        AddCup(colour, mode, layout.firstCup + kCupPitch * static_cast<float>(m_numCups));

    if (mode == GAMEMODE_LETTERS)
    {
        for (int i = 0; i < kNumLetters; ++i)
            AddLetter(static_cast<ELetterType>(i), layout.firstLetter + kLetterPitch * static_cast<float>(i));
    }
    else if (IsCupMode(mode))
    {
        // Cup modes show just the pair to collect, at fixed places that do not depend on the
        // layout.
        for (std::size_t i = 0; i < kLetterPairPositions.size(); ++i)
            AddLetter(objectives.GetLettersToCollect()[i], kLetterPairPositions[i]);
    }
}

void TableExhibits::Terminate()
{
    ForEachExhibit([](GameObject& exhibit) { exhibit.Terminate(); });
    m_numCups = m_numBeans = m_numLetters = 0;
    GuiComponent::Terminate();
}

void TableExhibits::Render(GFX::Renderer& renderer)
{
    ForEachExhibit([&](GameObject& exhibit) { exhibit.Render(renderer); });
}

void TableExhibits::UpdateCups(const GameContext& context)
{
    for (GameObjectCupHolder& cup : GetCups())
        cup.Update(context);
}

/// Under a cup lie as many beans as fill it.
void TableExhibits::AddCup(ECupHolderBeanType colour, EGameMode mode, const Vec3& position)
{
    GameObjectCupHolder& cup = m_cups[m_numCups++];
    cup.Initialise(colour, mode == GAMEMODE_GRANDMASTER ? kBeansPerCup : 1);
    cup.SetLocalPosition(position);

    // For a cup at x = 200 the middle bean lies at 199, and a grandmaster cup has the others at
    // 160 and 238. Modes other than these two get a cup without beans.
    const Vec3 middle(position.x() + kMiddleBeanOffset, kBeanY, kBeanDepth);
    if (mode == GAMEMODE_ARCADE)
    {
        AddBean(colour, middle);
    }
    else if (mode == GAMEMODE_GRANDMASTER)
    {
        for (const Vec3& place : {middle - kBeanPitch, middle, middle + kBeanPitch})
            AddBean(colour, place);
    }
}

void TableExhibits::AddBean(ECupHolderBeanType colour, const Vec3& position)
{
    Ball& bean = m_beans[m_numBeans++];
    // A rainbow cup has no bean colour of its own here, so a white bean stands in. The cast needs
    // the other colours to have equal values in both enums.
    bean.Initialise(colour == CUPBEANTYPE_RAINBOW ? BEANTYPE_WHITE : static_cast<EBeanType>(colour), position);
    bean.SetScale(kBeanScale);
}

void TableExhibits::AddLetter(ELetterType letter, const Vec3& position)
{
    GameObjectCollectableLetter& exhibit = m_letters[m_numLetters++];
    exhibit.Initialise(letter, position);
    exhibit.SetScale(kLetterScale);
}
