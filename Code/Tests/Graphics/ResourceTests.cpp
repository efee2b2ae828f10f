/*
 * Checks how textures, fonts and sound samples are stored, found, refused and dropped, and how
 * image files are read. The manager, loader and factory are singletons, so the tests work on
 * shared state. Failures come back as null, false or empty data, and the host's list of reports
 * shows which names were complained about.
 */
#include "Engine/Resources/ResourceFactory.h"
#include "Engine/Resources/ResourceLoader.h"
#include "Engine/Resources/ResourceManager.h"
#include "Engine/Sound/SoundSample.h"
#include "Tests/Graphics/Fixtures/GraphicsTest.h"
#include "Tests/Support/TestSounds.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
class ResourceTest : public GraphicsTest
{
protected:
    /// Textures are told apart by their widths.
    bool Add(std::string_view id, PoolId pool, int width = 1)
    {
        return m_manager.AddTexture({"", id, pool}, MakeTexture(MakePlainTga(width, 1, COLOUR_WHITE)));
    }

    static std::unique_ptr<GFX::Img> Load(std::string_view path)
    {
        return ResourceLoader::GetInstance().LoadTexture({path, "ID", POOLID_DEFAULT});
    }

    ResourceManager& m_manager = ResourceManager::GetInstance();
};
} // namespace

TEST_F(ResourceTest, OnlyPersistentTexturesAndFontsOutliveAScene)
{
    const int texturesBefore = m_host.GetLiveTextureCount();
    Add("BEAN", POOLID_DEFAULT, 1);
    Add("GRID", POOLID_EDITOR);
    Add("BEAN", POOLID_PERSISTENT, 2);
    Add("BEAN", POOLID_PERSISTENT, 3);
    m_manager.AddFont({"", "MenuFont", POOLID_FONT}, std::make_unique<GFX::BMFont>(LoadFont()));
    // The texture in the default pool is found ahead of the persistent ones with the same name.
    // Once it has gone, the first persistent one added is found.
    EXPECT_EQ(FindTexture("BEAN")->GetWidth(), 1);
    EXPECT_THAT(FindTextures({"bean", "BEA", "BEANS"}), testing::Each(nullptr));

    m_manager.ClearAllTextures();
    EXPECT_EQ(FindTexture("BEAN")->GetWidth(), 2);
    EXPECT_EQ(FindTexture("GRID"), nullptr);
    EXPECT_NE(FindFont("MenuFont"), nullptr);
    // Both persistent BEAN textures are still held, although only the first can be found, together
    // with one texture for each page of the font.
    EXPECT_EQ(m_host.GetLiveTextureCount(), texturesBefore + 2 + std::ssize(FontFile().pages));

    m_manager.ClearAll();
    EXPECT_EQ(FindTexture("BEAN"), nullptr);
    EXPECT_EQ(FindFont("MenuFont"), nullptr);
    EXPECT_EQ(m_host.GetLiveTextureCount(), texturesBefore);
}

TEST_F(ResourceTest, RefusesANullTextureAndOneTooMany)
{
    EXPECT_FALSE(m_manager.AddTexture({"", "NULL", POOLID_DEFAULT}, nullptr));
    // The null took up no place, so 420 still fit; the next one is refused and reported by name.
    for (int i = 0; i < 420; ++i)
        ASSERT_TRUE(Add("FILLER", POOLID_DEFAULT));
    EXPECT_FALSE(Add("LAST", POOLID_DEFAULT));
    EXPECT_EQ(FindTexture("LAST"), nullptr);
    EXPECT_THAT(m_host.GetReports(), ElementsAre(HasSubstr("LAST")));
}

TEST_F(ResourceTest, LoadsImagesByExtensionAndNamesEachBadFileOnce)
{
    const Bytes tga = MakePlainTga(4, 2, COLOUR_RED).Write();
    AddDiscFile("ART\\GOOD.TGA", tga);
    // One pixel of three bytes, and a fourth byte that pads the row, as BMP rows are multiples of
    // four bytes.
    AddDiscFile("ART\\GOOD.BMP", BmpFile{.width = 1, .height = 1, .data = {1, 2, 3, 0}}.Write());
    AddDiscFile("ART\\SHORT.TGA", Bytes(tga.begin(), tga.end() - 1));

    EXPECT_EQ(Load("ART\\GOOD.TGA")->GetEncoding(), GFX::IMGENC_RGBA32);
    EXPECT_EQ(Load("ART\\GOOD.BMP")->GetEncoding(), GFX::IMGENC_RGB24);
    // SHORT.TGA lacks its last byte and is asked for twice but reported once. The name with a
    // lower-case extension fails too.
    for (const char* path : {"ART\\GOOD.tga", "ART\\SHORT.TGA", "ART\\MISSING.TGA", "ART\\SHORT.TGA"})
        EXPECT_EQ(Load(path), nullptr) << path;
    EXPECT_THAT(m_host.GetReports(),
                ElementsAre(HasSubstr("GOOD.tga"), HasSubstr("SHORT.TGA"), HasSubstr("MISSING.TGA")));
}

TEST_F(ResourceTest, ASoundSampleHoldsItsWholeFileOrNothing)
{
    AddDiscFile("SFX\\POP.DSP", MakeSound(1024, 20));
    const SampleSetting looping{.loop = true};
    const auto sample = ResourceFactory::GetInstance().CreateSoundSample("SFX\\POP.DSP", 7, &looping);
    EXPECT_THAT(sample->GetSampleData(), testing::ElementsAreArray(MakeSound(1024, 20)));
    EXPECT_TRUE(sample->GetDefaultSettings().loop);

    // A missing file still gives a sample object with its id; just the data is empty.
    const auto missing = ResourceFactory::GetInstance().CreateSoundSample("SFX\\NONE.DSP", 8, nullptr);
    EXPECT_TRUE(missing->GetSampleData().empty());
    EXPECT_EQ(missing->GetSampleId(), 8);

    AddDiscFile("SFX\\BAD.DSP", {1, 2, 3});
    EXPECT_TRUE(ResourceFactory::GetInstance().CreateSoundSample("SFX\\BAD.DSP", 9, nullptr)->GetSampleData().empty());
    EXPECT_THAT(m_host.GetReports(), ElementsAre(HasSubstr("NONE.DSP"), HasSubstr("BAD.DSP")));
}
