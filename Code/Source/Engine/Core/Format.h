/// Formatting of screen texts. The formats come from the language files, so they are not trusted.
#pragma once

#include "Engine/Core/WString.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

/// A value to format, which remembers whether it is a number or a text.
class FormatArgument
{
public:
    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number) : m_value(static_cast<long long>(number)) {}
    FormatArgument(const wchar_t* text) : m_value(std::wstring_view(text ? text : L"")) {}
    FormatArgument(std::wstring_view text) : m_value(text) {}
    FormatArgument(const WString& text) : m_value(text.GetView()) {}

    const long long* GetNumber() const { return std::get_if<long long>(&m_value); }
    const std::wstring_view* GetText() const { return std::get_if<std::wstring_view>(&m_value); }

private:
    std::variant<long long, std::wstring_view> m_value;
};

/// Knows %d (also %i and %u), %c, %ls (also %s) and %%, with the flags 0 and - and a width. A conversion that is
/// unknown, or whose argument is missing or of the wrong kind, gives nothing. The result is cut to the buffer and
/// always terminated. Returns the number of characters written.
int FormatInto(std::span<wchar_t> buffer, std::wstring_view format, std::span<const FormatArgument> arguments);

template <std::size_t N, typename... Args>
int swprintf(wchar_t (&buffer)[N], std::wstring_view format, const Args&... args)
{
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatInto(buffer, format, arguments);
}

/// As swprintf, for a text that is kept.
template <typename... Args>
WString FormatText(std::wstring_view format, const Args&... args)
{
    constexpr std::size_t kLongestText = 512;
    wchar_t buffer[kLongestText];
    const int length = swprintf(buffer, format, args...);
    return WString(buffer, length + 1);
}
