/// The hand on the remote in a minigame. Each way of playing lasts until the turn is over, and returns its result.
#pragma once

#include "Engine/Core/Vec3.h"
#include "Game/GameEnums.h"

#include <functional>
#include <optional>
#include <vector>

class Ball;
class Dice;
class GameObjectTableMinigame;
class Playtest;

class Stabber
{
public:
    explicit Stabber(Playtest& game);

    /// Takes each good bean as soon as no bad one is near it.
    ETableResult PlayCarefully();
    /// Picks any bean, good or bad, and stabs a moment later somewhere near where it then is.
    ETableResult PlayHastily(Dice& dice);
    ETableResult Watch();

private:
    /// `move` lets at least one frame pass.
    ETableResult Play(const std::function<void()>& move);
    std::vector<const Ball*> GetFlyingBeans() const;
    std::optional<Vec3> FindSafeSpot() const;
    bool MayCross(const Ball& bean, const Vec3& spot) const;
    void Stab(const Vec3& spot);
    void Wait(int frames);

    Playtest& m_game;
    const GameObjectTableMinigame& m_table;
};
