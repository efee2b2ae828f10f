/// One step of a table that is as full as it can be, with a bean in flight.
#include "Console/Host/Headless/HeadlessHost.h"
#include "Engine/Core/Random.h"
#include "Engine/Effects/EffectManager.h"
#include "Game/GameContext.h"
#include "Table/Data/GameResourceLoader.h"
#include "Table/Objects/GameObjectPeg.h"
#include "Table/Table.h"

#include <benchmark/benchmark.h>
#include <string_view>

namespace
{
constexpr Time kStep(15);

/// Staggered rows across the field.
void AddPegs(Table& table, int count, int perRow, float firstHeight, float rowPitch)
{
    const float pitch = 700.0f / static_cast<float>(perRow);
    for (int i = 0; i < count; ++i)
    {
        const int row = i / perRow;
        const float column = static_cast<float>(i % perRow) + (row % 2 == 0 ? 0.25f : 0.75f);
        auto peg = std::make_unique<GameObjectPeg>();
        peg->Initialise({50.0f + pitch * column, firstHeight + rowPitch * static_cast<float>(row), -1.0f},
                        PEGTYPE_INDESTRUCTIBLE);
        table.AddGameObject(std::move(peg));
    }
}

void Load(Table& table)
{
    constexpr std::string_view kParameters = "[TABLEPARAMS] [/TABLEPARAMS] [HOPPER] BEANTYPE RED [/HOPPER]";
    const std::vector<std::uint8_t> parameters(kParameters.begin(), kParameters.end());

    table.Initialise();
    GameResourceLoader::GetInstance().LoadTableParamsFile(parameters, table, GAMEMODE_ARCADE);
    // 149 pegs leave no way through a field, so 25 are spaced for the bean to rattle among, and the rest roof them.
    AddPegs(table, 25, 5, 420.0f, 100.0f);
    AddPegs(table, 124, 25, 930.0f, 38.0f);
    table.SetGameObject(THEME_SPACE, 0);
}

void Relaunch(Table& table, Random& random)
{
    table.ResetTable();
    EffectManager::GetInstance().StopAll();
    table.SetCameraState(Table::CAMERAREQUEST_NONE);
    table.GetCannon().SetRotation(random.GetFloat(-0.8f, 0.8f));
    table.GetCannon().SetPower(1.0f, false);
    table.LaunchBall();
}

void TableStep(benchmark::State& state)
{
    const Console::HeadlessHost host;
    Random random;
    GameContext context;
    context.Initialise(Time(), random);
    context.SetGameState(GameContext::PLAYSTATE_PLAYING);
    const auto table = std::make_unique<Table>();
    Load(*table);

    int launches = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        if (table->GetNumActiveBeans() == 0)
        {
            Relaunch(*table, random);
            ++launches;
        }
        context.Update(context.GetCurrentTime() + kStep);
        table->Update(context);
    }
    state.counters["StepsPerBean"] = static_cast<double>(state.iterations()) / launches;
    table->Terminate();
}
} // namespace

BENCHMARK(TableStep);
