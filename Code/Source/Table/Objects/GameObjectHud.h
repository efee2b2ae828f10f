/// The strip across the top of the table screen, with an indicator for each of the ten letters.
#pragma once

#include "GFX/TileSet.h"
#include "Table/Objects/GameObjectCollectableLetter.h"

#include <array>

enum EHudType : int
{
    HUDTYPE_FULL = 0,
    HUDTYPE_BLANK = 2, ///< Draws nothing.
    HUDTYPE_UNSET = 3,
};

class GameObjectHud final : public GameObject
{
public:
    static constexpr char s_TypeId[] = "GameObject_HUD";
    static const char* GetStaticTypeId() { return s_TypeId; }
    const char* GetTypeId() const override { return s_TypeId; }

    void Initialise(EHudType type);
    void Terminate() override;

    /// Puts out every letter.
    void Reset() override;
    void Render(GFX::Renderer& renderer) override;
    void RenderOverlay(GFX::Renderer& renderer);

    /// Returns the indicator, standing at its own place, for the table to fly in; null on a HUD without letters.
    GameObjectCollectableLetter* SetLetterLit(ELetterType letter);
    void SetLetterUnlit(ELetterType letter);
    bool IsLetterLit(ELetterType letter) const { return m_type == HUDTYPE_FULL && m_letters[letter].IsVisible(); }

private:
    void InitialiseOverlay();
    void PutLetterInPlace(ELetterType letter);

    EHudType m_type = HUDTYPE_UNSET;
    std::array<GameObjectCollectableLetter, kNumLetters> m_letters;
    GFX::TileSet m_overlay;
};
