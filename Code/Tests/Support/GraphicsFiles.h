/// Small image and font files, made in memory for the tests to read whole or damaged.
#pragma once

#include "Engine/Core/Colour.h"
#include "Tools/Common/Bytes.h"

#include <cstdint>
#include <string>
#include <vector>

struct TgaFile
{
    int imageType = 2;
    int width = 0;
    int height = 0;
    int pixelBits = 32;
    int descriptor = 0x20;
    int entryBits = 0; ///< 0: no colour map.
    Bytes colourMap{};
    Bytes data{};

    Bytes Write() const;
};

/// A true-colour image of these pixels, top row first.
TgaFile MakeTga(int width, const std::vector<Colour>& pixels);
TgaFile MakePlainTga(int width, int height, const Colour& colour);

struct BmpFile
{
    int width = 0;
    int height = 0;
    int pixelBits = 24;
    int compression = 0;
    Bytes table{}; ///< The palette or the bit-field masks.
    Bytes data{};

    Bytes Write() const;
};

/// Lines 12 high with the baseline at 9, on two pages of 16 x 8. Only 'B' is on the second page.
struct FontFile
{
    struct Char
    {
        int id;
        int x;
        int width;
        int height;
        int xOffset;
        int yOffset;
        int xAdvance;
        int page;
    };

    static constexpr int kPageWidth = 16;
    static constexpr int kPageHeight = 8;

    std::vector<std::string> pages{"PAGE0.TGA", "PAGE1.TGA"};
    std::vector<Char> chars{{' ', 0, 0, 0, 0, 0, 4, 0},
                            {'A', 0, 8, 8, 0, 0, 10, 0},
                            {'V', 8, 6, 5, 1, 3, 10, 0},
                            {'B', 0, 8, 8, 0, 0, 10, 1},
                            {'#', 0, 5, 7, 0, 0, 7, 0}};

    /// With the kerning pair (A, V, -2).
    Bytes Write() const;
};
