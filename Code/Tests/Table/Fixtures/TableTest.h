/// A main table without a play state or a camera, on which a bean can be put wherever a test wants it.
#pragma once

#include "Game/GameManager.h"
#include "Table/Objects/GameObjectHud.h"
#include "Table/Table.h"
#include "Tests/Support/ObjectTest.h"
#include "Tests/Support/SoundRecord.h"
#include "Tests/Support/TableText.h"

inline constexpr Vec3 kDownwards(0.0f, -1.0f, 0.0f);
inline constexpr Vec3 kUpwards(0.0f, 1.0f, 0.0f);

/// A flight ends within a unit or so of its target.
MATCHER_P2(HasFlownTo, x, y, "")
{
    return Vec3::GetDistanceSquared(arg->GetLocalPosition(), Vec3(x, y, arg->GetLocalPosition().z())) < 4.0f;
}

class TableTest : public ObjectTest
{
protected:
    TableTest();

    /// In place of any table before it. One cup wins; `beans` are in the order of firing.
    void Load(const std::string& objects, const std::vector<std::string>& beans = {"RED", "GREEN", "YELLOW", "PINK"});

    void Run(int steps = 1) { Step(m_table, steps); }
    /// Runs until the table is ready for another shot, doing the camera's part.
    void Rest();
    bool TryLaunch();
    /// The bean in play, which is launched first if there is none.
    Ball& GetBean();
    /// Puts the bean there and runs one step. The record of sounds then holds only those of that step.
    Ball& Throw(float x, float y, const Vec3& direction, float speed);
    /// Lets the bean touch the object of that index from above.
    Ball& DropOn(int index, float speed = 400.0f);
    void LoseBean() { Throw(270.0f, 1.0f, kDownwards, 400.0f); }

    template <typename Kind>
    Kind& Get(int index)
    {
        return *m_table.GetGameObject(index).As<Kind>();
    }
    static int GetPoints() { return GameManager::GetInstance().GetCurrentTableScore().GetPoints(); }

    GameObjectHud m_hud;
    Table m_table;
    Hopper& m_hopper = m_table.GetHopper();
};
