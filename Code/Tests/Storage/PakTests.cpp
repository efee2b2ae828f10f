/*
 * Builds a small pak archive in memory, mounts it in the file system, and checks that intact
 * entries are read whole while damaged ones are refused. The archive holds 16 leading bytes, a
 * stored file of 100 bytes, a deflated file of 3000 bytes and then zeros. The fixture hands the
 * directory and the archive to the shared file system but keeps raw pointers to both, through
 * which a test adds bad entries or makes reads fail.
 */
#include "Console/DVD.h"
#include "Engine/Files/FileSystem.h"
#include "Tests/Storage/Fixtures/Pattern.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace
{
constexpr int kDataOffset = 16;
constexpr int kStoredSize = 100;
constexpr int kInflatedSize = 3000;
/// Room after the files for an entry that claims to inflate to more than a disc file may hold.
constexpr int kSlack = DVD_MAX_FILE_SIZE / 1000;

class MemoryFile : public File
{
public:
    explicit MemoryFile(Buffer contents) : m_contents(std::move(contents)) { m_size = std::ssize(m_contents); }

    void BreakReads() { m_broken = true; }

    bool Open(std::string_view, EFileMode) override { return true; }
    bool Close() override { return true; }
    bool DoesFileExist(std::string_view) const override { return true; }

    bool Seek(int offset, EFileOrigin) override
    {
        m_position = offset;
        return true;
    }

    bool Read(std::span<std::uint8_t> buffer) override
    {
        // The bytes are copied even when reads are broken, so that the returned false alone tells
        // the caller. The range must lie within the contents, since subspan does not check it.
        std::ranges::copy(std::span(m_contents).subspan(m_position, buffer.size()), buffer.begin());
        return !m_broken;
    }

private:
    Buffer m_contents;
    int m_position = 0;
    bool m_broken = false;
};

class Pak : public testing::Test
{
protected:
    Pak()
    {
        Bytes deflated(kInflatedSize * 2);
        // On entry this is the room in the buffer; compress replaces it with the number of bytes
        // written.
        uLongf length = deflated.size();
        compress(deflated.data(), &length, Pattern(kInflatedSize).data(), kInflatedSize);
        m_deflatedSize = static_cast<int>(length);

        Bytes archive(kDataOffset);
        std::ranges::copy(Pattern(kStoredSize), std::back_inserter(archive));
        std::copy_n(deflated.begin(), length, std::back_inserter(archive));
        archive.resize(archive.size() + kSlack);

        auto pak = std::make_unique<PakFile>(kDataOffset);
        pak->AddFile("DATA\\A.TXT", {0, kStoredSize, kStoredSize, Compression::TYPE_NONE});
        pak->AddFile("DATA\\Z.TXT", {kStoredSize, kInflatedSize, m_deflatedSize, Compression::TYPE_ZLIB});
        auto file = std::make_unique<MemoryFile>(archive);
        // Both pointers are taken before ownership moves to the file system, and hold as long as
        // it keeps the archive.
        m_pak = pak.get();
        m_archive = file.get();
        FileSystem::GetInstance().Initialise(FileSystem::MODE_PAK);
        FileSystem::GetInstance().AddPakFile(0, std::move(pak), std::move(file));
    }

    ~Pak() override { FileSystem::GetInstance().Initialise(FileSystem::MODE_NONE); }

    PakFile* m_pak = nullptr;
    MemoryFile* m_archive = nullptr;
    int m_deflatedSize = 0;
};

TEST_F(Pak, ServesStoredAndCompressedFilesByUpperCasedName)
{
    EXPECT_EQ(FileSystem::ReadWholeFile("data\\a.txt"), Pattern(kStoredSize));
    EXPECT_EQ(FileSystem::ReadWholeFile("Data\\Z.txt"), Pattern(kInflatedSize));
    EXPECT_FALSE(FileSystem::ReadWholeFile(std::string(500, 'x')));

    // A file object looks its name up as given; the lower-case names above were found because
    // ReadWholeFile changes the case.
    EXPECT_TRUE(FileSystem::CreateFile()->DoesFileExist("DATA\\A.TXT"));
    EXPECT_FALSE(FileSystem::CreateFile()->DoesFileExist("data\\a.txt"));

    FileSystem::GetInstance().Terminate();
    EXPECT_EQ(FileSystem::CreateFile(), nullptr);
}

TEST_F(Pak, SeeksWithinTheFile)
{
    const std::unique_ptr<File> file = FileSystem::CreateFile();
    ASSERT_TRUE(file->Open("DATA\\A.TXT", File::FILEMODE_TEXT));
    // The end, position 100, is a valid place to stand, but 101 is not, nor is -1.
    EXPECT_TRUE(file->Seek(0, File::FILEORIGIN_END));
    EXPECT_FALSE(file->Seek(1, File::FILEORIGIN_CURRENT));
    EXPECT_TRUE(file->Seek(0, File::FILEORIGIN_START));
    EXPECT_FALSE(file->Seek(-1, File::FILEORIGIN_CURRENT));
}

TEST_F(Pak, DamageIsAFailureAndNeverASuccess)
{
    // Pattern data begins with the bytes 1 and 2, which are no zlib header. Cutting 5 bytes takes
    // the 4-byte checksum and one byte of the deflated data. An offset of INT_MAX would overflow
    // an int if the data offset of 16 were added to it before a check.
    const std::pair<const char*, PakFileEntry> damaged[] = {
        {"NOT DEFLATED", {0, kStoredSize, kStoredSize, Compression::TYPE_ZLIB}},
        {"CUT SHORT", {kStoredSize, kInflatedSize, m_deflatedSize - 5, Compression::TYPE_ZLIB}},
        {"SHORTER THAN STATED", {kStoredSize, kInflatedSize + 1, m_deflatedSize, Compression::TYPE_ZLIB}},
        {"LONGER THAN STATED", {kStoredSize, kInflatedSize - 1, m_deflatedSize, Compression::TYPE_ZLIB}},
        {"ENORMOUS", {kStoredSize, INT_MAX, m_deflatedSize, Compression::TYPE_ZLIB}},
        {"BEYOND THE END", {INT_MAX, 10, 10, Compression::TYPE_NONE}},
        {"NEGATIVE", {0, -1, 10, Compression::TYPE_ZLIB}},
    };
    for (const auto& [name, entry] : damaged)
    {
        m_pak->AddFile(name, entry);
        EXPECT_FALSE(FileSystem::ReadWholeFile(name)) << name;
    }

    // Nothing is allocated for it: the entry does not open.
    m_pak->AddFile("LARGER THAN A DISC FILE", {kStoredSize, DVD_MAX_FILE_SIZE + 1, kSlack, Compression::TYPE_ZLIB});
    EXPECT_FALSE(FileSystem::CreateFile()->Open("LARGER THAN A DISC FILE", File::FILEMODE_BINARY));

    // This comes last because the archive stays broken for the rest of the test.
    m_archive->BreakReads();
    EXPECT_FALSE(FileSystem::ReadWholeFile("DATA\\A.TXT"));
    EXPECT_FALSE(FileSystem::ReadWholeFile("DATA\\Z.TXT"));
}
} // namespace
