/// A page of texts, ticks and medals that are only there to be read. It owns them, so a screen just lists them.
#pragma once

#include "FrontEnd/Widgets/FrontEndMedalIcon.h"
#include "FrontEnd/Widgets/FrontEndMenuGroup.h"
#include "FrontEnd/Widgets/FrontEndMenuSelectableText.h"

#include <memory>
#include <vector>

/// Positions are relative to the sheet. Its items are drawn, and fly, in the order in which they were added.
class FrontEndSheet : public FrontEndMenuGroup
{
public:
    void Terminate() override;

    FrontEndMenuSelectableText& AddText(std::wstring_view text, const TextLayout& layout);
    void AddPicture(std::string_view textureId, const Vec3& position);
    /// A tick for what was achieved, a cross for what was not.
    void AddTick(bool achieved, const Vec3& position);
    void AddMedal(ETableLockState state, const Vec3& position);

private:
    template <typename Item>
    Item& Add();

    std::vector<std::unique_ptr<FrontEndMenuItem>> m_ownedItems;
};
