/*
 * Chooses the disc error texts for the console's language and hands them to FileWII, formatted for
 * the ROM font. They are compiled in as wide strings and narrowed to one byte for each character.
 * A missing disc and a wrong one share the same text.
 */
#include "App/FileErrorStrings.h"

#include "Console/SC.h"
#include "Engine/Platform/FileWII.h"
#include "Engine/Platform/ROMFont_WII.h"

#include <string>
#include <string_view>

namespace
{
// The views point at string literals, which live as long as the program, so they can be returned
// and copied freely.
struct ErrorTexts
{
    std::wstring_view insertDisc;
    std::wstring_view cannotRead;
};

ErrorTexts GetErrorTexts(ESCLanguage language)
{
    switch (language)
    {
    case SC_LANGUAGE_GERMAN:
        return {L"Bitte schiebe die Zibbo Wibbo Catapultic Beans-Disc ein.",
                L"Diese Disc kann nicht gelesen werden. Bitte lies die Wii-Bedienungsanleitung, um weitere "
                L"Informationen zu erhalten."};
    case SC_LANGUAGE_FRENCH:
        return {L"Veuillez insérer le disque Zibbo Wibbo Catapultic Beans.",
                L"Impossible de lire le disque. Veuillez vous référer au mode d'emploi Wii pour plus de détails."};
    case SC_LANGUAGE_SPANISH:
        return {L"Inserta el disco de Zibbo Wibbo Catapultic Beans.",
                L"No se puede leer el disco. Consulta el manual de instrucciones de la consola Wii para obtener más "
                L"información."};
    case SC_LANGUAGE_ITALIAN:
        return {L"Inserisci il disco di Zibbo Wibbo Catapultic Beans.",
                L"Impossibile leggere il disco. Per maggiori informazioni, consulta il manuale di istruzioni della "
                L"console Wii."};
    // English, Japanese and Dutch end up here, as would a value outside the enumeration.
    default:
        return {L"Please insert the Zibbo Wibbo Catapultic Beans Disc.",
                L"The Disc could not be read. Please refer to the Wii Operations Manual for details."};
    }
}

/// The ROM font takes Latin-1, which is the first 256 wide characters.
std::string FormatForRomFont(std::wstring_view text)
{
    // Each wide character is cut down to one byte. An é, 0xE9, keeps its code, but a character
    // above 0xFF would turn into a different one, so new texts must keep to Latin-1.
    return GFX::ROMFont_WII::Format(std::string(text.begin(), text.end()));
}
} // namespace

void SetFileErrorStrings()
{
    const ErrorTexts texts = GetErrorTexts(SCGetLanguage());
    FileWII::SetNoDiskMessage(FormatForRomFont(texts.insertDisc));
    FileWII::SetWrongDiskMessage(FormatForRomFont(texts.insertDisc));
    FileWII::SetRetryMessage(FormatForRomFont(texts.cannotRead));
}
