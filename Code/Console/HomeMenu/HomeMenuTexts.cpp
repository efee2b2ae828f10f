/*
 * Holds the Home menu's wording as one compile-time table per language and hands out a table by
 * language code. HomeMenu asks once, in its constructor, and keeps the reference, which stays
 * valid because the tables have static storage. MenuPainter::Write narrows each character to a
 * char, so the wording has to stay within code points up to 0xFF.
 */
#include "Console/HomeMenu/HomeMenuTexts.h"

namespace Console
{

namespace
{
// The rows must agree with what the desktop host does: DesktopRemote maps the mouse buttons and
// keys such as X and C, while DesktopHost::HandleCaseButtons takes F5 and the closing of the
// window. A key that is moved there needs its row changed in all six tables. The outer braces are
// for std::array and the inner ones for the array inside it; a thirteenth row would not compile,
// and a missing one would leave an empty entry at the end.
constexpr HomeMenuTexts kEnglish{
    .title = L"Home Menu",
    .resume = L"Resume",
    .restart = L"Restart",
    .quit = L"Quit",
    .warning = L"Anything that has not been saved will be lost.",
    .controlsTitle = L"Controls",
    .controls = {{
        {L"Mouse", L"Point and aim"},
        {L"Left click, Space", L"Choose, charge, fire"},
        {L"Right click", L"Swap the bean"},
        {L"X", L"Cancel the shot"},
        {L"C", L"Straighten the cannon"},
        {L"Arrow keys", L"Look over the table"},
        {L"Esc", L"Pause"},
        {L"Home, F1", L"This menu"},
        {L"F11", L"Full screen"},
        {L"F5", L"Restart the game"},
        {L"Close window", L"Quit the game"},
        {L"2", L"Spare button"},
    }},
};

// Keys go by the names printed on a German keyboard, so Home is Pos1 here. The rows keep the order
// of the English table, since nothing but its position ties a row to its counterpart.
constexpr HomeMenuTexts kGerman{
    .title = L"Home-Menü",
    .resume = L"Weiter",
    .restart = L"Neustart",
    .quit = L"Beenden",
    .warning = L"Was nicht gespeichert ist, geht verloren.",
    .controlsTitle = L"Steuerung",
    .controls = {{
        {L"Maus", L"Zeigen und zielen"},
        {L"Linksklick, Leertaste", L"Wählen, laden, feuern"},
        {L"Rechtsklick", L"Bohne tauschen"},
        {L"X", L"Schuss abbrechen"},
        {L"C", L"Kanone ausrichten"},
        {L"Pfeiltasten", L"Tisch ansehen"},
        {L"Esc", L"Pause"},
        {L"Pos1, F1", L"Dieses Menü"},
        {L"F11", L"Vollbild"},
        {L"F5", L"Spiel neu starten"},
        {L"Fenster schließen", L"Spiel beenden"},
        {L"2", L"Freie Taste"},
    }},
};

// The apostrophe in the title is the plain one, 0x27. The curly one is U+2019, which Write would
// cut down to 0x19, another character.
constexpr HomeMenuTexts kFrench{
    .title = L"Menu d'accueil",
    .resume = L"Reprendre",
    .restart = L"Redémarrer",
    .quit = L"Quitter",
    .warning = L"Tout ce qui n'est pas sauvegardé sera perdu.",
    .controlsTitle = L"Commandes",
    .controls = {{
        {L"Souris", L"Pointer et viser"},
        {L"Clic gauche, Espace", L"Choisir, charger, tirer"},
        {L"Clic droit", L"Changer de haricot"},
        {L"X", L"Annuler le tir"},
        {L"C", L"Redresser le canon"},
        {L"Flèches", L"Parcourir la table"},
        {L"Échap", L"Pause"},
        {L"Début, F1", L"Ce menu"},
        {L"F11", L"Plein écran"},
        {L"F5", L"Redémarrer le jeu"},
        {L"Fermer la fenêtre", L"Quitter le jeu"},
        {L"2", L"Touche libre"},
    }},
};

// A line that is too wide for its box is narrowed by Write, not wrapped, so short wording such as
// "izq." keeps its letters wider.
constexpr HomeMenuTexts kSpanish{
    .title = L"Menú de inicio",
    .resume = L"Continuar",
    .restart = L"Reiniciar",
    .quit = L"Salir",
    .warning = L"Se perderá todo lo que no esté guardado.",
    .controlsTitle = L"Controles",
    .controls = {{
        {L"Ratón", L"Señalar y apuntar"},
        {L"Clic izq., Espacio", L"Elegir, cargar, disparar"},
        {L"Clic derecho", L"Cambiar de judía"},
        {L"X", L"Cancelar el disparo"},
        {L"C", L"Enderezar el cañón"},
        {L"Flechas", L"Recorrer la mesa"},
        {L"Esc", L"Pausa"},
        {L"Inicio, F1", L"Este menú"},
        {L"F11", L"Pantalla completa"},
        {L"F5", L"Reiniciar el juego"},
        {L"Cerrar la ventana", L"Salir del juego"},
        {L"2", L"Botón libre"},
    }},
};

constexpr HomeMenuTexts kItalian{
    .title = L"Menu Home",
    .resume = L"Riprendi",
    .restart = L"Riavvia",
    .quit = L"Esci",
    .warning = L"Ciò che non è stato salvato andrà perso.",
    .controlsTitle = L"Comandi",
    .controls = {{
        {L"Mouse", L"Punta e mira"},
        {L"Clic sinistro, Spazio", L"Scegli, carica, spara"},
        {L"Clic destro", L"Cambia fagiolo"},
        {L"X", L"Annulla il tiro"},
        {L"C", L"Raddrizza il cannone"},
        {L"Frecce", L"Esplora il tavolo"},
        {L"Esc", L"Pausa"},
        {L"Home, F1", L"Questo menu"},
        {L"F11", L"Schermo intero"},
        {L"F5", L"Riavvia il gioco"},
        {L"Chiudi la finestra", L"Esci dal gioco"},
        {L"2", L"Tasto libero"},
    }},
};

constexpr HomeMenuTexts kDutch{
    .title = L"Home-menu",
    .resume = L"Doorgaan",
    .restart = L"Herstarten",
    .quit = L"Stoppen",
    .warning = L"Wat niet is opgeslagen, gaat verloren.",
    .controlsTitle = L"Besturing",
    .controls = {{
        {L"Muis", L"Wijzen en richten"},
        {L"Linksklik, spatie", L"Kiezen, laden, vuren"},
        {L"Rechtsklik", L"Boon wisselen"},
        {L"X", L"Schot afbreken"},
        {L"C", L"Kanon rechtzetten"},
        {L"Pijltjestoetsen", L"Tafel bekijken"},
        {L"Esc", L"Pauze"},
        {L"Home, F1", L"Dit menu"},
        {L"F11", L"Volledig scherm"},
        {L"F5", L"Spel herstarten"},
        {L"Venster sluiten", L"Spel stoppen"},
        {L"2", L"Vrije knop"},
    }},
};
} // namespace

const HomeMenuTexts& GetHomeMenuTexts(ESCLanguage language)
{
    switch (language)
    {
    case SC_LANGUAGE_GERMAN:
        return kGerman;
    case SC_LANGUAGE_FRENCH:
        return kFrench;
    case SC_LANGUAGE_SPANISH:
        return kSpanish;
    case SC_LANGUAGE_ITALIAN:
        return kItalian;
    case SC_LANGUAGE_DUTCH:
        return kDutch;
    // English itself has no case and lands here, as does Japanese, which DesktopHost can find for
    // a user whose locale is "ja".
    default:
        return kEnglish;
    }
}

} // namespace Console
