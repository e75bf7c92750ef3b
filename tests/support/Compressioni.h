// Texts compressed as servers send them, each as one whole stream of its format, for the tests of the program's
// expansion of compressed pages.
#pragma once

#include <string>
#include <string_view>

std::string Gzip(std::string_view testo);
std::string DeflateZlib(std::string_view testo); // deflate in zlib's header and check
std::string DeflateNudo(std::string_view testo); // deflate with no wrapper at all
std::string Brotli(std::string_view testo);
std::string Zstd(std::string_view testo, bool conChecksum = false);
