/// The kinds of bean and of cup, with the words and textures that stand for them.
#pragma once

#include <array>

// Numbers the beans so that a type serves directly as an index into the tables of words and
// textures below. The plain colours come first, from 0 to 11, then the bad beans, 12 and 13, then
// the bonus beans, 14 to 17. The counts and the three tests rely on these runs staying unbroken,
// and the cup types repeat the colour numbers. A new type therefore needs an entry at the same
// place in each table that covers it.
enum EBeanType : int
{
    BEANTYPE_GREEN,
    BEANTYPE_LIGHTBLUE,
    BEANTYPE_RED,
    BEANTYPE_YELLOW,
    BEANTYPE_ORANGE,
    BEANTYPE_PINK,
    BEANTYPE_WHITE,
    BEANTYPE_BLACK,
    BEANTYPE_DARKBROWN,
    BEANTYPE_BROWN,
    BEANTYPE_LIGHTRED,
    BEANTYPE_PURPLE,
    // The first number after the plain colours, from which kNumBeanColours is taken. A new colour
    // must go before it, and at the same place among the cups.
    BEANTYPE_BAD_SMALL,
    BEANTYPE_BAD_LARGE,
    // Opens the run that IsBonusBean tests by its two ends, so a new bonus bean belongs between
    // here and the floater, or that test must change.
    BEANTYPE_ROCKET,
    BEANTYPE_CATAPULTIC,
    BEANTYPE_ZIPPER,
    // Its word in s_pBeanColour_TextStrings is null, so a search that compares words must test for
    // null before it reads entry 17.
    BEANTYPE_FLOATER,
    // One past the last entry of the tables, so it must be ruled out before a type is used as an
    // index.
    BEANTYPE_NONE
};

/// A cup's colour: one of the plain bean colours, under the same number, or the rainbow, which takes any bean.
enum ECupHolderBeanType : int
{
    CUPBEANTYPE_GREEN,
    // The same number as BEANTYPE_LIGHTBLUE, but the data files' word is BLUE for the cup and
    // LIGHTBLUE for the bean. The words of one table cannot stand in for the other's.
    CUPBEANTYPE_BLUE,
    CUPBEANTYPE_RED,
    CUPBEANTYPE_YELLOW,
    CUPBEANTYPE_ORANGE,
    CUPBEANTYPE_PINK,
    CUPBEANTYPE_WHITE,
    CUPBEANTYPE_BLACK,
    CUPBEANTYPE_DARKBROWN,
    // The cup and changer textures of this colour are called LIGHTBROWN, while the bean's is
    // BEAN_BROWN, so a texture name cannot be built from the colour's word.
    CUPBEANTYPE_BROWN,
    CUPBEANTYPE_LIGHTRED,
    CUPBEANTYPE_PURPLE,
    // Shares the number 12 with BEANTYPE_BAD_SMALL. Code that matches a cup to a bean by number
    // has to treat the rainbow apart, or it would pair it with the small bad bean alone. It has no
    // changer wheel either: 12 is past the end of that table.
    CUPBEANTYPE_RAINBOW
};

// 12, the length of the changer wheel table.
inline constexpr int kNumBeanColours = BEANTYPE_BAD_SMALL;
// 18, the length of both bean tables. If it grows and a table does not, the table's last entry
// becomes null without an error.
inline constexpr int kNumBeanTypes = BEANTYPE_NONE;
// The rainbow is a real cup and is counted, hence the 1, which gives 13. The red cup without a
// catch is then texture 2 + 13 = 15.
inline constexpr int kNumCupTypes = CUPBEANTYPE_RAINBOW + 1;

/// One of the twelve colours that cups, mixers and changer wheels know.
constexpr bool IsColouredBean(EBeanType type)
{
    // A type that passes can index the changer wheel table, and can be converted to the cup type
    // of the same number.
    return type >= BEANTYPE_GREEN && type <= BEANTYPE_PURPLE;
}

// No type passes more than one of the three tests, and BEANTYPE_NONE passes none.
constexpr bool IsBadBean(EBeanType type)
{
    return type == BEANTYPE_BAD_SMALL || type == BEANTYPE_BAD_LARGE;
}

constexpr bool IsBonusBean(EBeanType type)
{
    // Covers 14 to 17: the two missiles, the zipper and the floater.
    return type >= BEANTYPE_ROCKET && type <= BEANTYPE_FLOATER;
}

/// The data files' word for each EBeanType. They cannot name the floater.
inline constexpr std::array<const char*, kNumBeanTypes> s_pBeanColour_TextStrings = {"GREEN",
                                                                                     "LIGHTBLUE",
                                                                                     "RED",
                                                                                     "YELLOW",
                                                                                     "ORANGE",
                                                                                     "PINK",
                                                                                     "WHITE",
                                                                                     "BLACK",
                                                                                     "DARKBROWN",
                                                                                     "BROWN",
                                                                                     "LIGHTRED",
                                                                                     "PURPLE",
                                                                                     "BADSMALL",
                                                                                     "BADLARGE",
                                                                                     "BONUS_MISSILE_ROCKET",
                                                                                     "BONUS_MISSILE_CATAPULTIC",
                                                                                     "BONUS_BEAN_ZIPPER",
                                                                                     nullptr};

/// The texture of each EBeanType. The floater looks like the zipper.
inline constexpr std::array<const char*, kNumBeanTypes> s_pBeanColourTextureID_TextStrings = {
    "BEAN_GREEN",
    "BEAN_LIGHTBLUE",
    "BEAN_RED",
    "BEAN_YELLOW",
    "BEAN_ORANGE",
    "BEAN_PINK",
    "BEAN_WHITE",
    "BEAN_BLACK",
    "BEAN_DARKBROWN",
    "BEAN_BROWN",
    "BEAN_LIGHTRED",
    "BEAN_PURPLE",
    "BEAN_BAD_SMALL",
    "BEAN_BAD_LARGE",
    "BONUS_MISSILE_ROCKET",
    "BONUS_MISSILE_CATAPULTIC",
    "BONUS_BEAN_ZIPPER",
    "BONUS_BEAN_ZIPPER"};

/// The data files' word for each ECupHolderBeanType.
inline constexpr std::array<const char*, kNumCupTypes> s_pCupHolderColour_TextStrings = {
    "GREEN", "BLUE",      "RED",   "YELLOW",   "ORANGE", "PINK",   "WHITE",
    "BLACK", "DARKBROWN", "BROWN", "LIGHTRED", "PURPLE", "RAINBOW"};

/// The texture of each ECupHolderBeanType, and kNumCupTypes further on that of the same cup without a catch.
inline constexpr std::array<const char*, 2 * kNumCupTypes> s_pCupHolder_BeanTypeNames = {"CUP_GREEN",
                                                                                         "CUP_LIGHTBLUE",
                                                                                         "CUP_RED",
                                                                                         "CUP_YELLOW",
                                                                                         "CUP_ORANGE",
                                                                                         "CUP_PINK",
                                                                                         "CUP_WHITE",
                                                                                         "CUP_BLACK",
                                                                                         "CUP_DARKBROWN",
                                                                                         "CUP_LIGHTBROWN",
                                                                                         "CUP_LIGHTRED",
                                                                                         "CUP_PURPLE",
                                                                                         "CUP_RAINBOW",
                                                                                         "CUP_GREEN_NOCATCH",
                                                                                         "CUP_LIGHTBLUE_NOCATCH",
                                                                                         "CUP_RED_NOCATCH",
                                                                                         "CUP_YELLOW_NOCATCH",
                                                                                         "CUP_ORANGE_NOCATCH",
                                                                                         "CUP_PINK_NOCATCH",
                                                                                         "CUP_WHITE_NOCATCH",
                                                                                         "CUP_BLACK_NOCATCH",
                                                                                         "CUP_DARKBROWN_NOCATCH",
                                                                                         "CUP_LIGHTBROWN_NOCATCH",
                                                                                         "CUP_LIGHTRED_NOCATCH",
                                                                                         "CUP_PURPLE_NOCATCH",
                                                                                         "CUP_RAINBOW_NOCATCH"};

/// The texture of the changer wheel of each plain colour.
inline constexpr std::array<const char*, kNumBeanColours> s_pChangerWheel_BeanTypeNames = {
    "CHANGER_GREEN",     "CHANGER_LIGHTBLUE",  "CHANGER_RED",      "CHANGER_YELLOW",
    "CHANGER_ORANGE",    "CHANGER_PINK",       "CHANGER_WHITE",    "CHANGER_BLACK",
    "CHANGER_DARKBROWN", "CHANGER_LIGHTBROWN", "CHANGER_LIGHTRED", "CHANGER_PURPLE"};
