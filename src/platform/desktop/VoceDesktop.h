// Desktop entries (the .desktop files through which the desktop starts a program for a file): the quoting of the
// Exec key, reading a key back, and the text of the entry the program installs for one type of file.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The Exec value, as written in the file, that starts programma with the path of one file: the program's path
// (quoted when it holds a reserved character, with "\", '"', "`" and "$" escaped inside the quotes), every "%"
// doubled, the string escapes of the file applied, then " %f".
std::string ValoreExec(const std::string& programma);

// The arguments of an Exec value as written in the file: string escapes undone, quoting undone, "%%" read as
// "%"; a field code such as "%f" is kept as its two characters. nullopt when the value is malformed (an unclosed
// quote, a quote inside an unquoted argument, a lone "%" at the end).
std::optional<std::vector<std::string>> ArgomentiExec(const std::string& valore);

// The value of a key of the group [Desktop Entry], as written (escapes not undone); nullopt when missing.
std::optional<std::string> ChiaveVoceDesktop(const std::string& testo, const std::string& chiave);

// The whole text of an entry that opens files of tipoMime with programma. Hidden from the application menus: it
// only serves the file manager's open action.
std::string TestoVoceDesktop(const std::string& nome, const std::string& programma, const std::string& tipoMime);

// True when the bytes are well-formed UTF-8, as every desktop entry and MIME package must be.
bool TestoUtf8Valido(const std::string& testo);
