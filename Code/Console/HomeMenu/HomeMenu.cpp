/*
 * Runs and draws the Home menu. Update turns each remote's sample into a hand on the sheet, finds
 * the button under it and makes a choice on a click. From then on it ignores the remotes, fades to
 * black and only then reports the choice. Draw changes no state: it paints what the last Update
 * left, back to front, since the pipe has no depth test.
 */
#include "Console/HomeMenu/HomeMenu.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Console
{

namespace
{
/// A fade takes this many frames.
constexpr int kFullBrightness = 8;

constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kInk{24, 26, 62};
constexpr Rgba kPaleBlue{196, 208, 245};
constexpr Rgba kGold{255, 214, 102};
constexpr Rgba kShadow{0, 0, 20, 90};
constexpr Shades kBackdrop{{52, 58, 138}, {16, 18, 52}};
constexpr Shades kPanel{{8, 10, 36, 130}};
constexpr Shades kKeyFace{{250, 251, 255}, {208, 215, 238}};
constexpr Shades kKeyEdge{{118, 128, 176}};
constexpr Shades kGloss{{255, 255, 255, 90}, {255, 255, 255, 10}};

constexpr Box kTitle{40.0f, 34.0f, 720.0f, 60.0f};
constexpr float kTitleSize = 32.0f;
constexpr Box kWarning{40.0f, 208.0f, 720.0f, 30.0f};
constexpr float kSmallTextSize = 12.0f;

struct Button
{
    EHBMChoice choice;
    std::wstring_view HomeMenuTexts::*label;
    Box box;
    Shades face;
};

// The boxes lie 28 apart, and a lit button gains 3 plus its rim of 4 on each side, so neighbours
// never touch.
constexpr Button kButtons[] = {
    {HBM_CHOICE_RESUME, &HomeMenuTexts::resume, {48.0f, 124.0f, 216.0f, 68.0f}, {{140, 232, 120}, {62, 182, 84}}},
    {HBM_CHOICE_RESTART, &HomeMenuTexts::restart, {292.0f, 124.0f, 216.0f, 68.0f}, {{255, 222, 112}, {246, 168, 48}}},
    {HBM_CHOICE_QUIT, &HomeMenuTexts::quit, {536.0f, 124.0f, 216.0f, 68.0f}, {{255, 158, 146}, {238, 96, 104}}},
};
constexpr float kButtonTextSize = 20.0f;
constexpr float kButtonPadding = 16.0f;
constexpr float kButtonSwell = 3.0f;
constexpr float kButtonRim = 4.0f;
constexpr float kShadowDrop = 5.0f;

constexpr Box kControls{32.0f, 252.0f, 736.0f, 316.0f};
constexpr float kControlsRadius = 22.0f;
constexpr Box kControlsTitle{kControls.left, 262.0f, kControls.width, 40.0f};
constexpr float kControlsTitleSize = 16.0f;
constexpr Box kFirstKey{52.0f, 312.0f, 156.0f, 28.0f};
constexpr Box kFirstEffect{218.0f, 312.0f, 182.0f, 28.0f};
constexpr float kKeyRadius = 8.0f;
constexpr float kKeyDepth = 3.0f;
constexpr float kKeyPadding = 7.0f;
// The panel has room for two columns, so for 12 controls: the second column's effects end at 218 +
// 360 + 182 = 760, and the panel at 768.
constexpr int kControlRows = 6;
constexpr float kControlColumnStep = 360.0f;
constexpr float kControlRowStep = 41.0f;

EHBMChoice FindButton(float x, float y)
{
    // Tests the resting box and not the swollen one, so that the swelling cannot change what a
    // hand is over.
    const Button* found = std::ranges::find_if(kButtons, [&](const Button& each) { return each.box.Contains(x, y); });
    return found == std::end(kButtons) ? HBM_CHOICE_NONE : found->choice;
}

void FillPill(const MenuPainter& painter, const Box& box, const Shades& shades)
{
    painter.FillRounded(box, box.height / 2.0f, shades);
}
} // namespace

EHBMChoice HomeMenu::Update(const HBMRemotes& remotes)
{
    // A choice made at full brightness is returned by the eighth Update after it. One made during
    // the fade-in takes fewer, as the fade starts from the brightness reached.
    if (m_choice != HBM_CHOICE_NONE)
    {
        m_brightness = std::max(m_brightness - 1, 0);
        return m_brightness == 0 ? m_choice : HBM_CHOICE_NONE;
    }

    m_brightness = std::min(m_brightness + 1, kFullBrightness);
    // A missing remote counts as an empty sample, so its hand is refreshed and does not stay at
    // its last place.
    for (int channel = 0; channel < kWPADChannelCount; ++channel)
        UpdateHand(m_hands[channel], remotes[channel].value_or(KPADStatus{}));
    return HBM_CHOICE_NONE;
}

void HomeMenu::UpdateHand(Hand& hand, const KPADStatus& status)
{
    hand.visible = status.HasPointer();
    // The pointer runs from -1 to 1 across the sheet, so 0 becomes the middle.
    hand.x = (status.x + 1.0f) / 2.0f * MenuPainter::kSheet.width;
    hand.y = (status.y + 1.0f) / 2.0f * MenuPainter::kSheet.height;
    hand.over = hand.visible ? FindButton(hand.x, hand.y) : HBM_CHOICE_NONE;

    // The press is handled before the release, so a sample with A pressed but no longer held is
    // still a full click. A release counts only over the button where the press began: sliding off
    // cancels it, and a press that began beside the buttons clicks nothing.
    if (status.pressed & WPAD_A)
        hand.pressing = hand.over;
    if (!(status.held & WPAD_A))
    {
        const EHBMChoice clicked = std::exchange(hand.pressing, HBM_CHOICE_NONE);
        if (clicked != HBM_CHOICE_NONE && clicked == hand.over)
            Choose(clicked);
    }
    if (status.pressed & (WPAD_HOME | WPAD_MINUS))
        Choose(HBM_CHOICE_RESUME);
}

bool HomeMenu::IsPointedAt(EHBMChoice choice) const
{
    return std::ranges::any_of(m_hands, [&](const Hand& hand) { return hand.over == choice; });
}

bool HomeMenu::IsPushedIn(EHBMChoice choice) const
{
    // The same hand must do both, so a hand resting on a button does not push it in when another
    // has pressed there and slid away.
    return std::ranges::any_of(m_hands,
                               [&](const Hand& hand) { return hand.over == choice && hand.pressing == choice; });
}

void HomeMenu::Draw() const
{
    MenuPainter::Begin();
    MenuPainter::Fill(MenuPainter::kSheet, kBackdrop);
    m_painter.Write(m_texts.title, kTitle.Moved(0.0f, kKeyDepth), kTitleSize, kShadow);
    m_painter.Write(m_texts.title, kTitle, kTitleSize, kWhite);
    DrawButtons();
    if (IsPointedAt(HBM_CHOICE_RESTART) || IsPointedAt(HBM_CHOICE_QUIT))
        m_painter.Write(m_texts.warning, kWarning, kSmallTextSize, kGold);
    DrawControls();
    for (const Hand& hand : m_hands)
        if (hand.visible)
            DrawHand(hand);

    // Comes last so that it darkens everything, the hands included. Brightness 4 of 8 gives an
    // alpha of 255 - 127 = 128.
    if (m_brightness < kFullBrightness)
        MenuPainter::Fill(MenuPainter::kSheet,
                          {{0, 0, 0, static_cast<std::uint8_t>(255 - 255 * m_brightness / kFullBrightness)}});
}

void HomeMenu::DrawButtons() const
{
    for (const Button& button : kButtons)
    {
        const bool lit = IsPointedAt(button.choice);
        // While pushed in, a lit button drops back to its resting size, which makes the press
        // visible.
        const Box box = button.box.Grown(lit && !IsPushedIn(button.choice) ? kButtonSwell : 0.0f);
        const Box rim = box.Grown(kButtonRim);
        FillPill(m_painter, rim.Moved(0.0f, kShadowDrop), {kShadow});
        FillPill(m_painter, rim, {lit ? kWhite : kInk});
        FillPill(m_painter, box, button.face);

        const Box inside = box.Grown(-kButtonPadding);
        FillPill(m_painter, {inside.left, box.top + kButtonRim, inside.width, box.height / 3.0f}, kGloss);
        m_painter.Write(m_texts.*button.label, inside, kButtonTextSize, kInk);
    }
}

void HomeMenu::DrawControls() const
{
    m_painter.FillRounded(kControls, kControlsRadius, kPanel);
    m_painter.Write(m_texts.controlsTitle, kControlsTitle, kControlsTitleSize, kPaleBlue);
    for (int i = 0; const ControlText& control : m_texts.controls)
    {
        // Fills column by column: control 7, counted from 0, goes to column 1, row 1, and so moves
        // by 360 and 41.
        const auto [column, row] = std::div(i++, kControlRows);
        const float x = static_cast<float>(column) * kControlColumnStep;
        const float y = static_cast<float>(row) * kControlRowStep;
        const Box key = kFirstKey.Moved(x, y);
        // The edge is drawn first and 3 lower, so that a strip of it shows below the face.
        m_painter.FillRounded(key.Moved(0.0f, kKeyDepth), kKeyRadius, kKeyEdge);
        m_painter.FillRounded(key, kKeyRadius, kKeyFace);
        m_painter.Write(control.key, key.Grown(-kKeyPadding), kSmallTextSize, kInk);
        m_painter.Write(control.effect, kFirstEffect.Moved(x, y), kSmallTextSize, kWhite, MenuPainter::Align::Left);
    }
}

/// A small target, which shows up on the dark backdrop and on the bright buttons alike.
void HomeMenu::DrawHand(const Hand& hand) const
{
    // Listed from large to small, because each disc covers the middle of the one before. A box
    // without size grown by 13 is 26 square, and a corner radius of half its height makes it a
    // disc.
    constexpr std::pair<float, Rgba> kRings[] = {{13.0f, kInk}, {10.5f, kWhite}, {7.0f, kInk}, {4.0f, kGold}};
    for (const auto& [radius, colour] : kRings)
        FillPill(m_painter, Box{hand.x, hand.y}.Grown(radius), {colour});
}

} // namespace Console
