// What a test checks of a window as the user meets it: on its screen, with every button in reach.
#pragma once

#include <gtest/gtest.h>

class QWidget;

// Success when the shown window's frame lies within the available room of the screen it appears on, the window is
// as large as its layout's minimum (its parts are not squeezed), and each of its shown buttons (push buttons, tool
// buttons, check boxes, choices) lies whole on that room and whole within the window and every part it lies in; a
// button inside a scrolling area is scrolled into view first. The failure says which part is out and where.
::testing::AssertionResult EntraNelloSchermo(QWidget& finestra);
