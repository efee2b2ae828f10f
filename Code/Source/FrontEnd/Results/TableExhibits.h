/// Copies of a table's cups, with the beans that they take, and of its letters, on show on the briefing and the
/// results.
#pragma once

#include "Engine/Gui/GuiComponent.h"
#include "FrontEnd/Results/TableObjectives.h"
#include "Table/Objects/Ball.h"
#include "Table/Objects/GameObjectCollectableLetter.h"
#include "Table/Objects/GameObjectCupHolder.h"

#include <array>
#include <span>

class TableExhibits : public GuiComponent
{
public:
    /// Where the two screens differ.
    struct Layout
    {
        Vec3 firstCup;
        /// The first of all ten letters, in the mode that asks for them all.
        Vec3 firstLetter;
    };

    void Setup(const TableObjectives& objectives, EGameMode mode, const Layout& layout);
    void Terminate() override;
    void Render(GFX::Renderer& renderer) override;

    /// Moves the cups' flaps.
    void UpdateCups(const GameContext& context);

    std::span<GameObjectCupHolder> GetCups() { return std::span(m_cups).first(m_numCups); }
    std::span<const Ball> GetBeans() const { return std::span(m_beans).first(m_numBeans); }
    std::span<const GameObjectCollectableLetter> GetLetters() const { return std::span(m_letters).first(m_numLetters); }

private:
    static constexpr int kBeansPerCup = 3;

    void AddCup(ECupHolderBeanType colour, EGameMode mode, const Vec3& position);
    void AddBean(ECupHolderBeanType colour, const Vec3& position);
    void AddLetter(ELetterType letter, const Vec3& position);
    template <typename Action>
    void ForEachExhibit(Action action);

    std::array<GameObjectCupHolder, TableObjectives::kMaxCups> m_cups;
    std::array<Ball, TableObjectives::kMaxCups * kBeansPerCup> m_beans;
    std::array<GameObjectCollectableLetter, kNumLetters> m_letters;
    int m_numCups = 0;
    int m_numBeans = 0;
    int m_numLetters = 0;
};
