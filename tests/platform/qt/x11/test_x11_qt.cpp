// The X server the program's own connection goes to is the one Qt's X11 side reaches: the one its -display argument
// names, given with one dash or two and wherever it stands on the command line, as Qt reads it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/qt/x11/X11Qt.h"

namespace {

TEST(X11Qt, IlDisplayDellaRigaDiComandoVieneNotatoComeLoLeggeQt) {
    const struct {
        const char* nome;
        std::vector<const char*> argomenti; // after the program's own name
        std::optional<std::string> atteso;
    } casi[] = {
        {"-display first", {"-display", ":52", "lista.bin"}, ":52"},
        {"--display first", {"--display", ":52", "lista.bin"}, ":52"},
        {"--display after the file", {"lista.bin", "--display", "host:7.1"}, "host:7.1"},
        {"-display among other options", {"-style", "Fusion", "-display", ":3", "lista.bin"}, ":3"},
        {"the last one counts", {"-display", ":1", "--display", ":2"}, ":2"},
        {"-display last, with no name", {"lista.bin", "-display"}, std::nullopt},
        {"---display is none of Qt's", {"---display", ":52"}, std::nullopt},
        {"-displayx is none of Qt's", {"-displayx", ":52"}, std::nullopt},
        {"no display", {"lista.bin"}, std::nullopt},
        {"no argument", {}, std::nullopt},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<std::string> testi{"vestrelle"};
        testi.insert(testi.end(), c.argomenti.begin(), c.argomenti.end());
        std::vector<char*> argv;
        for (std::string& t : testi)
            argv.push_back(t.data());
        argv.push_back(nullptr);
        const std::vector<std::string> prima = testi;
        int argc = static_cast<int>(testi.size());
        EXPECT_EQ(&NotaDisplayX11(argc, argv.data()), &argc);
        EXPECT_EQ(argc, static_cast<int>(prima.size())) << "the arguments are Qt's to take, not the note's";
        EXPECT_EQ(testi, prima);
        const char* notato = DisplayX11Qt();
        EXPECT_EQ(notato ? std::optional<std::string>(notato) : std::nullopt, c.atteso);
    }
}

} // namespace
