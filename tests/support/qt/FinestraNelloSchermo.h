// What a test checks of a message box as the user meets it: on its screen, with every button in reach.
#pragma once

#include <gtest/gtest.h>

class QMessageBox;

// Success when the shown box's frame lies within the available room of the screen it appears on and each of its
// buttons lies whole, and shown, inside the box; the failure says which part is out and where.
::testing::AssertionResult EntraNelloSchermo(const QMessageBox& box);
