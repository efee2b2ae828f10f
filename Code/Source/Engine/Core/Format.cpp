/*
 * Expands a percent-style format into a fixed buffer. FormatInto walks the format, copies plain
 * characters and lets TakeConversion consume each conversion from the front of the view.
 * PutArgument then matches the conversion's letter with the argument's stored type, and all text
 * goes through one Output, which enforces the buffer's limit.
 */
#include "Engine/Core/Format.h"

#include <algorithm>
#include <charconv>

namespace
{
constexpr int kWidestField = 1000;

/// What stands between a percent sign and the end of its conversion.
struct Conversion
{
    bool zeroPadded = false;
    bool leftAligned = false;
    int width = 0;
    wchar_t kind = 0;
};

/// Fills a buffer, drops what does not fit, and keeps the last place for the terminator.
class Output
{
public:
    explicit Output(std::span<wchar_t> buffer) : m_buffer(buffer) {}

    void Put(wchar_t character, int count = 1)
    {
        // Adding 1 to the size, rather than subtracting it from the buffer's, keeps an empty
        // buffer from wrapping around. A buffer of 8 takes 7 characters.
        for (; count > 0 && m_size + 1 < m_buffer.size(); --count)
            m_buffer[m_size++] = character;
    }

    template <typename Text>
    void PutField(const Text& text, const Conversion& conversion)
    {
        // A text wider than its field gives a negative padding, which Put ignores, so a width
        // never cuts the text.
        const int padding = conversion.width - static_cast<int>(text.size());
        if (!conversion.leftAligned)
            Put(conversion.zeroPadded ? L'0' : L' ', padding);
        for (const auto character : text)
            Put(static_cast<wchar_t>(character));
        if (conversion.leftAligned)
            Put(L' ', padding);
    }

    int Finish()
    {
        // The loop in Put stops one short of the end, so this index is within any buffer that is
        // not empty.
        if (!m_buffer.empty())
            m_buffer[m_size] = 0;
        return static_cast<int>(m_size);
    }

private:
    std::span<wchar_t> m_buffer;
    std::size_t m_size = 0;
};

wchar_t Take(std::wstring_view& format)
{
    if (format.empty())
        return 0;
    const wchar_t first = format.front();
    format.remove_prefix(1);
    return first;
}

// A format that ends early gives the kind 0, which matches no conversion and prints nothing.
Conversion TakeConversion(std::wstring_view& format)
{
    Conversion conversion;
    wchar_t next = Take(format);
    for (; next == L'0' || next == L'-'; next = Take(format))
        (next == L'0' ? conversion.zeroPadded : conversion.leftAligned) = true;
    // Capping after each digit keeps the product within an int however many digits follow: 99999
    // goes 9, 99, 999, 1000, 1000.
    for (; next >= L'0' && next <= L'9'; next = Take(format))
        conversion.width = std::min(conversion.width * 10 + (next - L'0'), kWidestField);
    while (next == L'l' || next == L'h')
        next = Take(format);
    conversion.kind = next;
    return conversion;
}

void PutNumber(Output& output, long long number, Conversion conversion)
{
    std::array<char, 24> buffer{};
    std::string_view digits(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr);
    // The sign must come before the zeros and uses up one place of the width: -42 with %05d gives
    // -0042, not 00-42.
    if (number < 0 && conversion.zeroPadded)
    {
        output.Put(L'-');
        digits.remove_prefix(1);
        --conversion.width;
    }
    output.PutField(digits, conversion);
}

void PutArgument(Output& output, const FormatArgument& argument, const Conversion& conversion)
{
    const long long* number = argument.GetNumber();
    const std::wstring_view* text = argument.GetText();
    const wchar_t kind = conversion.kind;

    if (number && (kind == L'd' || kind == L'i' || kind == L'u'))
        PutNumber(output, *number, conversion);
    else if (number && kind == L'c')
        output.PutField(std::array{static_cast<wchar_t>(*number)}, conversion);
    else if (text && kind == L's')
        output.PutField(*text, conversion);
}
} // namespace

int FormatInto(std::span<wchar_t> buffer, std::wstring_view format, std::span<const FormatArgument> arguments)
{
    Output output(buffer);
    auto argument = arguments.begin();
    while (!format.empty())
    {
        const wchar_t next = Take(format);
        if (next != L'%')
        {
            output.Put(next);
            continue;
        }

        const Conversion conversion = TakeConversion(format);
        // A doubled percent sign uses no argument. Any other conversion uses one even if it prints
        // nothing, so later ones keep their places.
        if (conversion.kind == L'%')
            output.Put(L'%');
        else if (argument != arguments.end())
            PutArgument(output, *argument++, conversion);
    }
    return output.Finish();
}
