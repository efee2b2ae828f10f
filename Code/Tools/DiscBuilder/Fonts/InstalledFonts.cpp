/*
 * Walks Fontconfig's set of system fonts and returns the first path that ends in the wanted file
 * name, or throws.
 */
#include "Tools/DiscBuilder/Fonts/InstalledFonts.h"

#include "Tools/DiscBuilder/Build/Handle.h"
#include "Tools/DiscBuilder/Build/Words.h"

#include <fontconfig/fontconfig.h>

namespace Disc
{
std::filesystem::path FindInstalledFont(std::string_view fileName, const Location& where)
{
    const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    // The configuration owns this set, so `config` has to outlive the loop. If loading fails, the
    // loop is skipped and the typeface counts as not installed.
    const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    for (int index = 0; fonts && index < fonts->nfont; ++index)
    {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[index], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        if (std::filesystem::path path = reinterpret_cast<const char*>(file); path.filename() == fileName)
            return path;
    }
    throw BuildError(where, "the typeface " + Quote(fileName) + " is not installed");
}
} // namespace Disc
