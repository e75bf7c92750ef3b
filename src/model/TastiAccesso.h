// The access keys of captions shown together in one window (the options of a picker and its buttons): Alt and a
// key must lead to exactly one control, however many captions the window shows.
#pragma once

#include <string>
#include <vector>

// The key a caption's "&" marks, in upper case; 0 when it marks none ("&&" shows an "&" and marks nothing).
char TastoAccesso(const std::string& didascalia);

// Marks one key in each caption so that no two captions share one, nor any of them a key of occupati. The captions
// claim their keys in the order given (the window's tab order): each takes, of the keys still free, the one its
// own "&" marks, else its first character, else the first letter of another word, else another letter, else a
// digit. A caption that finds none of its characters free marks none (a window may show more captions than there
// are keys). Apart from the "&", the texts stay as given.
std::vector<std::string> AssegnaTastiAccesso(const std::vector<std::string>& didascalie, std::string occupati);
