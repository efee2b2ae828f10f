/// What String and WString have in common: a terminated text that is either owned or borrowed.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

/// Lengths count the terminator. Copying always gives a private copy; a borrowed text is never written.
template <typename Char>
class BasicString
{
public:
    using View = std::basic_string_view<Char>;

    /// As a length: measure the text.
    static constexpr int kMeasure = -1;

    BasicString() = default;
    BasicString(const Char* text, int length = kMeasure, bool copy = true) { Assign(text, length, copy); }
    BasicString(View text) { Own(text, static_cast<int>(text.size()) + 1); }
    BasicString(const BasicString& other, bool copy = true) { Assign(other.m_data, other.m_length, copy); }
    BasicString(BasicString&& other) noexcept { Swap(other); }
    BasicString& operator=(BasicString other) noexcept
    {
        Swap(other);
        return *this;
    }

    /// Null for a string that was never set or was deleted.
    const Char* GetBufferPtr() const { return m_data; }
    /// Null unless the text is owned.
    Char* GetWritableBufferPtr() { return m_owned.get(); }
    int GetLength() const { return m_length; }
    int GetNumCharacters() const { return m_length - 1; }
    static int GetLength(const Char* text) { return static_cast<int>(View(text).size()) + 1; }

    /// The characters up to the first terminator.
    View GetView() const
    {
        const View whole = m_data ? View(m_data, GetNumCharacters()) : View();
        return whole.substr(0, whole.find(Char()));
    }
    operator View() const { return GetView(); }

    /// Cuts the text, or pads it with terminators.
    void SetLength(int length)
    {
        if (length != m_length)
            Own(GetView(), std::max(length, 1));
    }

    friend bool operator==(const BasicString& a, const BasicString& b)
    {
        return a.m_length == b.m_length && a.GetView() == b.GetView();
    }
    friend bool operator==(const BasicString& a, View b) { return a.GetView() == b; }
    friend bool operator==(const BasicString& a, const Char* b) { return a.GetView() == b; }

protected:
    void Assign(const Char* text, int length, bool copy)
    {
        if (text && length == kMeasure)
            length = GetLength(text);

        if (!text || length <= 0)
            *this = BasicString();
        else if (copy || OwnsCharacter(text))
            Own(View(text, length - 1), length);
        else
            Hold(nullptr, text, length);
    }

    void Delete() { Hold(nullptr, nullptr, -1); }

private:
    /// The new buffer is filled before the old one goes, since the text may lie in it.
    void Own(View text, int length)
    {
        auto buffer = std::make_unique<Char[]>(length);
        std::ranges::copy(text.substr(0, length - 1), buffer.get());
        const Char* data = buffer.get();
        Hold(std::move(buffer), data, length);
    }

    void Hold(std::unique_ptr<Char[]> owned, const Char* data, int length)
    {
        m_owned = std::move(owned);
        m_data = data;
        m_length = length;
    }

    bool OwnsCharacter(const Char* character) const
    {
        const std::less<const Char*> before;
        return m_owned && !before(character, m_data) && before(character, m_data + m_length);
    }

    void Swap(BasicString& other) noexcept
    {
        std::swap(m_owned, other.m_owned);
        std::swap(m_data, other.m_data);
        std::swap(m_length, other.m_length);
    }

    std::unique_ptr<Char[]> m_owned;
    const Char* m_data = nullptr;
    int m_length = 0;
};
