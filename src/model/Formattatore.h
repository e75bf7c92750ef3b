// sPrintF: fills the "%s", "%d", "%ld" and "%f" places of a pattern (usually a language text) with values, expands
// "%%" and the backslash escapes of the pattern. Raises runtime error 450 when places and values differ in number.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

using ValoreFormato = std::variant<std::string, std::int64_t, double>;

std::string sPrintF(const std::string& modello, const std::vector<ValoreFormato>& argomenti);
