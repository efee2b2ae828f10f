/*
 * Times single updates of a table that is filled with pegs, without menus or drawing, on a clock
 * that the loop moves on by hand. Whenever no bean is active the table is reset and another
 * launched. That happens inside the timed loop, so its cost is part of the result, spread over the
 * steps that StepsPerBean reports for each launch.
 */
#include "Benchmarks/Benchmarks.h"

#include "Console/Host/Headless/HeadlessHost.h"
#include "Engine/Core/Random.h"
#include "Engine/Effects/EffectManager.h"
#include "Game/GameContext.h"
#include "Table/Data/GameResourceLoader.h"
#include "Table/Objects/GameObjectPeg.h"
#include "Table/Table.h"

#include <string_view>

namespace
{
constexpr Time kStep(15);
constexpr int kPegs = 149;

void AddPeg(Table& table, int x, int y)
{
    auto peg = std::make_unique<GameObjectPeg>();
    peg->Initialise(Vec3(static_cast<float>(x), static_cast<float>(y), -1.0f), PEGTYPE_INDESTRUCTIBLE);
    table.AddGameObject(std::move(peg));
}

/// 149 pegs spread evenly would leave no way through. So some stand in open rows for the bean to rattle among, clear of
/// the walls where it could wedge, and the rest are packed under the ceiling.
void AddPegs(Table& table)
{
    for (int row = 0; row < 5; ++row)
    {
        // Even rows hold four pegs, at 200, 330, 460 and 590, and odd rows three, at 265, 395 and
        // 525, so each row faces the gaps of the next.
        for (int x = row % 2 == 0 ? 200 : 265; x <= 600; x += 130)
            AddPeg(table, x, 450 + 100 * row);
    }
    // The count takes in whatever the table already holds, so the total is what is fixed, not the
    // number added here. A row has 45 pegs, from x = 50 to 754; peg 45 starts the next at x = 50,
    // y = 1058.
    for (int i = 0; table.GetNumGameObjects() < kPegs; ++i)
        AddPeg(table, 50 + 16 * (i % 45), 1020 + 38 * (i / 45));
}

void Load(Table& table)
{
    constexpr std::string_view kParameters = "[TABLEPARAMS] [/TABLEPARAMS] [HOPPER] BEANTYPE RED [/HOPPER]";
    const std::vector<std::uint8_t> parameters(kParameters.begin(), kParameters.end());

    table.Initialise();
    GameResourceLoader::GetInstance().LoadTableParamsFile(parameters, table, GAMEMODE_ARCADE);
    AddPegs(table);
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
} // namespace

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
        // The clock moves first, so that the table is updated with the new time.
        context.Update(context.GetCurrentTime() + kStep);
        table->Update(context);
    }
    state.counters["StepsPerBean"] = static_cast<double>(state.iterations()) / launches;
    table->Terminate();
}
