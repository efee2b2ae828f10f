/*
 * Draws a strip of four tiles and then the letter indicators. A letter's visibility is the whole
 * record of whether it is lit, so lighting, putting out and `Reset` work by showing or hiding it.
 * Tiles and letters are set up for `HUDTYPE_FULL` alone, and rendering and lighting check the type
 * first.
 */
#include "Table/Objects/GameObjectHud.h"

#include "Engine/Resources/ResourceManager.h"
#include "GFX/Renderer.h"

namespace
{
constexpr int kNumTiles = 4;
constexpr Vec3 kOverlayPosition{0.0f, 600.0f, 0.0f};

constexpr Vec3 kFirstLetterPosition{254.0f, 553.0f, 0.0f};
constexpr float kLetterSpacing = 32.0f;
constexpr float kWordGap = 3.5f;
constexpr float kLetterScale = 0.5f;

Vec3 GetLetterPosition(ELetterType letter)
{
    // The index sets the column: index 2 is at x = 254 + 2 * 32 = 318, or at 321.5 if it is not
    // below `LETTER_W_WHITE`.
    const float gap = letter >= LETTER_W_WHITE ? kWordGap : 0.0f;
    return kFirstLetterPosition + Vec3(kLetterSpacing * static_cast<float>(letter) + gap, 0.0f, 0.0f);
}
} // namespace

void GameObjectHud::Initialise(EHudType type)
{
    GameObject::Initialise(nullptr);
    m_type = type;
    if (type != HUDTYPE_FULL)
        return;

    InitialiseOverlay();
    for (std::size_t i = 0; i < m_letters.size(); ++i)
    {
        const auto letter = static_cast<ELetterType>(i);
        m_letters[letter].Initialise(letter, Vec3());
        // Replaces the position just passed in, and sets the scale and rotation too.
        PutLetterInPlace(letter);
        SetLetterUnlit(letter);
    }
}

void GameObjectHud::InitialiseOverlay()
{
    // Both ends of the run count: 0 to 3 gives the four tiles.
    const GFX::TextureList tiles = FindTextureRun("TABLEHUD_", 0, kNumTiles - 1);
    m_overlay.Initialise(1, kNumTiles);
    for (int column = 0; column < kNumTiles; ++column)
        m_overlay.SetTexture(column, 0, tiles[column]);
    m_overlay.SetLocalPosition(kOverlayPosition);
}

void GameObjectHud::Terminate()
{
    for (GameObjectCollectableLetter& letter : m_letters)
        letter.Terminate();
    m_overlay.Terminate();
    // From here `Render` draws nothing and `SetLetterLit` returns null until the next
    // `Initialise`.
    m_type = HUDTYPE_UNSET;
    GameObject::Terminate();
}

void GameObjectHud::Reset()
{
    for (GameObjectCollectableLetter& letter : m_letters)
        letter.SetVisible(false);
    GameObject::Reset();
}

void GameObjectHud::Render(GFX::Renderer& renderer)
{
    if (!IsVisible() || m_type != HUDTYPE_FULL)
        return;
    RenderOverlay(renderer);
    for (GameObjectCollectableLetter& letter : m_letters)
        letter.Render(renderer);
}

void GameObjectHud::RenderOverlay(GFX::Renderer& renderer)
{
    renderer.RenderTileSet(m_overlay);
}

GameObjectCollectableLetter* GameObjectHud::SetLetterLit(ELetterType letter)
{
    if (m_type != HUDTYPE_FULL)
        return nullptr;

    // A flight that was cut short, by a restart say, has left the indicator somewhere on its way.
    PutLetterInPlace(letter);
    m_letters[letter].SetVisible(true);
    return &m_letters[letter];
}

void GameObjectHud::SetLetterUnlit(ELetterType letter)
{
    m_letters[letter].SetVisible(false);
}

void GameObjectHud::PutLetterInPlace(ELetterType letter)
{
    m_letters[letter].SetLocalPosition(GetLetterPosition(letter));
    m_letters[letter].SetScale(kLetterScale);
    m_letters[letter].SetRotation(0.0f);
}
