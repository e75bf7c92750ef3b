// What the user is told of a paste that found nothing because another program's text was longer than the program
// takes (LimiteTestoAltrui, DomandaAppunti.h): in words, with the bound, through the program's one message box.
#pragma once

// Where the text was: on the clipboard, or selected in another program (the text a middle click pastes).
enum class TestoDa { Appunti, Selezione };

void AvvisaOltreIlLimite(TestoDa da);
