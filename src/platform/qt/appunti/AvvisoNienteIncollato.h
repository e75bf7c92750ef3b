// What the user is told of a paste that found nothing because of another program's text, in words, through the
// program's one message box: the text was longer than the program takes (LimiteTestoAltrui, DomandaAppunti.h), or it
// did not come (its holder stopped giving it, or the X server did not answer), and a paste asks for it again.
#pragma once

// Where the text was: on the clipboard, or selected in another program (the text a middle click pastes).
enum class TestoDa { Appunti, Selezione };
enum class Mancanza;

void AvvisaOltreIlLimite(TestoDa da);
void AvvisaTestoMancato(TestoDa da, Mancanza perche);
