// The menu tree of the main window as data: item names, built-in captions, language text indexes and shortcut
// keys, in menu order. Arrays of items carry their index in brackets, as "Mnu_FileRecenti(1)". The window builds
// its menus from it, and a loaded language gives the items their texts by it (TestiFinestraPrincipale).
#pragma once

struct VoceMenu {
    int livello;       // 0 a menu of the menu bar, 1 its items, 2 and 3 the items of submenus
    const char* nome;  // "-" for an unnamed separator
    const char* testo; // built-in caption (UTF-8); nullptr for a separator
    int etichetta;     // TestiLabel index of the caption, -1 for none
    const char* tasto; // shortcut key in Qt's portable text form, nullptr for none
    bool sottomenu;    // the item opens a submenu
};

extern const VoceMenu AlberoMenu[];
extern const int NumVociMenu;
