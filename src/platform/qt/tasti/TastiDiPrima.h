// A window that takes no key typed before it showed: a question the user has not read yet (a message box), which a
// key typed for something else would answer (a Return typed after Delete would say yes to the deletion), and a
// download's progress window, whose Annulla a Return or a Space typed for the list would press, and which an Escape
// typed for the list, before the user could see the window, would stop. Such a window takes the keys typed to it once
// it shows. Only keys typed ahead can come before a window showed (TastiAnticipati.h): without the hold Qt drops them.
#pragma once

class QWidget;
class QWindow;

// Makes `finestra` take no key typed before it showed.
void NessunTastoDiPrima(QWidget& finestra);

// Whether the window takes keys typed before it showed: every window but those made so.
bool PrendeTastiDiPrima(const QWindow& finestra);
