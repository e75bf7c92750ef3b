// Numbers written as the desktops of the program's users write them: a decimal comma.
#pragma once

#include <optional>
#include <string>

// Puts LC_NUMERIC in a locale whose decimal point is a comma for as long as it lives, and gives the process its
// locale (and its LOCPATH) back afterwards. When no such locale is installed, one is built with localedef (the
// locales package, which the set-up installs) into a temporary folder that the test programs share. Nome() is
// empty when neither works.
class NumeriConVirgola {
public:
    NumeriConVirgola();
    ~NumeriConVirgola();
    NumeriConVirgola(const NumeriConVirgola&) = delete;
    NumeriConVirgola& operator=(const NumeriConVirgola&) = delete;

    const std::string& Nome() const { return nome_; }

private:
    std::string prima_;
    std::optional<std::string> locpathPrima_;
    std::string nome_;
};
