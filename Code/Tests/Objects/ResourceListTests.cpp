/*
 * Checks that a resource list is loaded step by step and that faulty entries do not stop it. Each
 * test writes a list to the simulated disc, runs the loader until it is idle and compares the
 * texture count after each update. The loader and the texture store are singletons, so the list's
 * effects are read from the store.
 */
#include "Engine/Resources/ResourceManager.h"
#include "Table/Data/GameResourceLoader.h"
#include "Tests/Support/ConsoleTest.h"
#include "Tests/Support/GraphicsFiles.h"

#include <string>

namespace
{
class ResourceListTest : public ConsoleTest
{
protected:
    ResourceListTest() { AddDiscFile("DATA\\A DOT.TGA", MakePlainTga(1, 1, COLOUR_WHITE).Write()); }

    // The file name is quoted because the default one contains a space.
    static std::string Texture(const std::string& id, const std::string& pool, const std::string& file = "A DOT.TGA")
    {
        return "[TEXTURE]\nID " + id + "\nFILENAME \"DATA\\" + file + "\"\nPOOLID " + pool + "\n[/TEXTURE]\n";
    }

    /// The number of textures after each update, until the loader is idle.
    std::vector<int> Load(std::string_view path)
    {
        GameResourceLoader& loader = GameResourceLoader::GetInstance();
        std::vector<int> counts;
        // The count is taken after the update, so the one that makes the loader idle is recorded
        // too.
        for (loader.LoadResourceFile(path); loader.GetState() != GameResourceLoader::LOADERSTATE_IDLE;)
        {
            loader.Update();
            counts.push_back(ResourceManager::GetInstance().GetNumTextures());
        }
        return counts;
    }
};
} // namespace

TEST_F(ResourceListTest, LoadsOneTextureAnUpdateIntoItsPool)
{
    AddDiscText("LIST.TXT", "[RESOURCELIST]\n" + Texture("A", "DEFAULT") + Texture("B", "PERSISTENT") +
                                Texture("C", "persistent") + "[/RESOURCELIST]\n" + Texture("D", "DEFAULT"));
    // The fourth update meets the closing tag and adds nothing, so D, which stands after it, is
    // not loaded.
    EXPECT_EQ(Load("LIST.TXT"), (std::vector{1, 2, 3, 3}));

    ResourceManager::GetInstance().ClearAllTextures();
    // Only B outlives the clearing: the lower-case "persistent" of C does not put it in the
    // lasting pool.
    EXPECT_EQ(ResourceManager::GetInstance().GetNumTextures(), 1);
    EXPECT_NE(FindTexture("B"), nullptr);
}

TEST_F(ResourceListTest, GoesOnPastWhatItCannotLoadAndEndsWithTheFile)
{
    AddDiscText("LIST.TXT", "[RESOURCELIST] [SOUND] ID X [/SOUND] " + Texture("A", "DEFAULT", "GONE.TGA") + "stray " +
                                Texture("B", "DEFAULT"));
    EXPECT_EQ(Load("LIST.TXT").back(), 1);
    EXPECT_NE(FindTexture("B"), nullptr);
    // A missing list still takes one update before the loader is idle.
    EXPECT_EQ(Load("GONE.TXT").size(), 1u);
}
