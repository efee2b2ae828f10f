/// The hand on the remote: carries out shots at the table that is being played.
#pragma once

#include "Game/GameEnums.h"
#include "Tools/Autoplay/Shot.h"

#include <functional>

class Playtest;
class Table;

class Gunner
{
public:
    /// For the turn that is under way.
    explicit Gunner(Playtest& game);

    /// Lets time pass until the cannon can fire. False when the turn is over instead.
    bool AwaitCannon();
    /// Returns when the bean has left play.
    void Fire(const Shot& shot);

    const Table& GetTable() const { return m_table; }
    /// TABLERESULT_UNDECIDED until the turn is over.
    ETableResult GetResult() const;

private:
    bool IsReady() const;
    bool IsBeanInPlay() const;
    void Launch(const Shot& shot);
    void Catch(int aim);
    void AwaitEndOfFlight();
    void Await(const std::function<bool()>& condition);
    void AwaitRoughly(const std::function<bool()>& condition);

    Playtest& m_game;
    int m_player;
    const Table& m_table;
};
